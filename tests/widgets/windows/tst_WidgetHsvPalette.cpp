/*
 * Qt Test cases for WidgetHsvPalette that send it synthetic mouse and wheel events directly with
 * QApplication::sendEvent, giving each point relative to contentRect. The cases check layout, the
 * colour-to-point mapping, drags and scrolling against worked numbers. prepare fixes a shown 200 x
 * 150 picker, and barPoint turns a fraction of the bar's height into a point, where fractions
 * outside 0 to 1 fall beyond the bar's ends. The assertions read hue, saturation and value on 0 to
 * 255 or degree scales, the colour, the marker point, the colorChanged signal and the paint
 * cache's count of static redraws.
 */
#include "support/TestMain.h"
#include "widgets/windows/WidgetHsvPalette.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// The colour wheel and brightness bar: geometry, the colour-to-point mapping,
// drags (also beyond the widget), the scroll wheel over the bar, and a picker
// too small to draw.
class tst_WidgetHsvPalette : public QObject
{
    Q_OBJECT

private:
    // Sends a mouse event at a point given relative to the content rectangle.
    static void mouse(WidgetHsvPalette& picker, QEvent::Type type, QPointF contentPoint)
    {
        // The wheel and bar rectangles are in content coordinates, so the content's top-left, (7,
        // 0) at 200 x 150, is added to reach widget coordinates.
        const QPointF local = contentPoint + QPointF(picker.contentRect().topLeft());
        // A press or a move holds the left button, and a release holds none, as in a real drag.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, picker.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&picker, &event);
    }

    // Returns whether the picker accepted the event, because an ignored wheel event goes on to the
    // parent. An empty pixels value sends only an angle delta.
    static bool wheel(WidgetHsvPalette& picker, QPointF contentPoint, int angle, QPoint pixels = QPoint())
    {
        const QPointF local = contentPoint + QPointF(picker.contentRect().topLeft());
        // Only the vertical angle is set; the final false marks the delta as not inverted.
        QWheelEvent event(local, picker.mapToGlobal(local), pixels, QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picker, &event);
        return event.isAccepted();
    }

    // A shown picker of 200 x 150: content (7, 0, 185, 150), wheel centre
    // (75, 75) with radius 68, bar (165, 7, 17, 136).
    static void prepare(WidgetHsvPalette& picker)
    {
        picker.resize(200, 150);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
    }

    static QPointF barPoint(const WidgetHsvPalette& picker, double fraction)
    {
        const QRectF bar = picker.barRect();
        // Fraction 0 is the bar's top and 1 its bottom; -3 lies three bar heights above the top.
        return QPointF(bar.center().x(), bar.top() + bar.height() * fraction);
    }

private slots:
    void laysOutWheelAndBarAtAWorkedSize()
    {
        WidgetHsvPalette picker;
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        picker.resize(200, 150);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.contentRect(), QRect(7, 0, 185, 150));
        QCOMPARE(picker.wheelRect(), QRectF(7, 7, 136, 136));
        // 185 is the content width, so the bar's right edge at 165 + 17 = 182 stays inside the
        // content. The wheel's centre is 7 + 68 = 75 on both axes.
        QCOMPARE(picker.barRect(), QRectF(165, 7, 17, 136));
        // The first layout announces the initial red.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::red));

