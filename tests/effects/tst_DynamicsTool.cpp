// The compressor and expander curve models, as one table of worked cases,
// and the value lists of the dynamics dialogs' knobs.
#include "effects/dynamics/CompressorTool.h"
#include "effects/dynamics/DynamicsLists.h"
#include "effects/dynamics/ExpanderTool.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Points = QList<QPointF>;

// One row of the curves table: which model to build, its threshold, ratio (as ratio:1) and makeup
// in dB, the input level in tenths of a dB, and the expected curve, handle and three colored
// segments.
struct Case
{
    const char* name;
    bool expander;
    double threshold;
    double ratio;
    double makeup;
    // Passed to setInputLevel as it stands, so -100 means -10 dB and the handle's x is -10.
    int inputTenths;
    // Corner points of the transfer curve from input -48 dB to 0 dB; where makeup lifts the output
    // to 0 dB, a corner marks that point and the curve stays at 0 after it.
    Points curve;
    // Input and output of the handle on the curve; an input outside -48..0 still gets a handle, as
    // the -90 dB and +3 dB rows show.
    QPointF handle;
    // The curve from its start up to the handle; when the handle lies left of the curve, it is the
    // handle alone.
    Points green;
    // The part held at 0 dB output, from where the curve reaches it up to the handle; empty when
    // the handle is below the ceiling.
    Points red;
    // The rest of the curve from the handle on; empty when the handle lies past the last point.
    Points gray;
};

// Returns a new ExpanderTool when asked for one and a CompressorTool otherwise, owned by the
// caller through the DynamicsTool base.
std::unique_ptr<DynamicsTool> tool(bool expander)
{
    if (expander) {
        return std::make_unique<ExpanderTool>();
    }
    return std::make_unique<CompressorTool>();
}

// Sets the parameters in the dialogs' order.
void setUp(DynamicsTool& tool, double threshold, double ratio, double makeup, int input)
{
    tool.setThreshold(threshold);
    // The ratio goes in as two terms a:b; setUp always passes 1 as the second, so 4 means 4:1.
    tool.setRatio(ratio, 1);
    tool.setMakeupGain(makeup);
    tool.setInputLevel(input);
}

bool allFinite(const DynamicsTool& tool)
{
    // Walks the points of all four curve lists and returns false at the first NaN or infinite
    // coordinate.
    for (const Points* list : {&tool.mCurve, &tool.mCurveGreen, &tool.mCurveRed, &tool.mCurveGray}) {
        for (const QPointF& point : *list) {
            if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
                return false;
            }
        }
    }
    // Beyond the points, the handle, the output level and the makeup gain must be finite too.
    return std::isfinite(tool.mHandle.x()) && std::isfinite(tool.mHandle.y()) && std::isfinite(tool.mOutputLevel) &&
           std::isfinite(tool.mMakeupGain);
}

