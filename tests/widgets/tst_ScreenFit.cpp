// The interface scale a window takes on a screen, the place a window opens
// at, and the frameless windows opening there: centred over the window they
// belong to or on their screen, kept inside it, and where they were put when
// someone put them somewhere.

#include "support/NativePlaces.h"
#include "support/TestMain.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/ScreenFit.h"
#include "widgets/windows/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether a window's centre is the anchor's, to the pixel the halving loses.
bool centredOn(const QRect& window, const QRect& anchor)
{
    const QPoint offset = window.center() - anchor.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A window whose native window can be closed for good, as the connection
// window closes its own while the console runs.
class ClosableWindow : public FramelessWindow
{
public:
    using QWidget::destroy;
};

} // namespace

class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void effectiveScale_data()
    {
        QTest::addColumn<double>("requested");
        QTest::addColumn<QSizeF>("sizeAtOne");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("expected");
        // The console's pages (645 high) on a 1920 x 1080 and a 1366 x 768 screen.
        QTest::newRow("Prof page fits as asked") << 1.5 << QSizeF(1110, 645) << QSize(1916, 1076) << 1.5;
        QTest::newRow("HiFi page, 2025 wide at 150 %") << 1.5 << QSizeF(1350, 645) << QSize(1916, 1076) << 1.25;
        QTest::newRow("HiFi page asked at 200 %") << 2.25 << QSizeF(1350, 645) << QSize(1916, 1076) << 1.25;
        QTest::newRow("Game page on a laptop") << 1.5 << QSizeF(400, 645) << QSize(1362, 764) << 1.0;
        QTest::newRow("factory page on a laptop") << 1.5 << QSizeF(1100, 645) << QSize(1362, 764) << 1.0;
        // A factor between the steps comes down to a step.
        QTest::newRow("between steps") << 1.6 << QSizeF(1110, 645) << QSize(1700, 1000) << 1.5;
        // The window's sides are truncated, as the windows size themselves.
        QTest::newRow("exactly the room") << 1.25 << QSizeF(1100, 645) << QSize(1375, 806) << 1.25;
        QTest::newRow("a pixel short") << 1.25 << QSizeF(1100, 645) << QSize(1374, 806) << 1.0;
        // No step fits: the factor that just fits, so the window still does.
        QTest::newRow("no step fits") << 1.5 << QSizeF(1350, 645) << QSize(1280, 720) << 1280.0 / 1350.0;
        QTest::newRow("below the steps and fitting") << 0.8 << QSizeF(1100, 645) << QSize(1362, 764) << 0.8;
        QTest::newRow("no screen") << 1.5 << QSizeF(1350, 645) << QSize() << 1.5;
    }

    void effectiveScale()
    {
        QFETCH(double, requested);
        QFETCH(QSizeF, sizeAtOne);
        QFETCH(QSize, room);
        QFETCH(double, expected);
        const double factor = ScreenFit::effectiveScale(requested, sizeAtOne, room);
        QCOMPARE(factor, expected);
        if (!room.isEmpty()) {
            QVERIFY(ScreenFit::fits(QSize(int(sizeAtOne.width() * factor), int(sizeAtOne.height() * factor)), room));
        }
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("topLeft");
        const QRect desktop(0, 0, 1920, 1080);
        QTest::newRow("centred on the anchor")
            << QSize(400, 300) << QRect(500, 300, 1000, 600) << desktop << QPoint(799, 449);
        QTest::newRow("anchor at the bottom right")
            << QSize(600, 500) << QRect(1500, 700, 400, 300) << desktop << QPoint(1320, 580);
        QTest::newRow("anchor off the top left")
            << QSize(600, 500) << QRect(-300, -200, 400, 300) << desktop << QPoint(0, 0);
        QTest::newRow("on a second screen")
            << QSize(510, 390) << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 768) << QPoint(2347, 188);
        QTest::newRow("larger than the area") << QSize(2025, 1100) << desktop << desktop << QPoint(0, 0);
    }

    void placement()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, anchor);
        QFETCH(QRect, area);
        QFETCH(QPoint, topLeft);
        QCOMPARE(ScreenFit::centredInside(frame, anchor, area), topLeft);
    }

    // A dialog of a window opens centred over it wherever that window is, and
    // again after it moved; one the user put somewhere opens there again, as
    // far as the screen holds it.
    void dialogOpensOverItsWindow()
    {
        QWidget owner;
        owner.setGeometry(900, 500, 800, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        FramelessWindow dialog;
        dialog.setParent(&owner);
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
        dialog.hide();

        owner.move(150, 1200);
        dialog.show();
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
        QVERIFY(screenArea().contains(dialog.frameGeometry()));
        dialog.hide();

        // Near the screen's edge the dialog stays whole on the screen.
        owner.move(screenArea().right() - 200, screenArea().bottom() - 100);
        dialog.show();
        QVERIFY2(screenArea().contains(dialog.frameGeometry()), qPrintable(describe(dialog.geometry())));
        dialog.hide();

        // Put somewhere by the user (or its creator): there again.
        dialog.move(60, 70);
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(60, 70));
        dialog.hide();
        dialog.move(-100, screenArea().bottom());
        dialog.show();
        QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(0, screenArea().bottom() - dialog.height() + 1));
    }

    // The console's floating windows become its children only when first
    // opened; they open over it as well.
    void dialogMadeAChildAtItsFirstShow()
    {
        QWidget owner;
        owner.setGeometry(1200, 300, 900, 600);
        owner.show();
        FramelessWindow dialog;
        dialog.resize(500, 400);
        dialog.setParentAtFirstShow(&owner);
        QCOMPARE(dialog.opensOver(), &owner);
        dialog.show();
        QCOMPARE(dialog.parentWidget(), &owner);
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
    }

    // A window of its own (the connection window) opens centred on its
    // screen, also when its native window was closed for good in between.
    void windowOfItsOwnOpensCentredOnItsScreen()
    {
        ClosableWindow window;
        window.resize(510, 390);
        window.show();
        QVERIFY2(centredOn(window.frameGeometry(), screenArea()), qPrintable(describe(window.geometry())));
        window.hide();
        window.destroy(true, false);
        window.show();
        QVERIFY2(centredOn(window.frameGeometry(), screenArea()), qPrintable(describe(window.geometry())));
        // The new native window is there too, not where the window system would put it.
        const QRect native = window.windowHandle()->frameGeometry();
        QVERIFY2(centredOn(native, screenArea()), qPrintable(describe(native)));
    }

    // A window that follows the scale takes the factor it is asked for while
    // it fits its screen, and the largest step that fits when it does not.
    void scaledWindowTakesWhatItsScreenHolds()
    {
        FramelessWindow window;
        const QSize atOne(1200, 700);
        ScreenScale scale(window, [&window, atOne](double factor) { window.resize(atOne * factor); });
        QCOMPARE(scale.factor(), 0.0);
        scale.setFactor(1.5);
        QCOMPARE(scale.factor(), 1.5);
        QCOMPARE(window.size(), QSize(1800, 1050));
        // The test screen is 3840 x 2160: 4 would make 4800 x 2800, 2.25 makes 2700 x 1575.
        scale.setFactor(4.0);
        QCOMPARE(scale.requested(), 4.0);
        QCOMPARE(scale.factor(), 2.25);
        QCOMPARE(window.size(), QSize(2700, 1575));
        QVERIFY(ScreenFit::fits(window.size(), screenArea().size()));
    }

    // A window is placed before the window system is asked for it: its native
    // window is made, and shown each time, where the window opens. One made
    // at the screen's corner and moved there while it was being shown could
    // come up at the corner with Qt keeping the corner as its place (X11,
    // under a busy event loop), so that lists opened from it appeared far
    // from their selectors and a resize took it to the corner.
    void nativeWindowComesUpWhereTheWindowOpens()
    {
        QWidget owner;
        owner.setGeometry(900, 500, 800, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        FramelessWindow dialog;
        NativePlaces places(dialog);
        dialog.setParent(&owner);
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
        QCOMPARE(places.made, QList<QRect>{dialog.geometry()});
        QCOMPARE(places.shown, QList<QRect>{dialog.geometry()});
        dialog.hide();
        owner.move(150, 900);
        dialog.show();
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
        QCOMPARE(places.made.size(), 1);
        QCOMPARE(places.shown.last(), dialog.geometry());
        // Resized while open, it stays centred over its owner, and its native
        // window goes where it is.
        dialog.resize(400, 300);
        QTRY_COMPARE(dialog.windowHandle()->geometry(), dialog.geometry());
        QCOMPARE(dialog.size(), QSize(400, 300));
        QVERIFY2(centredOn(dialog.frameGeometry(), owner.frameGeometry()), qPrintable(describe(dialog.geometry())));
    }
};

ZQ_TEST_MAIN(tst_ScreenFit)
#include "tst_ScreenFit.moc"
