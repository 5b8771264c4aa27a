/*
 * Exercises the file side of EqualizerTool: exporting and importing response curves as two-column
 * CSV, reading and writing band parameters in two text forms, the file dialogs opened for an empty
 * path, and the failure paths. Small helpers in the anonymous namespace build band sets, write and
 * read raw files, and take a Snapshot of pre-gain, bands and eleven named curves. Most failure
 * tests take a Snapshot before the call and compare it after, so a refused operation must leave
 * the tool unchanged. Curve levels are compared as six-digit strings through levelAt.
 */
#include "EqualizerTestBands.h"
#include "effects/equalizer/EqualizerTool.h"
#include "support/FileDialogAnswers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

namespace {

// The band a filter file gives to a band it does not mention.
EqualizerBand defaultBand(const QString& name)
{
    return band(name, EqualizerBand::Peaking, 632, 0, 0.707, false);
}

// A tool holding bands "1" to "10", all different from the default band.
void holdTenBands(EqualizerTool& tool)
{
    QList<EqualizerBand> bands;
    for (int i = 1; i <= 10; ++i)
        bands.append(band(QString::number(i), i % 5, 100 * i, i - 5, 0.5 + i / 10.0));
    tool.setBands(bands, 48000);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    // Comparing the byte count catches a short write; qFatal stops the whole run, so no test goes
    // on with a partial file. Empty content writes 0 of 0 bytes and passes, which the "empty file"
    // row relies on.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a failed operation must leave as it was.
struct Snapshot
{
    double preGain;
    QHash<QString, EqualizerBand> bands;
    QList<QList<QPointF>> curves;

    // The eleven curves are appended in a fixed order, so operator== compares them curve by curve;
    // curve() returns a pointer that is dereferenced, so every listed name must exist on the tool.
    explicit Snapshot(const EqualizerTool& tool) : preGain(tool.preGain()), bands(tool.bands())
    {
        for (const char* name :
             {"Target", "TargetRaw", "TargetCompensated", "Source", "SourceRaw", "SourceCompensated", "Combined",
              "FilteredRaw", "FilteredRawAlignment", "FilteredCompensated", "FilteredCompensatedAlignment"})
            curves.append(*tool.curve(name));
    }
    bool operator==(const Snapshot& other) const
    {
        // Exact comparison of doubles and points: any recomputation that shifts a value by
        // rounding counts as a change.
        return preGain == other.preGain && bands == other.bands && curves == other.curves;
    }
};

QString levelAt(const EqualizerTool& tool, const QString& curve, int index)
{
    return QString::number(tool.curve(curve)->at(index).y(), 'g', 6);
}

} // namespace

// mDir lives as long as the test object, so files written by one slot stay until the whole run
// ends; slots reuse names like "shape.txt" by overwriting.
class TestEqualizerToolFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void exportCombined()
    {
        EqualizerTool tool;
        tool.setBands({band("1", EqualizerBand::Peaking, 1000, 3, 1.41)}, 48000);
        tool.setPreGain(-6);
        const QString path = mDir.filePath("combined.csv");
        // The export returns the path it wrote; the failure rows expect an empty string instead.
        QCOMPARE(tool.exportCurve("Combined", path), path);
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.size(), 602); // header, 600 rows and the empty rest after the last line feed
        QCOMPARE(lines.first(), QByteArray("fre(Hz),raw(dB)"));
        QCOMPARE(lines.last(), QByteArray());
        // With pre-gain -6 and one 3 dB peak at 1000 Hz, 20 Hz lies far from the peak and reads
        // -5.99938, while row 301 (983 Hz) reads about -6 + 3 = -3.007.
        QCOMPARE(lines[1], QByteArray("20,-5.99938"));
        QCOMPARE(lines[301], QByteArray("983,-3.00714"));
        QCOMPARE(lines[600], QByteArray("21773,-5.99674"));