// The rule behind the rows: a compressor keeps output = input below the threshold and adds (input
// - threshold) / ratio above it, so -30 dB at 4:1 gives -30 + 20 / 4 = -25 at -10 dB and -22.5 at
// 0 dB; an expander keeps slope 1 above and multiplies below, so -30 dB at 2:1 gives -30 - 10 * 2
// = -50 at -40 dB and -66 at -48 dB. Makeup is added after, and output over 0 dB is held at 0: -30
// dB 2:1 with makeup 20 reaches 0 at -10 dB.
const Case kCases[] = {
    {"compressor -30 dB 4:1 at -10 dB",
     false,
     -30,
     4,
     0,
     -100,
     {{-48, -48}, {-30, -30}, {0, -22.5}},
     {-10, -25},
     {{-48, -48}, {-30, -30}, {-10, -25}},
     {},
     {{-10, -25}, {0, -22.5}}},
    {"compressor -10 dB 2:1 makeup 20 at -5 dB, on the ceiling",
     false,
     -10,
     2,
     20,
     -50,
     {{-48, -28}, {-20, 0}, {0, 0}},
     {-5, 0},
     {{-48, -28}, {-20, 0}, {-5, 0}},
     {{-20, 0}, {-5, 0}},
     {{-5, 0}, {0, 0}}},
    {"compressor -30 dB 2:1 makeup 20 clips, on the ceiling",
     false,
     -30,
     2,
     20,
     -50,
     {{-48, -28}, {-30, -10}, {-10, 0}, {0, 0}},
     {-5, 0},
     {{-48, -28}, {-30, -10}, {-10, 0}, {-5, 0}},
     {{-10, 0}, {-5, 0}},
     {{-5, 0}, {0, 0}}},
    {"compressor -30 dB 2:1 makeup 20 clips, below the ceiling",
     false,
     -30,
     2,
     20,
     -200,
     {{-48, -28}, {-30, -10}, {-10, 0}, {0, 0}},
     {-20, -5},
     {{-48, -28}, {-30, -10}, {-20, -5}},
     {},
     {{-20, -5}, {-10, 0}, {0, 0}}},
    {"expander -30 dB 2:1 at -40 dB",
     true,
     -30,
     2,
     0,
     -400,
     {{-48, -66}, {-30, -30}, {0, 0}},
     {-40, -50},
     {{-48, -66}, {-40, -50}},
     {},
     {{-40, -50}, {-30, -30}, {0, 0}}},
    {"expander -10 dB 2:1 makeup 20 at -5 dB, on the ceiling",
     true,
     -10,
     2,
     20,
     -50,
     {{-48, -66}, {-10, 0}, {0, 0}},
     {-5, 0},
     {{-48, -66}, {-10, 0}, {-5, 0}},
     {{-10, 0}, {-5, 0}},
     {{-5, 0}, {0, 0}}},
    {"expander -30 dB 2:1 makeup 6 clips at the ceiling",
     true,
     -30,
     2,
     6,
     -100,
     {{-48, -60}, {-30, -24}, {-6, 0}, {0, 0}},
     {-10, -4},
     {{-48, -60}, {-30, -24}, {-10, -4}},
     {},
     {{-10, -4}, {-6, 0}, {0, 0}}},
    {"compressor at -90 dB, left of the curve",
     false,
     -30,
     4,
     0,
     -900,
     {{-48, -48}, {-30, -30}, {0, -22.5}},
     {-90, -90},
     {{-90, -90}},
     {},
     {{-90, -90}, {-48, -48}, {-30, -30}, {0, -22.5}}},
    {"compressor at +3 dB, right of the curve",
     false,
     -30,
     4,
     0,
     30,
     {{-48, -48}, {-30, -30}, {0, -22.5}},
     {3, -21.75},
     {{-48, -48}, {-30, -30}, {0, -22.5}, {3, -21.75}},
     {},
     {}},
    {"compressor threshold 0 at 0 dB",
     false,
     0,
     4,
     0,
     0,
     {{-48, -48}, {0, 0}, {0, 0}},
     {0, 0},
     {{-48, -48}, {0, 0}},
     {},
     {{0, 0}, {0, 0}, {0, 0}}},
    {"compressor threshold 0 at +3 dB: flat beyond the end",
     false,
     0,
     4,
     0,
     30,
     {{-48, -48}, {0, 0}, {0, 0}},
     {3, 0},
     {{-48, -48}, {0, 0}, {0, 0}, {3, 0}},
     {},
     {}},
    {"expander threshold 0 at +3 dB: flat beyond the end",
     true,
     0,
     2,
     0,
     30,
     {{-48, -96}, {0, 0}, {0, 0}},
     {3, 0},
     {{-48, -96}, {0, 0}, {0, 0}, {3, 0}},
     {},
     {}},
};

// Expected attack values, 100 of them rising from 1 to 500; 6 sits at both index 5 and 6, and
// index 50 holds 100.
const QList<float> kAttack = {1,   2,   3,   4,   5,   6,   6,   7,   8,   9,   10,  11,  12,  13,  14,  16,  17,
                              18,  20,  21,  22,  24,  26,  27,  29,  31,  33,  35,  37,  39,  41,  43,  45,  48,
                              50,  53,  55,  58,  61,  64,  67,  70,  73,  76,  80,  83,  87,  90,  94,  98,  100,
                              106, 110, 115, 119, 124, 129, 134, 139, 144, 149, 155, 160, 166, 172, 178, 184, 190,
                              197, 204, 211, 218, 225, 232, 240, 248, 256, 264, 272, 281, 289, 298, 307, 317, 326,
                              336, 346, 357, 367, 378, 389, 400, 412, 424, 436, 448, 461, 473, 487, 500};

