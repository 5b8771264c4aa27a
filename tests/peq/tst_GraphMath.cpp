// The small numeric helpers of the EQ graph, as tables.
#include "peq/graph/GraphMath.h"

#include <QRegion>
#include <QTest>

#include <limits>

namespace {

// A quiet NaN compares unequal even to itself, so rows that expect NaN cannot go through QCOMPARE
// and are checked with std::isnan instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

class tst_GraphMath : public QObject
{
    Q_OBJECT

private slots:
    void clampValueKeepsNaN_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("below") << -1.0 << 0.0;
        QTest::newRow("above") << 2.0 << 1.0;
        QTest::newRow("inside") << 0.25 << 0.25;
        QTest::newRow("lower edge") << 0.0 << 0.0;
        // Infinite inputs are clamped like any other value past an edge: minus infinity gives the
        // lower bound and infinity the upper.
        QTest::newRow("minus infinity") << -kInf << 0.0;
        QTest::newRow("infinity") << kInf << 1.0;
        QTest::newRow("NaN stays NaN") << kNaN << kNaN;
    }
    void clampValueKeepsNaN()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        const double result = clampValue(x, 0.0, 1.0);
        // NaN is neither below nor above the range, so clampValue passes it through, and only its
        // NaN-ness can be compared.
        if (std::isnan(expected)) {
            QVERIFY(std::isnan(result));
        } else {
            QCOMPARE(result, expected);
        }
    }

    void clampGainDb()
    {
        // The gain is held to plus or minus 12 dB; a value inside the range, such as -3.25, comes
        // back unchanged.
        QCOMPARE(::clampGainDb(-30.0), -12.0);
        QCOMPARE(::clampGainDb(12.5), 12.0);
        QCOMPARE(::clampGainDb(-3.25), -3.25);
    }

    void hoverFadeWeight_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("expected");
        QTest::newRow("at 2") << 2.0 << 0.0;
        QTest::newRow("inside 2") << -4.0 << 0.0;
        QTest::newRow("middle") << 3.5 << 0.5;
        QTest::newRow("at 5") << 5.0 << 1.0;
        QTest::newRow("far") << 40.0 << 1.0;
        // The rows fit 3t² − 2t³ with t = (d − 2) / 3, limited to 0..1. For d = 3, t = 1/3, giving
        // 3/9 − 2/27 = 7/27; for d = 3.5, t = 0.5, giving 0.5.
        QTest::newRow("a third in") << 3.0 << 7.0 / 27.0;
    }
    void hoverFadeWeight()
    {
        QFETCH(double, d);
        QFETCH(double, expected);
        // QCOMPARE on doubles is fuzzy, so 7.0 / 27.0 need not match bit for bit.
        QCOMPARE(::hoverFadeWeight(d), expected);
    }

    void rectsAndRegions_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qint64>("area");
        QTest::newRow("plain") << QRect(3, 4, 10, 20) << qint64(200);
        QTest::newRow("one pixel") << QRect(0, 0, 1, 1) << qint64(1);
        // From corner (10, 10) to (4, 20) the width is 4 − 10 + 1 = −5, and such a rectangle has
        // area 0 rather than a negative one.
        QTest::newRow("inverted") << QRect(QPoint(10, 10), QPoint(4, 20)) << qint64(0);
        QTest::newRow("empty") << QRect() << qint64(0);
        // 100000 × 100000 = 10¹⁰ is beyond the int range, which is why the area is a qint64.
        QTest::newRow("beyond 32 bits") << QRect(0, 0, 100000, 100000) << qint64(10000000000);
    }
    void rectsAndRegions()
    {
        QFETCH(QRect, rect);
        QFETCH(qint64, area);
        QCOMPARE(rectArea(rect), area);
    }

    void regionRectCount()
    {
        QCOMPARE(::regionRectCount(QRegion()), 0);
        QCOMPARE(::regionRectCount(QRegion(0, 0, 10, 10)), 1);
        // Two disjoint squares cannot merge, so the region keeps one rectangle for each.
        QCOMPARE(::regionRectCount(QRegion(0, 0, 10, 10) + QRegion(20, 20, 5, 5)), 2);
    }

    void pixelSizeOfRect_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QSize>("size");
        // Sizes round up: a width of 10.2 gives 11.
        QTest::newRow("fractions round up") << QRectF(0.5, 0.5, 10.2, 3.0) << QSize(11, 3);
        QTest::newRow("empty is one pixel") << QRectF(0, 0, 0, 0) << QSize(1, 1);
        QTest::newRow("negative is one pixel") << QRectF(0, 0, -5, 2.5) << QSize(1, 3);
        // A NaN width falls back to one pixel, while an infinite height saturates at the int
        // maximum.
        QTest::newRow("NaN is one pixel") << QRectF(0, 0, kNaN, kInf) << QSize(1, std::numeric_limits<int>::max());
    }
    void pixelSizeOfRect()
    {
        QFETCH(QRectF, rect);
        QFETCH(QSize, size);
        QCOMPARE(::pixelSizeOfRect(rect), size);
    }

    void scaleRectToDevice()
    {
        // The origin is subtracted before scaling: (60 − 50) × 2 = 20 and (40 − 30) × 2 = 20, and
        // the size 30 × 10 doubles to 60 × 20.
        QCOMPARE(::scaleRectToDevice(QRectF(60, 40, 30, 10), QPointF(50, 30), 2.0), QRectF(20, 20, 60, 20));
        QCOMPARE(::scaleRectToDevice(QRectF(10, 10, 5, 5), QPointF(0, 0), 1.5), QRectF(15, 15, 7.5, 7.5));
    }

    void colorWithAlpha()
    {
        const QColor color = ::colorWithAlpha(QColor(10, 20, 30, 40), 200);
        QCOMPARE(color, QColor(10, 20, 30, 200));
        // An alpha of 300 is held to 255.
        QCOMPARE(::colorWithAlpha(QColor(10, 20, 30), 300).alpha(), 255);
    }
};

QTEST_GUILESS_MAIN(tst_GraphMath)
#include "tst_GraphMath.moc"
