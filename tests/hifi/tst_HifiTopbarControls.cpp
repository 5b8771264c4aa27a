// The top bar's own controls of the HiFi page, each alone: the channel
// selector's segments and press-release rule, the menu buttons' open and
// close cycle, and the PRE fader's position rule.
#include "hifi/topbar/PluginShellPanel.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "support/TestMain.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// Each test builds one top bar control on its own, with no page around it.
class TestHifiTopbarControls : public QObject
{
    Q_OBJECT

private slots:
    // The selector is 82×42. Its left half, x 0–40, is segment 0 at every height. Its right half,
    // x 41–81, splits at y 20/21 into segment 1 above and segment 2 below. Any point past x 81 or
    // above y 0 gives -1.
    void selectorSegments_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("segment");
        QTest::newRow("left half, top") << QPoint(0, 0) << 0;
        QTest::newRow("left half, bottom") << QPoint(40, 41) << 0;
        QTest::newRow("right half, upper") << QPoint(41, 20) << 1;
        QTest::newRow("right half, far right upper") << QPoint(81, 0) << 1;
        QTest::newRow("right half, lower") << QPoint(41, 21) << 2;
        QTest::newRow("outside") << QPoint(82, 10) << -1;
        QTest::newRow("above") << QPoint(10, -1) << -1;
    }
    void selectorSegments()
    {
        QFETCH(QPoint, point);
        QFETCH(int, segment);
        TopbarChannelSelector selector;
        // The size is fixed by the constructor itself.
        QCOMPARE(selector.size(), QSize(82, 42));
        QCOMPARE(selector.segmentAt(point), segment);
    }

    void selectorSelectsOnPressAndReleaseOnOneSegment()
    {
        TopbarChannelSelector selector;
        selector.show();
        QList<int> calls;
        selector.setSelectedHandler([&calls](int mode) { calls << mode; });

        // Press on L, release on R: nothing.
        QTest::mousePress(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
        // The press is on segment 1 and the release on segment 2. Different segments select
        // nothing, and the pressed segment is reset to -1.
        QTest::mouseRelease(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
        QCOMPARE(selector.mode(), 0);
        QVERIFY(calls.isEmpty());
        QCOMPARE(selector.pressed(), -1);

        // A press and release both on segment 2 select it and call the handler with 2.
        QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
        QCOMPARE(selector.mode(), 2);
        // A click on the selected segment calls back again.
        QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
        // Clicking the segment already selected calls the handler again with the same mode.
        QCOMPARE(calls, (QList<int>{2, 2}));
        // The page's setter shows a mode without a call.
        selector.setMode(1);
        QCOMPARE(selector.mode(), 1);
        QCOMPARE(calls.size(), 2);
        // A right press is not a selection.
        QTest::mouseClick(&selector, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(selector.mode(), 1);

        // The tooltips are given in segment order 0, 1, 2. The point (70, 35) is in the lower
        // right, segment 2, so it gets "right". Segment -1 gets an empty string.
        selector.setToolTips(QStringLiteral("both"), QStringLiteral("left"), QStringLiteral("right"));
        QCOMPARE(selector.segmentToolTip(selector.segmentAt(QPointF(70, 35))), QStringLiteral("right"));
        QCOMPARE(selector.segmentToolTip(-1), QString());
    }

    void menuButtonOpensClosesAndDoesNotReopen()
    {
        QWidget window;
        window.resize(600, 200);
        auto* menu = new QMenu(&window);
        menu->addAction(QStringLiteral("Import Source"));
        // The last argument fixes the button at 75 pixels wide; the height is 30.
        auto* button = new TopbarDropdownButton(&window, QStringLiteral("Import"), menu, 75);
        button->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->size(), QSize(75, 30));
        QCOMPARE(button->sizeHint(), QSize(75, 30));

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(button->openMenuPointer(), menu);
        QVERIFY(menu->width() >= 75);
        // The menu opens 33 pixels below the button's top-left corner, a 3-pixel gap under the
        // 30-pixel button.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, 33)));

        // The press that closes the menu lands on the menu first (it is the
        // pop-up); the button then swallows it and does not reopen.
        const QPoint onButton = button->mapToGlobal(button->rect().center());
        // The press is sent to the open menu, at the button's centre mapped into menu coordinates,
        // which lies outside the menu.
        QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, menu->mapFromGlobal(onButton));
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(button->openMenuPointer() == nullptr);
        // The press and release that follow on the button within the same loop turn are swallowed
        // and open nothing.
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY(!menu->isVisible());

        // On the next loop turn a click opens it again; a click on the
        // button while it is open closes it.
        QTest::qWait(0);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!menu->isVisible());
        // The button paints without failing.
        QVERIFY(!button->grab().isNull());
    }

    void menuButtonStaysShutWhileMenuUnavailable()
    {
        QWidget window;
        window.resize(400, 200);
        auto* menu = new QMenu(&window);
        menu->addAction(QStringLiteral("A curve file with a long name.txt"));
        auto* button = new TopbarDropdownButton(&window, QStringLiteral("None"), menu, 125);
        // While this property is false, clicks do not open the menu. The 10 ms wait gives it time
        // to appear if it wrongly opened.
        button->setProperty("menuAvailable", false);
        button->move(270, 20); // the window's right edge is near
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(10);
        QVERIFY(!menu->isVisible());

        button->setProperty("menuAvailable", true);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // Right-aligned with the button.
        QCOMPARE(menu->geometry().right(), button->mapToGlobal(QPoint(button->width() - 1, 0)).x());
        menu->close();
    }

    // On a 140-pixel fader the track runs from x 5 to x 135, 130 pixels for the range -120 to 120.
    // Points outside the track clamp to the ends.
    void preFaderPressPutsTheValueUnderThePointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("left end") << 5 << -120;
        QTest::newRow("middle") << 70 << 0;
        QTest::newRow("right end") << 135 << 120;
        QTest::newRow("left of the track") << 0 << -120;
        QTest::newRow("right of the track") << 139 << 120;
        // x 71 is one pixel past the middle: 240 / 130 ≈ 1.85, which rounds to 2.
        QTest::newRow("a step: 1/260 of the track up") << 71 << 2;
    }
    void preFaderPressPutsTheValueUnderThePointer()
    {
        QFETCH(int, x);
        QFETCH(int, value);
        PreFaderSlider fader;
        fader.setRange(-120, 120);
        fader.setFixedSize(140, 30);
        fader.show();
        // The value jumps to the pointer at press time, yet each of the press and release signals
        // still fires exactly once.
        QSignalSpy pressed(&fader, &QAbstractSlider::sliderPressed);
        QSignalSpy released(&fader, &QAbstractSlider::sliderReleased);
        QTest::mousePress(&fader, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
        QCOMPARE(fader.value(), value);
        QCOMPARE(pressed.count(), 1);
        QTest::mouseRelease(&fader, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
        QCOMPARE(released.count(), 1);
        QVERIFY(!fader.grab().isNull());
    }

    void preFaderDragsAndTinyFaders()
    {
        PreFaderSlider fader;
        fader.setRange(-120, 120);
        fader.setFixedSize(140, 30);
        fader.show();
        QTest::mousePress(&fader, Qt::LeftButton, Qt::NoModifier, QPoint(70, 15));
        // The move event is built by hand so that its buttons argument carries the held left
        // button.
        QMouseEvent move(QEvent::MouseMove, QPointF(135, 15), fader.mapToGlobal(QPointF(135, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fader, &move);
        QCOMPARE(fader.value(), 120);
        // The release position is applied as well, moving the value to the left end.
        QTest::mouseRelease(&fader, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
        QCOMPARE(fader.value(), -120);

        PreFaderSlider tiny; // no track at all: the minimum
        tiny.setRange(-120, 120);
        tiny.setFixedSize(10, 30);
        // A 10-pixel fader leaves no room for a track, so every position gives the minimum.
        QCOMPARE(tiny.valueAt(8), -120);
    }

    void shellPanelFillsItsArea()
    {
        PluginShellPanel panel;
        panel.resize(20, 10);
        const QImage image = panel.grab().toImage();
        // Both opposite corners have the fill colour, so the paint covers the whole panel.
        QCOMPARE(image.pixelColor(0, 0), QColor(0x16, 0x16, 0x16));
        QCOMPARE(image.pixelColor(19, 9), QColor(0x16, 0x16, 0x16));
    }
};

ZQ_TEST_MAIN(TestHifiTopbarControls)
#include "tst_HifiTopbarControls.moc"
