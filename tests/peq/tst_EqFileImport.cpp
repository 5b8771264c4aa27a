// Importing PEQ parameter files of the three kinds (line text, comma/tab
// table, Generic table): what is read, what is clamped, what fails the file.
#include "peq/engine/EqFileImport.h"

#include "PeqTestSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using Calc = EQCurveCalculator;
using BandList = EQCurveCalculator::BandList;
using EqSet = EQCurveCalculator::EqSet;

namespace {

// Twelve filter lines numbered 12 down to 1, at 100 Hz x their number.
QByteArray twelveFilters()
{
    // Numbers run from 12 down to 1, so file order is the reverse of number order. Each band's
    // frequency, n times 100 Hz, shows which line it came from.
    QByteArray text;
    for (int n = 12; n >= 1; --n) {
        text += "Filter " + QByteArray::number(n) + ": ON PK Fc " + QByteArray::number(n * 100) + " Hz Gain 1 dB Q 1\n";
    }
    return text;
}

BandList firstTen()
{
    // What twelveFilters must import to: numbers 1 to 10 in ascending order at 100 to 1000 Hz,
    // with the lines numbered 11 and 12 dropped.
    BandList bands;
    for (int n = 1; n <= 10; ++n) {
        bands << makeBand(Calc::Peak, n * 100, 1, 1);
    }
    return bands;
}

const QByteArray kTableHeader = "id,enabled,type,freq,gain,q\n";
// A first line reading Generic, then column names parted by runs of spaces.
const QByteArray kGenericHeader = "Generic\nNumber  Enabled  Type  Frequency (Hz)  Gain (dB)  Q\n";

} // namespace

class tst_EqFileImport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