        const QPointF green = picker.pointOfColor(QColor(Qt::green));
        // Green has hue 120 degrees: x = 75 + 68 cos 120 = 75 - 34. y subtracts 68 sin 120 because
        // screen y grows downward while hue turns counter-clockwise.
        QCOMPARE(qRound(green.x() * 100), qRound((75 - 34.0) * 100));
        QCOMPARE(qRound(green.y() * 100), qRound((75 - 68 * std::sin(2 * M_PI / 3)) * 100));
        QCOMPARE(picker.pointOfColor(QColor(Qt::red)), QPointF(143, 75));
        QCOMPARE(picker.pointOfColor(QColor(128, 128, 128)), QPointF(75, 75));
        // Hue 0.5 is 180 degrees, and saturation 0.5 is half the radius, 34, so the point lands at
        // (41, 75).
        QCOMPARE(picker.pointOfColor(QColor::fromHsvF(0.5f, 0.5f, 1.0f)).toPoint(), QPoint(75 - 34, 75));
    }

    void blackAndGreyKeepHueAndSaturation()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        // Black and grey carry no hue of their own, so the picker keeps the hue from the earlier
        // colour, and keeps its saturation too when only the value falls to zero.
        picker.setColor(QColor(0, 128, 255));
        const float hue = picker.hue();
        const float saturation = picker.saturation();
        picker.setColor(Qt::black);
        QCOMPARE(picker.hue(), hue);
        QCOMPARE(picker.saturation(), saturation);
        QCOMPARE(picker.value(), 0.0f);
        QCOMPARE(picker.color(), QColor(Qt::black));
        // Raising the value back to full, on the 0 to 255 scale, restores the earlier colour
        // exactly from the kept hue and saturation.
        picker.setValue(255);
        QCOMPARE(picker.color(), QColor(0, 128, 255));

        picker.setColor(QColor(200, 200, 200));
        QCOMPARE(picker.hue(), hue);
        QCOMPARE(picker.saturation(), 0.0f);
        // Grey has saturation 0, so the marker sits at the wheel's centre while the hue is still
        // kept.
        QCOMPARE(picker.markerPoint(), QPointF(75, 75));
    }

    void invalidColourAndValueOutOfRangeChangeNothing()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        picker.setColor(QColor(10, 20, 30));
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        // An invalid QColor, -1 and 256 must each be refused without a signal.
        picker.setColor(QColor());
        picker.setValue(-1);
        picker.setValue(256);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker.color(), QColor(10, 20, 30));
    }

    void dragOnTheBarFromBlackGivesTheKeptHueBack()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        picker.setColor(Qt::red);
        picker.setColor(Qt::black);
        mouse(picker, QEvent::MouseButtonPress, barPoint(picker, 0.5));
        // A move three bar heights above the top clamps the value to 255, and with the kept hue
        // and saturation the colour becomes red again.
        mouse(picker, QEvent::MouseMove, barPoint(picker, -3));
        QCOMPARE(picker.color(), QColor(Qt::red));
        mouse(picker, QEvent::MouseButtonRelease, barPoint(picker, -3));
        QCOMPARE(picker.value(), 255.0f);
    }

    void barDragPastItsEndsClamps()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        mouse(picker, QEvent::MouseButtonPress, barPoint(picker, 0.5));
        QCOMPARE(changed.count(), 0); // a press alone picks nothing
        mouse(picker, QEvent::MouseMove, barPoint(picker, 0.25));
        // The bar runs from 255 at its top to 0 at its bottom: a quarter of the way down gives 255
        // × 0.75 = 191.25.
        QVERIFY(std::abs(picker.value() - 191.25f) < 0.01f);
        // Points far outside the widget still steer an active drag and clamp to the bar's ends.
        mouse(picker, QEvent::MouseMove, QPointF(-500, 900));
        QCOMPARE(picker.value(), 0.0f);
        QCOMPARE(picker.color(), QColor(Qt::black));
        mouse(picker, QEvent::MouseMove, QPointF(900, -500));
        QCOMPARE(picker.value(), 255.0f);
        QCOMPARE(changed.count(), 3);
        mouse(picker, QEvent::MouseButtonRelease, QPointF(900, -500));
        // The release sends colorChanged again even though the value stayed at 255.
        QCOMPARE(changed.count(), 4);
        // Released: moves change nothing.
        mouse(picker, QEvent::MouseMove, barPoint(picker, 0.5));
        QCOMPARE(changed.count(), 4);
    }

    void wheelDragBeyondTheRimPicksTheRim()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        // A press at the wheel's centre starts a wheel drag, and a point 2000 pixels to the right
        // clamps to the rim: hue 0, full saturation.
        mouse(picker, QEvent::MouseButtonPress, QPointF(75, 75));
        mouse(picker, QEvent::MouseMove, QPointF(75 + 2000, 75));
        QCOMPARE(picker.hue(), 0.0f);
        QCOMPARE(picker.saturation(), 255.0f);
        QCOMPARE(picker.markerPoint(), QPointF(143, 75));
        // Up and to the left: 135 degrees, counter-clockwise from 3 o'clock.
        mouse(picker, QEvent::MouseMove, QPointF(75 - 1000, 75 - 1000));
        QCOMPARE(picker.hue(), 135.0f);
        QCOMPARE(picker.saturation(), 255.0f);
        // Halfway to the rim straight down: 270 degrees, half saturation.
        mouse(picker, QEvent::MouseButtonRelease, QPointF(75, 75 + 34));
        QCOMPARE(picker.hue(), 270.0f);
        QCOMPARE(picker.saturation(), 127.5f);
        // Hue 270 with saturation 0.5 and full value gives red 0.5 + 0.5 × 30/60 = 0.75 (0xbf),
        // green 0.5 (0x7f) and blue 1.0 (0xff).
        QCOMPARE(picker.color(), QColor(0xbf, 0x7f, 0xff));
    }

    void pressOutsideWheelAndBarStartsNoDrag()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        // Inside the content, but beyond the wheel's circle and the bar's margin.
        mouse(picker, QEvent::MouseButtonPress, QPointF(150, 140));
        mouse(picker, QEvent::MouseMove, QPointF(75, 75));
        mouse(picker, QEvent::MouseButtonRelease, QPointF(75, 75));
        QCOMPARE(changed.count(), 0);
        // The bar's hit area reaches 3 pixels past the bar.
        mouse(picker, QEvent::MouseButtonPress, QPointF(picker.barRect().right() + 2.5, 70));
        mouse(picker, QEvent::MouseButtonRelease, QPointF(picker.barRect().right() + 2.5, 70));
        // The press alone sends nothing, so the single signal comes from the release.
        QCOMPARE(changed.count(), 1);
    }

    void scrollStepsTheValueOverTheBarOnly_data()
    {
        // angle is in eighths of a degree, 120 per notch; the rows expect a step of one value per
        // whole notch, except that a pixel delta sets the direction by itself. A small angle with
        // no pixel delta is refused and changes nothing.
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("change");
        QTest::newRow("one notch up") << 120 << QPoint() << true << 1;
        QTest::newRow("two notches up") << 240 << QPoint() << true << 2;
        QTest::newRow("one notch down") << -120 << QPoint() << true << -1;
        QTest::newRow("one and a half notches") << 180 << QPoint() << true << 1;
        QTest::newRow("trackpad up") << 30 << QPoint(0, 4) << true << 1;
        QTest::newRow("trackpad down") << 30 << QPoint(0, -4) << true << -1;
        QTest::newRow("trackpad sideways") << 0 << QPoint(5, 0) << true << -1;
        QTest::newRow("small, no pixels") << 60 << QPoint() << false << 0;
    }

    void scrollStepsTheValueOverTheBarOnly()
    {
        QFETCH(int, angle);
        QFETCH(QPoint, pixels);
        QFETCH(bool, accepted);
        QFETCH(int, change);
        WidgetHsvPalette picker;
        prepare(picker);
        picker.setValue(100);
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        QCOMPARE(wheel(picker, barPoint(picker, 0.5), angle, pixels), accepted);
        QCOMPARE(picker.value(), float(100 + change));
        // The signal is sent exactly when the event is accepted.
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        // Over the wheel the event is left to the parent.
        QVERIFY(!wheel(picker, QPointF(75, 75), angle, pixels));
        QCOMPARE(picker.value(), float(100 + change));
    }

    void scrollClampsAtBothEnds()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        picker.setValue(254);
        // 254 plus four notches clamps at 255, and 1 minus four notches clamps at 0.
        wheel(picker, barPoint(picker, 0.5), 480);
        QCOMPARE(picker.value(), 255.0f);
        picker.setValue(1);
        wheel(picker, barPoint(picker, 0.5), -480);
        QCOMPARE(picker.value(), 0.0f);
        QCOMPARE(picker.color(), QColor(Qt::black));
    }

    void everyResizeAnnouncesTheColourOnce()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        picker.setColor(QColor(12, 34, 56));
        QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
        // A resize sends the current colour again even though it did not change, once for each
        // resize.
        picker.resize(300, 200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(12, 34, 56));
        picker.resize(120, 90);
        QCOMPARE(changed.count(), 2);
    }

    void valueChangesRedrawOnlyTheMarkers()
    {
        WidgetHsvPalette picker;
        prepare(picker);
        // grab forces a paint, so staticDraws counts redraws of the wheel image behind the
        // markers.
        picker.grab();
        const int wheels = picker.paintCache().staticDraws();
        picker.setValue(40);
        picker.grab();
        // A value change alone leaves the wheel image as it was, but a new colour redraws it once.
        QCOMPARE(picker.paintCache().staticDraws(), wheels);
        picker.setColor(Qt::blue);
        picker.grab();
        QCOMPARE(picker.paintCache().staticDraws(), wheels + 1);
    }

    // Without room for the markers the wheel radius and bar height are zero or
    // less: nothing is drawn, nothing picked, no NaN reaches the colour.
    void tooSmallForItsMarkersDrawsAndPicksNothing()
    {
        // Each size is too small in at least one direction for the wheel or the bar.
        for (const QSize size : {QSize(20, 20), QSize(60, 14), QSize(200, 10)}) {
            WidgetHsvPalette picker;
            picker.resize(size);
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            picker.grab();
            QCOMPARE(picker.paintCache().staticDraws(), 0);
            QSignalSpy changed(&picker, &WidgetHsvPalette::colorChanged);
            // In a picker this small, barRect().center() may lie on an empty or inverted
            // rectangle.
            for (const QPointF point : {QPointF(0, 0), QPointF(1, 1), picker.barRect().center()}) {
                mouse(picker, QEvent::MouseButtonPress, point);
                mouse(picker, QEvent::MouseMove, point + QPointF(5, 5));
                mouse(picker, QEvent::MouseButtonRelease, point + QPointF(5, 5));
                QVERIFY(!wheel(picker, point, 120));
            }
            QCOMPARE(changed.count(), 0);
            // The colour stays at the initial red.
            QCOMPARE(picker.color(), QColor(Qt::red));
            QVERIFY(!std::isnan(picker.markerPoint().x()) && !std::isnan(picker.markerPoint().y()));
        }
    }
};

ZQ_TEST_MAIN(tst_WidgetHsvPalette)
#include "tst_WidgetHsvPalette.moc"
