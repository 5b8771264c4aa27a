// Reading measured and wanted frequency responses: which files are taken, the
// line formats, the limits, the 1 kHz reference and the thinning.
#include "peq/engine/FrequencyResponseFile.h"
#include "peq/engine/PeqTextFile.h"

#include "PeqTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using CurvePoints = EQCurveCalculator::CurvePoints;

// Lets CurvePoints serve as a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(EQCurveCalculator::CurvePoints)

namespace {

// Eight usable points over seven octaves, 0 dB at 1 kHz: a line under test is
// added to these.
const QByteArray kBase = "100 0\n200 0\n400 0\n800 0\n1000 0\n3200 0\n6400 0\n12800 0\n";

// The level read at f, or NaN when the curve has no point there.
double levelAt(const CurvePoints& points, double f)
{
    for (const QPointF& point : points) {
        // The frequency must match exactly, so only a point read as that very value counts.
        if (point.x() == f) {
            return point.y();
        }
    }
    return std::nan("");
}

} // namespace

class tst_FrequencyResponseFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    // Once a failed read has changed its output this stays true, as nothing resets it.
    bool mWrittenOnFailure = false;

    // Reads the bytes as a file of the name, noting when a failed read
    // touches out.
    bool read(const QByteArray& bytes, CurvePoints& out, const QString& name = QStringLiteral("curve.txt"))
    {
        // The marker point at 1 Hz lies outside the accepted 20..20000 Hz range, so a successful
        // read cannot leave it, and a failed read must leave it in place.
        const CurvePoints marker{{1, 1}};
        out = marker;
        // If the scratch write fails the path is empty, and the read fails too.
        const bool ok = readFrequencyResponseFile(writeScratchFile(mDir.path(), name, bytes), out);
        mWrittenOnFailure = mWrittenOnFailure || (!ok && out != marker);
        return ok;
    }

