#include "widgets/windows/FrameShadowEffect.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Three box blurs in a row come close to a Gaussian blur.
constexpr int kBoxPasses = 3;
// Device pixels of blur per pixel of the reduced outline.
constexpr int kPixelsPerStep = 5;
// Device lines the shadow is drawn in at a time.
constexpr int kBandLines = 64;

// One box blur of half-width `half` along the rows (step 1) or the columns
// (step = the row length) of an alpha map; outside it counts as 0.
void boxBlur(uchar* bits, int lines, int length, int lineStride, int step, int half, std::vector<int>& scratch)
{
    scratch.resize(size_t(length));
    const int window = 2 * half + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* data = bits + qsizetype(line) * lineStride;
        int sum = 0;
        for (int i = 0; i < std::min(half, length); ++i) {
            sum += data[qsizetype(i) * step];
        }
        for (int i = 0; i < length; ++i) {
            if (i + half < length) {
                sum += data[qsizetype(i + half) * step];
            }
            if (i - half - 1 >= 0) {
                sum -= data[qsizetype(i - half - 1) * step];
            }
            scratch[size_t(i)] = sum;
        }
        for (int i = 0; i < length; ++i) {
            data[qsizetype(i) * step] = uchar((scratch[size_t(i)] + window / 2) / window);
        }
    }
}

// x / 255, rounded, for x up to 255 * 255.
int divide255(int x)
{
    return (x + (x >> 8) + 0x80) >> 8;
}

int reductionStep(int radius)
{
    return std::max(1, radius / kPixelsPerStep);
}

// The reduced outline: the frame and the radius around it, one pixel a step.
QSize reducedSize(QSize frame, int radius, int step)
{
    return QSize((frame.width() + 2 * radius + step - 1) / step, (frame.height() + 2 * radius + step - 1) / step);
}

// Blurs a reduced outline (alpha, one pixel a step) and tints it.
QImage shadowOfOutline(QImage outline, int radius, int step, const QColor& color)
{
    // Blurring the whole radius with three boxes: their spread adds up.
    const double sigma = radius / (4.0 * step);
    const int half = int(std::lround((std::sqrt(1.0 + 4.0 * sigma * sigma) - 1.0) / 2.0));
    const int width = outline.width();
    const int height = outline.height();
    const int stride = int(outline.bytesPerLine());
    if (half > 0) {
        std::vector<int> scratch;
        for (int pass = 0; pass < kBoxPasses; ++pass) {
            boxBlur(outline.bits(), height, width, stride, 1, half, scratch);
            boxBlur(outline.bits(), width, height, 1, stride, half, scratch);
        }
    }

    // In the colour; drawn `step` times larger, smoothly.
    const QRgb colour = qPremultiply(color.rgba());
    std::array<QRgb, 256> tinted;
    for (int alpha = 0; alpha < 256; ++alpha) {
        tinted[size_t(alpha)] = qRgba(divide255(qRed(colour) * alpha), divide255(qGreen(colour) * alpha),
                                      divide255(qBlue(colour) * alpha), divide255(qAlpha(colour) * alpha));
    }
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const uchar* alphas = outline.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = tinted[alphas[x]];
        }
    }
    shadow.setDevicePixelRatio(1.0 / step);
    return shadow;
}

} // namespace

bool FrameShadowEffect::Key::operator==(const Key& other) const
{
    return size == other.size && blurRadius == other.blurRadius && color == other.color &&
           devicePixelRatio == other.devicePixelRatio;
}

FrameShadowEffect::FrameShadowEffect(QWidget* frame) : QGraphicsDropShadowEffect(frame), mFrame(frame)
{
    frame->setGraphicsEffect(this);
}

QImage FrameShadowEffect::makeShadow(QSize size, int radius, const QColor& color,
                                     const std::function<void(QPainter&)>& paintOutline)
{
    radius = std::max(radius, 0);
    const int step = reductionStep(radius);
    // The outline paints itself reduced; antialiasing averages each block.
    QImage outline(reducedSize(size, radius, step), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / step, 1.0 / step);
    painter.translate(radius, radius);
    paintOutline(painter);
    painter.end();
    return shadowOfOutline(outline.convertToFormat(QImage::Format_Alpha8), radius, step, color);
}

void FrameShadowEffect::draw(QPainter* painter)
{
    if ((blurRadius() <= 0 && offset().isNull()) || !mFrame) {
        drawSource(painter);
        return;
    }
    // The shadow is drawn in device pixels, as the frame's own pixmap would be.
    const QRect device = painter->worldTransform().mapRect(sourceBoundingRect(Qt::LogicalCoordinates)).toAlignedRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Key key{device.size(), blurRadius(), color().rgba(), ratio};
    if (mShadow.isNull() || !(key == mKey)) {
        const int radius = int(std::lround(blurRadius() * ratio));
        // The frame's children count: an opaque title bar widens a
        // translucent frame's shadow.
        QWidget* frame = mFrame;
        mShadow = makeShadow((QSizeF(frame->size()) * ratio).toSize(), radius, color(), [frame, ratio](QPainter& p) {
            p.scale(ratio, ratio);
            frame->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        });
        mShadow.setDevicePixelRatio(mShadow.devicePixelRatio() * ratio);
        mShadowShift = -QPoint(radius, radius) / ratio;
        mKey = key;
    }
    drawShadow(painter, device.topLeft());
    drawSource(painter);
}

void FrameShadowEffect::drawShadow(QPainter* painter, QPoint frameTopLeft) const
{
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn to its size in device-independent pixels; QPainter enlarges an
    // image by its pixel ratio only for a target rectangle. Drawn in bands
    // whole device lines high: Qt spreads a smooth fill of more lines over a
    // pool of threads, which the first paint would have to start and wait for.
    const QSizeF size = QSizeF(mShadow.size()) / mShadow.devicePixelRatio();
    const QRectF target(frameTopLeft + mShadowShift + offset(), size);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal firstLine = std::floor(target.top() * ratio);
    for (qreal line = firstLine; line < target.bottom() * ratio; line += kBandLines) {
        painter->save();
        painter->setClipRect(QRectF(target.left(), line / ratio, target.width(), kBandLines / ratio),
                             Qt::IntersectClip);
        painter->drawImage(target, mShadow);
        painter->restore();
    }
    painter->restore();
}

void FrameShadowEffect::sourceChanged(ChangeFlags flags)
{
    mShadow = QImage();
    QGraphicsDropShadowEffect::sourceChanged(flags);
}
