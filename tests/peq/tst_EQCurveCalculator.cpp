// The response maths of the PEQ graph: bands, channel sums, measured and
// preset curves, smoothing, the type of a new band and the frequency grid.
#include "peq/engine/EQCurveCalculator.h"

#include "PeqTestSupport.h"

#include <QTest>

#include <cmath>

using Calc = EQCurveCalculator;
using Band = EQCurveCalculator::Band;
using BandList = EQCurveCalculator::BandList;
using CurvePoints = EQCurveCalculator::CurvePoints;

// Lets CurvePoints travel in a QTest data column.
Q_DECLARE_METATYPE(EQCurveCalculator::CurvePoints)

class tst_EQCurveCalculator : public QObject
{
    Q_OBJECT

private slots:
    void bandResponse_data()
    {
        QTest::addColumn<Band>("band");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("expected");

        const Band peak = makeBand(Calc::Peak, 1000, 6, 1);
        // The peak falls off as a Gaussian in octaves with a spread of 0.42 at Q 1. One octave off
        // gives 6 * exp(-1 / 0.3528), about 0.35 dB, on both sides.
        const double octave = 6 * std::exp(-1 / (2 * 0.42 * 0.42));
        QTest::newRow("peak at its centre") << peak << 1000.0 << 6.0;
        QTest::newRow("peak an octave below") << peak << 500.0 << octave;
        QTest::newRow("peak an octave above") << peak << 2000.0 << octave;
        // The expected value is that of a 0.05 octave spread, one spread away from the centre. So
        // at Q 100 the width no longer narrows with Q.
        QTest::newRow("peak, Q beyond the width floor")
            << makeBand(Calc::Peak, 1000, -6, 100) << 1000.0 * std::pow(2.0, 0.05) << -6 * std::exp(-0.5);

        // At its corner a low-pass gives 20 log10(Q); Q 0.7071 gives about -3.01 dB. The band's 9
        // dB gain plays no part.
        QTest::newRow("low-pass at its corner, Q 0.7071, gain ignored")
            << makeBand(Calc::HighCut, 1000, 9, 0.7071) << 1000.0 << 20 * std::log10(0.7071);
        // Q 2 gives a resonant +6.02 dB at the corner.
        QTest::newRow("low-pass at its corner, Q 2")
            << makeBand(Calc::HighCut, 5000, 0, 2) << 5000.0 << 20 * std::log10(2.0);
        // An octave above the corner the low-pass is down about 12.37 dB.
        QTest::newRow("low-pass an octave up")
            << makeBand(Calc::HighCut, 1000, 0, 0.7071) << 2000.0 << -12.374953213871985;
        // LowCut is the high-pass, with the same 20 log10(Q) at its corner.
        QTest::newRow("high-pass at its corner")
            << makeBand(Calc::LowCut, 300, -5, 0.7071) << 300.0 << 20 * std::log10(0.7071);
        // A shelf of 0 dB stays flat at any frequency and Q, in these three rows.
        QTest::newRow("low shelf of 0 dB, low") << makeBand(Calc::LowShelf, 100, 0, 0.7071) << 20.0 << 0.0;
        QTest::newRow("low shelf of 0 dB, high") << makeBand(Calc::LowShelf, 100, 0, 3) << 15000.0 << 0.0;
        QTest::newRow("high shelf of 0 dB") << makeBand(Calc::HighShelf, 8000, 0, 1) << 8000.0 << 0.0;
        // A low shelf gives half its gain at its corner (3 of 6 dB) and nears the full gain far
        // below it.
        QTest::newRow("low shelf at its corner") << makeBand(Calc::LowShelf, 100, 6, 0.7071) << 100.0 << 3.0;
        QTest::newRow("low shelf far below") << makeBand(Calc::LowShelf, 100, 6, 0.7071) << 20.0 << 5.989634688942558;
        // Band type values outside the enum give 0 dB.
        QTest::newRow("type 7") << makeBand(Calc::BandType(7), 1000, 12, 1) << 1000.0 << 0.0;
        QTest::newRow("type -1") << makeBand(Calc::BandType(-1), 1000, 12, 1) << 1000.0 << 0.0;
    }

