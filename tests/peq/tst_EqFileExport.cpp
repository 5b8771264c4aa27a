// Writing the EQ text file and the response CSV: the exact text, the channel
// a mode writes, reading both back, and a write that fails.
#include "peq/engine/EqFileExport.h"
#include "peq/engine/EqFileImport.h"
#include "peq/engine/FrequencyResponseFile.h"

#include "PeqTestSupport.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Calc = EQCurveCalculator;
using Band = EQCurveCalculator::Band;
using EqSet = EQCurveCalculator::EqSet;

namespace {

// Builds a set whose two channels hold the same bands and the same preamp, so the Linked, Left and
// Right modes all see identical data in the checks that use it.
EqSet linkedSet(const Calc::BandList& bands, double preamp)
{
    EqSet set;
    set.left = bands;
    set.right = bands;
    set.preampLeft = set.preampRight = preamp;
    return set;
}

// The value of the CSV row of a whole frequency.
QString csvValue(const QString& csv, int hz)
{
    // The key starts with a newline and ends with a comma, so looking up 20 cannot hit the row of
    // 200 or 2000. The first data row still matches because it follows the column header line.
    const QString key = QLatin1Char('\n') + QString::number(hz) + QLatin1Char(',');
    const qsizetype start = csv.indexOf(key);
    if (start < 0) {
        // An empty string stands for a frequency with no row, and it fails the comparison against
        // any expected value.
        return QString();
    }
    const qsizetype from = start + key.size();
    // When the row has no newline after it, indexOf gives -1, the length turns negative and mid
    // returns the rest of the string.
    return csv.mid(from, csv.indexOf(QLatin1Char('\n'), from) - from);
}

} // namespace

