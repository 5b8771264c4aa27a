/*
 * Draws a drop shadow by blurring a reduced copy of the source's alpha once, then reusing the
 * result on later paints. makeShadow averages the alpha over step x step blocks, where step is
 * max(1, radius / 5). It box-blurs that small map three times along rows and columns, tints it,
 * and gives it a device pixel ratio of 1/step so it draws enlarged. draw keys the kept shadow on
 * device size, blur radius, colour and ratio. On a miss it takes the source pixmap, builds the
 * shadow and draws the frame from that pixmap; on a hit it draws the kept shadow and then
 * drawSource. sourceChanged drops the shadow so the next paint builds it again.
 */
#include "widgets/FrameShadowEffect.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Three box blurs in a row come close to a Gaussian blur.
constexpr int kBoxPasses = 3;
// Device pixels of blur per pixel of the reduced outline.
constexpr int kPixelsPerStep = 5;

// One box blur of half-width `half` along the rows (step 1) or the columns
// (step = the row length) of an alpha map; outside it counts as 0.
void boxBlur(uchar* bits, int lines, int length, int lineStride, int step, int half, std::vector<int>& scratch)
{
    // scratch holds a whole line of window sums before any are written back, because writing in
    // place would feed already blurred values into the sums still to come.
    scratch.resize(size_t(length));
    const int window = 2 * half + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* data = bits + qsizetype(line) * lineStride;
        int sum = 0;
        // Primes the running sum with samples 0..half-1 (fewer on a short line), so that at i = 0
        // adding sample `half` completes the window [-half, half].
        for (int i = 0; i < std::min(half, length); ++i) {
            sum += data[qsizetype(i) * step];
        }
        for (int i = 0; i < length; ++i) {
            // Each step adds the sample entering at i + half and drops the one leaving at i - half
            // - 1. Samples beyond either end count as 0, so the edges fade out.
            if (i + half < length) {
                sum += data[qsizetype(i + half) * step];
            }
            if (i - half - 1 >= 0) {
                sum -= data[qsizetype(i - half - 1) * step];
            }
            scratch[size_t(i)] = sum;
        }
        for (int i = 0; i < length; ++i) {
            // Divides by the full window with rounding, even near the ends: with half 2 the window
            // is 5, and a sum of 7 gives (7 + 2) / 5 = 1. A sum never exceeds 255 * window, so the
            // result fits a byte.
            data[qsizetype(i) * step] = uchar((scratch[size_t(i)] + window / 2) / window);
        }
    }
}

// x / 255, rounded, for x up to 255 * 255.
int divide255(int x)
{
    // Adding x >> 8 and 128 before the shift rounds the division. For example, x = 65025 gives
    // (65025 + 254 + 128) >> 8 = 255, and x = 128 gives 1.
    return (x + (x >> 8) + 0x80) >> 8;
}

} // namespace

bool FrameShadowEffect::Key::operator==(const Key& other) const
{
    // Sizes, radii, colours and ratios are compared exactly, so any change at all counts as a
    // different shadow.
    return size == other.size && blurRadius == other.blurRadius && color == other.color &&
           devicePixelRatio == other.devicePixelRatio;
}

FrameShadowEffect::FrameShadowEffect(QObject* parent) : QGraphicsDropShadowEffect(parent) {}

