// The sidebar's own controls of the HiFi page, each alone: the volume dial's
// drag, wheel and zones, the level meter's ballistics and clip latch, the
// split button's two parts, and the choice pop-up with its scroll bar.
#include "hifi/sidebar/JumpScrollBar.h"
#include "hifi/sidebar/MeterBallistics.h"
#include "hifi/sidebar/SidebarChoicePopup.h"
#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "support/InjectedMeterClock.h"
#include "support/TestMain.h"

#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

// Builds one wheel event at the widget's centre that carries only vertical deltas: angle goes into
// angleDelta and pixel into pixelDelta. It is sent synchronously, so the dial's value can be
// checked as soon as this returns.
void wheel(QWidget* widget, int angle, int pixel = 0)
{
    const QPointF at = QRectF(widget->rect()).center();
    // The QWheelEvent constructor takes the pixel delta before the angle delta, and inverted is
    // false, so a positive angle turns the dial up.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(0, pixel), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The page's dial: 0..198 in steps of 1, value 138.
struct PageDial
{
    // The dial covers 0..198 with a single zone of step 1. The start value is set quietly and the
    // handler is installed after it, so changes starts empty and holds only what a test provokes.
    PageDial()
    {
        dial.setRange(0, 198);
        dial.setStepZones({{0, 198, 1}});
        dial.setValueQuietly(138);
        dial.setValueChangedHandler([this](double v) { changes << v; });
        dial.show();
    }
    SidebarVolumeDial dial;
    QList<double> changes;
};

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows that the
// same-named slot reads with QFETCH.
class TestHifiSidebarControls : public QObject
{
    Q_OBJECT

private slots:
    // The move is an offset from the press point, and Qt's y grows downwards, so negative y means
    // up. The expected value is already snapped: the row names give the raw results 141.2 and
    // 141.75, which land on the step-1 values 141 and 142.
    void dialDragAddsUpAndRightAndSnaps_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<double>("value");
        QTest::newRow("10 px up: 141.2") << QPoint(0, -10) << 141.0;
        QTest::newRow("10 px up and right: 141.75") << QPoint(10, -10) << 142.0;
        QTest::newRow("far down clamps") << QPoint(0, 1000) << 0.0;
    }
    // The drag is a press, one move and a release. The dial must end on the snapped value and
    // report it exactly once, not once per event.
    void dialDragAddsUpAndRightAndSnaps()
    {
        QFETCH(QPoint, move);
        QFETCH(double, value);
        PageDial d;
        const QPoint press(54, 54);
        QTest::mousePress(&d.dial, Qt::LeftButton, Qt::NoModifier, press);
        // The event's button is NoButton but its buttons state holds LeftButton, so the dial sees
        // a move during a held press.
        QMouseEvent drag(QEvent::MouseMove, QPointF(press + move), d.dial.mapToGlobal(QPointF(press + move)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&d.dial, &drag);
        QTest::mouseRelease(&d.dial, Qt::LeftButton, Qt::NoModifier, press + move);
        QCOMPARE(d.dial.value(), value);
        QCOMPARE(d.changes, QList<double>{value});
    }

    // The zones meet at 100 with steps 1 below and 2 above. From 100, a step up lands in the upper
    // zone (102) and a step down in the lower zone (99), so the direction picks the zone.
    void dialWheelStepsIntoTheZoneItHeadsFor()
    {
        SidebarVolumeDial dial;
        dial.setRange(0, 198);
        dial.setStepZones({{0, 100, 1}, {100, 198, 2}});
        dial.setValueQuietly(100);
        wheel(&dial, 120);
        QCOMPARE(dial.value(), 102.0);
        dial.setValueQuietly(100);
        wheel(&dial, -120);
        QCOMPARE(dial.value(), 99.0);
        // One event is one step whatever its size; a pixel delta serves when
        // there is no angle; no delta changes nothing.
        wheel(&dial, -960);
        QCOMPARE(dial.value(), 98.0);
        wheel(&dial, 0, 3);
        QCOMPARE(dial.value(), 99.0);
        wheel(&dial, 0, 0);
        QCOMPARE(dial.value(), 99.0);

        // The default dial is used only to read its step, without setRange or setStepZones; the
        // -80 minimum also serves the text check further down.
        SidebarVolumeDial plain; // -80..0, no zones: steps of 2
        plain.setValueQuietly(-10);
        wheel(&plain, 120);
        QCOMPARE(plain.value(), -8.0);
    }

    // The first double-click moves the value from 138 to 60 and reports it. The second finds the
    // value already at 60, so changes still holds one entry.
    void dialDoubleClickRestoresTheDefaultOnce()
    {
        PageDial d;
        d.dial.setDefaultValue(60);
        QTest::mouseDClick(&d.dial, Qt::LeftButton);
        QCOMPARE(d.dial.value(), 60.0);
        QTest::mouseDClick(&d.dial, Qt::LeftButton);
        QCOMPARE(d.changes, QList<double>{60.0});
        d.dial.setDefaultValue(500); // clamped into the range
        QCOMPARE(d.dial.defaultValue(), 198.0);
    }

    // Quiet setting still clamps, so 250 becomes 198, but it neither snaps 12.3 nor calls the
    // handler.
    void dialQuietValuesAndZoneChecks()
    {
        PageDial d;
        d.dial.setValueQuietly(250);
        QCOMPARE(d.dial.value(), 198.0);
        d.dial.setValueQuietly(12.3); // the device's value is not snapped
        QCOMPARE(d.dial.value(), 12.3);
        QVERIFY(d.changes.isEmpty());

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Only the first zone survives. The others carry a NaN bound, an infinite bound, reversed
        // bounds (5 > 4), or a zero, negative or NaN step, and each of these is dropped.
        d.dial.setStepZones({{0, 10, 1}, {nan, 10, 1}, {0, inf, 1}, {5, 4, 1}, {0, 10, 0}, {0, 10, -1}, {0, 10, nan}});
        QCOMPARE(d.dial.stepZoneCount(), 1);

        // Without a text zone the value reads in whole dB where it is whole.
        SidebarVolumeDial dial;
        // The −∞ reading is switched off here so that it cannot take over the plain dB text; it is
        // switched back on below.
        dial.setMinusInfinityAtMinimum(false);
        dial.setTextZones({{0, 1, {}}, {nan, 1, [](double) { return QStringLiteral("x"); }}});
        dial.setValueQuietly(-12);
        QCOMPARE(dial.text(), QStringLiteral("-12dB"));
        dial.setValueQuietly(-12.5);
        QCOMPARE(dial.text(), QStringLiteral("-12.5dB"));
        // With the option on, the default dial's minimum of -80 reads as "-∞dB" instead of
        // "-80dB".
        dial.setMinusInfinityAtMinimum(true);
        dial.setValueQuietly(-80);
        QCOMPARE(dial.text(), QStringLiteral("-∞dB"));
    }

    // When the span is zero, setValue(9) is clamped back to 5. grab() forces a paint of the empty
    // range.
    void dialGuardsAnEmptyOrTurnedRange()
    {
        SidebarVolumeDial dial;
        dial.setRange(5, 5);
        QCOMPARE(dial.value(), 5.0);
        dial.setValue(9);
        QCOMPARE(dial.value(), 5.0);
        QVERIFY(!dial.grab().isNull()); // no division by the empty span
        // A range given high-to-low is stored with its bounds swapped.
        dial.setRange(10, 0);
        QCOMPARE(dial.minimum(), 0.0);
        QCOMPARE(dial.maximum(), 10.0);
    }

    // An input of 0 drives shown towards 100 (full scale), and the first tick jumps a quarter of
    // the way. After input moves to 1400, held climbs only 1 unit per ms from 0, so shown keeps
    // rising. At t=40, which is 40 ms after the stamp of 0, held is 40.
    void meterShortPeakRisesForSeveralTicks()
    {
        MeterBallistics side;
        side.input = 0;
        QVERIFY(side.tick(0));
        QCOMPARE(side.held, 0);
        QCOMPARE(side.shown, 25.0); // smooth 0.25 x 100 at once
        side.input = 1400;
        double last = side.shown;
        for (qint64 t = 10; t <= 40; t += 10) {
            side.tick(t);
            QVERIFY2(side.shown > last, qPrintable(QString::number(t)));
            last = side.shown;
        }
        QCOMPARE(side.held, 40); // 1 unit per ms
    }

    // After 100 ticks at input 0, shown settles at 99. The release phase then checks the fall per
    // tick and the timing of held. The loop stops once held reaches 1000, and by then the stamp
    // has moved 1 ms for each unit held climbed.
    void meterFallsOnePercentPerTickAtMost()
    {
        MeterBallistics side;
        side.input = 0;
        qint64 t = 0;
        for (; t < 1000; t += 10) {
            side.tick(t);
        }
        QCOMPARE(side.shown, 99.0);
        side.input = 1400;
        const qint64 releaseStart = side.stamp;
        const int heldAtStart = side.held;
        double last = side.shown;
        for (; side.held < 1000; t += 10) {
            side.tick(t);
            QVERIFY(last - side.shown <= 1.0);
            last = side.shown;
        }
        QCOMPARE(side.held, 1000);
        QCOMPARE(side.stamp - releaseStart, qint64(1000 - heldAtStart)); // 1 ms per unit
        // Two more seconds of ticks let held reach the input of 1400, and shown falls to 0.
        for (int i = 0; i < 200; ++i, t += 10) {
            side.tick(t);
        }
        QCOMPARE(side.shown, 0.0);
        QCOMPARE(side.held, 1400);
    }

    // Three seconds at input 1, only one unit below full scale, never set clip. A single tick at
    // input 0 does.
    void meterLatchesAtFullScaleOnly()
    {
        MeterBallistics nearly;
        nearly.input = 1;
        for (qint64 t = 0; t < 3000; t += 10) {
            nearly.tick(t);
        }
        QVERIFY(!nearly.clip);
        MeterBallistics full;
        full.input = 0;
        full.tick(0);
        QVERIFY(full.clip);
    }

    // The ballistics run in 10 ms steps of the meter clock's time, however
    // its ticks fall; a silent meter leaves the clock once all is at rest.
    void meterStepsOnTheMeterClock()
    {
        // The injected clock supplies now and pass(), so the meter's time moves only when the test
        // advances it.
        InjectedMeterClock clock;
        SidebarMeterWidget meter;
        QVERIFY(meter.isAtRest());
        // Setting the floor level on a meter at rest must not start the shared clock; a real level
        // does start it.
        meter.setLevelLeft(MeterBallistics::kFloor);
        QVERIFY(!MeterClock::instance().isTicking());

        meter.setLevelLeft(500);
        QVERIFY(MeterClock::instance().isTicking());
        MeterBallistics reference;
        reference.input = 500;
        reference.stamp = clock.now;
        qint64 stepped = clock.now;
        // The reference steps on 10 ms boundaries from the same start T. After passing 25, now is
        // T+25 and the reference has stepped to T+10 and T+20. After 5 more, now is T+30 and it
        // steps once. After 40 more, now is T+70 and it steps four times. The meter must match
        // after each pass.
        for (const qint64 pass : {25, 5, 40}) {
            clock.pass(pass);
            while (stepped + SidebarMeterWidget::kStepMs <= clock.now) {
                stepped += SidebarMeterWidget::kStepMs;
                reference.tick(stepped);
            }
            QCOMPARE(meter.left().shown, reference.shown);
            QCOMPARE(meter.left().held, reference.held);
        }
        QVERIFY(meter.left().shown > 0);

        // Three seconds at the floor let every value settle, and the meter then leaves the clock.
        meter.setLevelLeft(MeterBallistics::kFloor);
        for (int second = 0; second < 3; ++second) {
            clock.pass(1000);
        }
        QVERIFY(meter.isAtRest());
        QVERIFY(!MeterClock::instance().isTicking());
    }

    // Both sides reach full scale, so one 10 ms step latches both clips. The click points near the
    // right edge clear only the side they hit: the lower point clears the right side and the upper
    // point clears the left.
    void meterClickOnAnIndicatorClearsItsLatch()
    {
        InjectedMeterClock clock;
        SidebarMeterWidget meter;
        meter.resize(200, 42);
        meter.show();
        meter.setLevelLeft(0);
        meter.setLevelRight(0);
        clock.pass(SidebarMeterWidget::kStepMs);
        QVERIFY(meter.left().clip && meter.right().clip);
        QTest::mouseClick(&meter, Qt::LeftButton, Qt::NoModifier, QPoint(197, 25));
        QVERIFY(meter.left().clip);
        QVERIFY(!meter.right().clip);
        QTest::mouseClick(&meter, Qt::LeftButton, Qt::NoModifier, QPoint(198, 3));
        QVERIFY(!meter.left().clip);
    }

    // The button is 47 px wide. x=40 falls on the drop-down part and x=10 on the main part.
    void splitButtonPartsAndPopup()
    {
        QWidget host;
        auto* button = new SidebarSplitDropdownButton(QStringLiteral("EQ1"), &host);
        button->setCheckable(true);
        button->setGeometry(10, 10, 47, 36);
        int dropdowns = 0;
        button->setDropdownHandler([&dropdowns] { ++dropdowns; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Press on the drop-down part, release outside it: nothing.
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 18));
        QCOMPARE(dropdowns, 0);
        QVERIFY(!button->isChecked());
        // Inside: the handler, no toggle.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
        QCOMPARE(dropdowns, 1);
        QVERIFY(!button->isChecked());
        // The main part toggles as usual.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 18));
        QVERIFY(button->isChecked());

        // With a pop-up attached the drop-down part closes it instead.
        QPointer<SidebarChoicePopup> popup = new SidebarChoicePopup(&host, {QStringLiteral("a")}, {});
        button->attachPopup(popup);
        popup->showBelow(button);
        // With a pop-up attached, a click on the drop-down part closes it and the handler count
        // stays at 1. QTRY_VERIFY spins the event loop because the pop-up may be deleted after the
        // click returns.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
        QCOMPARE(dropdowns, 1);
        QTRY_VERIFY(popup.isNull());
        QVERIFY(button->popup() == nullptr);

        // A pop-up deleted elsewhere is forgotten.
        auto* other = new QWidget(&host);
        button->attachPopup(other);
        delete other;
        QVERIFY(button->popup() == nullptr);
        QVERIFY(!button->grab().isNull());

        // The blink toggles the warning border and its style property.
        QMetaObject::invokeMethod(&button->blinkTimer(), "timeout");
        QVERIFY(button->warningBorderOn());
        QCOMPARE(button->property("warningBorderOn").toBool(), true);
        QMetaObject::invokeMethod(&button->blinkTimer(), "timeout");
        QVERIFY(!button->warningBorderOn());
    }

    void choicePopupSizeAndPlace()
    {
        QWidget host;
        host.setGeometry(100, 100, 300, 300);
        auto* anchor = new QWidget(&host);
        anchor->setGeometry(20, 40, 47, 36);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // The height is 28 px per row plus 2 for up to three rows, so 1 row gives 30 and 3 rows
        // give 86. From four rows on, it is capped at 114 (4 × 28 + 2), and the list scrolls. The
        // width always matches the 47 px anchor.
        for (int n : {1, 3, 4, 5}) {
            QStringList choices;
            for (int i = 0; i < n; ++i) {
                choices << QStringLiteral("F%1").arg(i + 1);
            }
            auto* popup = new SidebarChoicePopup(&host, choices, {});
            popup->showBelow(anchor);
            QCOMPARE(popup->height(), n < 4 ? 28 * n + 2 : 114);
            QCOMPARE(popup->width(), 47);
            popup->close();
        }

        // placeFor returns a global top-left point, so the expected points are built from the
        // anchor's global origin.
        const QPoint anchorTop = anchor->mapToGlobal(QPoint(0, 0));
        const QSize size(47, 114);
        // Room below: under the button, 4 px away.
        QCOMPARE(SidebarChoicePopup::placeFor(anchor, size, QRect(0, 0, 2000, 2000)), anchorTop + QPoint(0, 36 + 4));
        // The screen ends just below the button: above it, 4 px away; kept
        // inside the area on the left and the right.
        const QRect low(anchorTop.x() + 10, 0, 30, anchorTop.y() + 60);
        const QPoint above = SidebarChoicePopup::placeFor(anchor, size, low);
        QCOMPARE(above.y(), anchorTop.y() - 114 - 4);
        QCOMPARE(above.x(), low.left());
    }

    void choicePopupReportsTheRowAndCloses()
    {
        QWidget host;
        host.show();
        int chosen = -1;
        QPointer<SidebarChoicePopup> popup = new SidebarChoicePopup(&host, {QStringLiteral("F1"), QStringLiteral("F2")},
                                                                    [&chosen](int row) { chosen = row; });
        popup->showBelow(&host);
        QListWidget* list = popup->list();
        // Clicks land on the viewport because the list's items are painted there. Hitting the
        // second item reports row 1 to the callback, and the pop-up then deletes itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(chosen, 1);
        QTRY_VERIFY(popup.isNull());
    }

    void jumpScrollBarCentresTheHandleOnTheClick()
    {
        QWidget host;
        QStringList choices;
        for (int i = 0; i < 12; ++i) {
            choices << QString::number(i);
        }
        auto* popup = new SidebarChoicePopup(&host, choices, {});
        popup->showBelow(&host);
        // Twelve choices exceed the four visible rows, so the list needs its scroll bar. The bar
        // must be a JumpScrollBar. Its maximum is awaited because it becomes non-zero only once
        // the list has laid out.
        auto* bar = dynamic_cast<JumpScrollBar*>(popup->list()->verticalScrollBar());
        QVERIFY(bar != nullptr);
        QTRY_VERIFY(bar->maximum() > 0);
        // Clicking the last pixel or the first pixel would centre the handle beyond the track, so
        // the value clamps to the maximum and the minimum respectively.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 1));
        QCOMPARE(bar->value(), bar->maximum());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 0));
        QCOMPARE(bar->value(), bar->minimum());
        popup->close();
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file
// rather than in a header.
ZQ_TEST_MAIN(TestHifiSidebarControls)
#include "tst_HifiSidebarControls.moc"