// Expected release values, 100 of them from 1 to 2000, with 400 at index 50.
const QList<float> kRelease = {1,    5,    7,    10,   13,   15,   18,   21,   25,   28,   32,   36,   40,   44,   49,
                               53,   58,   64,   69,   75,   81,   87,   93,   100,  107,  114,  122,  130,  138,  146,
                               155,  164,  174,  184,  194,  204,  215,  226,  238,  250,  262,  275,  288,  302,  315,
                               330,  345,  360,  376,  392,  400,  425,  443,  461,  480,  499,  518,  538,  559,  580,
                               602,  624,  647,  671,  695,  720,  745,  771,  797,  825,  853,  881,  910,  940,  971,
                               1002, 1034, 1067, 1101, 1135, 1170, 1206, 1243, 1280, 1318, 1357, 1397, 1438, 1480, 1522,
                               1566, 1610, 1656, 1702, 1749, 1797, 1846, 1897, 1948, 2000};

// Expected ratios, 61 of them: 1.0 to 4.0 in steps of 0.1, then 30 wider steps up to 51.0.
const QList<float> kRatios = {1.0f,  1.1f,  1.2f,  1.3f,  1.4f,  1.5f,  1.6f,  1.7f,  1.8f,  1.9f,  2.0f,  2.1f,  2.2f,
                              2.3f,  2.4f,  2.5f,  2.6f,  2.7f,  2.8f,  2.9f,  3.0f,  3.1f,  3.2f,  3.3f,  3.4f,  3.5f,
                              3.6f,  3.7f,  3.8f,  3.9f,  4.0f,  4.4f,  4.7f,  5.2f,  5.6f,  6.1f,  6.7f,  7.2f,  7.9f,
                              8.6f,  9.3f,  10.2f, 11.1f, 12.1f, 13.1f, 14.3f, 15.5f, 16.9f, 18.4f, 20.1f, 21.8f, 23.8f,
                              25.9f, 28.2f, 30.7f, 33.4f, 36.3f, 39.5f, 43.0f, 46.9f, 51.0f};

} // namespace

class tst_DynamicsTool : public QObject
{
    Q_OBJECT

private slots:
    void curves_data()
    {
        QTest::addColumn<int>("index");
        // Each row carries only its index into kCases and takes the case's name as the row name,
        // so a failing row names its case.
        for (int i = 0; i < int(std::size(kCases)); ++i) {
            QTest::newRow(kCases[i].name) << i;
        }
    }

    void curves()
    {
        QFETCH(int, index);
        const Case& c = kCases[index];
        auto model = tool(c.expander);
        // setUp sets the input level last, so the handle and segments are checked with the other
        // three settings in place.
        setUp(*model, c.threshold, c.ratio, c.makeup, c.inputTenths);
        QCOMPARE(model->mCurve, c.curve);
        QCOMPARE(model->mHandle, c.handle);
        QCOMPARE(model->mCurveGreen, c.green);
        QCOMPARE(model->mCurveRed, c.red);
        QCOMPARE(model->mCurveGray, c.gray);
        // Only the three rows with a non-empty red segment may report the ceiling reached.
        QCOMPARE(model->mCeilingReached, !c.red.isEmpty());
        // Every row, the input outside the curve and the threshold at 0 dB among them, must leave
        // no NaN or infinity.
        QVERIFY(allFinite(*model));
    }

    // The level of the output meter, in tenths of a dB: the wet level (input
    // less the measured reduction plus makeup) and the dry input by the mix.
    void outputLevel_data()
    {
        QTest::addColumn<double>("makeup");
        QTest::addColumn<double>("mix");
        QTest::addColumn<double>("expected");
        // Input -100 and reduction 50 tenths: wet = -100 - 50 + makeup * 10, so makeup 6 gives -90
        // and none gives -150; dry stays -100, and mix 50 lands halfway at -125.
        QTest::newRow("dry, whatever the reduction and makeup") << 6.0 << 0.0 << -100.0;
        QTest::newRow("wet") << 0.0 << 100.0 << -150.0;
        QTest::newRow("wet with makeup") << 6.0 << 100.0 << -90.0;
        QTest::newRow("half") << 0.0 << 50.0 << -125.0;
    }