QImage FrameShadowEffect::makeShadow(const QImage& source, int radius, const QColor& color)
{
    // A radius of 0 gives step 1 and a blur half-width of 0, so the shadow is then the frame's
    // alpha in the colour, unblurred.
    radius = std::max(radius, 0);
    const QImage frame = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The map covers the frame plus `radius` on every side, with the frame's pixel (0, 0) at
    // (radius, radius).
    const QSize size = frame.size() + QSize(2 * radius, 2 * radius);
    // For example, radius 20 gives step 4, and a 100 x 60 frame then needs 140 x 100 pixels,
    // stored as a 35 x 25 map by rounding up.
    const int step = std::max(1, radius / kPixelsPerStep);
    const int mapWidth = (size.width() + step - 1) / step;
    const int mapHeight = (size.height() + step - 1) / step;

    // The outline: the frame's alpha, averaged over step x step blocks.
    std::vector<int> sums(size_t(mapWidth) * size_t(mapHeight), 0);
    // Precomputes each frame column's map column, so the per-pixel loop needs no division.
    std::vector<int> cells(size_t(frame.width()));
    for (int x = 0; x < frame.width(); ++x) {
        cells[size_t(x)] = (x + radius) / step;
    }
    for (int y = 0; y < frame.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        int* row = sums.data() + size_t((y + radius) / step) * size_t(mapWidth);
        for (int x = 0; x < frame.width(); ++x) {
            row[cells[size_t(x)]] += qAlpha(line[x]);
        }
    }
    // Sums are divided by the full block area even for the partial blocks at the right and bottom
    // edges, which makes those cells lighter. A sum is at most 255 * area, so it fits a byte.
    std::vector<uchar> map(sums.size());
    const int area = step * step;
    std::transform(sums.cbegin(), sums.cend(), map.begin(), [area](int sum) { return uchar(sum / area); });

    // Blurring the whole radius with three boxes: their spread adds up.
    const double sigma = radius / (4.0 * step);
    // Three passes of a box of half-width h have a variance of h(h + 1), so h solves h² + h =
    // sigma². For example, radius 20 at step 4 gives sigma 1.25 and h = 1. Radius 2 gives sigma
    // 0.5 and h = 0, which means no blur.
    const int half = int(std::lround((std::sqrt(1.0 + 4.0 * sigma * sigma) - 1.0) / 2.0));
    if (half > 0) {
        std::vector<int> scratch;
        for (int pass = 0; pass < kBoxPasses; ++pass) {
            // Rows first, one map row per line with neighbouring samples 1 apart, then columns,
            // with samples a map row apart.
            boxBlur(map.data(), mapHeight, mapWidth, mapWidth, 1, half, scratch);
            boxBlur(map.data(), mapWidth, mapHeight, 1, mapWidth, half, scratch);
        }
    }

    // In the colour; drawn `step` times larger, smoothly.
    const QRgb colour = qPremultiply(color.rgba());
    std::array<QRgb, 256> tinted;
    for (int alpha = 0; alpha < 256; ++alpha) {
        tinted[size_t(alpha)] = qRgba(divide255(qRed(colour) * alpha), divide255(qGreen(colour) * alpha),
                                      divide255(qBlue(colour) * alpha), divide255(qAlpha(colour) * alpha));
    }
    QImage shadow(mapWidth, mapHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mapHeight; ++y) {
        const uchar* alphas = map.data() + size_t(y) * size_t(mapWidth);
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < mapWidth; ++x) {
            line[x] = tinted[alphas[x]];
        }
    }
    // A ratio of 1/step makes the map draw step times larger than its pixels; draw then multiplies
    // in the frame's own ratio.
    shadow.setDevicePixelRatio(1.0 / step);
    return shadow;
}

void FrameShadowEffect::draw(QPainter* painter)
{
    // With no blur and no offset the shadow would lie exactly under the frame, so only the source
    // is drawn and nothing is built.
    if (blurRadius() <= 0 && offset().isNull()) {
        drawSource(painter);
        return;
    }
    // The shadow is drawn in device pixels, as the frame's own pixmap would be.
    const QRect device = painter->worldTransform().mapRect(sourceBoundingRect(Qt::LogicalCoordinates)).toAlignedRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Key key{device.size(), blurRadius(), color().rgba(), ratio};
    const QTransform world = painter->worldTransform();
    if (mShadow.isNull() || !(key == mKey)) {
        QPoint position;
        // NoPad gives a pixmap of just the source, and `position` receives its device position.
        QPixmap frame = sourcePixmap(Qt::DeviceCoordinates, &position, QGraphicsEffect::NoPad);
        if (frame.isNull()) {
            return;
        }
        const qreal frameRatio = frame.devicePixelRatio();
        // The pixmap is read at ratio 1 so the image holds its device pixels. The ratio is
        // restored below so the frame draws at the size it came with.
        frame.setDevicePixelRatio(1);
        // The blur is scaled to device pixels: a radius of 10 at ratio 2 becomes 20.
        const int radius = int(std::lround(blurRadius() * frameRatio));
        mShadow = makeShadow(frame.toImage(), radius, color());
        // Combines the reduction with the frame's ratio: step 4 at ratio 2 gives 0.25 * 2 = 0.5.
        mShadow.setDevicePixelRatio(mShadow.devicePixelRatio() * frameRatio);
        // The shadow starts `radius` device pixels above and to the left of the frame, brought
        // into the frame's logical scale.
        mShadowShift = position - device.topLeft() - QPoint(radius, radius) / frameRatio;
        mKey = key;
        frame.setDevicePixelRatio(frameRatio);
        // On a rebuild the frame is drawn from the pixmap just taken, with an identity transform
        // because `position` is in device pixels, rather than rendering the source a second time.
        // The world transform is restored afterwards.
        drawShadow(painter, device.topLeft());
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(position, frame);
        painter->setWorldTransform(world);
        return;
    }
    drawShadow(painter, device.topLeft());
    drawSource(painter);
}

void FrameShadowEffect::drawShadow(QPainter* painter, QPoint frameTopLeft) const
{
    const QTransform world = painter->worldTransform();
    // The world transform and the smoothing hint are saved here and restored at the end, so the
    // painter is left as it was found.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn to its size in device-independent pixels; QPainter enlarges an
    // image by its pixel ratio only for a target rectangle.
    const QSizeF size = QSizeF(mShadow.size()) / mShadow.devicePixelRatio();
    painter->drawImage(QRectF(frameTopLeft + mShadowShift + offset(), size), mShadow);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter->setWorldTransform(world);
}

void FrameShadowEffect::sourceChanged(ChangeFlags flags)
{
    // Only the kept shadow is dropped; the key stays, and an empty shadow forces a rebuild in
    // draw.
    mShadow = QImage();
    QGraphicsDropShadowEffect::sourceChanged(flags);
}
