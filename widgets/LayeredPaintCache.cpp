#include "widgets/LayeredPaintCache.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kCoalesceMs = 5;
// Device lines Qt blends on the calling thread alone.
constexpr int kBandLines = 64;

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace

LayeredPaintCache::LayeredPaintCache(QWidget* widget, bool repaintAtOnce) : mTimer(new QTimer(widget))
{
    mTimer->setSingleShot(true);
    mTimer->setInterval(kCoalesceMs);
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

const QPixmap& LayeredPaintCache::frame(const QSize& size, qreal ratio, const Layer& drawStatic,
                                        const Layer& drawDynamic)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (ratio != mRatio || mStatic.size() != pixels) {
        mStaticDirty = true;
        mRatio = ratio;
    }
    if (mStaticDirty || mStatic.isNull()) {
        mStatic = QPixmap(pixels);
        mStatic.setDevicePixelRatio(ratio);
        mStatic.fill(Qt::transparent);
        QPainter painter(&mStatic);
        prepare(painter);
        drawStatic(painter);
        ++mStaticDraws;
        mStaticDirty = false;
        mDynamicDirty = true;
    }
    if (mDynamicDirty || mComposite.isNull()) {
        mComposite = mStatic.copy();
        mComposite.setDevicePixelRatio(ratio);
        QPainter painter(&mComposite);
        prepare(painter);
        drawDynamic(painter);
        ++mDynamicDraws;
        mDynamicDirty = false;
    }
    return mComposite;
}

void LayeredPaintCache::blit(QPainter& painter, const QPoint& at, const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    for (int line = 0; line < picture.height(); line += kBandLines) {
        const QRect source(0, line, picture.width(), std::min(kBandLines, picture.height() - line));
        painter.drawPixmap(QRectF(at.x(), at.y() + line / ratio, source.width() / ratio, source.height() / ratio),
                           picture, source);
    }
}