    void outputLevel()
    {
        QFETCH(double, makeup);
        QFETCH(double, mix);
        QFETCH(double, expected);
        CompressorTool model;
        // The defaults are checked before any setter, so the later value can only come from the
        // setters.
        QCOMPARE(model.mOutputLevel, -90.0);
        QCOMPARE(model.mMix, 0.0);
        setUp(model, -30, 4, makeup, -100);
        // 50 tenths, that is 5 dB of measured reduction, taken off the wet level.
        model.setReductionLevel(50);
        model.setMix(mix);
        QCOMPARE(model.mOutputLevel, expected);
    }

    void autoMakeup_data()
    {
        QTest::addColumn<bool>("expander");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("makeup");
        QTest::addColumn<double>("rounded");
        // Expected auto makeup is threshold / ratio - threshold - 9: -30 / 4 + 30 - 9 = 13.5,
        // rounded 14; -36 / 4 + 36 - 9 = 18; -10 / 2 + 10 - 9 = -4, which comes out as 0.
        QTest::newRow("-30 dB 4:1") << false << -30.0 << 4.0 << 13.5 << 14.0;
        QTest::newRow("-36 dB 4:1") << false << -36.0 << 4.0 << 18.0 << 18.0;
        QTest::newRow("-10 dB 2:1 is below 0") << false << -10.0 << 2.0 << 0.0 << 0.0;
        // With ratio 1000000 the first term is -0.000036, so the unrounded makeup is 26.999964 and
        // the rounded one 27.
        QTest::newRow("-36 dB unlimited") << false << -36.0 << 1000000.0 << 26.999964 << 27.0;
        QTest::newRow("expander by the same rule") << true << -30.0 << 4.0 << 13.5 << 14.0;
    }

    void autoMakeup()
    {
        QFETCH(bool, expander);
        QFETCH(double, threshold);
        QFETCH(double, ratio);
        QFETCH(double, makeup);
        QFETCH(double, rounded);
        auto model = tool(expander);
        model->setThreshold(threshold);
        model->setRatio(ratio, 1);
        // Auto makeup is switched on after threshold and ratio are in place, and the expected gain
        // follows from both.
        model->setAutoMakeup(true);
        // The unrounded value is compared within 1e-9 because the sums are in floating point.
        QVERIFY(std::fabs(model->makeupGain(false) - makeup) < 1e-9);
        QCOMPARE(model->makeupGain(true), rounded);
    }

    void roundedMakeup()
    {
        CompressorTool model;
        // Stored makeup and its rounded form: halves go up, so 13.5 gives 14 and -13.5 gives -13,
        // while 13.49 gives 13.
        const std::pair<double, double> cases[] = {{13.5, 14}, {13.49, 13}, {26.99, 27}, {-13.5, -13}, {0, 0}};
        for (auto [makeup, rounded] : cases) {
            model.setMakeupGain(makeup);
            // makeupGain(false) returns the stored value untouched; only makeupGain(true) rounds.
            QCOMPARE(model.makeupGain(false), makeup);
            QCOMPARE(model.makeupGain(true), rounded);
        }
        // A negative makeup stays until the next threshold, ratio or auto change.
        model.setMakeupGain(-5);
        model.setThreshold(-20);
        QCOMPARE(model.mMakeupGain, 0.0);
    }

    void unlimitedRatioIsFlatAboveTheThreshold()
    {
        CompressorTool model;
        setUp(model, -36, 1000000, 0, -100);
        // Steps the input by 1 dB (10 tenths) from -36 dB to 0 dB; at 0 dB the output is -36 + 36
        // / 1000000, about 3.6e-5 above -36, inside the 1e-4 bound.
        for (int input = -360; input <= 0; input += 10) {
            model.setInputLevel(input);
            QVERIFY(std::fabs(model.mHandle.y() + 36) < 0.0001);
        }
    }