    void bandResponse()
    {
        QFETCH(Band, band);
        QFETCH(double, f);
        QFETCH(double, expected);
        const double db = Calc::bandResponseDb(band, f);
        // On failure the message prints the result to 17 digits, since the tolerance is 1e-9.
        QVERIFY2(std::abs(db - expected) < 1e-9, qPrintable(QString::number(db, 'g', 17)));
        // Bypass leaves bandResponseDb unchanged; only effectiveBandResponseDb drops a bypassed
        // band to 0 dB.
        band.bypass = true;
        QCOMPARE(Calc::bandResponseDb(band, f), db);
        QCOMPARE(Calc::effectiveBandResponseDb(band, f), 0.0);
    }

    // An exact comparison with no tolerance, unlike the data-driven rows.
    void peakIsExactAtItsCentre() { QCOMPARE(Calc::bandResponseDb(makeBand(Calc::Peak, 1000, 6, 1), 1000), 6.0); }

    void tinyQStaysFinite()
    {
        // Zero, tiny and negative Q must give a finite number, not an infinity or NaN.
        for (const double q : {0.0, 0.0005, -1.0}) {
            QVERIFY(std::isfinite(Calc::bandResponseDb(makeBand(Calc::HighCut, 1000, 0, q), 2000)));
        }
    }

