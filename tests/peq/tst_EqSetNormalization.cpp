// The normalised copy of an EQ set: preamps, band counts, value ranges, and
// NaN or infinite values from outside.
#include "peq/engine/EqSetNormalization.h"

#include "PeqTestSupport.h"

#include <QTest>

#include <limits>

using Band = EQCurveCalculator::Band;
using BandList = EQCurveCalculator::BandList;
using EqSet = EQCurveCalculator::EqSet;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Bands whose frequencies count up from 100 Hz, so each is told apart.
BandList numbered(int count)
{
    // Frequencies run 100, 101, 102 and so on, so a cut, a copy or padding shows in which bands
    // survive.
    BandList bands;
    for (int i = 0; i < count; ++i) {
        bands << makeBand(EQCurveCalculator::Peak, 100.0 + i, 1.0, 2.0);
    }
    return bands;
}

} // namespace

class tst_EqSetNormalization : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an input set with the exact set normalizeEqSet must return.
    void normalise_data()
    {
        QTest::addColumn<EqSet>("in");
        QTest::addColumn<EqSet>("expected");

        EqSet loud;
        loud.preampLeft = 15;
        loud.preampRight = -15;
        EqSet loudOut;
        loudOut.preampLeft = 12;
        loudOut.preampRight = -12;
        // Preamps are held to -12..12 dB even when there are no bands: 15 becomes 12 and -15
        // becomes -12.
        QTest::newRow("empty set, preamps clamped") << loud << loudOut;

        EqSet leftOnly;
        leftOnly.left = numbered(3);
        EqSet leftOnlyOut = leftOnly;
        leftOnlyOut.right = numbered(3);
        // An empty channel gets a copy of the other one.
        QTest::newRow("3 left, no right: copied") << leftOnly << leftOnlyOut;

        EqSet rightOnly;
        rightOnly.right = numbered(2);
        EqSet rightOnlyOut = rightOnly;
        rightOnlyOut.left = numbered(2);
        QTest::newRow("no left, 2 right: copied") << rightOnly << rightOnlyOut;

        EqSet uneven;
        uneven.left = numbered(12);
        uneven.right = numbered(4);
        EqSet unevenOut;
        unevenOut.left = numbered(10);
        // Each channel is cut to 10 bands, and the shorter right one is padded with default bands
        // up to the same count: 4 plus 6.
        unevenOut.right = numbered(4) + BandList(6, Band{});
        QTest::newRow("12 left, 4 right: 10 and padded") << uneven << unevenOut;

        EqSet limits;
        limits.left = {
            makeBand(EQCurveCalculator::Peak, 10, -20, 0), makeBand(EQCurveCalculator::LowCut, 30000, -20, 20),
            makeBand(EQCurveCalculator::HighShelf, 20, 12, 0.1, true),
            makeBand(EQCurveCalculator::Peak, 22000, -12, 15), makeBand(EQCurveCalculator::BandType(7), 500, 20, 3)};
        EqSet limitsOut;
        // Frequency is held to 20..22000 Hz, gain to -12..12 dB and Q to 0.1..15. A low cut's gain
        // is only clamped, not zeroed, and the unknown type 7 and the bypass flag pass through.
        limitsOut.left = {
            makeBand(EQCurveCalculator::Peak, 20, -12, 0.1), makeBand(EQCurveCalculator::LowCut, 22000, -12, 15),
            makeBand(EQCurveCalculator::HighShelf, 20, 12, 0.1, true),
            makeBand(EQCurveCalculator::Peak, 22000, -12, 15), makeBand(EQCurveCalculator::BandType(7), 500, 12, 3)};
        limitsOut.right = limitsOut.left;
        QTest::newRow("limits; a cut's gain clamped, type 7 kept") << limits << limitsOut;

        EqSet nan;
        nan.preampLeft = kNaN;
        nan.preampRight = 3;
        nan.left = {makeBand(EQCurveCalculator::LowShelf, kNaN, kNaN, kNaN, true)};
        nan.right = {makeBand(EQCurveCalculator::Peak, 200, kNaN, 2)};
        EqSet nanOut;
        nanOut.preampRight = 3;
        // A NaN field takes the default band's value, here 1000 Hz, 0 dB and Q 1, and a NaN preamp
        // becomes 0. Type, bypass and the other fields are kept.
        nanOut.left = {makeBand(EQCurveCalculator::LowShelf, 1000, 0, 1, true)};
        nanOut.right = {makeBand(EQCurveCalculator::Peak, 200, 0, 2)};
        QTest::newRow("NaN takes the default band's value") << nan << nanOut;

        EqSet infinite;
        infinite.preampLeft = kInf;
        infinite.preampRight = -kInf;
        infinite.left = {makeBand(EQCurveCalculator::Peak, kInf, -kInf, kInf),
                         makeBand(EQCurveCalculator::Peak, -kInf, kInf, -kInf)};
        EqSet infiniteOut;
        infiniteOut.preampLeft = 12;
        infiniteOut.preampRight = -12;
        // Infinities clamp to the nearer limit: +inf frequency and Q go to 22000 and 15, -inf to
        // 20 and 0.1, and gains to 12 or -12.
        infiniteOut.left = {makeBand(EQCurveCalculator::Peak, 22000, -12, 15),
                            makeBand(EQCurveCalculator::Peak, 20, 12, 0.1)};
        infiniteOut.right = infiniteOut.left;
        QTest::newRow("infinities clamped") << infinite << infiniteOut;
    }

    void normalise()
    {
        QFETCH(EqSet, in);
        QFETCH(EqSet, expected);
        // Fields are compared one at a time, so a failure names the one that differs.
        const EqSet out = normalizeEqSet(in);
        QCOMPARE(out.left, expected.left);
        QCOMPARE(out.right, expected.right);
        QCOMPARE(out.preampLeft, expected.preampLeft);
        QCOMPARE(out.preampRight, expected.preampRight);
    }
};

// The slots run without any application object.
QTEST_APPLESS_MAIN(tst_EqSetNormalization)
#include "tst_EqSetNormalization.moc"