    void attackAndReleaseChangeNothing()
    {
        CompressorTool model;
        setUp(model, -30, 4, 0, -100);
        model.setReductionLevel(30);
        model.setMix(60);
        const Points curve = model.mCurve;
        const Points gray = model.mCurveGray;
        const double output = model.mOutputLevel;
        // Attack and release are stored, but the curve, its gray segment and the output level stay
        // as they were.
        model.setAttack(300);
        model.setRelease(1500);
        QCOMPARE(model.mAttack, 300.0);
        QCOMPARE(model.mRelease, 1500.0);
        QCOMPARE(model.mCurve, curve);
        QCOMPARE(model.mCurveGray, gray);
        QCOMPARE(model.mOutputLevel, output);
    }

    // A ratio term that is not a positive finite number counts as 1; a
    // threshold, makeup or mix that is not a number is refused.
    void badNumbersGiveNoNaN_data()
    {
        QTest::addColumn<bool>("expander");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        for (bool expander : {false, true}) {
            const char* kind = expander ? "expander" : "compressor";
            // For both models: a zero, negative, NaN or infinite first term, and a zero second
            // term.
            QTest::addRow("%s 0:1", kind) << expander << 0.0 << 1.0;
            QTest::addRow("%s -2:1", kind) << expander << -2.0 << 1.0;
            QTest::addRow("%s nan:1", kind) << expander << nan << 1.0;
            QTest::addRow("%s inf:1", kind) << expander << inf << 1.0;
            QTest::addRow("%s 1:0", kind) << expander << 1.0 << 0.0;
        }
    }

    void badNumbersGiveNoNaN()
    {
        QFETCH(bool, expander);
        QFETCH(double, a);
        QFETCH(double, b);
        auto model = tool(expander);
        model->setThreshold(-30);
        // Auto makeup is on before the bad ratio arrives, so the makeup derived from it is checked
        // too.
        model->setAutoMakeup(true);
        model->setRatio(a, b);
        // The first term is stored as given, even when the curve counts it as 1.
        QCOMPARE(model->mRatioA, a);
        QVERIFY(allFinite(*model));
        // As 1:1: a straight line, and auto makeup -30 / 1 + 30 - 9 < 0.
        QCOMPARE(model->mCurve.first(), QPointF(-48, -48));
        QCOMPARE(model->mCurve.last(), QPointF(0, 0));
        QCOMPARE(model->mMakeupGain, 0.0);

        // The three warnings are registered before the calls that print them; the kept value is
        // -30 for the threshold and 0 for makeup and mix.
        for (const char* setter : {"Threshold", "MakeupGain", "Mix"}) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("DynamicsTool::set%1 // not a number, kept %2")
                                                              .arg(QLatin1String(setter))
                                                              .arg(setter[0] == 'T' ? -30 : 0)));
        }
        model->setThreshold(std::nan(""));
        // Infinity is refused here like NaN, with the same warning.
        model->setMakeupGain(std::numeric_limits<double>::infinity());
        model->setMix(std::nan(""));
        QCOMPARE(model->mThreshold, -30.0);
        QVERIFY(allFinite(*model));
    }

    void lists()
    {
        const QList<float> attack = DynamicsLists::attack();
        QCOMPARE(attack.size(), 100);
        QCOMPARE(attack, kAttack);
        // Besides the whole tables, single entries are checked: the repeated 6 at index 5 and 6
        // and the middle entries 100 and 400.
        QCOMPARE(attack[5], 6.f);
        QCOMPARE(attack[6], 6.f);
        QCOMPARE(attack[50], 100.f);
        const QList<float> release = DynamicsLists::release();
        QCOMPARE(release, kRelease);
        QCOMPARE(release[50], 400.f);
        const QList<float> ratios = DynamicsLists::ratios();
        QCOMPARE(ratios.size(), 61);
        QCOMPARE(ratios, kRatios);
    }
};

QTEST_APPLESS_MAIN(tst_DynamicsTool)
#include "tst_DynamicsTool.moc"