class tst_EqFileExport : public QObject
{
    Q_OBJECT

private:
    // Scratch folder shared by the slots that write files; it and its contents are removed when
    // the test object goes away.
    QTemporaryDir mDir;

private slots:
    // Gains are written to one decimal with no trailing zero: 5.46 becomes 5.5 and 3.0 becomes 3.
    // A value that rounds to zero keeps its sign, so -0.04 gives -0.
    void dbValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3.0") << 3.0 << "3";
        QTest::newRow("-2.5") << -2.5 << "-2.5";
        QTest::newRow("0.04") << 0.04 << "0";
        QTest::newRow("-0.04") << -0.04 << "-0";
        QTest::newRow("-12") << -12.0 << "-12";
        QTest::newRow("5.46") << 5.46 << "5.5";
    }

    void dbValues()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatDbValue(value), text);
    }

    // Expected codes per band type are PK for a peak, LSC for a low shelf, HSC for a high shelf,
    // HP for a low cut and LP for a high cut. Frequency is rounded to whole hertz and held to
    // 20..20000: 105.4 gives 105, 100.5 gives 101, 21000 gives 20000 and 10 gives 20. Q keeps up
    // to four decimals, so 0.123456 gives 0.1235. Cuts write gain 0, a bypassed band writes OFF,
    // and the number is printed as passed in.
    void filterLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Band>("band");
        QTest::addColumn<QString>("line");
        QTest::newRow("peak") << 1 << makeBand(Calc::Peak, 1000, 3, 1.41)
                              << "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41";
        QTest::newRow("bypassed low shelf") << 2 << makeBand(Calc::LowShelf, 105.4, 5.5, 0.70710, true)
                                            << "Filter 2: OFF LSC Fc 105 Hz Gain 5.5 dB Q 0.7071";
        QTest::newRow("low cut writes gain 0")
            << 3 << makeBand(Calc::LowCut, 80, 4, 0.5) << "Filter 3: ON HP Fc 80 Hz Gain 0 dB Q 0.5";
        QTest::newRow("high cut") << 4 << makeBand(Calc::HighCut, 12000, -3, 0.7071)
                                  << "Filter 4: ON LP Fc 12000 Hz Gain 0 dB Q 0.7071";
        QTest::newRow("high shelf above 20 kHz")
            << 5 << makeBand(Calc::HighShelf, 21000, -2.26, 2) << "Filter 5: ON HSC Fc 20000 Hz Gain -2.3 dB Q 2";
        QTest::newRow("half a hertz rounds up")
            << 6 << makeBand(Calc::Peak, 100.5, -0.04, 15) << "Filter 6: ON PK Fc 101 Hz Gain -0 dB Q 15";
        // An unknown type value is written with the peak code rather than failing.
        QTest::newRow("type 7 as a peak")
            << 10 << makeBand(Calc::BandType(7), 10, 12, 0.123456) << "Filter 10: ON PK Fc 20 Hz Gain 12 dB Q 0.1235";
    }

    void filterLines()
    {
        QFETCH(int, number);
        QFETCH(Band, band);
        QFETCH(QString, line);
        QCOMPARE(formatFilterLine(number, band), line);
    }

    // The preamp line comes first, then one line per band, numbered from 1 in list order, each
    // ending in a newline.
    void eqText()
    {
        EqSet set = linkedSet({makeBand(Calc::Peak, 1000, 3, 1.41)}, -3);
        const QString expected = QStringLiteral("Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\n");
        QCOMPARE(eqFileText(set, Calc::Linked), expected);
        QCOMPARE(eqFileText(set, Calc::Left), expected);

        // With the right channel now different, Right mode must take both the right bands and
        // preampRight. Numbering follows list order, not band type.
        set.right = {makeBand(Calc::HighCut, 9000, 0, 1), makeBand(Calc::LowCut, 40, 0, 1)};
        set.preampRight = 1.5;
        QCOMPARE(eqFileText(set, Calc::Right),
                 QStringLiteral("Preamp: 1.5 dB\nFilter 1: ON LP Fc 9000 Hz Gain 0 dB Q 1\n"
                                "Filter 2: ON HP Fc 40 Hz Gain 0 dB Q 1\n"));
        // A default set writes just the preamp line, at 0 dB.
        QCOMPARE(eqFileText(EqSet{}, Calc::Linked), QStringLiteral("Preamp: 0 dB\n"));
    }

    // The mode is kept as an int and cast back to ChannelMode, and each hz entry pairs with the
    // text at the same index in values. Worked numbers: a +6 dB peak with Q 1 at 1 kHz gives 6 at
    // its centre and 0.3525 one octave either side. A +6 dB low shelf at 100 Hz gives 3 at its
    // corner. A low-pass at 1 kHz with Q 0.7071 gives -3.0104 there and -12.375 one octave above.
    void responseCsv_data()
    {
        QTest::addColumn<EqSet>("set");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("hz");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty set") << linkedSet({}, 0) << 0 << QList<int>{20, 1000, 20000}
                                   << QStringList{"0", "0", "0"};
        QTest::newRow("preamp -6") << linkedSet({}, -6) << 0 << QList<int>{20, 1000, 20000}
                                   << QStringList{"-6", "-6", "-6"};
        QTest::newRow("peak") << linkedSet({makeBand(Calc::Peak, 1000, 6, 1)}, 0) << 0 << QList<int>{1000, 500, 2000}
                              << QStringList{"6", "0.3525", "0.3525"};
        QTest::newRow("low shelf") << linkedSet({makeBand(Calc::LowShelf, 100, 6, 0.7071)}, 0) << 1
                                   << QList<int>{100, 20} << QStringList{"3", "5.9896"};
        QTest::newRow("low-pass") << linkedSet({makeBand(Calc::HighCut, 1000, 0, 0.7071)}, 0) << 0
                                  << QList<int>{1000, 2000} << QStringList{"-3.0104", "-12.375"};
        // The left channel, a +6 dB peak with a -1 dB preamp, gives 5 at 1 kHz. The right band is
        // bypassed, so the right response is only its preamp, -2.25.
        EqSet split = linkedSet({makeBand(Calc::Peak, 1000, 6, 1)}, -1);
        split.right = {makeBand(Calc::Peak, 1000, 3, 1, true)};
        split.preampRight = -2.25;
        QTest::newRow("right channel, bypassed band") << split << 2 << QList<int>{1000} << QStringList{"-2.25"};
        QTest::newRow("left channel") << split << 1 << QList<int>{1000} << QStringList{"5"};
    }

    void responseCsv()
    {
        QFETCH(EqSet, set);
        QFETCH(int, mode);
        QFETCH(QList<int>, hz);
        QFETCH(QStringList, values);
        const QString csv = responseCsvText(set, Calc::ChannelMode(mode));
        // The text opens with a fixed name line and a column header line, and the first data row
        // is 20 Hz.
        QVERIFY(csv.startsWith(QLatin1String("Quorlan_csv_file\nfre(Hz),raw(dB)\n20,")));
        QVERIFY(csv.endsWith(QLatin1String("\n20000,") + csvValue(csv, 20000) + QLatin1Char('\n')));
        // One row per whole hertz from 20 to 20000 makes 19981 rows; with the two header lines and
        // a newline after every line, that is 19983 newlines.
        QCOMPARE(csv.count(QLatin1Char('\n')), 19983);
        for (int i = 0; i < hz.size(); ++i) {
            QCOMPARE(csvValue(csv, hz[i]), values[i]);
        }
        // With no bands the response is flat at the preamp, so every row after the two header
        // lines must read 20 plus its index, a comma, and that one value.
        if (set.left.isEmpty()) {
            const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
            for (int i = 0; i < lines.size(); ++i) {
                QCOMPARE(lines[i], QString::number(20 + i) + QLatin1Char(',') + values.first());
            }
        }
    }

    void eqTextReadsBack()
    {
        // Values on the writer's grid come back as they were; others to its rounding.
        const EqSet set =
            linkedSet({makeBand(Calc::Peak, 1000, 3, 1.41), makeBand(Calc::LowShelf, 105, 5.5, 0.7071, true),
                       makeBand(Calc::HighShelf, 12000, -12, 15), makeBand(Calc::HighCut, 18000, 0, 0.5),
                       makeBand(Calc::LowCut, 20, 0, 0.1), makeBand(Calc::Peak, 440.4, 2.345, 2.34567)},
                      -3.5);
        // The file goes into the shared scratch folder, so its name must differ from those the
        // other slots use.
        const QString path = mDir.filePath(QStringLiteral("preset.txt"));
        QVERIFY(writeTextFile(path, eqFileText(set, Calc::Linked)));
        EqSet read;
        QVERIFY(importEqFile(path, read));
        EqSet expected = set;
        // Only the last band is off the writer's grid: 440.4 Hz, 2.345 dB and Q 2.34567 come back
        // as 440, 2.3 and 2.3457.
        expected.left.last() = makeBand(Calc::Peak, 440, 2.3, 2.3457);
        expected.right = expected.left;
        QCOMPARE(read.left, expected.left);
        // The file holds a single channel, so the import fills the right channel with the same
        // bands and preamp.
        QCOMPARE(read.right, expected.left);
        QCOMPARE(read.preampLeft, -3.5);
        QCOMPARE(read.preampRight, -3.5);
    }

    void csvReadsBackAsACurve()
    {
        const EqSet set = linkedSet({makeBand(Calc::Peak, 3000, 6, 2), makeBand(Calc::LowShelf, 80, 4, 0.7)}, -2);
        const QString path = mDir.filePath(QStringLiteral("response.csv"));
        QVERIFY(writeTextFile(path, responseCsvText(set, Calc::Linked)));
        Calc::CurvePoints points;
        // The reader thins the 19981 rows down to 2400 points, keeping both the 20 Hz and the
        // 20000 Hz ends.
        QVERIFY(readFrequencyResponseFile(path, points));
        QCOMPARE(points.size(), 2400);
        QCOMPARE(points.first().x(), 20.0);
        QCOMPARE(points.last().x(), 20000.0);
        // Shifted to 0 dB at 1 kHz: the response less its level there.
        const double at1k = Calc::channelResponseDb(set.left, set.right, Calc::Linked, -1, -2, 1000);
        const double at20 = Calc::channelResponseDb(set.left, set.right, Calc::Linked, -1, -2, 20);
        // The allowed error of 2e-4 covers both CSV values being rounded to four decimals, at most
        // 5e-5 each.
        QVERIFY(std::abs(points.first().y() - (at20 - at1k)) < 2e-4);
    }

    void writeReplacesTheFile()
    {
        const QString path = mDir.filePath(QStringLiteral("replace.txt"));
        // The first text is longer than the second, so a leftover tail would show if the file were
        // not cut to the new length.
        QVERIFY(writeTextFile(path, QStringLiteral("first, and longer\n")));
        QVERIFY(writeTextFile(path, QStringLiteral("Preamp: 0 dB\n")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Preamp: 0 dB\n"));
        // A path whose folder does not exist makes the write return false; no folders are created
        // on the way.
        QVERIFY(!writeTextFile(mDir.filePath(QStringLiteral("no/such/folder/eq.txt")), QStringLiteral("x")));
    }

    void failedWriteKeepsTheOldFile()
    {
        // A folder of its own, so the listing at the end sees nothing written by the other slots.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preset.txt"));
        const QByteArray old = "Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\n";
        // writeScratchFile returns the written path, or an empty string when it could not write.
        QVERIFY(!writeScratchFile(dir.path(), QStringLiteral("preset.txt"), old).isEmpty());
        {
            // The new text does not fit: the write fails part of the way.
            const FileSizeLimit limit(4096);
            // This check fails the test if the size limit is not in force, since the write could
            // then succeed and the rest would prove nothing.
            QVERIFY(limit.isActive());
            // The CSV of an empty set has 19983 lines, far past 4096 bytes, so the write cannot
            // complete. The limit ends with this block.
            QVERIFY(!writeTextFile(path, responseCsvText(EqSet{}, Calc::Linked)));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // Hidden files are listed too, so a leftover from the failed write would make this list
        // longer than the one file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preset.txt"});
    }
};

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(tst_EqFileExport)
#include "tst_EqFileExport.moc"
