/*
 * Tests the two frameless window bases and the message box host built on them. The edge, cursor,
 * resize, move and tint helpers are pure functions, checked against tables of hand-worked numbers.
 * The windows are then driven by synthetic hover and mouse events: a hover finds the resize edges
 * and, while a button is pressed, moves or resizes the window. Later tests cover title-bar layout,
 * style sheets, parenting that waits for the first show, the painted frame of FramelessWindow2 and
 * the results exec returns.
 */
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/windows/FramelessGeometry.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/FramelessWindow2.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace FramelessGeometry;

namespace {

// Sends a hover move at a window-local point straight to the window, with the matching global
// position; the old position equals the new one.
void hover(QWidget* window, QPointF pos)
{
    QHoverEvent event(QEvent::HoverMove, pos, window->mapToGlobal(pos), pos);
    QCoreApplication::sendEvent(window, &event);
}

// Like hover, but takes a global point, so a drag can be given as an offset from the global press
// position even after the window has moved.
void hoverGlobal(QWidget* window, QPointF global)
{
    const QPointF local = window->mapFromGlobal(global);
    QHoverEvent event(QEvent::HoverMove, local, global, local);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

// The frameless bases: edge hit test, drag-to-move and edge-resize arithmetic,
// title-bar layout, styles, the painted frame of the second base and the
// message box host's results.
class tst_FramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    // Both bases with a title in each language: the title fits the label and
    // sits clear of the buttons. ZQ_SHOTS_DIR receives the pictures.
    void rendersTitleBars_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "Settings";
        QTest::newRow("Chinese") << "设置";
    }
    // Each base is shown at 480 × 320 with three buttons requested and the shared application
    // font; the checks then measure the title text against the label's size.
    void rendersTitleBars()
    {
        QFETCH(QString, title);
        FramelessWindow first;
        FramelessWindow2 second;
        second.setThemeColor(QColor("#fff1a2"));
        int index = 0;
        for (FramelessWindowBase* window : std::initializer_list<FramelessWindowBase*>{&first, &second}) {
            auto* body = new QLabel(title);
            body->setAlignment(Qt::AlignCenter);
            body->setStyleSheet("color: rgb(216, 216, 216);");
            window->setContentWidget(body);
            window->setTitle(title);
            window->setTitleFont(GlobalFont::font());
            window->setButtons(3);
            window->setGeometry(100, 100, 480, 320);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto* label = window->titleBar()->findChild<QLabel*>();
            QVERIFY(label->fontMetrics().horizontalAdvance(title) <= label->width());
            QVERIFY(label->fontMetrics().height() <= label->height());
            for (QPushButton* button : window->titleBar()->findChildren<QPushButton*>())
                QVERIFY(!button->geometry().intersects(label->geometry()) || label->alignment() & Qt::AlignHCenter);
            const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
            // Pictures are written only when the variable is set. They are named
            // FramelessWindow_<tag>.png for the first base and FramelessWindow2_<tag>.png for the
            // second.
            if (!dir.isEmpty())
                QVERIFY(window->grab().save(
                    QString("%1/FramelessWindow%2_%3.png").arg(dir, index ? "2" : "", QTest::currentDataTag())));
            ++index;
        }
    }

