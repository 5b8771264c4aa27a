// The busy spinner: a turn of 36 ticks, the idle mode, a resize while it
// turns and an empty image list.

#include "support/TestMain.h"
#include "widgets/indicators/GIFViewer.h"

#include <QLabel>
#include <QtTest>

namespace {

// Reads back the picture the spinner's label holds, as an image, so frames can be compared pixel
// for pixel and sampled for alpha.
QImage shown(const GIFViewer& spinner)
{
    return spinner.label()->pixmap().toImage();
}

} // namespace

class tst_GIFViewer : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        // Made with no parent, mode 0 and no images, it has its fixed names and a 300 x 200 size
        // before the test resizes it.
        GIFViewer spinner(nullptr, 0, {});
        QCOMPARE(spinner.objectName(), QStringLiteral("GIFViewer"));
        QCOMPARE(spinner.label()->objectName(), QStringLiteral("labelMovie"));
        QCOMPARE(spinner.size(), QSize(300, 200));
        spinner.resize(64, 64);
        spinner.show();
        // Once shown, the label fills the whole spinner.
        QCOMPARE(spinner.label()->size(), QSize(64, 64));
        QVERIFY(!spinner.isRunning());
    }

    void aTurnOf36Ticks()
    {
        GIFViewer spinner(nullptr, 0, {QStringLiteral(":/Icon/Loading.png")});
        spinner.resize(60, 60);
        spinner.show();
        spinner.start();
        QVERIFY(spinner.isRunning());
        // The timer slot is called directly, so each call is exactly one tick and no real time has
        // to pass.
        spinner.in_mTimer_timeout();
        const QImage first = shown(spinner);
        QCOMPARE(first.size(), QSize(60, 60));
        spinner.in_mTimer_timeout();
        QVERIFY(shown(spinner) != first);
        // These 35 make 37 ticks in all. The picture matches the first tick's again and the angle
        // reads 10, which fits a step of 10 that wraps at 360 (37 x 10 = 370, less 360): a whole
        // turn takes 36 ticks.
        for (int tick = 0; tick < 35; ++tick) {
            spinner.in_mTimer_timeout();
        }
        QCOMPARE(spinner.angle(), 10);
        QCOMPARE(shown(spinner), first);
        // Stopped and started again, it goes on from where it was.
        spinner.stop();
        QVERIFY(!spinner.isRunning());
        spinner.start();
        // Stopping keeps the angle, so a restart turns on from there rather than from 0.
        QCOMPARE(spinner.angle(), 10);
    }

    void turnsOnlyWhileShown()
    {
        GIFViewer spinner(nullptr, 0, {QStringLiteral(":/Icon/Loading.png")});
        spinner.resize(60, 60);
        spinner.start();
        QVERIFY(spinner.isRunning());
        // Started before it is shown, the spinner counts as running but does not turn until it is
        // visible.
        QVERIFY(!spinner.isTurning());
        spinner.show();
        QVERIFY(spinner.isTurning());
        spinner.hide();
        // Hiding it keeps the running flag and only pauses the turning. Showing it after stop()
        // does not start it again.
        QVERIFY(spinner.isRunning());
        QVERIFY(!spinner.isTurning());
        spinner.stop();
        spinner.show();
        QVERIFY(!spinner.isRunning());
        QVERIFY(!spinner.isTurning());
    }

    void modeOneStaysIdle()
    {
        GIFViewer spinner(nullptr, 1, {QStringLiteral(":/Icon/Loading.png")});
        spinner.resize(60, 60);
        spinner.show();
        spinner.start();
        // In mode 1, start() leaves it idle. A tick then neither draws a picture nor moves the
        // angle.
        QVERIFY(!spinner.isRunning());
        spinner.in_mTimer_timeout();
        QVERIFY(spinner.label()->pixmap().isNull());
        QCOMPARE(spinner.angle(), 0);
    }

    void resizeWhileTurning()
    {
        GIFViewer spinner(nullptr, 0, {QStringLiteral(":/Icon/Loading.png")});
        spinner.resize(60, 60);
        spinner.show();
        spinner.start();
        spinner.in_mTimer_timeout();
        // A resize between two ticks takes effect at the next tick, which draws at the new 100 x
        // 80 size.
        spinner.resize(100, 80);
        spinner.in_mTimer_timeout();
        const QImage image = shown(spinner);
        QCOMPARE(image.size(), QSize(100, 80));
        // The ring fits the shorter side, centred: clear at the far left and
        // in the middle.
        QVERIFY(qAlpha(image.pixel(0, 40)) == 0);
        // At 100 x 80 the shorter side is 80, so a ring centred on (50, 40) spans about columns 10
        // to 90. Column 0 lies outside it and (50, 40) lies in its hole, and both stay
        // transparent.
        QVERIFY(qAlpha(image.pixel(50, 40)) == 0);
    }

    void emptyListShowsAnEmptyPicture()
    {
        GIFViewer spinner(nullptr, 0, {});
        spinner.resize(40, 40);
        spinner.show();
        spinner.start();
        spinner.in_mTimer_timeout();
        const QImage image = shown(spinner);
        QCOMPARE(image.size(), QSize(40, 40));
        // With no image the tick still draws a picture of the widget's size, but it is transparent
        // at the centre and at a corner, and the spinner keeps running.
        QCOMPARE(qAlpha(image.pixel(20, 20)), 0);
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        QVERIFY(spinner.isRunning());
        // Given an image later, the next tick shows it.
        spinner.setImages({QStringLiteral(":/Icon/Loading.png")});
        spinner.in_mTimer_timeout();
        bool anyOpaque = false;
        const QImage turned = shown(spinner);
        // Looks for any pixel with alpha above 200. Both loop conditions test anyOpaque, so the
        // scan stops at the first hit.
        for (int y = 0; y < turned.height() && !anyOpaque; ++y) {
            for (int x = 0; x < turned.width() && !anyOpaque; ++x) {
                anyOpaque = qAlpha(turned.pixel(x, y)) > 200;
            }
        }
        QVERIFY(anyOpaque);
    }
};

ZQ_TEST_MAIN(tst_GIFViewer)
#include "tst_GIFViewer.moc"
