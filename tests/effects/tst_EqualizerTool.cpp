/*
 * Checks EqualizerTool: its integer frequency grid, the level each band type gives on it, how
 * bands merge or replace, and how the Source, Target, Combined, Filtered and alignment curves
 * derive from one another. Tests build a tool, feed it bands through setBands or setBand,
 * frequency-response files through importCurve, or a pre-gain. They then read levels back by curve
 * name and grid index. Band constructors and the fixed curve names in kCurveNames come from
 * EqualizerTestBands.h.
 */
#include "EqualizerTestBands.h"
#include "effects/equalizer/EqualizerTool.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Bands "1" to "10", peaking, spread over the grid, each a little different.
QList<EqualizerBand> tenBands()
{
    // Centre frequencies double from 30 Hz, so band 10 sits at 30 * 2^9 = 15360 Hz; gain cycles i
    // % 3 - 1 as 0, 1, -1 dB from band 1 on; Q is 1.
    QList<EqualizerBand> bands;
    for (int i = 1; i <= 10; ++i)
        bands.append(band(QString::number(i), EqualizerBand::Peaking, 30 * std::pow(2.0, i - 1), i % 3 - 1, 1.0));
    return bands;
}

// Level in dB of a curve at a grid index, or NaN when the tool has no curve by that name, instead
// of dereferencing a null pointer.
double level(const EqualizerTool& tool, const QString& curve, int index)
{
    const QList<QPointF>* points = tool.curve(curve);
    return points ? points->at(index).y() : std::numeric_limits<double>::quiet_NaN();
}

