/*
 * Checks that LayeredPaintCache keeps a static and a dynamic layer apart. frame() and image()
 * redraw only the layers that are dirty or no longer match the requested size and device pixel
 * ratio. composite() can be edited in place, and a burst of scheduleRepaint() calls ends in one
 * repaint through a single-shot timer. The Painted widget gives the cache a blue static square and
 * a dynamicColour square and counts its paint events, so the last two tests can see the composed
 * pixels and the number of repaints.
 */
#include "support/TestMain.h"
#include "widgets/LayeredPaintCache.h"

#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// A widget that paints through the cache and counts its paints.
class Painted : public QWidget
{
public:
    Painted() : cache(this) {}

    LayeredPaintCache cache;
    int paints = 0;
    QColor dynamicColour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Counted before drawing, so aBurstOfSchedulesRepaintsOnce can compare paint counts.
        ++paints;
        QPainter painter(this);
        // The static square covers (0,0)-(10,10) and the dynamic one (5,5)-(15,15), so they
        // overlap from (5,5) to (10,10), where the dynamic colour must win.
        painter.drawPixmap(0, 0,
                           cache.frame(
                               size(), devicePixelRatioF(), [](QPainter& p) { p.fillRect(0, 0, 10, 10, Qt::blue); },
                               [this](QPainter& p) { p.fillRect(5, 5, 10, 10, dynamicColour); }));
    }
};

} // namespace

class tst_LayeredPaintCache : public QObject
{
    Q_OBJECT

private slots:
    void dynamicChangesReuseTheStaticLayer()
    {
        Painted widget;
        auto noop = [](QPainter&) {};
        // The first frame draws both layers. Dirtying only the dynamic layer makes the second
        // frame redraw just that layer, and the third, with nothing dirty, draws neither: static
        // 1, dynamic 2.
        widget.cache.frame(QSize(20, 20), 1, noop, noop);
        widget.cache.markDynamicDirty();
        widget.cache.frame(QSize(20, 20), 1, noop, noop);
        widget.cache.frame(QSize(20, 20), 1, noop, noop);
        QCOMPARE(widget.cache.staticDraws(), 1);
        QCOMPARE(widget.cache.dynamicDraws(), 2);
    }

    void sizeRatioAndStaticDirtyRedrawBothLayers()
    {
        Painted widget;
        auto noop = [](QPainter&) {};
        widget.cache.frame(QSize(20, 20), 1, noop, noop);
        widget.cache.frame(QSize(20, 20), 2, noop, noop);
        QCOMPARE(widget.cache.frame(QSize(20, 20), 2, noop, noop).size(), QSize(40, 40));
        widget.cache.frame(QSize(30, 20), 2, noop, noop);
        widget.cache.markStaticDirty();
        widget.cache.frame(QSize(30, 20), 2, noop, noop);
        // Worked: counts are 1/1 at ratio 1 and 2/2 after the change to ratio 2. They stay 2/2 for
        // the repeat, where 20 x 20 at ratio 2 gives a 40 x 40 pixmap. The width change makes them
        // 3/3, and markStaticDirty makes them 4/4, so it redraws the dynamic layer too.
        QCOMPARE(widget.cache.staticDraws(), 4);
        QCOMPARE(widget.cache.dynamicDraws(), 4);
    }

    // A current picture may be changed in place; the next frame shows the
    // change without a layer drawn again, until a layer is dirty.
    void aCurrentPictureChangesInPlace()
    {
        Painted widget;
        auto noop = [](QPainter&) {};
        // current() is false before anything is drawn, and afterwards true only for the exact size
        // and ratio last drawn.
        QVERIFY(!widget.cache.current(QSize(20, 20), 2));
        widget.cache.image(QSize(20, 20), 2, noop, noop);
        QVERIFY(widget.cache.current(QSize(20, 20), 2));
        QVERIFY(!widget.cache.current(QSize(20, 20), 1));
        QVERIFY(!widget.cache.current(QSize(21, 20), 2));
        // The pixel written into composite() survives image() and frame() because neither redraws,
        // as dynamicDraws staying at 1 shows. Once the dynamic layer is dirty, the redrawn
        // composite holds 0 there, since the noop painters draw nothing.
        widget.cache.composite().setPixel(3, 4, qRgba(0, 0, 255, 255));
        QCOMPARE(widget.cache.image(QSize(20, 20), 2, noop, noop).pixel(3, 4), qRgba(0, 0, 255, 255));
        QCOMPARE(widget.cache.frame(QSize(20, 20), 2, noop, noop).toImage().pixel(3, 4), qRgba(0, 0, 255, 255));
        QCOMPARE(widget.cache.dynamicDraws(), 1);
        widget.cache.markDynamicDirty();
        QVERIFY(!widget.cache.current(QSize(20, 20), 2));
        QCOMPARE(widget.cache.image(QSize(20, 20), 2, noop, noop).pixel(3, 4), 0u);
    }

    void composesTheDynamicLayerOverTheStaticOne()
    {
        Painted widget;
        widget.resize(20, 20);
        // grab() renders through paintEvent: (2,2) is only in the static blue square, (7,7) is in
        // the red overlap and (17,2) is outside both, so the window background shows.
        const QImage image = widget.grab().toImage();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(7, 7), QColor(Qt::red));
        QCOMPARE(image.pixelColor(17, 2), widget.palette().color(QPalette::Window));
    }

    void aBurstOfSchedulesRepaintsOnce()
    {
        Painted widget;
        widget.resize(20, 20);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Flushes the paints caused by showing, so before counts only what the burst causes.
        QCoreApplication::processEvents();
        const int before = widget.paints;
        for (int i = 0; i < 10; ++i) {
            widget.cache.scheduleRepaint();
        }
        QVERIFY(widget.cache.repaintTimer()->isActive());
        QCOMPARE(widget.cache.repaintTimer()->interval(), 5);
        QVERIFY(widget.cache.repaintTimer()->isSingleShot());
        // Emits timeout by name instead of waiting 5 ms, then stops the timer so it cannot fire a
        // second time; processEvents delivers the resulting paint.
        QMetaObject::invokeMethod(widget.cache.repaintTimer(), "timeout");
        widget.cache.repaintTimer()->stop();
        QCoreApplication::processEvents();
        QCOMPARE(widget.paints, before + 1);
    }
};

ZQ_TEST_MAIN(tst_LayeredPaintCache)
#include "tst_LayeredPaintCache.moc"
