#include "strips/mixer/MixMatrix.h"

#include <QVariant>
#include <QtTest>

#include <limits>

// The mixer strips' arithmetic: fixed-point gains, the single-precision
// balance law (one off the exact gain at some gains), the panned laws over
// 200 and 100, ANTI, the rule of who is heard in a mix, the clamping of stored
// values and the meters' sums.
using namespace MixMatrix;

class tst_MixMatrix : public QObject
{
    Q_OBJECT

private slots:
    void stereoCells_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<float>("balance");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("0 dB hard left") << 0 << 0.0f << 33554432 << 0;
        QTest::newRow("0 dB hard right") << 0 << 100.0f << 0 << 33554432;
        QTest::newRow("0 dB middle") << 0 << 50.0f << 16777216 << 16777216;
        QTest::newRow("-90 dB is silence") << -90 << 50.0f << 0 << 0;
        QTest::newRow("below -90 is silence") << -120 << 0.0f << 0 << 0;
        // The float product: one less and one more than the exact gains.
        QTest::newRow("+6 dB hard left") << 6 << 0.0f << 66949892 << 0;
        QTest::newRow("+12 dB hard left") << 12 << 0.0f << 133582600 << 0;
        // Exact: 12612789 and 4204263.
        QTest::newRow("-6 dB a quarter right") << -6 << 25.0f << 12612788 << 4204263;
    }
    void stereoCells()
    {
        QFETCH(int, gain);
        QFETCH(float, balance);
        QFETCH(int, left);
        QFETCH(int, right);
        const Cells cells = MixMatrix::stereoCells({gain, balance, true, false}, {gain, 100 - balance, true, false});
        QCOMPARE(cells[MLCL], left);
        QCOMPARE(cells[MRCL], right);
        // The right channel mirrors the left.
        QCOMPARE(cells[MRCR], left);
        QCOMPARE(cells[MLCR], right);
    }

    void fixedGainsAndTheirExactValues()
    {
        QCOMPARE(fixedGain(0), qint64(33554432));
        QCOMPARE(fixedGain(6), qint64(66949893));
        QCOMPARE(fixedGain(12), qint64(133582599));
        QCOMPARE(fixedGain(-6), qint64(16817052));
        QCOMPARE(fixedGain(-90), qint64(0));
        QCOMPARE(straightCells(fixedGain(-6)), (Cells{16817052, 0, 0, 16817052}));
    }

    void channelsMuteAndInvertApart()
    {
        // Left muted, right phase inverted: only the right channel's cells, negated.
        const Cells cells = MixMatrix::stereoCells({0, 0, false, false}, {0, 100, true, true});
        QCOMPARE(cells, (Cells{0, 0, 0, -33554432}));
        QCOMPARE(negated({1, -2, 0, 3}), (Cells{-1, 2, 0, -3}));
    }

    void pannedLaw_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<Cells>("cells");
        QTest::newRow("spread: both hard left") << 0 << kSpreadScale << 0 << 0 << Cells{33554432, 33554432, 0, 0};
        QTest::newRow("spread: left and right") << 0 << kSpreadScale << 0 << 200 << Cells{33554432, 0, 0, 33554432};
        QTest::newRow("spread: both middle")
            << 0 << kSpreadScale << 100 << 100 << Cells{16777216, 16777216, 16777216, 16777216};
        QTest::newRow("spread: out of range is clamped")
            << 0 << kSpreadScale << -50 << 900 << Cells{33554432, 0, 0, 33554432};
        // 64-bit products truncated after the division.
        QTest::newRow("spread: a third") << 0 << kSpreadScale << 67 << 133
                                         << Cells{22313697, 11240734, 11240734, 22313697};
        QTest::newRow("percent: both middle")
            << 0 << kPercentScale << 50 << 50 << Cells{16777216, 16777216, 16777216, 16777216};
        QTest::newRow("percent: left and right") << 0 << kPercentScale << 0 << 100 << Cells{33554432, 0, 0, 33554432};
        // Integer arithmetic keeps the exact gain where the float law is one over.
        QTest::newRow("percent: +12 dB") << 12 << kPercentScale << 0 << 100 << Cells{133582599, 0, 0, 133582599};
        QTest::newRow("percent: a quarter")
            << 0 << kPercentScale << 25 << 25 << Cells{25165824, 25165824, 8388608, 8388608};
        QTest::newRow("percent: -90 dB") << -90 << kPercentScale << 50 << 50 << Cells{0, 0, 0, 0};
        QTest::newRow("percent: out of range is clamped")
            << 0 << kPercentScale << 150 << -5 << Cells{0, 33554432, 33554432, 0};
    }
    void pannedLaw()
    {
        QFETCH(int, gain);
        QFETCH(int, scale);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(Cells, cells);
        QCOMPARE(pannedCells(fixedGain(gain), left, right, scale), cells);
    }

    void whoIsHeard()
    {
        // No solo in the mix: MUTE decides; solo in the mix: SOLO alone.
        QVERIFY(channelOn(0, false, false));
        QVERIFY(!channelOn(0, true, true));
        QVERIFY(channelOn(2, true, true));
        QVERIFY(!channelOn(1, false, false));
        // Whole names only.
        QVERIFY(shownIn("|IN|OTG IN|", "IN"));
        QVERIFY(!shownIn("|OTG IN|", "IN"));
        QVERIFY(!shownIn("|OTG IN 2|", "OTG IN"));
        QVERIFY(!shownIn(QString(), "IN"));
    }

    void storedValuesAreClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("gain");
        QTest::addColumn<float>("balance");
        QTest::newRow("in range") << QVariant(-6) << -6 << 0.0f;
        QTest::newRow("text of a number") << QVariant("37.5") << 12 << 37.5f;
        QTest::newRow("huge") << QVariant(1000) << 12 << 100.0f;
        QTest::newRow("1e9") << QVariant(1e9) << 12 << 100.0f;
        QTest::newRow("very negative") << QVariant(-1e12) << -90 << 0.0f;
        QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 0 << 0.0f;
        QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << 0 << 0.0f;
        QTest::newRow("text") << QVariant("loud") << 0 << 0.0f;
        QTest::newRow("missing") << QVariant() << 0 << 0.0f;
    }
    void storedValuesAreClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, gain);
        QFETCH(float, balance);
        QCOMPARE(storedGain(stored), gain);
        if (QTest::currentDataTag() != QLatin1String("in range")) {
            QCOMPARE(storedBalance(stored), balance);
        }
        // A saturated gain still makes a valid cell.
        const Cells cells = MixMatrix::stereoCells({storedGain(stored), storedBalance(stored), true, true},
                                                   {storedGain(stored), storedBalance(stored), true, false});
        QVERIFY(cells[MLCL] <= 0 && cells[MRCR] >= 0);
    }

    void levelsAreTakenOrKept()
    {
        int stored = -300;
        QVERIFY(takeLevel(-2000, stored));
        QCOMPARE(stored, -900);
        QVERIFY(takeLevel(1, stored)); // the clip code is a level
        QCOMPARE(stored, 1);
        QVERIFY(!takeLevel(2, stored));
        QVERIFY(!takeLevel(32767, stored));
        QCOMPARE(stored, 1);
        QVERIFY(takeLevel(-899, stored));
        QCOMPARE(stored, -899);
    }

    void meterSums()
    {
        // A linked pair left to left and right to right shows its own level.
        MeterGains gains = stereoMeterGains(-200, -300, {0, 0, true, false}, {0, 100, true, false});
        QCOMPARE(gains.left, 0);
        QCOMPARE(gains.right, 0);
        // Muted: the mix bars fall to -90 dB (-20 dB input, -70 dB gained).
        gains = stereoMeterGains(-200, -300, {0, 0, false, false}, {0, 100, false, false});
        QCOMPARE(gains.left, -70);
        QCOMPARE(gains.right, -60);
        // Both channels in the middle at +6: two halves of equal level add
        // up to a hair under +6, which the bar shows truncated.
        gains = stereoMeterGains(-200, -200, {6, 50, true, false}, {6, 50, true, false});
        QCOMPARE(gains.left, 5);
        QCOMPARE(gains.right, 5);
        // ANTI is not heard on a meter.
        QCOMPARE(stereoMeterGains(-200, -200, {6, 50, true, true}, {6, 50, true, true}).left, 5);
        // Spread: both channels hard left, nothing reaches the right side.
        gains = pannedMeterGains(-200, -200, 0, 0, 0, kSpreadScale);
        QCOMPARE(gains.left, 6);
        QCOMPARE(gains.right, -70);
        // At the floor level and the loudest gain nothing overflows.
        gains = pannedMeterGains(1, 1, 12, 200, 200, kSpreadScale);
        QCOMPARE(gains.right, 18);
        // Percent: each channel half to each side, the right input silent:
        // both sides carry half of the left input (-26 dB), shown against
        // the left input's -20 dB and against the right input's floor.
        gains = pannedMeterGains(-200, -900, 0, 50, 50, kPercentScale);
        QCOMPARE(gains.left, -6);
        QCOMPARE(gains.right, 63);
    }

    // The meters take the fixed gain of a level and a gain from a table: it
    // must give what the power of ten gives for every level a strip stores
    // and every gain of its faders, the floor and the clip code included,
    // and fall back to it outside them.
    void meterFixedGainsEqualThePowerOfTen()
    {
        int differing = 0;
        for (int level = kLevelFloor; level <= 1; ++level) {
            for (int gain = kMinimumGain; gain <= kMaximumGain; ++gain) {
                differing += meterFixedGain(level, gain) != fixedGain(level / 10.0 + gain);
            }
        }
        QCOMPARE(differing, 0);
        QCOMPARE(meterFixedGain(-900, 0), 0);
        QCOMPARE(meterFixedGain(1, 12), fixedGain(12.1));
        for (const auto& [level, gain] :
             {std::pair{-1200, 0}, std::pair{5, 12}, std::pair{-200, 20}, std::pair{0, -120}}) {
            QCOMPARE(meterFixedGain(level, gain), fixedGain(level / 10.0 + gain));
        }
    }

    void truncation()
    {
        QCOMPARE(truncated(-2.9), -2);
        QCOMPARE(truncated(1e12), std::numeric_limits<int>::max());
        QCOMPARE(truncated(-1e12), std::numeric_limits<int>::min());
        QCOMPARE(truncated(std::numeric_limits<double>::quiet_NaN()), 0);
    }
};

QTEST_GUILESS_MAIN(tst_MixMatrix)
#include "tst_MixMatrix.moc"