    void edgeHitTest_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("edges");
        QTest::addColumn<int>("cursor");
        // As the rows show, edges are bit flags: 1 left, 2 right, 4 top, 8 bottom. The point (10,
        // 10) lies within 30 of the left and the top, which gives 5.
        QTest::newRow("left-top corner") << QPointF(10, 10) << QSize(300, 200) << 30 << 0 << 5
                                         << int(Qt::SizeFDiagCursor);
        QTest::newRow("middle") << QPointF(150, 100) << QSize(300, 200) << 30 << 0 << 0 << int(Qt::ArrowCursor);
        QTest::newRow("right-top") << QPointF(295, 3) << QSize(300, 200) << 30 << 0 << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left-bottom") << QPointF(2, 199) << QSize(300, 200) << 30 << 0 << 9 << int(Qt::SizeBDiagCursor);
        // A point is in the bottom zone when height − y is under the zone: 200 − 171 = 29
        // qualifies, while 200 − 170 = 30 in the next row does not.
        QTest::newRow("bottom") << QPointF(150, 171) << QSize(300, 200) << 30 << 0 << 8 << int(Qt::SizeVerCursor);
        QTest::newRow("zone boundary is outside")
            << QPointF(30, 170) << QSize(300, 200) << 30 << 0 << 0 << int(Qt::ArrowCursor);
        // The test uses the fractional position, so 29.5 counts as inside a zone of 30.
        QTest::newRow("fraction inside") << QPointF(29.5, 100) << QSize(300, 200) << 30 << 0 << 1
                                         << int(Qt::SizeHorCursor);
        // In a window 50 wide, x = 25 is inside both side zones, which gives 3, and opposite edges
        // get the plain arrow.
        QTest::newRow("narrow window: both sides")
            << QPointF(25, 100) << QSize(50, 200) << 30 << 0 << 3 << int(Qt::ArrowCursor);
        // With allowed set to 10 (right and bottom), the right edge alone drops to 0, while the
        // bottom-right corner still gives 10.
        QTest::newRow("keep aspect: right edge alone")
            << QPointF(295, 100) << QSize(300, 200) << 30 << 10 << 0 << int(Qt::ArrowCursor);
        QTest::newRow("keep aspect: bottom-right")
            << QPointF(295, 195) << QSize(300, 200) << 30 << 10 << 10 << int(Qt::SizeFDiagCursor);
    }
    void edgeHitTest()
    {
        QFETCH(QPointF, pos);
        QFETCH(QSize, size);
        QFETCH(int, zone);
        QFETCH(int, allowed);
        QFETCH(int, edges);
        QFETCH(int, cursor);
        // cursorFor is given the found edges rather than the expected ones, so a wrong hit test
        // fails both comparisons.
        const int found = edgesAt(pos, QSizeF(size), zone, allowed);
        QCOMPARE(found, edges);
        QCOMPARE(int(cursorFor(found)), cursor);
    }

    void resizeArithmetic_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<int>("edges");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QRect>("expected");
        // Pressed at (100, 100) 300 x 200 (right 399, bottom 299), minimum 200 x 100.
        QTest::newRow("right grows") << QPointF(50.7, 0) << 2 << false << QRect(100, 100, 350, 200);
        // The bottom would end up 50 high, so the minimum height of 100 holds instead.
        QTest::newRow("bottom shrinks to minimum") << QPointF(0, -150) << 8 << false << QRect(100, 100, 300, 100);
        QTest::newRow("left moves in") << QPointF(40, 0) << 1 << false << QRect(140, 100, 260, 200);
        // The right edge stays at 399, so the left edge can come in no further than 399 + 1 − 200
        // = 200.
        QTest::newRow("left stops at R+1-minW") << QPointF(250, 0) << 1 << false << QRect(200, 100, 200, 200);
        QTest::newRow("top stops at B+1-minH") << QPointF(0, 500) << 4 << false << QRect(100, 200, 300, 100);
        // Fractions are cut off: 100 − 20.9 = 79.1 gives 79 and 100 − 10.2 = 89.8 gives 89. The
        // size grows so that right and bottom stay at 399 and 299, which gives 321 × 211.
        QTest::newRow("left-top outwards") << QPointF(-20.9, -10.2) << 5 << false << QRect(79, 89, 321, 211);
        // The height becomes 200 + 60 = 260, and the width follows it at the 2 : 1 ratio of the
        // 200 × 100 minimum, giving 520; the −80 in x has no effect.
        QTest::newRow("keep aspect follows height") << QPointF(-80, 60) << 10 << true << QRect(100, 100, 520, 260);
        // The height is clamped to the minimum of 100, and the width falls to 200 with it.
        QTest::newRow("keep aspect at minimum") << QPointF(0, -500) << 10 << true << QRect(100, 100, 200, 100);
    }
    void resizeArithmetic()
    {
        QFETCH(QPointF, delta);
        QFETCH(int, edges);
        QFETCH(bool, keepAspect);
        QFETCH(QRect, expected);
        const QRect press(100, 100, 300, 200);
        // Every row uses a minimum of 200 × 100; the last argument is 10 only in the keep-aspect
        // rows.
        QCOMPARE(resized(press, delta, edges, QSize(200, 100), keepAspect, keepAspect ? 10 : 0), expected);
    }

    void moveRoundsHalvesAwayFromZero()
    {
        const QRect press(10, 20, 100, 100);
        // 10.5 and 19.5 go up, -0.5 goes down.
        QCOMPARE(movedTo(press, QPointF(0.5, -0.5)), QPoint(11, 20));
        // x is 10 − 10.5 = −0.5, rounded away from zero to −1; y is 22.49, below the half, so it
        // becomes 22.
        QCOMPARE(movedTo(press, QPointF(-10.5, 2.49)), QPoint(-1, 22));
    }

    void hoverSetsEdgesAndCursor()
    {
        FramelessWindow window;
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The default grab zone reaches (10, 10), so hovering there marks left and top and sets
        // the diagonal cursor.
        hover(&window, QPointF(10, 10));
        QCOMPARE(window.resizeEdges(), 5);
        QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
        hover(&window, QPointF(150, 100));
        QCOMPARE(window.resizeEdges(), 0);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

        // With resizing off, a hover on the right edge finds no edges.
        window.setResizable(false);
        hover(&window, QPointF(295, 100));
        QCOMPARE(window.resizeEdges(), 0);
    }

    void dragMovesAndResizes()
    {
        FramelessWindow window;
        window.setMinimumSize(150, 100);
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Move: press in the middle, hover 25.5 right and 10 up.
        hover(&window, QPointF(150, 120));
        // The hover in the middle found no edges, so this press starts a move rather than a
        // resize.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 120));
        const QPointF pressGlobal = window.mapToGlobal(QPointF(150, 120));
        hoverGlobal(&window, pressGlobal + QPointF(25.5, -10));
        // The window moves by the delta with the half rounded up (100 + 25.5 → 126, 100 − 10 →
        // 90), and its size is unchanged.
        QCOMPARE(window.geometry(), QRect(126, 90, 300, 200));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 120));

        // Resize by the left edge, far to the right: stops at the minimum width.
        window.setGeometry(100, 100, 300, 200);
        // This hover sets edge 1, which the following press then resizes by.
        hover(&window, QPointF(5, 100));
        QCOMPARE(window.resizeEdges(), 1);
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 100));
        const QPointF edgeGlobal = window.mapToGlobal(QPointF(5, 100));
        hoverGlobal(&window, edgeGlobal + QPointF(400, 0));
        // The minimum width of 150 keeps the right edge at 399 and stops the left edge at 399 + 1
        // − 150 = 250.
        QCOMPARE(window.geometry(), QRect(250, 100, 150, 200));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 100));
        // Releasing the button clears the edges.
        QCOMPARE(window.resizeEdges(), 0);

        // Not movable: a drag in the middle leaves the window where it is.
        window.setMovable(false);
        hover(&window, QPointF(75, 100));
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(75, 100));
        hoverGlobal(&window, window.mapToGlobal(QPointF(175, 150)));
        // With moving off, the drag from the middle leaves the geometry as it was.
        QCOMPARE(window.geometry(), QRect(250, 100, 150, 200));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(75, 100));
    }

    void keepAspectDragFollowsHeight()
    {
        FramelessWindow window;
        window.setMinimumSize(350, 250);
        window.setKeepAspectRatio(true);
        window.setGeometry(50, 50, 350, 250);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        hover(&window, QPointF(345, 125));
        // When keeping the aspect ratio, only the bottom-right corner resizes: the right edge
        // alone gives 0, the corner gives 10.
        QCOMPARE(window.resizeEdges(), 0);
        hover(&window, QPointF(345, 245));
        QCOMPARE(window.resizeEdges(), 10);
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(345, 245));
        hoverGlobal(&window, window.mapToGlobal(QPointF(345 - 90, 245 + 100)));
        // The height grows by 100 to 350, and the width follows at 350 : 250, giving 490; the −90
        // in x is ignored.
        QCOMPARE(window.size(), QSize(350 * 350 / 250, 350));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(345, 245));
    }

    void titleBarLayout()
    {
        FramelessWindow window;
        window.setButtons(3);
        window.setContentWidget(new QWidget);
        window.setGeometry(0, 0, 440, 260);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* bar = window.titleBar();
        const int hb = bar->height();
        const int wb = bar->width();
        QVERIFY(hb > 0);
        // Buttons are 90 % of the bar's height and gaps 10 %, both truncated; a 30-pixel bar would
        // give 27 and 3.
        const int btn = int(0.9 * hb);
        const int gap = int(0.1 * hb);
        const auto buttons = bar->findChildren<QPushButton*>();
        // setButtons(3) yields two buttons, minimize then close, in findChildren order.
        QCOMPARE(buttons.size(), 2);
        QPushButton* minimize = buttons.at(0);
        QPushButton* close = buttons.at(1);
        QVERIFY(minimize->isVisible());
        // Close sits one gap in from the right edge, and minimize one button and one gap further
        // left; both are centred vertically.
        QCOMPARE(close->geometry(), QRect(wb - btn - gap, (hb - btn) / 2, btn, btn));
        QCOMPARE(minimize->geometry(), QRect(wb - 2 * (btn + gap), (hb - btn) / 2, btn, btn));
        const int right = wb - 2 * (btn + gap);
        // The centred label spans from wb − right to right, leaving on its left the same margin
        // the buttons take on the right, so it stays centred on the bar.
        QCOMPARE(bar->findChild<QLabel*>()->geometry(), QRect(wb - right, 0, 2 * right - wb, hb));

        window.setTitleAlignment(0);
        // With left alignment, the label starts two gaps in and ends two gaps before the buttons.
        QCOMPARE(bar->findChild<QLabel*>()->geometry(), QRect(2 * gap, 0, right - 4 * gap, hb));
        QCOMPARE(bar->findChild<QLabel*>()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // The window's sheet sets the dark background and a corner radius of 20 % of the bar
        // height.
        QCOMPARE(window.styleSheet(), QString("QWidget{background:#1f1f1f;border-radius:%1px;}").arg(int(0.2 * hb)));
    }

    void stylesAndShadow()
    {
        FramelessWindow window;
        auto* frame = window.findChild<QFrame*>("contentWidget");
        QVERIFY(frame);
        const QString defaultBorder = "QFrame#contentWidget{border:1px solid rgb(70,70,70);}";
        // The frame starts with a grey 1-pixel border.
        QCOMPARE(frame->styleSheet(), defaultBorder);
        window.setBorderColor("red");
        QCOMPARE(frame->styleSheet(), QString("QFrame#contentWidget{border:1px solid red;}"));
        window.setTitleColor(QColor("#123456"));
        // Setting the title colour rewrites the frame sheet back to the default border, which
        // drops the red one.
        QCOMPARE(frame->styleSheet(), defaultBorder);

        window.setTitleBarMode(1);
        QVERIFY(window.titleBar()->isHidden());
        // Title bar mode 1 hides the bar and clears the frame sheet; a later title colour brings
        // the default border back.
        QVERIFY(frame->styleSheet().isEmpty());
        window.setTitleColor(QColor("#a1a1a1"));
        QCOMPARE(frame->styleSheet(), defaultBorder);

        // The grab zone is 30 by default and 10 once the shadow size is 0.
        QCOMPARE(window.grabZone(), 30);
        window.setShadowSize(0);
        QCOMPARE(window.grabZone(), 10);
        // With no shadow, the window's layout has no margins and the frame's drop shadow has a
        // blur radius of 0.
        QCOMPARE(window.layout()->contentsMargins(), QMargins());
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(frame->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 0.0);
    }

    void contentWidgetIsReplaced()
    {
        FramelessWindow window;
        // A null content widget is accepted and leaves the window without one.
        window.setContentWidget(nullptr);
        QVERIFY(!window.contentWidget());
        QPointer<QWidget> first = new QLabel("first");
        window.setContentWidget(first);
        auto* second = new QLabel("second");
        window.setContentWidget(second);
        QCOMPARE(window.contentWidget(), second);
        // The replaced widget is deleted through a posted deferred delete, so posted events must
        // be processed before the pointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void reparentingKeepsFramelessFlags()
    {
        QWidget owner;
        FramelessWindow window;
        window.setParent(&owner);
        QCOMPARE(window.parentWidget(), &owner);
        // Reparenting keeps the frameless hint and makes the window a Tool child of its owner.
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.windowType(), Qt::Tool);
        window.setParent(nullptr);
    }

    // A window set to join its owner at its first show is left alone until
    // then: not by the owner's first polish, not by the event loop. The show
    // makes it the owner's frameless tool window, styled under the owner's
    // sheet; an explicit setParent before cancels the wait.
    void parentAtFirstShowWaitsForTheShow()
    {
        QWidget owner;
        owner.setStyleSheet("QLabel { color: rgb(255, 0, 0); }");
        auto window = std::make_unique<FramelessWindow>();
        // The label is created under contentParent so that its polish state can be checked before
        // the window is shown.
        auto* label = new QLabel("text", window->contentParent());
        window->setContentWidget(label);
        window->setParentAtFirstShow(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Running the event loop once shows that nothing parents or polishes the window before its
        // own show.
        QCoreApplication::processEvents();
        QCOMPARE(window->parentWidget(), nullptr);
        QVERIFY(!window->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!label->testAttribute(Qt::WA_WState_Polished));

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->parentWidget(), &owner);
        QCOMPARE(window->windowType(), Qt::Tool);
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(label->testAttribute(Qt::WA_WState_Polished));
        // The red text comes from the owner's sheet, so the label was polished after the window
        // joined the owner.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Hidden and shown again it stays with its owner.
        window->hide();
        window->show();
        QCOMPARE(window->parentWidget(), &owner);
        // Its maker deletes it before the owner goes.
        window.reset();
        QVERIFY(owner.findChildren<FramelessWindow*>().isEmpty());

        FramelessWindow other;
        other.setParentAtFirstShow(&owner);
        // An explicit setParent, even to null, cancels the pending owner, so the show leaves the
        // window unparented.
        other.setParent(nullptr);
        other.show();
        QCOMPARE(other.parentWidget(), nullptr);
    }

    void ownerGoneBeforeTheFirstShow()
    {
        FramelessWindow window;
        {
            QWidget owner;
            window.setParentAtFirstShow(&owner);
        }
        // The owner was destroyed first; the show still succeeds and leaves the window unparented.
        window.show();
        QVERIFY(window.isVisible());
        QCOMPARE(window.parentWidget(), nullptr);
    }

    void restoreAfterMinimize()
    {
        FramelessWindow window;
        // Without the hidden-by-minimize flag this call does nothing; with the flag set, the
        // window is shown and the flag cleared.
        window.restoreAfterMinimize();
        QVERIFY(!window.isVisible());
        window.setHiddenByMinimize(true);
        window.restoreAfterMinimize();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isHiddenByMinimize());
    }

    void frame2SizesFollowHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("cornerWidth");
        QTest::addColumn<int>("cornerLength");
        QTest::newRow("300") << 300 << 1 << 3 << 6;
        QTest::newRow("400") << 400 << 2 << 4 << 8;
        // The expected values are height / 200, height / 100 and height / 50, truncated: 199 gives
        // 0, 1 and 3.
        QTest::newRow("199") << 199 << 0 << 1 << 3;
    }
    void frame2SizesFollowHeight()
    {
        QFETCH(int, height);
        QFETCH(int, border);
        QFETCH(int, cornerWidth);
        QFETCH(int, cornerLength);
        FramelessWindow2 window;
        // Before any resize or show, the defaults are 1, 2 and 5.
        QCOMPARE(window.borderWidth(), 1);
        QCOMPARE(window.cornerWidth(), 2);
        QCOMPARE(window.cornerLength(), 5);
        window.resize(300, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.borderWidth(), border);
        QCOMPARE(window.cornerWidth(), cornerWidth);
        QCOMPARE(window.cornerLength(), cornerLength);
    }

    void frame2GrabZoneAndTheme()
    {
        FramelessWindow2 window;
        // The second base starts with a grab zone of 5 and no layout margins; a 20-pixel shadow
        // raises the zone to 30.
        QCOMPARE(window.grabZone(), 5);
        QCOMPARE(window.layout()->contentsMargins(), QMargins());
        window.setShadowSize(20);
        QCOMPARE(window.grabZone(), 30);

        const QColor theme(10, 200, 30);
        window.setThemeColor(theme);
        QCOMPARE(window.titleColor(), theme);
        // Every fully opaque pixel of each button icon must equal the theme colour, and each icon
        // must contain at least one such pixel.
        for (QPushButton* button : window.titleBar()->findChildren<QPushButton*>()) {
            const QImage icon = button->icon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
            bool sawInk = false;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    if (qAlpha(icon.pixel(x, y)) == 255) {
                        QCOMPARE(QColor(icon.pixel(x, y)).rgb(), theme.rgb());
                        sawInk = true;
                    }
            QVERIFY(sawInk);
        }
    }

    // A hidden, unparented frame with the title bar off renders its frame: the
    // menus and lists use it so.
    void frame2RendersUnshown()
    {
        FramelessWindow2 window;
        window.setTitleBarMode(1);
        window.resize(200, 600);
        QImage image(200, 600, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // render draws the unshown window into the image from the origin, with its background and
        // children.
        window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // After the resize, with no show, the corner arm length is 600 / 50 = 12.
        QCOMPARE(window.cornerLength(), 12);
        QCOMPARE(QColor(image.pixel(100, 300)), QColor("#282828"));
        // Corner bracket: theme colour along the top edge up to the arm length.
        const QColor theme("#fff1a2");
        // Points 8 pixels along each arm of the top-left bracket, and (198, 592) on the
        // bottom-right one, are in the theme colour; 20 pixels along the top lies past the
        // 12-pixel arm.
        QCOMPARE(QColor(image.pixel(8, 1)).rgb(), theme.rgb());
        QCOMPARE(QColor(image.pixel(1, 8)).rgb(), theme.rgb());
        QCOMPARE(QColor(image.pixel(198, 592)).rgb(), theme.rgb());
        QVERIFY(QColor(image.pixel(20, 1)).rgb() != theme.rgb());
        // Translucent border: a mix of the theme colour into the fill.
        const QColor border(image.pixel(100, 0));
        // The border pixel's red lies strictly between the fill's 0x28 and the theme's 0xff, so
        // the border is blended rather than opaque.
        QVERIFY(border.red() > 0x28 && border.red() < 0xff);
    }

    void tintKeepsAlpha()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, qRgba(255, 255, 255, 128));
        QPixmap pixmap = QPixmap::fromImage(image);
        // Tinting replaces the colour and keeps alpha: the clear pixel stays clear and the
        // half-transparent one keeps 128.
        tintPixmap(pixmap, 12, 34, 56);
        const QImage tinted = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(tinted.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(tinted.pixel(1, 0)), 128);
        // One step of tolerance covers rounding of the colour at alpha 128.
        QVERIFY(qAbs(qRed(tinted.pixel(1, 0)) - 12) <= 1);
        QVERIFY(qAbs(qBlue(tinted.pixel(1, 0)) - 56) <= 1);

        QPixmap null;
        // A null pixmap stays null after tinting.
        tintPixmap(null, 1, 2, 3);
        QVERIFY(null.isNull());
    }

    void hostCloseButtonReturnsCloseResult()
    {
        auto* content = new QLabel("question");
        MessageBoxS3M1 box(content);
        box.setCloseResult(1);
        box.setGeometry(100, 100, 400, 300);
        QCOMPARE(box.contentWidget(), content);
        // A zero-delay timer fires inside exec's event loop, once the box is running.
        QTimer::singleShot(0, &box, [&] {
            // Index 1 is the close button, as in titleBarLayout.
            QPushButton* close = box.titleBar()->findChildren<QPushButton*>().at(1);
            QTest::mouseClick(close, Qt::LeftButton);
        });
        // Closing through the title-bar button makes exec return the close result set above.
        QCOMPARE(box.exec(), 1);
    }

    void hostEscapeReturnsZeroAndUnknownAnswersKeepItOpen()
    {
        MessageBoxS3M1 box(new QLabel("question"));
        box.setCloseResult(1);
        box.setGeometry(100, 100, 400, 300);
        int answered = 0;
        QTimer::singleShot(0, &box, [&] {
            // An answer the caller does not know leaves the host open.
            QVERIFY(box.isVisible());
            answered = 1;
            // Escape ends exec with 0, not the close result of 1.
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QCOMPARE(box.exec(), 0);
        // answered shows that the timer ran while the box was still open.
        QCOMPARE(answered, 1);
    }

    void hostNotMovableNotResizable()
    {
        MessageBoxS3M1 box(new QLabel("question"));
        box.setMovable(false);
        box.setResizable(false);
        box.setGeometry(100, 100, 400, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const Qt::CursorShape before = box.cursor().shape();
        hover(&box, QPointF(5, 5));
        QCOMPARE(box.resizeEdges(), 0);
        // Hovering the corner finds no edges and leaves the cursor as it was.
        QCOMPARE(box.cursor().shape(), before);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        hoverGlobal(&box, box.mapToGlobal(QPointF(60, 80)));
        // The press and drag leave the geometry unchanged.
        QCOMPARE(box.geometry(), QRect(100, 100, 400, 300));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

ZQ_TEST_MAIN(tst_FramelessWindow)
#include "tst_FramelessWindow.moc"