    void channelResponse()
    {
        const Band peak = makeBand(Calc::Peak, 1000, 6, 1);
        const Band off = makeBand(Calc::LowShelf, 100, 6, 0.7071, true);
        const Band cut = makeBand(Calc::LowCut, 100, 0, 0.7071);
        const BandList left{peak, off};
        const BandList right{cut};

        // The sum: base plus the active bands only.
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Left, -1, -3, 1000), 3.0);
        // The right channel holds only the high-pass, at its corner: -3 base plus about -3.01 dB.
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Right, -1, -3, 100), -3 + 20 * std::log10(0.7071));
        // With no bands the sum is the base alone.
        QCOMPARE(Calc::channelResponseDb({}, {}, Calc::Left, -1, -4.5, 1000), -4.5);
        // One band: its own curve, bypassed or not, without the base; none past the end.
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Left, 0, -3, 1000), 6.0);
        // Asked for by index, the bypassed low shelf still gives its 3 dB at the corner.
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Left, 1, -3, 100), 3.0);
        // Index 2 is past the two left bands and index 1 past the single right band, so both give
        // 0 dB.
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Left, 2, -3, 1000), 0.0);
        QCOMPARE(Calc::channelResponseDb(left, right, Calc::Right, 1, -3, 1000), 0.0);
        // Linked and Left both read the left channel.
        for (const double f : {20.0, 440.0, 1000.0, 19000.0}) {
            // Linked reads the left bands, so it must match Left at every probed frequency.
            QCOMPARE(Calc::channelResponseDb(left, right, Calc::Linked, -1, 1, f),
                     Calc::channelResponseDb(left, right, Calc::Left, -1, 1, f));
        }
        // The clamped form limits the sum to +-12 dB.
        const BandList loud{makeBand(Calc::Peak, 1000, 12, 1), makeBand(Calc::Peak, 1000, 12, 1)};
        // The unclamped sum is two 12 dB peaks, 24 dB.
        QCOMPARE(Calc::channelResponseDb(loud, {}, Calc::Left, -1, 0, 1000), 24.0);
        // The clamped form holds the sum at 12 dB; base -30 plus 24 gives -6, already in range,
        // and -30 alone is clamped to -12.
        QCOMPARE(Calc::clampedChannelResponseDb(loud, {}, Calc::Left, -1, 0, 1000), 12.0);
        QCOMPARE(Calc::clampedChannelResponseDb(loud, {}, Calc::Left, -1, -30, 1000), -6.0);
        QCOMPARE(Calc::clampedChannelResponseDb({}, {}, Calc::Left, -1, -30, 1000), -12.0);
    }

    void channelOfMode()
    {
        Calc::EqSet set;
        set.left = {makeBand(Calc::Peak, 100, 1, 1)};
        set.right = {makeBand(Calc::Peak, 200, 1, 1)};
        set.preampLeft = -1;
        set.preampRight = -2;
        // Linked takes the left bands and the left preamp.
        QCOMPARE(Calc::channelBands(set, Calc::Linked).first().freq, 100.0);
        QCOMPARE(Calc::channelBands(set, Calc::Left).first().freq, 100.0);
        QCOMPARE(Calc::channelBands(set, Calc::Right).first().freq, 200.0);
        QCOMPARE(Calc::channelPreamp(set, Calc::Linked), -1.0);
        QCOMPARE(Calc::channelPreamp(set, Calc::Right), -2.0);
    }

    void curveLevel_data()
    {
        QTest::addColumn<CurvePoints>("points");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("expected");

        const CurvePoints one{{1000, 4}};
        // From 100 to 400 Hz is two octaves, so 200 Hz, one octave up, reads half of 6 dB.
        const CurvePoints rising{{100, 0}, {400, 6}, {20000, 15}};
        const CurvePoints steep{{100, -20}, {200, 20}};
        QTest::newRow("one point, below") << one << 20.0 << 4.0;
        QTest::newRow("one point, above") << one << 22000.0 << 4.0;
        QTest::newRow("first point") << rising << 100.0 << 0.0;
        QTest::newRow("log-linear between") << rising << 200.0 << 3.0;
        QTest::newRow("on an inner point") << rising << 400.0 << 6.0;
        // At 15 kHz the log interpolation gives 6 + 9 * ln(37.5) / ln(50), about 14.3 dB, which is
        // clamped to 12.
        QTest::newRow("clamped between points") << rising << 15000.0 << 12.0;
        // Past either end the nearest point's level is returned unclamped, unlike the levels
        // between points.
        QTest::newRow("last level beyond the end, unclamped") << rising << 21000.0 << 15.0;
        QTest::newRow("first level below the start, unclamped") << steep << 50.0 << -20.0;
        // 110 Hz reads -20 + 40 * log2(1.1), about -14.5 dB, clamped to -12.
        QTest::newRow("clamped below between points") << steep << 110.0 << -12.0;
        QTest::newRow("NaN frequency takes the first level") << rising << std::nan("") << 0.0;
    }

    void curveLevel()
    {
        QFETCH(CurvePoints, points);
        QFETCH(double, f);
        QFETCH(double, expected);
        // The same expected value must come back from all three calls, so points take precedence
        // over any preset kind.
        QCOMPARE(Calc::interpolateCurveDb(points, f), expected);
        // With points, the source and target levels are the points' for any preset.
        QCOMPARE(Calc::sourceCurveDb(points, 1, f), expected);
        QCOMPARE(Calc::targetCurveDb(points, Calc::kNoPreset, f), expected);
    }

    void presets_data()
    {
        QTest::addColumn<bool>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("expected");
        // Kind -1 gives a flat 0 dB for both source and target.
        QTest::newRow("no preset, source") << true << -1 << 1000.0 << 0.0;
        QTest::newRow("no preset, target") << false << -1 << 50.0 << 0.0;
        QTest::newRow("source 0 at 20 Hz") << true << 0 << 20.0 << 0.471229927;
        QTest::newRow("source 0 at 2.6 kHz") << true << 0 << 2600.0 << 3.479516808;
        QTest::newRow("source 1 at 14.5 kHz") << true << 1 << 14500.0 << -1.387729266;
        QTest::newRow("source 2 at 100 Hz") << true << 2 << 100.0 << -1.179510800;
        // Out-of-range kinds read as kind 0, for source (9) and target (5) alike.
        QTest::newRow("source 9 is source 0") << true << 9 << 1000.0 << 0.738107653;
        QTest::newRow("target 0 at 100 Hz") << false << 0 << 100.0 << 1.116347903;
        QTest::newRow("target 1 at 1 kHz") << false << 1 << 1000.0 << 0.017509906;
        QTest::newRow("target 2 at 14.5 kHz") << false << 2 << 14500.0 << -1.081441994;
        QTest::newRow("target 5 is target 0") << false << 5 << 14500.0 << -1.323281767;
    }

    void presets()
    {
        QFETCH(bool, source);
        QFETCH(int, kind);
        QFETCH(double, f);
        QFETCH(double, expected);
        // The points are empty, so the preset kind alone decides the level.
        const double db = source ? Calc::sourceCurveDb({}, kind, f) : Calc::targetCurveDb({}, kind, f);
        QVERIFY2(std::abs(db - expected) < 1e-8, qPrintable(QString::number(db, 'g', 17)));
        // With no points and no preset, the interpolated level is 0 dB.
        QCOMPARE(Calc::interpolateCurveDb({}, f), 0.0);
    }

    void smoothing()
    {
        CurvePoints four{{100, 5}, {101, -5}, {102, 5}, {103, -5}};
        const CurvePoints fourBefore = four;
        // A list of four points comes back unchanged, alternating levels and all.
        Calc::smoothCurve(four);
        QCOMPARE(four, fourBefore);

        // Five points 1/36 octave apart with a spike in the middle; the ends,
        // which would take some of the spike, stay as they are.
        CurvePoints spike;
        for (int k = 0; k < 5; ++k) {
            // Frequencies step by 2^(1/36), 1/36 octave, and only k 2 carries the 6 dB spike.
            spike << QPointF(1000 * std::pow(2.0, k / 36.0), k == 2 ? 6 : 0);
        }
        // Smoothing spreads the spike: the centre drops to about 4.74 dB, its neighbours rise to
        // about 0.40 dB, and the ends stay at 0.
        Calc::smoothCurve(spike);
        const double expected[] = {0, 0.401115753797, 4.742316923065, 0.401115753797, 0};
        for (int k = 0; k < 5; ++k) {
            QVERIFY2(std::abs(spike[k].y() - expected[k]) < 1e-11, qPrintable(QString::number(k)));
        }

        // Far-apart points only see themselves; interior levels end up within +-12 dB.
        CurvePoints sparse{{20, 30}, {100, 30}, {1000, -30}, {10000, 3}, {20000, -30}};
        // Points this far apart keep their own levels, but interior ones are clamped to +-12 dB,
        // while the ends keep 30 and -30.
        Calc::smoothCurve(sparse);
        QCOMPARE(sparse, (CurvePoints{{20, 30}, {100, 12}, {1000, -12}, {10000, 3}, {20000, -30}}));
    }

    void defaultType_data()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<int>("type");
        // The boundaries: below 200 Hz a low shelf, from 200 Hz to 10 kHz inclusive a peak, above
        // that a high shelf.
        QTest::newRow("199.9 Hz") << 199.9 << int(Calc::LowShelf);
        QTest::newRow("200 Hz") << 200.0 << int(Calc::Peak);
        QTest::newRow("10 kHz") << 10000.0 << int(Calc::Peak);
        QTest::newRow("10000.1 Hz") << 10000.1 << int(Calc::HighShelf);
    }

    void defaultType()
    {
        QFETCH(double, f);
        QFETCH(int, type);
        QCOMPARE(int(Calc::defaultTypeForFrequency(f)), type);
    }

    void frequencyGrid()
    {
        // Both vectors are pre-filled with the wrong sizes to show that the grid resizes them to
        // the requested count.
        QVector<double> positions{7, 7};
        QVector<double> frequencies(5000, 7);
        Calc::buildFrequencyGrid(2048, positions, frequencies);
        QCOMPARE(positions.size(), 2048);
        QCOMPARE(frequencies.size(), 2048);
        QCOMPARE(positions.last(), 1.0);
        QCOMPARE(frequencies.first(), 20.0);
        QCOMPARE(frequencies.last(), 22000.0);
        // The grid is log spaced: index 1023 of 2048 sits at 1023 / 2047 of the range, 20 *
        // 1100^0.49976, about 662.19 Hz.
        QVERIFY(std::abs(frequencies[1023] - 662.1912655189274) < 1e-9);

        // One point holds only the 20 Hz start; two hold the two ends.
        Calc::buildFrequencyGrid(1, positions, frequencies);
        QCOMPARE(frequencies, QVector<double>{20.0});
        Calc::buildFrequencyGrid(2, positions, frequencies);
        QCOMPARE(frequencies, (QVector<double>{20.0, 22000.0}));
    }
};

QTEST_APPLESS_MAIN(tst_EQCurveCalculator)
#include "tst_EQCurveCalculator.moc"