        // It reads back as a source, its header in the tool's own capitals.
        EqualizerTool other;
        QCOMPARE(other.importCurve("Source", path), path);
        // Only four points are compared, spread from the first to the last row of the 600.
        for (int i : {0, 150, 300, 599})
            QCOMPARE(levelAt(other, "Source", i), levelAt(tool, "Combined", i));
    }

    // The two rows (20, 0) and (20000, 10) give a straight line in linear frequency: at 983 Hz,
    // (983 - 20) / 19980 * 10 = 0.481982, and at 21773 Hz, (21773 - 20) / 19980 * 10 = 10.8874,
    // which is past the last row and so above 10.
    void twoRowsGiveAStraightLine()
    {
        EqualizerTool tool;
        const QString path = writeFile(mDir, "two.csv", "fre(Hz),raw(dB)\n20,0\n20000,10\n");
        QCOMPARE(tool.importCurve("Source", path), path);
        QCOMPARE(levelAt(tool, "Source", 0), QString("0"));
        QCOMPARE(levelAt(tool, "Source", 300), QString("0.481982"));
        QCOMPARE(levelAt(tool, "Source", 599), QString("10.8874"));
        // With no bands, the raw and filtered curves follow the imported source exactly.
        QCOMPARE(levelAt(tool, "SourceRaw", 599), QString("10.8874"));
        QCOMPARE(levelAt(tool, "FilteredRaw", 599), QString("10.8874"));
    }

    // Shapes of response files: what is read, what is skipped.
    void responseFileShapes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker before a capitalised header")
            << QByteArray("* measured by a microphone\nFre(Hz),Raw(dB)\n20,0\n20000,10\n") << 300 << "0.481982";
        QTest::newRow("header words inside longer fields")
            << QByteArray("\"FRE(HZ)\",\"RAW(DB) smoothed\"\n20,0\n20000,10\n") << 300 << "0.481982";
        QTest::newRow("third column ignored")
            << QByteArray("fre(Hz),raw(dB),phase\n20,0,90\n20000,10,-45\n") << 300 << "0.481982";
        QTest::newRow("blanks around numbers")
            << QByteArray("fre(Hz),raw(dB)\n 20 , 0 \n20000,\t10\n") << 300 << "0.481982";
        QTest::newRow("level no number reads 0")
            << QByteArray("fre(Hz),raw(dB)\n20,5\n983,abc\n20000,5\n") << 300 << "0";
        QTest::newRow("level nan reads 0") << QByteArray("fre(Hz),raw(dB)\n20,0\n983,nan\n20000,0\n") << 300 << "0";
        QTest::newRow("short lines skipped")
            << QByteArray("fre(Hz),raw(dB)\n\n20,0\n;comment\n20000,10\n\n") << 300 << "0.481982";
        QTest::newRow("windows line ends")
            << QByteArray("fre(Hz),raw(dB)\r\n20,0\r\n20000,10\r\n") << 300 << "0.481982";
    }

    void responseFileShapes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, index);
        QFETCH(QString, expected);
        // The same shapes must be accepted for both importable curves; a fresh tool each time
        // keeps one import from leaking into the next.
        for (const char* curve : {"Source", "Target"}) {
            EqualizerTool tool;
            const QString path = writeFile(mDir, "shape.txt", content);
            QCOMPARE(tool.importCurve(curve, path), path);
            QCOMPARE(levelAt(tool, curve, index), expected);
        }
    }

    // A file the spline cannot go through is refused whole.
    void invalidResponseFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Only the header words fre(Hz) and raw(dB) open the data; other names make the whole file
        // invalid.
        QTest::newRow("other header words") << QByteArray("Frequency(Hz),SPL(dB)\n20,0\n20000,10\n");
        QTest::newRow("header in one field") << QByteArray("fre(Hz) raw(dB)\n20,0\n20000,10\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("header only") << QByteArray("fre(Hz),raw(dB)\n");
        // One row, falling frequencies and a repeated frequency are all refused, so frequencies
        // must rise strictly over at least two rows.
        QTest::newRow("one row") << QByteArray("fre(Hz),raw(dB)\n1000,3\n");
        QTest::newRow("falling frequencies") << QByteArray("fre(Hz),raw(dB)\n20,0\n1000,1\n500,2\n");
        QTest::newRow("repeated frequency") << QByteArray("fre(Hz),raw(dB)\n20,0\n1000,1\n1000,2\n");
        QTest::newRow("frequency no number") << QByteArray("fre(Hz),raw(dB)\n20,0\nx,1\n1000,2\n");
        QTest::newRow("frequency infinite") << QByteArray("fre(Hz),raw(dB)\n20,0\ninf,1\n");
    }

    void invalidResponseFiles()
    {
        QFETCH(QByteArray, content);
        EqualizerTool tool;
        tool.setBands({band("1", EqualizerBand::Peaking, 1000, 3, 1)}, 48000);
        // Target is loaded first so that Snapshot holds a non-flat curve that the refused import
        // must keep.
        tool.importCurve("Target", writeFile(mDir, "before.csv", "fre(Hz),raw(dB)\n20,1\n20000,2\n"));
        const Snapshot before(tool);
        // ignoreMessage also fails the test if this exact warning is not emitted, so every invalid
        // row must produce it.
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::importCurve //The current curve is invalid");
        QCOMPARE(tool.importCurve("Target", writeFile(mDir, "invalid.csv", content)), QString());
        QVERIFY(Snapshot(tool) == before);
    }

    void preampExampleOnTenBands()
    {
        EqualizerTool tool;
        holdTenBands(tool);
        const QString path =
            writeFile(mDir, "preamp.txt", "Preamp: -6 dB\nFilter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\n");
        QCOMPARE(tool.importBandData(path), path);
        QCOMPARE(tool.preGain(), -6.0);
        const QHash<QString, EqualizerBand> bands = tool.bands();
        QCOMPARE(bands.size(), 10);
        QCOMPARE(bands["1"], band("1", EqualizerBand::Peaking, 1000, 3, 1.41));
        // Bands the file does not mention are reset to defaultBand rather than kept.
        for (int i = 2; i <= 10; ++i)
            QCOMPARE(bands[QString::number(i)], defaultBand(QString::number(i)));
        QCOMPARE(levelAt(tool, "Combined", 0), QString("-5.99938"));

        // What it writes reads back unchanged.
        const QString exported = mDir.filePath("export.txt");
        QCOMPARE(tool.exportBandData(exported), exported);
        const QList<QByteArray> lines = readFile(exported).split('\n');
        // Twelve parts: the Preamp line, ten Filter lines and the empty rest after the last line
        // feed.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], QByteArray("Preamp: -6 dB"));
        QCOMPARE(lines[1], QByteArray("Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41"));
        QCOMPARE(lines[2], QByteArray("Filter 2: OFF PK Fc 632 Hz Gain 0 dB Q 0.707"));
        QCOMPARE(lines[11], QByteArray());

        EqualizerTool other;
        holdTenBands(other);
        QCOMPARE(other.importBandData(exported), exported);
        // Importing the exported file into a tool with other values gives the same hash, so export
        // and import agree on every field.
        QCOMPARE(other.bands(), bands);
        QCOMPARE(other.preGain(), -6.0);
    }

    // Every type, switch and value to 6 significant digits survives the way out and back.
    void bandDataRoundTrip()
    {
        EqualizerTool tool;
        const QList<EqualizerBand> bands{band("1", EqualizerBand::Peaking, 31.5, -11.25, 0.1),
                                         band("2", EqualizerBand::LowPass, 22000, 0, 15, false),
                                         band("3", EqualizerBand::HighPass, 20, 0, 0.707),
                                         band("4", EqualizerBand::LowShelf, 80, -2, 0.7, false),
                                         band("5", EqualizerBand::HighShelf, 12345.6, 12, 3.33333)};
        tool.setBands(bands, 48000);
        tool.setPreGain(-3.25);
        const QString path = mDir.filePath("roundtrip.txt");
        QCOMPARE(tool.exportBandData(path), path);
        // A disabled low shelf is written as OFF and LSC, with values in shortest form (80, -2,
        // 0.7).
        QVERIFY(readFile(path).contains("Filter 4: OFF LSC Fc 80 Hz Gain -2 dB Q 0.7\n"));

        EqualizerTool other;
        other.setBands({defaultBand("1"), defaultBand("2"), defaultBand("3"), defaultBand("4"), defaultBand("5")},
                       48000);
        QCOMPARE(other.importBandData(path), path);
        QCOMPARE(other.preGain(), -3.25);
        for (const EqualizerBand& expected : bands)
            QCOMPARE(other.bands().value(expected.name), expected);
    }

    void parameterForm()
    {
        EqualizerTool tool;
        holdTenBands(tool);
        const QString path = writeFile(mDir, "parameters.txt",
                                       "made by a measuring program\nPreGain,9\nEQFilterParameters\nPreGain,-1\n"
                                       "3,1,4,8000,-1.5,0.8\n5,0,1,1000,0,2\n6,on,3,100,4,0.7\nPreGain,-2\n"
                                       "Gain,4\n7,1,0,300,2\n");
        QCOMPARE(tool.importBandData(path), path);
        QCOMPARE(tool.preGain(), -2.0);
        const QHash<QString, EqualizerBand> bands = tool.bands();
        QCOMPARE(bands["3"], band("3", EqualizerBand::HighShelf, 8000, -1.5, 0.8));
        QCOMPARE(bands["5"], band("5", EqualizerBand::LowPass, 1000, 0, 2, false));
        QCOMPARE(bands["6"], band("6", EqualizerBand::LowShelf, 100, 4, 0.7, false));
        QCOMPARE(bands["7"], defaultBand("7")); // five fields: no band line
        QCOMPARE(bands["1"], defaultBand("1"));
    }

    // Which line decides the form, and which filter lines are taken.
    void preampFormLines()
    {
        EqualizerTool tool;
        holdTenBands(tool);
        const QString path = writeFile(mDir, "lines.txt",
                                       "Preamp: -6 dB trailing\n"                 // four parts: not the pre-amp line
                                       "Filter 1: ON PK Fc 50 Hz Gain 1 dB Q 1\n" // before the form: skipped
                                       "Preamp: -4 dB\n"
                                       "Filter 2: ON  PK Fc 200 Hz Gain 2 dB Q 1\n" // double blank
                                       "Filter 3: ON PK Fc 300 Gain 3 dB Q 1\n"     // no "Hz"
                                       "Filter 4: on HSC Fc 400 Hz Gain 4 dB Q 1\n" // "on" is not "ON"
                                       "Filter :5:: ON LP Fc 500 Hz Gain 5 dB Q 1\n"
                                       "Filter 6: ON PK Fc 600 Hz Gain 6 dB Q 1\n"
                                       "Filter 6: ON HP Fc 650 Hz Gain 6 dB Q 1\n"  // the later line of a name wins
                                       "Filter 99: ON PK Fc 600 Hz Gain 6 dB Q 1\n" // no such band
                                       "Preamp: -5 dB\n");
        QCOMPARE(tool.importBandData(path), path);
        QCOMPARE(tool.preGain(), -5.0);
        const QHash<QString, EqualizerBand> bands = tool.bands();
        QCOMPARE(bands.size(), 10);
        QCOMPARE(bands["1"], defaultBand("1"));
        QCOMPARE(bands["2"], defaultBand("2"));
        QCOMPARE(bands["3"], defaultBand("3"));
        QCOMPARE(bands["4"], band("4", EqualizerBand::HighShelf, 400, 4, 1, false));
        QCOMPARE(bands["5"], band("5", EqualizerBand::LowPass, 500, 5, 1));
        QCOMPARE(bands["6"], band("6", EqualizerBand::HighPass, 650, 6, 1));
        QVERIFY(!bands.contains("99"));
    }

    // A band of a type outside 0..4 is written without a type word (eleven
    // parts), so it does not come back.
    void unknownTypeExportedAndSkipped()
    {
        EqualizerTool tool;
        // Type 7 lies outside 0..4, the indices that map to Peaking, LowPass, HighPass, LowShelf
        // and HighShelf in the parameter form.
        tool.setBands({band("1", 7, 1000, 3, 1), band("2", EqualizerBand::Peaking, 500, 2, 1)}, 48000);
        const QString path = mDir.filePath("type7.txt");
        QCOMPARE(tool.exportBandData(path), path);
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines[1], QByteArray("Filter 1: ON Fc 1000 Hz Gain 3 dB Q 1"));
        // A full filter line has twelve space-separated parts; without the type word there are
        // eleven.
        QCOMPARE(lines[1].split(' ').size(), 11);

        QCOMPARE(tool.importBandData(path), path);
        // The eleven-part line is skipped, so band 1, now unmentioned, falls back to defaultBand.
        QCOMPARE(tool.bands()["1"], defaultBand("1"));
        QCOMPARE(tool.bands()["2"], band("2", EqualizerBand::Peaking, 500, 2, 1));
    }

    // Band values from files go to the device: they are held to what a band
    // row can set, and lines that no row could show are left out.
    void fileBandsAreLimited()
    {
        EqualizerTool tool;
        holdTenBands(tool);
        const QString path = writeFile(mDir, "limits.txt",
                                       "EQFilterParameters\nPreGain,nan\n"
                                       "1,1,0,5,20,0\n"
                                       "2,1,3,30000,-40,50\n"
                                       "3,1,4,-100,12,15\n"
                                       "4,1,5,1000,0,1\n"  // type past the last
                                       "5,1,-1,1000,0,1\n" // type before the first
                                       "6,1,x,1000,0,1\n"  // type no integer
                                       "7,1,2.5,1000,0,1\n"
                                       "8,1,0,nan,0,1\n"
                                       "9,1,0,1000,inf,1\n"
                                       "10,1,0,1000,0,abc\n");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^EqualizerTool::importBandData // 3 band line\\(s\\) limited .* and 7 "
                                                "skipped .*limits\\.txt$"));
        QCOMPARE(tool.importBandData(path), path);
        // The fresh tool's pre-gain, 0, stays because the NaN PreGain line is ignored.
        QCOMPARE(tool.preGain(), 0.0); // the pre-gain that is no number is ignored
        const QHash<QString, EqualizerBand> bands = tool.bands();
        QCOMPARE(bands["1"], band("1", EqualizerBand::Peaking, 20, 12, 0.1));
        QCOMPARE(bands["2"], band("2", EqualizerBand::LowShelf, 22000, -12, 15));
        QCOMPARE(bands["3"], band("3", EqualizerBand::HighShelf, 20, 12, 15));
        for (int i = 4; i <= 10; ++i)
            QCOMPARE(bands[QString::number(i)], defaultBand(QString::number(i)));

        const QString preamp = writeFile(mDir, "limits-preamp.txt",
                                         "Preamp: inf dB\n"
                                         "Filter 1: ON XYZ Fc 1000 Hz Gain 3 dB Q 1\n"
                                         "Filter 2: ON PK Fc 1000 Hz Gain nan dB Q 1\n"
                                         "Filter 3: ON PK Fc 10 Hz Gain 3 dB Q 1\n");
        // A non-default pre-gain shows that "Preamp: inf dB" is ignored rather than read as 0.
        tool.setPreGain(-1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^EqualizerTool::importBandData // 1 band line.* 2 "));
        QCOMPARE(tool.importBandData(preamp), preamp);
        QCOMPARE(tool.preGain(), -1.0);
        // Bands 1 and 2 had only skipped lines, so they count as unmentioned and reset to
        // defaultBand, while band 3's 10 Hz is raised to 20.
        QCOMPARE(tool.bands()["1"], defaultBand("1"));
        QCOMPARE(tool.bands()["2"], defaultBand("2"));
        QCOMPARE(tool.bands()["3"], band("3", EqualizerBand::Peaking, 20, 3, 1));
    }

    // A single current band takes the file's band by merging; without bands
    // only the pre-gain is taken.
    void importWithFewBands()
    {
        EqualizerTool tool;
        const QString path = writeFile(mDir, "few.txt", "Preamp: -2.5 dB\nFilter 1: ON LSC Fc 90 Hz Gain 4 dB Q 0.6\n");
        QCOMPARE(tool.importBandData(path), path);
        // With no bands, only the pre-gain is taken, and Combined is flat at -2.5 dB.
        QVERIFY(tool.bands().isEmpty());
        QCOMPARE(tool.preGain(), -2.5);
        QCOMPARE(levelAt(tool, "Combined", 300), QString("-2.5"));

        tool.setBands({band("1", EqualizerBand::Peaking, 1000, 1, 1)}, 48000);
        QCOMPARE(tool.importBandData(path), path);
        // The band keeps its name but takes every value from the file: low shelf, 90 Hz, 4 dB, Q
        // 0.6.
        QCOMPARE(tool.bands(), (QHash<QString, EqualizerBand>{{"1", band("1", EqualizerBand::LowShelf, 90, 4, 0.6)}}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString missing = "missing/nothing.txt";
        const QString curveFile = "failed to open curve file";
        const QString bandFile = "failed to open filter parameters file";
        const QList<QStringList> rows{
            {"import other curve", "importCurve", "Combined", "good.csv", "The current curve does not support import"},
            {"import lower-case curve", "importCurve", "source", "good.csv",
             "The current curve does not support import"},
            {"export other curve", "exportCurve", "FilteredRaw", "out.csv",
             "The current curve does not support export"},
            {"curve unreadable", "importCurve", "Source", missing, curveFile},
            {"curve a folder", "importCurve", "Target", ".", curveFile},
            {"curve unwritable", "exportCurve", "Combined", missing, curveFile},
            {"no header", "importCurve", "Source", "noheader.csv", "The current curve is invalid"},
            {"filters unreadable", "importBandData", "", missing, bandFile},
            {"filters unwritable", "exportBandData", "", missing, bandFile},
            {"no form", "importBandData", "", "noform.txt", "The current filter parameters file is invalid"}};
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row[0]))
                << row[1] << row[2] << row[3] << "EqualizerTool::" + row[1] + " //" + row[4];
    }

    void failures()
    {
        QFETCH(QString, operation);
        QFETCH(QString, curve);
        QFETCH(QString, file);
        QFETCH(QString, message);
        // A fresh folder per row keeps files such as out.csv from one row out of the next row's
        // check.
        QTemporaryDir dir;
        writeFile(dir, "good.csv", "fre(Hz),raw(dB)\n20,0\n20000,10\n");
        writeFile(dir, "noheader.csv", "Frequency(Hz),SPL(dB)\n20,0\n20000,10\n");
        writeFile(dir, "noform.txt",
                  "Preamp:  -6 dB\nPreamp: -6 dB extra\neqfilterparameters\n"
                  "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\n");
        EqualizerTool tool;
        holdTenBands(tool);
        tool.setPreGain(-1.5);
        // Pre-gain and a loaded source give Snapshot non-default values to guard.
        tool.importCurve("Source", dir.filePath("good.csv"));
        const Snapshot before(tool);

        const QString path = dir.filePath(file);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QString result = "not run";
        if (operation == "importCurve")
            result = tool.importCurve(curve, path);
        else if (operation == "exportCurve")
            result = tool.exportCurve(curve, path);
        else if (operation == "importBandData")
            result = tool.importBandData(path);
        else
            result = tool.exportBandData(path);
        QCOMPARE(result, QString());
        QVERIFY(Snapshot(tool) == before);
        // The refused export of FilteredRaw must not create its file either.
        QVERIFY(!QFile::exists(dir.filePath("out.csv")));
    }

    // With an empty path each operation asks for one, titled in the tool's
    // language; cancelling returns empty and says nothing.
    void dialogs()
    {
        const QString curveFile = writeFile(mDir, "dialog.csv", "fre(Hz),raw(dB)\n20,0\n20000,10\n");
        const QString bandFile = writeFile(mDir, "dialog.txt", "Preamp: -2 dB\n");
        EqualizerTool tool;
        FileDialogAnswers answers;
        // Four paths are queued for the first four calls, in call order; later calls find none
        // queued and are expected to return empty, as if cancelled.
        answers.answer(curveFile);
        answers.answer(mDir.filePath("dialog-out.csv"));
        answers.answer(bandFile);
        answers.answer(mDir.filePath("dialog-out.txt"));
        QCOMPARE(tool.importCurve("Target", QString()), curveFile);
        QCOMPARE(tool.exportCurve("Combined", QString()), mDir.filePath("dialog-out.csv"));
        QCOMPARE(tool.importBandData(QString()), bandFile);
        QCOMPARE(tool.preGain(), -2.0);
        QCOMPARE(tool.exportBandData(QString()), mDir.filePath("dialog-out.txt"));
        // With no bands the export holds only the Preamp line.
        QCOMPARE(readFile(mDir.filePath("dialog-out.txt")), QByteArray("Preamp: -2 dB\n"));

        tool.setLanguage("Chinese");
        const Snapshot before(tool);
        // Cancelling must log nothing: any warning from here on fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(tool.importCurve("Source", QString()), QString());
        QCOMPARE(tool.exportCurve("Combined", QString()), QString());
        QCOMPARE(tool.importBandData(QString()), QString());
        QCOMPARE(tool.exportBandData(QString()), QString());
        QVERIFY(Snapshot(tool) == before);
        tool.setLanguage("German"); // any language but Chinese has the English titles
        // A ninth call records a request with the English titles again.
        tool.importCurve("Source", QString());

        using Kind = FileDialogs::Kind;
        const QList<std::tuple<Kind, QString, QString>> expected{
            {Kind::OpenFile, "Select FR File", "FR Files (*.csv *.txt *.mic)"},
            {Kind::SaveFile, "Save FR File", "FR Files (*.csv)"},
            {Kind::OpenFile, "Import Filter Parameters", "txt Files (*.txt)"},
            {Kind::SaveFile, "Export Filter Parameters", "txt Files (*.txt)"},
            {Kind::OpenFile, "选择频响文件", "FR Files (*.csv *.txt *.mic)"},
            {Kind::SaveFile, "保存频响文件", "FR Files (*.csv)"},
            {Kind::OpenFile, "导入滤波参数", "txt Files (*.txt)"},
            {Kind::SaveFile, "导出滤波参数", "txt Files (*.txt)"},
            {Kind::OpenFile, "Select FR File", "FR Files (*.csv *.txt *.mic)"}};
        QCOMPARE(answers.requests().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const FileDialogs::Request& request = answers.requests()[i];
            QCOMPARE(request.kind, std::get<0>(expected[i]));
            QCOMPARE(request.title, std::get<1>(expected[i]));
            QCOMPARE(request.filter, std::get<2>(expected[i]));
            // Each dialog opens with no start folder and no parent window.
            QVERIFY(request.startFolder.isEmpty());
            QVERIFY(!request.parent);
        }
    }

    // An export whose writing fails says so, returns empty and leaves the
    // file that was there.
    void failedWriteKeepsThePreviousFile()
    {
        EqualizerTool tool;
        tool.setBands({band("1", EqualizerBand::Peaking, 1000, 3, 1.41), band("2", EqualizerBand::LowPass, 8000, 0, 1)},
                      48000);
        const QString curve = writeFile(mDir, "kept.csv", "fre(Hz),raw(dB)\n20,1\n");
        const QString bands = writeFile(mDir, "kept.txt", "Preamp: 1 dB\n");

        // Files may grow to 64 bytes only: the writes fail as on a full disk.
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Exceeding the size limit raises SIGXFSZ, which by default ends the process; ignoring it
        // turns the excess into a failed write.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::exportCurve //failed to open curve file");
        const QString curveResult = tool.exportCurve("Combined", curve);
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::exportBandData //failed to open filter parameters file");
        const QString bandsResult = tool.exportBandData(bands);
        // Limit and handler are restored before any QCOMPARE, since a failing comparison returns
        // early and would leave them set for the following tests.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(curveResult, QString());
        QCOMPARE(bandsResult, QString());
        QCOMPARE(readFile(curve), QByteArray("fre(Hz),raw(dB)\n20,1\n"));
        QCOMPARE(readFile(bands), QByteArray("Preamp: 1 dB\n"));
        // Counting hidden files too catches a temporary file left beside the kept ones.
        QCOMPARE(QDir(mDir.path()).entryList({"kept*"}, QDir::Files | QDir::Hidden).size(), 2); // no leftovers
    }

    void oversizedFileIsNotRead()
    {
        QFile file(mDir.filePath("huge.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("fre(Hz),raw(dB)\n20,0\n20000,10\n");
        // The file is made one byte over 16 MiB; the readBytes message expected below reports the
        // refusal.
        QVERIFY(file.resize(16 * 1024 * 1024 + 1));
        file.close();
        EqualizerTool tool;
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^EqualizerTool::readBytes //not read, file is larger than"));
        QTest::ignoreMessage(QtWarningMsg, "EqualizerTool::importCurve //failed to open curve file");
        QCOMPARE(tool.importCurve("Source", file.fileName()), QString());
        // The refused import leaves Source flat, so index 300 still reads 0.
        QCOMPARE(levelAt(tool, "Source", 300), QString("0"));
    }
};

// The test object runs without a GUI application, so file dialogs are only expected to be
// requested, with FileDialogAnswers supplying the answers.
QTEST_GUILESS_MAIN(TestEqualizerToolFiles)
#include "tst_EqualizerToolFiles.moc"