private slots:
    // cleanup runs after every test row, so the row whose failed read wrote into the output fails
    // here.
    void cleanup() { QVERIFY(!mWrittenOnFailure); }

    // Fields may be parted by semicolons, commas, blanks or tabs. A decimal comma is read when
    // semicolons or tabs part the fields, units after a number are passed over, and a third number
    // is ignored.
    void lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("level"); // at 1500 Hz; NaN: the line gives no point

        QTest::newRow("semicolon, decimal comma") << QByteArray("1500;85,5") << 85.5;
        QTest::newRow("comma, decimal point") << QByteArray("1500,85.5") << 85.5;
        QTest::newRow("blanks, third number ignored") << QByteArray("1500 85.5 0.3") << 85.5;
        QTest::newRow("tab, decimal comma") << QByteArray("1500\t85,5\t1") << 85.5;
        QTest::newRow("units in the fields") << QByteArray("1500 Hz; 85.5 dB") << 85.5;
        QTest::newRow("exponent") << QByteArray("1.5e3 -8.55E1") << -85.5;
        // A line of words without numbers gives no point, and neither does a line with a single
        // number.
        QTest::newRow("title between two words") << QByteArray("Frequency,Level") << qQNaN();
        QTest::newRow("one number") << QByteArray("1500") << qQNaN();
        QTest::newRow("asterisk comment") << QByteArray("* 1500 85.5") << qQNaN();
        QTest::newRow("slash comment") << QByteArray("// 1500 85.5") << qQNaN();
        QTest::newRow("hash comment") << QByteArray("# 1500 85.5") << qQNaN();
        // 1e400 overflows a double, and a level past a million dB is refused. Both lines are
        // dropped without failing the file.
        QTest::newRow("overflowing level") << QByteArray("1500 1e400") << qQNaN();
        QTest::newRow("level beyond a million dB") << QByteArray("1500 -2e6") << qQNaN();
    }

    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(double, level);
        CurvePoints points;
        // A title line first and CR LF after the tested line show that neither upsets the reading.
        QVERIFY(read("Title, of a measurement\n" + kBase + line + "\r\n", points));
        if (qIsNaN(level)) {
            QVERIFY(qIsNaN(levelAt(points, 1500)));
            // A dropped line leaves just the eight points of kBase. 1 kHz is among them, so no
            // reference point is added.
            QCOMPARE(points.size(), 8);
        } else {
            QCOMPARE(levelAt(points, 1500), level);
        }
    }

    void frequencyRange()
    {
        CurvePoints points;
        // 15 and 20001 Hz are dropped, while the ends 20 and 20000 are kept, giving 8 + 2 = 10
        // points.
        QVERIFY(read(kBase + "15 3\n20 4\n20000 5\n20001 6\n", points));
        QCOMPARE(points.first(), QPointF(20, 4));
        QCOMPARE(points.last(), QPointF(20000, 5));
        QCOMPARE(points.size(), 10);
    }

    // Only txt and csv suffixes pass, in any case. A file of exactly 2 MiB is taken, while a
    // longer one or an empty one is refused.
    void acceptedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper-case suffix") << "curve.TXT" << kBase << true;
        QTest::newRow("csv") << "curve.csv" << kBase << true;
        QTest::newRow("byte order mark") << "bom.txt" << QByteArray("\xEF\xBB\xBF") + kBase << true;
        QTest::newRow("lone CR line ends") << "mac.txt" << QByteArray(kBase).replace('\n', '\r') << true;
        QTest::newRow("other suffix") << "curve.dat" << kBase << false;
        QTest::newRow("no suffix") << "curve" << kBase << false;
        QTest::newRow("empty") << "empty.txt" << QByteArray() << false;
        QTest::newRow("2 MiB") << "big.txt" << kBase + QByteArray(2 * 1024 * 1024 - kBase.size(), ' ') << true;
        QTest::newRow("past 2 MiB") << "bigger.txt" << kBase + QByteArray(2 * 1024 * 1024, ' ') << false;
    }

    void acceptedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        CurvePoints points;
        QCOMPARE(read(bytes, points, name), accepted);
        // isAcceptedEqTextFile must agree with the reader on every row, size and emptiness
        // included.
        QCOMPARE(isAcceptedEqTextFile(QFileInfo(mDir.filePath(name))), accepted);
    }

    void notAFile()
    {
        // A folder named like a text file must be refused, as must a path with nothing at it.
        QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral("folder.txt")));
        CurvePoints points;
        QVERIFY(!readFrequencyResponseFile(mDir.filePath(QStringLiteral("folder.txt")), points));
        QVERIFY(!readFrequencyResponseFile(mDir.filePath(QStringLiteral("missing.txt")), points));
        // Neither failed read puts anything into points.
        QVERIFY(points.isEmpty());
    }

    // At least eight distinct frequencies are needed, with a repeated one counting once, and the
    // span must be wide enough: 100 to 150 Hz is refused, 100 to 200 Hz taken.
    void pointsAndSpan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("seven points") << QByteArray("100 0\n200 0\n300 0\n400 0\n500 0\n600 0\n700 0\n") << false;
        QTest::newRow("seven distinct of eight")
            << QByteArray("100 0\n200 0\n300 0\n400 0\n500 0\n600 0\n700 0\n700 1\n") << false;
        QTest::newRow("eight over 100..150 Hz")
            << QByteArray("100 0\n110 0\n115 0\n120 0\n130 0\n140 0\n145 0\n150 0\n") << false;
        QTest::newRow("eight over 100..200 Hz")
            << QByteArray("100 0\n110 0\n115 0\n120 0\n130 0\n140 0\n145 0\n200 0\n") << true;
    }

    void pointsAndSpan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        CurvePoints points;
        QCOMPARE(read(bytes, points), accepted);
    }

    void repeatedFrequencyKeepsTheLaterLevel()
    {
        CurvePoints points;
        QVERIFY(read(kBase + "1500 3\n1500 4\n", points));
        QCOMPARE(levelAt(points, 1500), 4.0);
    }

    // Levels are shifted so that 1 kHz reads 0. In the second row, 1 kHz lies between 800 Hz
    // (level 2) and 1200 Hz (level 6); linear in frequency it reads 2 + 200/400 × 4 = 4. Every
    // level drops by 4, and a 1000 Hz point at 0 is inserted, making nine points.
    void reference_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CurvePoints>("expected");
        QTest::newRow("at 1 kHz") << QByteArray("100 80\n200 81\n400 82\n800 83\n1000 84\n2000 85\n4000 86\n8000 87\n")
                                  << CurvePoints{{100, -4}, {200, -3}, {400, -2}, {800, -1},
                                                 {1000, 0}, {2000, 1}, {4000, 2}, {8000, 3}};
        QTest::newRow("around 1 kHz, linear in frequency")
            << QByteArray("100 1\n200 1\n400 1\n800 2\n1200 6\n2000 1\n4000 1\n8000 1\n")
            << CurvePoints{{100, -3}, {200, -3},  {400, -3},  {800, -2}, {1000, 0},
                           {1200, 2}, {2000, -3}, {4000, -3}, {8000, -3}};
        // When every point lies above 1 kHz the first level, 5, is the reference; when every point
        // lies below it, the last level, 12, is. Either way a 1000 Hz point at 0 is added in
        // order.
        QTest::newRow("all above 1 kHz: the first level")
            << QByteArray("2000 5\n3000 6\n4000 7\n5000 8\n6000 9\n7000 10\n8000 11\n9000 12\n")
            << CurvePoints{{1000, 0}, {2000, 0}, {3000, 1}, {4000, 2}, {5000, 3},
                           {6000, 4}, {7000, 5}, {8000, 6}, {9000, 7}};
        QTest::newRow("all below 1 kHz: the last level")
            << QByteArray("100 5\n200 6\n300 7\n400 8\n500 9\n600 10\n700 11\n800 12\n")
            << CurvePoints{{100, -7}, {200, -6}, {300, -5}, {400, -4}, {500, -3},
                           {600, -2}, {700, -1}, {800, 0},  {1000, 0}};
    }

    void reference()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CurvePoints, expected);
        CurvePoints points;
        QVERIFY(read(bytes, points));
        QCOMPARE(points, expected);
    }

    void thinning_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("expected");
        // 5000 points from 20 Hz, 3 Hz apart: 1000 Hz is not among the picked ones.
        QTest::newRow("5000 points, 1 kHz added") << 5000 << 3.0 << 2400;
        // 2400 points from 20 Hz, 1 Hz apart: the pick keeps 1000 Hz.
        QTest::newRow("2400 points, 1 kHz kept") << 2400 << 1.0 << 2399;
        // With 2399 input points none is dropped.
        QTest::newRow("2399 points, not thinned") << 2399 << 1.0 << 2399;
    }

    void thinning()
    {
        QFETCH(int, count);
        QFETCH(double, step);
        QFETCH(int, expected);
        QByteArray bytes;
        // Levels cycle from 0 to 6 so the curve is not flat, and frequencies start at 20 Hz and
        // climb by step.
        for (int i = 0; i < count; ++i) {
            bytes += QByteArray::number(20 + i * step) + ',' + QByteArray::number(i % 7) + '\n';
        }
        CurvePoints points;
        QVERIFY(read(bytes, points));
        QCOMPARE(points.size(), expected);
        QCOMPARE(points.first().x(), 20.0);
        // The last input frequency survives thinning, e.g. 20 + 4999 × 3 = 15017 Hz.
        QCOMPARE(points.last().x(), 20 + (count - 1) * step);
        // 1 kHz reads 0 after the shift, whether it was in the data or added.
        QCOMPARE(levelAt(points, 1000), 0.0);
        // Frequencies must rise strictly, so an added 1 kHz point lands in order and no frequency
        // appears twice.
        for (int i = 1; i < points.size(); ++i) {
            QVERIFY(points[i - 1].x() < points[i].x());
        }
    }
};

QTEST_GUILESS_MAIN(tst_FrequencyResponseFile)
#include "tst_FrequencyResponseFile.moc"