// Writes a frequency-response file and imports it as the named curve.
void importRows(EqualizerTool& tool, const QString& curve, const QByteArray& rows)
{
    // The temporary directory and its file go away on return, after the import has read them.
    QTemporaryDir dir;
    QFile file(dir.filePath("curve.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Rows follow the same frequency and dB header the panel tests use.
    file.write("fre(Hz),raw(dB)\n" + rows);
    file.close();
    // A successful import returns the path it read; a failed check here returns from this helper
    // only, so the calling test runs on after the recorded failure.
    QCOMPARE(tool.importCurve(curve, file.fileName()), file.fileName());
}

} // namespace

class TestEqualizerTool : public QObject
{
    Q_OBJECT

private slots:
    void grid()
    {
        // The warning for 676 samples becoming 600 must appear, and the test fails if it does not.
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::EqualizerTool //SampleCount Request[ 676 ] Actual[ 600 ]");
        EqualizerTool tool(20, 22000, 676, true);
        const QList<int>& grid = tool.frequencies();
        QCOMPARE(grid.size(), 600);
        // Up to 104 Hz the grid steps by whole hertz, then widens, reaching 106 next.
        for (int i = 0; i <= 84; ++i)
            QCOMPARE(grid[i], 20 + i);
        QCOMPARE(grid[85], 106);
        // Index 300 is 983 Hz, the mid-grid point the other tests use; the last point, 21773 Hz,
        // stays below the requested 22000.
        const QList<QPair<int, int>> table{{100, 123}, {200, 348}, {300, 983}, {400, 2770}, {500, 7807}, {599, 21773}};
        for (const auto& [index, frequency] : table)
            QCOMPARE(grid[index], frequency);
        // The grid is sorted with no repeated frequency.
        QVERIFY(std::is_sorted(grid.begin(), grid.end()));
        QVERIFY(std::adjacent_find(grid.begin(), grid.end()) == grid.end());

        // Every curve starts on the grid at 0 dB.
        for (const QString& name : kCurveNames) {
            const QList<QPointF>* curve = tool.curve(name);
            QVERIFY2(curve, qPrintable(name));
            QCOMPARE(curve->size(), 600);
            QCOMPARE(curve->at(300), QPointF(983, 0));
        }
    }

    void gridArgumentsOutsideTheRule_data()
    {
        QTest::addColumn<int>("minFreq");
        QTest::addColumn<int>("maxFreq");
        QTest::addColumn<int>("sampleCount");
        QTest::addColumn<QList<int>>("expected");
        // A minimum of zero or below, a minimum above the maximum, or a sample count of zero or
        // below gives an empty grid; a range under one octave, or no range at all, gives only the
        // minimum.
        QTest::newRow("min 0") << 0 << 22000 << 676 << QList<int>{};
        QTest::newRow("min negative") << -20 << 22000 << 676 << QList<int>{};
        QTest::newRow("min above max") << 100 << 50 << 10 << QList<int>{};
        QTest::newRow("no samples") << 20 << 22000 << 0 << QList<int>{};
        QTest::newRow("negative samples") << 20 << 22000 << -5 << QList<int>{};
        QTest::newRow("min equals max") << 20 << 20 << 5 << QList<int>{20};
        QTest::newRow("ratio below 2") << 20 << 39 << 5 << QList<int>{20};
        // Four samples still start at 20 Hz and stay well below the maximum.
        QTest::newRow("few samples") << 20 << 22000 << 4 << QList<int>{20, 115, 663, 3820};
    }

    void gridArgumentsOutsideTheRule()
    {
        QFETCH(int, minFreq);
        QFETCH(int, maxFreq);
        QFETCH(int, sampleCount);
        QFETCH(QList<int>, expected);
        EqualizerTool tool(minFreq, maxFreq, sampleCount);
        QCOMPARE(tool.frequencies(), expected);
        // Every operation works on the grid as it is, empty or not.
        tool.setBands({band("1", EqualizerBand::Peaking, 1000, 6, 1), band("2", EqualizerBand::LowShelf, 100, 3, 1)},
                      48000);
        tool.setPreGain(-2);
        for (const QString& name : kCurveNames)
            QCOMPARE(tool.curve(name)->size(), expected.size());
        QCOMPARE(tool.curve("1")->size(), expected.size());
    }

    // Levels of one band at grid indices: its own curve, and Combined with no pre-gain.
    void bandResponses_data()
    {
        QTest::addColumn<EqualizerBand>("band");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        // 983 Hz is grid index 300, so the peak's level there is its gain to within rounding.
        const EqualizerBand peaking = band("1", EqualizerBand::Peaking, 983, 6, 1);
        QTest::newRow("peaking at its frequency") << peaking << 300 << 6.0 << 1e-9;
        QTest::newRow("peaking far below") << peaking << 0 << 0.0 << 0.01;
        QTest::newRow("peaking far above") << peaking << 599 << 0.0 << 0.02;
        // For Q 0.707 that is 20 * log10(0.707), about -3.01 dB; the low-pass and high-pass bands
        // ignore their gain.
        const double lowPassLevel = 20 * std::log10(0.707);
        QTest::newRow("low-pass at its corner")
            << band("1", EqualizerBand::LowPass, 983, 0, 0.707) << 300 << lowPassLevel << 1e-9;
        QTest::newRow("low-pass ignores gain")
            << band("1", EqualizerBand::LowPass, 983, 12, 0.707) << 300 << lowPassLevel << 1e-9;
        QTest::newRow("high-pass at its corner")
            << band("1", EqualizerBand::HighPass, 983, -9, 0.707) << 300 << lowPassLevel << 1e-9;
        QTest::newRow("high-pass passes the top")
            << band("1", EqualizerBand::HighPass, 983, 0, 0.707) << 599 << 0.0 << 0.01;
        // The shelves reach their full gain at one end of the grid and 0 dB at the other.
        const EqualizerBand lowShelf = band("1", EqualizerBand::LowShelf, 983, -6, 0.707);
        QTest::newRow("low shelf at 20 Hz") << lowShelf << 0 << -6.0 << 0.01;
        QTest::newRow("low shelf at 21773 Hz") << lowShelf << 599 << 0.0 << 0.01;
        const EqualizerBand highShelf = band("1", EqualizerBand::HighShelf, 983, -6, 0.707);
        QTest::newRow("high shelf at 20 Hz") << highShelf << 0 << 0.0 << 0.01;
        QTest::newRow("high shelf at 21773 Hz") << highShelf << 599 << -6.0 << 0.01;
        // Switched-off bands read flat whatever their type, gain or Q.
        QTest::newRow("switched off") << band("1", EqualizerBand::Peaking, 983, 12, 0.5, false) << 300 << 0.0 << 0.0;
        QTest::newRow("switched-off shelf") << band("1", EqualizerBand::LowShelf, 50, -12, 4, false) << 0 << 0.0 << 0.0;
    }

    void bandResponses()
    {
        QFETCH(EqualizerBand, band);
        QFETCH(int, index);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        EqualizerTool tool;
        tool.setBands({band}, 48000);
        // With one band and no pre-gain, Combined must equal the band's own curve.
        for (const QString& curve : {QString("1"), QString("Combined")}) {
            const double actual = level(tool, curve, index);
            QVERIFY2(std::abs(actual - expected) <= tolerance,
                     qPrintable(QString("%1: %2 instead of %3").arg(curve).arg(actual, 0, 'g', 12).arg(expected)));
        }
        // For a switched-off band every point is exactly 0, not just within the tolerance.
        if (!band.enabled) {
            for (const QPointF& point : *tool.curve("1"))
                QCOMPARE(point.y(), 0.0); // exactly: the section's numerator equals its denominator
        }
    }

    // Type 7 (which a filter file can name) has the zero response; the model
    // takes it as it is.
    void unknownTypeIsMinusInfinity()
    {
        EqualizerTool tool;
        // Type 7 is none of the named types; band 2 is an ordinary peak.
        tool.setBands({band("1", 7, 1000, 3, 1), band("2", EqualizerBand::Peaking, 1000, 3, 1)}, 48000);
        for (int index : {0, 300, 599}) {
            // Minus infinity in dB, and Combined stays minus infinity because adding band 2's
            // finite level leaves it there.
            QCOMPARE(level(tool, "1", index), -std::numeric_limits<double>::infinity());
            QCOMPARE(level(tool, "Combined", index), -std::numeric_limits<double>::infinity());
        }
    }

    void noBandsPreGain()
    {
        EqualizerTool tool;
        // With no band, Combined is the pre-gain everywhere, FilteredRaw is Combined over a flat
        // source, and the raw alignment subtracts the mid-grid level, leaving 0.
        tool.setPreGain(-3);
        QCOMPARE(tool.preGain(), -3.0);
        const QList<QPointF>& combined = *tool.curve("Combined");
        const QList<QPointF>& aligned = *tool.curve("FilteredRawAlignment");
        const QList<int>& grid = tool.frequencies();
        for (int i = 0; i < grid.size(); ++i) {
            QCOMPARE(combined[i], QPointF(grid[i], -3));
            QCOMPARE(aligned[i], QPointF(grid[i], 0));
            QCOMPARE(level(tool, "FilteredRaw", i), -3.0);
        }
    }

    // Combined is the product of every band's response, plus the pre-gain.
    void combinedAddsBandsAndPreGain()
    {
        EqualizerTool tool;
        tool.setBands(tenBands(), 48000);
        tool.setPreGain(-4.5);
        for (int index : {0, 150, 300, 450, 599}) {
            // Multiplying responses means adding their dB levels, so the check sums the pre-gain
            // and the ten band curves.
            double sum = -4.5;
            for (int i = 1; i <= 10; ++i)
                sum += level(tool, QString::number(i), index);
            QVERIFY(std::abs(level(tool, "Combined", index) - sum) < 1e-9);
        }
    }

    // One band merges by name; two or more replace the whole set. The curves
    // stay where they were handed out, a band's own while the band lives.
    void settingBands()
    {
        EqualizerTool tool;
        tool.setBands(tenBands(), 48000);
        QCOMPARE(tool.bands().size(), 10);
        // Curve pointers are kept to check that later calls update the same lists.
        const QList<QPointF>* combined = tool.curve("Combined");
        QList<const QList<QPointF>*> bandCurves;
        QList<QList<QPointF>> before;
        for (int i = 1; i <= 10; ++i) {
            bandCurves.append(tool.curve(QString::number(i)));
            before.append(*bandCurves.last());
        }
        const QList<QPointF> combinedBefore = *combined;

        const EqualizerBand changed = band("3", EqualizerBand::HighShelf, 4000, 9, 0.9);
        // A single band replaces band 3 by name, while the other nine bands and their curves stay
        // untouched.
        tool.setBands({changed}, 48000);
        QCOMPARE(tool.bands().size(), 10);
        QCOMPARE(tool.bands().value("3"), changed);
        QCOMPARE(tool.curve("Combined"), combined);
        QVERIFY(*combined != combinedBefore);
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(tool.curve(QString::number(i)), bandCurves[i - 1]);
            if (i == 3)
                QVERIFY(bandCurves[2]->at(599).y() > 8.5);
            else
                QCOMPARE(*bandCurves[i - 1], before[i - 1]);
        }

        // setBand is the same merge.
        tool.setBand(band("11", EqualizerBand::Peaking, 983, 2, 1));
        QCOMPARE(tool.bands().size(), 11);
        QVERIFY(std::abs(level(tool, "11", 300) - 2) < 1e-9);

        // Two bands replace all eleven and remove the curves of bands 3 to 11; +6 and -6 dB peaks
        // with the same centre and Q cancel at index 300.
        tool.setBands({band("1", EqualizerBand::Peaking, 983, 6, 1), band("2", EqualizerBand::Peaking, 983, -6, 1)},
                      48000);
        QCOMPARE(tool.bands().size(), 2);
        QVERIFY(tool.bands().contains("1") && tool.bands().contains("2"));
        for (int i = 3; i <= 11; ++i)
            QVERIFY(!tool.curve(QString::number(i)));
        // The Combined pointer survives the full replacement.
        QCOMPARE(tool.curve("Combined"), combined);
        QVERIFY(std::abs(level(tool, "Combined", 300)) < 1e-9);

        // An empty list changes no band and recomputes with the pre-gain.
        tool.setBands({}, 48000);
        QCOMPARE(tool.bands().size(), 2);
    }

    void curveNames()
    {
        EqualizerTool tool;
        // Band curves take the band's own name, here "1" and "Low".
        tool.setBands({band("1", EqualizerBand::Peaking, 983, 6, 1), band("Low", EqualizerBand::LowShelf, 100, 3, 1)},
                      48000);
        for (const QString& name : kCurveNames)
            QVERIFY2(tool.curve(name), qPrintable(name));
        QVERIFY(tool.curve("1"));
        QVERIFY(tool.curve("Low"));
        // Lookup is exact and case-sensitive; "2" was never set, and "Filtered" alone is no curve.
        for (const char* name : {"combined", "COMBINED", "target", "low", "2", "", "Filtered"})
            QVERIFY2(!tool.curve(name), qPrintable(name));
    }

    // "Compensated" is minus the target at the same index.
    void targetOnly()
    {
        EqualizerTool tool;
        tool.setBands({band("1", EqualizerBand::Peaking, 983, 6, 1), band("2", EqualizerBand::LowShelf, 100, -3, 0.7)},
                      48000);
        tool.setPreGain(-1);
        // A four-row target is spread onto the grid, and no source is imported.
        importRows(tool, "Target", "20,4\n1000,-2\n5000,1\n20000,3\n");
        const QList<int>& grid = tool.frequencies();
        for (int i = 0; i < grid.size(); ++i) {
            const double target = level(tool, "Target", i);
            // With no source, Source is flat, so SourceCompensated is minus the target and
            // FilteredRaw equals Combined; TargetCompensated is the target less itself.
            QCOMPARE(level(tool, "TargetRaw", i), target);
            QCOMPARE(level(tool, "TargetCompensated", i), 0.0);
            QCOMPARE(level(tool, "Source", i), 0.0);
            QCOMPARE(level(tool, "SourceCompensated", i), -target);
            QCOMPARE(level(tool, "FilteredRaw", i), level(tool, "Combined", i));
            QCOMPARE(level(tool, "FilteredCompensated", i), level(tool, "Combined", i) - target);
        }
        QVERIFY(std::abs(level(tool, "Target", 300) + 2) < 0.5); // beside the row at 1000 Hz
    }

    // The aligned curves are 0 dB where the filtered response is at the middle
    // of the grid (index 300, 983 Hz), before the target is taken off.
    void alignment()
    {
        EqualizerTool tool;
        importRows(tool, "Source", "20,-10\n983,2\n20000,-4\n");
        importRows(tool, "Target", "20,1\n983,-1\n20000,5\n");
        tool.setBands(
            {band("1", EqualizerBand::Peaking, 500, 4, 2), band("2", EqualizerBand::HighShelf, 6000, -3, 0.7)}, 48000);
        // middle is the filtered level at index 300, which the raw alignment subtracts at every
        // index.
        const double middle = level(tool, "Source", 300) + level(tool, "Combined", 300);
        QCOMPARE(level(tool, "FilteredRaw", 300), middle);
        QCOMPARE(level(tool, "FilteredRawAlignment", 300), 0.0);
        // The target row at 983 Hz is -1 dB, so the compensated alignment at index 300 is not 0.
        QVERIFY(level(tool, "FilteredCompensatedAlignment", 300) != 0.0);
        for (int i : {0, 100, 300, 450, 599}) {
            const double filtered = level(tool, "Source", i) + level(tool, "Combined", i);
            QCOMPARE(level(tool, "FilteredRaw", i), filtered);
            QCOMPARE(level(tool, "FilteredRawAlignment", i), filtered - middle);
            QCOMPARE(level(tool, "FilteredCompensated", i), filtered - level(tool, "Target", i));
            QCOMPARE(level(tool, "FilteredCompensatedAlignment", i), filtered - middle - level(tool, "Target", i));
            QCOMPARE(level(tool, "SourceCompensated", i), level(tool, "Source", i) - level(tool, "Target", i));
        }
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestEqualizerTool)
#include "tst_EqualizerTool.moc"
