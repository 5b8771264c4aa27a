#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>

class QPainter;
class QTimer;
class QWidget;

// Two cached picture layers for widgets that repaint often (knobs, pickers):
// a static layer (face, track, scale, gradients) and a dynamic layer (value,
// pointer, level, markers) drawn over a copy of it. Each layer has a dirty
// flag; a clean layer is reused as it is. A change of the device pixel ratio
// dirties the static layer. Bursts of setter calls are coalesced by a 5 ms
// single-shot timer (restarted by every call; the interval is adjustable) whose timeout repaints the
// widget once; user interaction repaints at once instead.
class LayeredPaintCache
{
public:
    using Layer = std::function<void(QPainter&)>;

    // The timer is a child of the widget. With repaintAtOnce its timeout calls
    // QWidget::repaint(), otherwise QWidget::update(). Widgets that gather
    // changes for longer give their own interval.
    explicit LayeredPaintCache(QWidget* widget, bool repaintAtOnce = false, int coalesceMs = 5);

    void markStaticDirty() { mStaticDirty = true; }
    void markDynamicDirty() { mDynamicDirty = true; }
    void markAllDirty() { mStaticDirty = mDynamicDirty = true; }
    bool staticDirty() const { return mStaticDirty; }
    bool dynamicDirty() const { return mDynamicDirty; }

    // Restarts the coalescing timer.
    void scheduleRepaint();
    QTimer* repaintTimer() const { return mTimer; }

    // The composed picture of the given logical size at the ratio: the static
    // layer is redrawn when dirty, empty, resized or at another ratio (and then
    // the dynamic one too), the dynamic layer when dirty. Both are drawn in
    // logical coordinates with antialiasing, text antialiasing and smooth
    // pixmap transformation, into premultiplied ARGB images whose buffers are
    // reused from frame to frame.
    const QImage& image(const QSize& size, qreal ratio, const Layer& drawStatic, const Layer& drawDynamic);
    // The same picture as a pixmap, converted when the picture changed.
    const QPixmap& frame(const QSize& size, qreal ratio, const Layer& drawStatic, const Layer& drawDynamic);

    // The composed picture for parts that change often and own pixels of
    // their own (the lit ticks of a level ring): when current() is true for
    // the size and ratio about to be painted, the owner may rewrite pixels in
    // place and repaint only what it changed, without redrawing a layer.
    QImage& composite()
    {
        mPixmapDraw = -1;
        return mComposite;
    }
    bool current(const QSize& size, qreal ratio) const;

    // Draws a picture at the given place untransformed, in bands a few dozen
    // device lines high: Qt spreads a blend over more lines across a pool of
    // threads, whose wake-ups cost more than a knob's picture. With a clip
    // (in the picture's logical coordinates) only that part is drawn.
    static void blit(QPainter& painter, const QPoint& at, const QPixmap& picture);
    static void blit(QPainter& painter, const QPoint& at, const QImage& picture, const QRect& clip = QRect());

    // How often each layer has been drawn (for benchmarks and tests).
    int staticDraws() const { return mStaticDraws; }
    int dynamicDraws() const { return mDynamicDraws; }

private:
    QTimer* mTimer;
    QImage mStatic;
    QImage mComposite;
    QPixmap mPixmap;
    int mPixmapDraw = -1;
    qreal mRatio = 0;
    bool mStaticDirty = true;
    bool mDynamicDirty = true;
    int mStaticDraws = 0;
    int mDynamicDraws = 0;
};
