// The countdown badge: its arc, its repaint rule, its shape in a wide widget
// and what it draws for states and seconds it has no picture for.

#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "widgets/indicators/CircleS1M1.h"

#include <QtTest>

#include <limits>

namespace {

// kRing is the idle ring colour; kArc is the colour of the running arc drawn over it.
const QColor kRing(0x2a, 0x2a, 0x2a);
const QColor kArc(0x3c, 0xdc, 0x82);

// Each call renders the badge anew.
QImage shot(CircleS1M1& badge)
{
    return badge.grab().toImage();
}

} // namespace

class tst_CircleS1M1 : public QObject
{
    Q_OBJECT

private slots:
    // The span is in sixteenths of a degree, so 5760 is a whole turn, and negative values run
    // clockwise. The span is -(total - remaining) / total * 5760: 7.5 of 15 gives -2880. A
    // remaining of 20 gives +5 / 15 * 5760 = 1920, a positive (counter-clockwise) span.
    void arcSpan_data()
    {
        QTest::addColumn<float>("remaining");
        QTest::addColumn<int>("span");
        QTest::newRow("start") << 15.0f << 0;
        QTest::newRow("half") << 7.5f << -2880;
        QTest::newRow("end") << 0.0f << -5760;
        QTest::newRow("above the total") << 20.0f << 1920;
    }

    void arcSpan()
    {
        QFETCH(float, remaining);
        QFETCH(int, span);
        QCOMPARE(CircleS1M1::arcSpan(remaining, 15), std::optional<int>(span));
    }

    // NaN and both infinities give no span, and the running badge then draws no arc at all.
    void noArcForValuesThatAreNotFinite()
    {
        QCOMPARE(CircleS1M1::arcSpan(std::numeric_limits<float>::quiet_NaN(), 15), std::nullopt);
        QCOMPARE(CircleS1M1::arcSpan(std::numeric_limits<float>::infinity(), 15), std::nullopt);
        QCOMPARE(CircleS1M1::arcSpan(-std::numeric_limits<float>::infinity(), 15), std::nullopt);

        CircleS1M1 badge;
        badge.resize(120, 120);
        badge.setState(CircleS1M1::Running).setRemainingSeconds(std::numeric_limits<float>::quiet_NaN());
        // The ring at 3 o'clock keeps its colour: no arc over it.
        QCOMPARE(shot(badge).pixelColor(117, 60), kRing);
    }

    void arcFollowsTheSeconds()
    {
        CircleS1M1 badge;
        badge.resize(120, 120);
        badge.setState(CircleS1M1::Running).setRemainingSeconds(7.5f);
        const QImage half = shot(badge);
        // Clockwise from 12 o'clock to 6: the right side is covered, the left is not.
        QCOMPARE(half.pixelColor(117, 60), kArc);
        QCOMPARE(half.pixelColor(2, 60), kRing);
        badge.setRemainingSeconds(15);
        // At the full 15 seconds the span is 0, so no arc covers the ring.
        QCOMPARE(shot(badge).pixelColor(117, 60), kRing);
        // Idle shows the seconds without the arc.
        badge.setState(CircleS1M1::Idle).setRemainingSeconds(0);
        QCOMPARE(shot(badge).pixelColor(117, 60), kRing);
    }

    void repaintsOnChangeOnly()
    {
        CircleS1M1 badge;
        badge.resize(60, 60);
        badge.show();
        PaintCounter counter(&badge);
        // Default state and seconds are already 0 and 0, so these calls cause no repaint.
        badge.setState(0).setRemainingSeconds(0);
        QCOMPARE(counter.paints(), 0);
        badge.setState(2);
        QCOMPARE(counter.paints(), 1);
        badge.setRemainingSeconds(4);
        QCOMPARE(counter.paints(), 1);
        // Setting a font equal to the current one causes no repaint.
        badge.setFont(QFont());
        QCOMPARE(counter.paints(), 0);
        badge.setRemainingSeconds(std::numeric_limits<float>::quiet_NaN());
        badge.setRemainingSeconds(std::numeric_limits<float>::quiet_NaN());
        // NaN never equals itself, so the test only requires at least one repaint from the two
        // calls.
        QVERIFY(counter.paints() >= 1);
    }

    void wideBadgeStaysACentredCircle()
    {
        // The circle's side is the smaller dimension, 80, centred at x (180 - 80) / 2 = 50. The
        // inner circle is inset 4. The arc is inset by half the 3.6 pen: 80 - 3.6 = 76.4.
        const CircleS1M1::Geometry g = CircleS1M1::geometryOf(QSize(180, 80));
        QCOMPARE(g.outer, QRectF(50, 0, 80, 80));
        QCOMPARE(g.inner, QRectF(54, 4, 72, 72));
        QCOMPARE(g.penWidth, 3.6);
        QCOMPARE(g.arc, QRectF(51.8, 1.8, 76.4, 76.4));
        QCOMPARE(g.unit, 80 / 60.0);

        CircleS1M1 badge;
        badge.resize(180, 80);
        const QImage image = shot(badge);
        QCOMPARE(image.pixelColor(90, 8), QColor(0x1f, 0x1f, 0x1f));
        QCOMPARE(image.pixelColor(52, 40), kRing);
        QCOMPARE(image.pixelColor(128, 40), kRing);
        // x 20 lies left of the centred circle, so the ring colour must not appear there.
        QVERIFY(image.pixelColor(20, 40) != kRing);
    }

    // States -1, 4 and 99 make the badge draw nothing, so it matches a plain widget's grab pixel
    // for pixel.
    void statesBeyondTheTablesDrawNothing()
    {
        QWidget plain;
        plain.resize(80, 80);
        const QImage empty = plain.grab().toImage();
        for (int state : {-1, 4, 99}) {
            CircleS1M1 badge;
            badge.resize(80, 80);
            badge.setState(state);
            QCOMPARE(shot(badge), empty);
        }
    }

    void doneAndErrorHaveTheirOwnColours()
    {
        CircleS1M1 badge;
        badge.resize(100, 100);
        badge.setState(CircleS1M1::Done);
        // The ring at (2, 50) and the face at (50, 12) take per-state colours.
        QCOMPARE(shot(badge).pixelColor(2, 50), QColor(0x43, 0xcf, 0x7c));
        QCOMPARE(shot(badge).pixelColor(50, 12), QColor(0x24, 0x36, 0x2b));
        badge.setState(CircleS1M1::Failed);
        QCOMPARE(shot(badge).pixelColor(2, 50), QColor(0xff, 0x57, 0x33));
        QCOMPARE(shot(badge).pixelColor(50, 12), QColor(0x3c, 0x26, 0x22));
    }
};

ZQ_TEST_MAIN(tst_CircleS1M1)
#include "tst_CircleS1M1.moc"