private slots:
    // Columns are the file name, the file bytes, whether the import succeeds, and the bands and
    // preamp expected in both channels when it does.
    void import_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<BandList>("bands");
        QTest::addColumn<double>("preamp");

        const QString txt = QStringLiteral("eq.txt");
        const BandList none;
        // Failing rows leave bands and preamp at their defaults. Every row made through this
        // lambda uses the name eq.txt.
        auto row = [&](const char* name, const QByteArray& text, bool ok, const BandList& bands = {},
                       double preamp = 0) { QTest::newRow(name) << txt << text << ok << bands << preamp; };

        // Line text.
        row("own format", "Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41\n", true,
            {makeBand(Calc::Peak, 1000, 3, 1.41)}, -3);
        // The numbered line takes slot 2, then each unnumbered line takes the lowest free slot, 1
        // and then 3. The result comes out ordered by slot.
        row("numbered 2, then unnumbered: 1 and 3",
            "Filter 2: ON PK Fc 200 Hz Gain 2 dB Q 1\nFilter: ON PK Fc 100 Hz Gain 1 dB Q 1\n"
            "Filter: ON PK Fc 300 Hz Gain 3 dB Q 1\n",
            true, {makeBand(Calc::Peak, 100, 1, 1), makeBand(Calc::Peak, 200, 2, 1), makeBand(Calc::Peak, 300, 3, 1)});
        row("twelve lines keep the ten lowest numbers", twelveFilters(), true, firstTen());
        // The second line replaces the whole first band, bypass included, rather than adding a
        // second band.
        row("a repeated number: the last wins",
            "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nFilter 1: OFF PK Fc 200 Hz Gain 2 dB Q 2\n", true,
            {makeBand(Calc::Peak, 200, 2, 2, true)});
        // Cut lines may leave out gain and Q; gain then reads 0 and Q reads 1.
        row("low-pass needs neither gain nor Q", "Filter 1: ON LP Fc 8000 Hz\n", true,
            {makeBand(Calc::HighCut, 8000, 0, 1)});
        // A missing value that a type needs fails the whole file, not just that line. Shelves may
        // leave out Q, which then reads 1, but not gain.
        row("peak without Q fails", "Filter 1: ON PK Fc 1000 Hz Gain 3 dB\n", false);
        row("shelf without Q gets 1", "Filter 1: ON LS Fc 100 Hz Gain 4 dB\n", true,
            {makeBand(Calc::LowShelf, 100, 4, 1)});
        row("shelf without gain fails", "Filter 1: ON HS Fc 8000 Hz Q 1\n", false);
        row("no type: a peak", "Filter 1: ON Fc 1000 Hz Gain -2 dB Q 3\n", true, {makeBand(Calc::Peak, 1000, -2, 3)});
        // Keywords, units and type codes are matched without regard to case.
        row("lower case", "preamp: -2.5 db\nfilter 1: off hsc fc 9000 hz gain 2 db q 0.5\n", true,
            {makeBand(Calc::HighShelf, 9000, 2, 0.5, true)}, -2.5);
        // Worked clamps and rounding: 21000 Hz goes to 20000, -15 dB to -12 and Q 0.70711 to
        // 0.7071. Then 99.6 Hz goes to 100, 15 dB to 12 and Q 20 to 15. A high-pass at 10 Hz goes
        // to 20, its gain drops to 0 and Q 0.01 rises to 0.1. Finally 100.5 Hz goes to 101 and Q
        // 2.00025 to 2.0003.
        row("value rules",
            "Filter 1: ON PK Fc 21000 Hz Gain -15 dB Q 0.70711\nFilter 2: ON PK Fc 99.6 Hz Gain 15 dB Q 20\n"
            "Filter 3: ON HP Fc 10 Hz Gain 4 dB Q 0.01\nFilter 4: ON LSC Fc 100.5 Hz Gain 1 dB Q 2.00025\n",
            true,
            {makeBand(Calc::Peak, 20000, -12, 0.7071), makeBand(Calc::Peak, 100, 12, 15),
             makeBand(Calc::LowCut, 20, 0, 0.1), makeBand(Calc::LowShelf, 101, 1, 2.0003)});
        // A preamp line alone is a valid file; -20 dB is held at -12.
        row("preamp only", "Preamp: -20 dB\n", true, none, -12);
        row("a later preamp replaces", "Preamp: 2 dB\nFilter 1: ON LP Fc 500 Hz\nPreamp: 4 dB\n", true,
            {makeBand(Calc::HighCut, 500, 0, 1)}, 4);
        // Lines starting with #, // or *, blank lines, and Include and GraphicEQ lines are passed
        // over without failing the file.
        row("comments, blank lines, Include and GraphicEQ",
            "# made by hand\n\n// note\n* star\nInclude: other.txt\nGraphicEQ: 20 0; 20000 0\n"
            "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1\n",
            true, {makeBand(Calc::Peak, 1000, 3, 1)});
        // A UTF-8 byte order mark is dropped, and CR LF line ends read as one break each.
        row("byte order mark and CR LF", "\xEF\xBB\xBFPreamp: 1 dB\r\nFilter 1: ON LP Fc 500 Hz\r\n", true,
            {makeBand(Calc::HighCut, 500, 0, 1)}, 1);
        // UTF-16 little-endian text with its byte order mark is decoded before parsing.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
        row("UTF-16 with its byte order mark", utf16.encode(u"Preamp: 2 dB\nFilter 1: ON LP Fc 500 Hz\n"), true,
            {makeBand(Calc::HighCut, 500, 0, 1)}, 2);
        row("lone CR line ends", "Preamp: 1 dB\rFilter 1: ON LP Fc 500 Hz\r", true,
            {makeBand(Calc::HighCut, 500, 0, 1)}, 1);
        // One line that matches no known form fails the file, even though valid filters surround
        // it.
        row("a stray text line fails",
            "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nhello\nFilter 2: ON PK Fc 200 Hz Gain 1 dB Q 1\n", false);
        row("band number 0 fails", "Filter 0: ON PK Fc 100 Hz Gain 1 dB Q 1\n", false);
        // 99999999999 does not fit an int, so it counts as a bad number rather than wrapping.
        row("band number past int fails", "Filter 99999999999: ON PK Fc 100 Hz Gain 1 dB Q 1\n", false);
        row("unknown type code fails", "Filter 1: ON XY Fc 100 Hz Gain 1 dB Q 1\n", false);
        // 1e999 overflows a double and fails the file.
        row("overflowing number fails", "Filter 1: ON PK Fc 1e999 Hz Gain 1 dB Q 1\n", false);
        // With neither a filter line nor a preamp line, the file has nothing to import and fails.
        row("no filters, not a preamp first", "Include: other.txt\n", false);
        row("JSON object", "{\"filters\": []}\n", false);
        row("JSON array", "# exported\n[1, 2]\n", false);
        row("only comments", "# nothing\n\n", false);

        // Comma and tab tables.
        row("comma table", kTableHeader + "1,true,PK,1000,3,1.41\n2,off,LSC,105.4,5.5,0.70710\n", true,
            {makeBand(Calc::Peak, 1000, 3, 1.41), makeBand(Calc::LowShelf, 105, 5.5, 0.7071, true)});
        // Tables may also be tab-separated, with other header spellings, and a comment row is
        // skipped. Bands come out in id order, so id 1 (bypassed by "no") comes before id 2, a
        // high-pass whose 6 dB gain reads 0.
        row("tab table with spaced names",
            "Index\tEnabled\tFilter Type\tFrequency\tGain dB\tQ Value\n# a comment\n2\tY\thp\t80\t6\t0.7\n"
            "1\tno\tHS\t8000\t-3\t2\n",
            true, {makeBand(Calc::HighShelf, 8000, -3, 2, true), makeBand(Calc::LowCut, 80, 0, 0.7)});
        // Rows with id 0, a non-numeric id or too few fields are dropped while the file still
        // succeeds; 1 counts as enabled.
        row("table rows skipped: id 0, bad id, short row",
            kTableHeader + "0,true,PK,1000,3,1\nx,true,PK,1000,3,1\n3,true,PK\n4,1,LP,500,0,1\n", true,
            {makeBand(Calc::HighCut, 500, 0, 1)});
        // In a comma or tab table, a bad enabled word, an empty type, an empty number or a missing
        // Q column fails the whole file.
        row("table enabled word outside both lists fails", kTableHeader + "1,maybe,PK,1000,3,1\n", false);
        row("table type not a code fails", kTableHeader + "1,true,,1000,3,1\n", false);
        row("table number not a number fails", kTableHeader + "1,true,LP,1000,,1\n", false);
        row("table without a Q column fails", "id,enabled,type,freq,gain\n1,true,PK,1000,3\n", false);

        // Generic tables.
        row("Generic table",
            kGenericHeader + "1  True  PK  1000  3  1.41\n2  True  None  0  0  0\n3\tFalse\tLS\t100\t4\t0.7\n"
                             "Compound_filters\n4  True  PK  500  1  1\n",
            true, {makeBand(Calc::Peak, 1000, 3, 1.41), makeBand(Calc::LowShelf, 100, 4, 0.7, true)});
        // In Generic tables fields may also be parted by tabs, None rows are skipped, False marks
        // a band bypassed, and rows after a Compound_filters line are not read. Unlike line text
        // and comma tables, a bad Generic row is skipped rather than failing the file: id 0,
        // enabled word maybe, frequency x, a peak without Q and a gain of - all drop out. Only the
        // low-pass, which needs just its frequency, is left.
        row("Generic rows skipped",
            kGenericHeader + "0  True  PK  1000  3  1\n1  maybe  PK  1000  3  1\n2  True  PK  x  3  1\n"
                             "3  True  PK  1000  3\n4  True  LP  500\n5  True  LS  100  -  1\n",
            true, {makeBand(Calc::HighCut, 500, 0, 1)});
        // Without gain and Q columns a cut row still imports with gain 0 and Q 1, while the peak
        // row, which needs both, is dropped.
        row("Generic without gain and Q columns",
            "Generic\nNumber  Enabled  Type  Freq\n1  on  HP  30\n2  on  PK  1000\n", true,
            {makeBand(Calc::LowCut, 30, 0, 1)});
        row("Generic type not a code fails", kGenericHeader + "1  True  XX  1000  3  1\n", false);
        row("Generic without a frequency column fails", "Generic\nNumber  Enabled  Type  Gain\n1  on  PK  3\n", false);
        // A Generic header with no rows after it fails.
        row("Generic without rows fails", kGenericHeader, false);

        // Files.
        const QByteArray valid = "Filter 1: ON LP Fc 500 Hz\n";
        // The csv suffix is matched without regard to case, and a file with any other suffix
        // fails.
        QTest::newRow("csv suffix") << "eq.CSV" << valid << true << BandList{makeBand(Calc::HighCut, 500, 0, 1)} << 0.0;
        QTest::newRow("other suffix") << "eq.json" << valid << false << none << 0.0;
        QTest::newRow("empty file") << txt << QByteArray() << false << none << 0.0;
    }

    void import()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(BandList, bands);
        QFETCH(double, preamp);
        const QString path = writeScratchFile(mDir.path(), name, text);
        QVERIFY(!path.isEmpty());

        // The marker holds values no import here produces (type 9, preampRight 7), so a failed
        // import that touched the set is caught by the equality check.
        EqSet marker;
        marker.left = {makeBand(Calc::BandType(9), 1, 2, 3)};
        marker.preampRight = 7;
        EqSet set = marker;
        // importEqFile returns whether the file was taken; on false the target must be left
        // exactly as it was.
        QCOMPARE(importEqFile(path, set), ok);
        if (!ok) {
            QVERIFY(set == marker);
            return;
        }
        QCOMPARE(set.left, bands);
        // Every row holds one channel, so both channels must get the same bands and preamp.
        QCOMPARE(set.right, bands);
        QCOMPARE(set.preampLeft, preamp);
        QCOMPARE(set.preampRight, preamp);
    }

    void typeCodes()
    {
        const struct
        {
            const char* code;
            int type; // -1: not a code
        } codes[] = {{"PK", Calc::Peak},
                     {" lsc ", Calc::LowShelf},
                     {"ls", Calc::LowShelf},
                     {"HS", Calc::HighShelf},
                     {"Hsc", Calc::HighShelf},
                     {"LP", Calc::HighCut},
                     {"hp", Calc::LowCut},
                     {"", -1},
                     {"PEAK", -1},
                     {"LPQ", -1}};
        // Codes are trimmed and matched without regard to case. Only the short codes count, so
        // PEAK, LPQ and an empty string fail.
        for (const auto& entry : codes) {
            // 42 is no band type, so the check after a failed parse shows the output value was
            // left alone.
            Calc::BandType type = Calc::BandType(42);
            QCOMPARE(parseBandTypeCode(QString::fromLatin1(entry.code), type), entry.type >= 0);
            QCOMPARE(int(type), entry.type >= 0 ? entry.type : 42);
        }
    }

    // Left copies only the left bands and preampLeft, and Right only the right ones, while the
    // other channel keeps the target's values. Linked copies the whole set.
    void copyByMode()
    {
        EqSet from;
        from.left = {makeBand(Calc::Peak, 100, 1, 1)};
        from.right = {makeBand(Calc::Peak, 200, 2, 2), makeBand(Calc::Peak, 300, 3, 3)};
        from.preampLeft = -1;
        from.preampRight = -2;
        EqSet to;
        to.left = {makeBand(Calc::LowCut, 50, 0, 1)};
        to.right = {makeBand(Calc::HighCut, 9000, 0, 1)};
        to.preampLeft = 5;
        to.preampRight = 6;

        EqSet left = to;
        copyChannelsByMode(left, from, Calc::Left);
        QCOMPARE(left.left, from.left);
        QCOMPARE(left.preampLeft, -1.0);
        QCOMPARE(left.right, to.right);
        QCOMPARE(left.preampRight, 6.0);

        EqSet right = to;
        copyChannelsByMode(right, from, Calc::Right);
        QCOMPARE(right.left, to.left);
        QCOMPARE(right.preampLeft, 5.0);
        QCOMPARE(right.right, from.right);
        QCOMPARE(right.preampRight, -2.0);

        EqSet linked = to;
        copyChannelsByMode(linked, from, Calc::Linked);
        QVERIFY(linked == from);

        // Copying a set onto itself must leave it unchanged, even though source and target are the
        // same object.
        copyChannelsByMode(linked, linked, Calc::Linked);
        QVERIFY(linked == from);
    }
};

QTEST_GUILESS_MAIN(tst_EqFileImport)
#include "tst_EqFileImport.moc"
