/*
 * Caches a widget's picture as a static layer image and a composite image, which is a copy of the
 * static one with the dynamic layer drawn over it, plus a pixmap made from the composite. image
 * redraws only what the dirty flags, the size or the ratio call for, and returns the composite.
 * frame calls image and converts it again when the dynamic draw count has moved since the last
 * conversion. A single-shot timer owned by the widget turns a burst of scheduleRepaint calls into
 * one repaint. blit draws pictures in bands of 64 device lines.
 */
#include "widgets/LayeredPaintCache.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Device lines Qt blends on the calling thread alone.
constexpr int kBandLines = 64;

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QSize devicePixels(const QSize& size, qreal ratio)
{
    // Rounds to whole pixels: 40 x 40 at ratio 1.5 gives 60 x 60.
    return (QSizeF(size) * ratio).toSize();
}

// Draws `source` (device pixels of the picture) at its place in bands.
template <typename Picture>
void blitBands(QPainter& painter, const QPoint& at, const Picture& picture, const QRect& source)
{
    const qreal ratio = picture.devicePixelRatio();
    for (int line = source.top(); line <= source.bottom(); line += kBandLines) {
        const QRect band(source.left(), line, source.width(), std::min(kBandLines, source.bottom() + 1 - line));
        const QRectF target(at.x() + band.x() / ratio, at.y() + band.y() / ratio, band.width() / ratio,
                            band.height() / ratio);
        if constexpr (std::is_same_v<Picture, QImage>) {
            painter.drawImage(target, picture, band);
        } else {
            painter.drawPixmap(target, picture, band);
        }
    }
}

} // namespace

LayeredPaintCache::LayeredPaintCache(QWidget* widget, bool repaintAtOnce, int coalesceMs) : mTimer(new QTimer(widget))
{
    // Because the timer is single-shot, each restart pushes the timeout back, and a burst of calls
    // ends in one repaint.
    mTimer->setSingleShot(true);
    mTimer->setInterval(coalesceMs);
    if (repaintAtOnce) {
        QObject::connect(mTimer, &QTimer::timeout, widget, qOverload<>(&QWidget::repaint));
    } else {
        QObject::connect(mTimer, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
    }
}

void LayeredPaintCache::scheduleRepaint()
{
    mTimer->start();
}

bool LayeredPaintCache::current(const QSize& size, qreal ratio) const
{
    // Holds only when both layers are clean and the composite already has this size at this ratio.
    return !mStaticDirty && !mDynamicDirty && ratio == mRatio && !mComposite.isNull() &&
           mComposite.size() == devicePixels(size, ratio);
}

const QImage& LayeredPaintCache::image(const QSize& size, qreal ratio, const Layer& drawStatic,
                                       const Layer& drawDynamic)
{
    const QSize pixels = devicePixels(size, ratio);
    // A new size or ratio forces the static layer to be redrawn; the ratio is recorded here.
    if (ratio != mRatio || mStatic.size() != pixels) {
        mStaticDirty = true;
        mRatio = ratio;
    }
    if (mStaticDirty || mStatic.isNull()) {
        if (mStatic.size() != pixels) {
            // The buffer is reallocated only on a size change; otherwise it is reused and cleared
            // to transparent.
            mStatic = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        }
        mStatic.setDevicePixelRatio(ratio);
        mStatic.fill(Qt::transparent);
        QPainter painter(&mStatic);
        prepare(painter);
        drawStatic(painter);
        ++mStaticDraws;
        mStaticDirty = false;
        // A redrawn static layer makes the composite stale, so the dynamic layer is drawn again
        // too.
        mDynamicDirty = true;
    }
    if (mDynamicDirty || mComposite.isNull()) {
        // The static layer is copied into the kept buffer rather than into a
        // new one: a fresh buffer of a large knob costs page faults per frame.
        if (mComposite.size() != pixels || mComposite.bytesPerLine() != mStatic.bytesPerLine()) {
            mComposite = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        }
        std::memcpy(mComposite.bits(), mStatic.constBits(), size_t(mStatic.sizeInBytes()));
        mComposite.setDevicePixelRatio(ratio);
        QPainter painter(&mComposite);
        prepare(painter);
        drawDynamic(painter);
        ++mDynamicDraws;
        mDynamicDirty = false;
    }
    return mComposite;
}

const QPixmap& LayeredPaintCache::frame(const QSize& size, qreal ratio, const Layer& drawStatic,
                                        const Layer& drawDynamic)
{
    image(size, ratio, drawStatic, drawDynamic);
    // composite() sets the recorded draw to -1, so pixels edited in place are converted on the
    // next call.
    if (mPixmapDraw != mDynamicDraws || mPixmap.isNull()) {
        mPixmap = QPixmap::fromImage(mComposite);
        mPixmapDraw = mDynamicDraws;
    }
    return mPixmap;
}

void LayeredPaintCache::blit(QPainter& painter, const QPoint& at, const QPixmap& picture)
{
    blitBands(painter, at, picture, picture.rect());
}

void LayeredPaintCache::blit(QPainter& painter, const QPoint& at, const QImage& picture, const QRect& clip)
{
    QRect source = picture.rect();
    if (!clip.isNull()) {
        // The device pixels under the logical clip, rounded outward.
        const qreal ratio = picture.devicePixelRatio();
        const QRectF scaled(clip.x() * ratio, clip.y() * ratio, clip.width() * ratio, clip.height() * ratio);
        // For example, the clip (10, 10, 5, 5) at ratio 1.5 becomes device pixels (15, 15, 8, 8).
        // Intersecting with the picture leaves nothing to draw when the clip lies outside it.
        source &= scaled.toAlignedRect();
    }
    if (!source.isEmpty()) {
        blitBands(painter, at, picture, source);
    }
}
