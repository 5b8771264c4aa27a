#include "widgets/dials/ImageDialLook.h"

#include "resources/artwork/DialArtTable.h"
#include "widgets/LayeredPaintCache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Angle (degrees counter-clockwise from 3 o'clock, 0..360) and distance from
// the centre of every pixel of a square picture, kept per side.
struct Polar
{
    std::vector<float> angle;
    std::vector<float> radius;
};

const Polar& polarOf(int side)
{
    static QHash<int, std::shared_ptr<Polar>> tables;
    std::shared_ptr<Polar>& table = tables[side];
    if (!table) {
        table = std::make_shared<Polar>();
        table->angle.resize(size_t(side) * side);
        table->radius.resize(size_t(side) * side);
        const double centre = side / 2.0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double dx = x + 0.5 - centre;
                const double dy = centre - (y + 0.5);
                const double degrees = std::atan2(dy, dx) * 180 / 3.14159265358979323846;
                table->angle[size_t(y) * side + x] = float(degrees < 0 ? degrees + 360 : degrees);
                table->radius[size_t(y) * side + x] = float(std::hypot(dx, dy));
            }
        }
    }
    return *table;
}

} // namespace

QRect ImageDialLook::square(int width, int height)
{
    const int side = std::min(width, height);
    return QRect((width - side) / 2, (height - side) / 2, side, side);
}

QRect ImageDialLook::textBox(const QRect& square, double widthShare)
{
    const int s = square.width();
    const int width = int(widthShare * s);
    const int height = int(0.3 * s);
    return QRect(square.x() + (s - width) / 2, int((s - height) * 0.48 + square.y()), width, height);
}

QPixmap ImageDialLook::scaled(const char* path, int pixels, qreal ratio)
{
    const QString key = QStringLiteral("ImageDialLook:%1:%2:%3").arg(QLatin1String(path)).arg(pixels).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap =
            QPixmap(QString::fromLatin1(path)).scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap ImageDialLook::sector(const QPixmap& picture, double start, double sweep)
{
    const double span = std::abs(sweep);
    if (span >= 360) {
        return picture;
    }
    const double from = sweep >= 0 ? start : start + sweep;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = std::min(image.width(), image.height());
    const Polar& polar = polarOf(side);
    constexpr double kRadian = 3.14159265358979323846 / 180;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            const int i = y * side + x;
            const double along = std::fmod(polar.angle[i] - from + 720.0, 360.0);
            // Degrees outside the sector (negative inside), as pixels along the arc.
            const double outside = along <= span ? -std::min(along, span - along) : std::min(along - span, 360 - along);
            const double cover = std::clamp(0.5 - outside * kRadian * polar.radius[i], 0.0, 1.0);
            if (cover < 1) {
                const QRgb p = line[x];
                line[x] =
                    qRgba(int(qRed(p) * cover), int(qGreen(p) * cover), int(qBlue(p) * cover), int(qAlpha(p) * cover));
            }
        }
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

void ImageDialLook::paint(QPainter& painter, const Face& face, qreal ratio)
{
    const int s = face.square.width();
    if (s <= 0) {
        return;
    }
    const int pixels = int(s * ratio);
    LayeredPaintCache::blit(painter, face.square.topLeft(), scaled(DialArtTable::kFace, pixels, ratio));

    if (face.ring != Ring::None) {
        // The ring's sector from the minimum (or 12 o'clock) to the value.
        const QPixmap ring =
            scaled(face.ring == Ring::Enabled ? DialArtTable::kRing : DialArtTable::kRingDisabled, pixels, ratio);
        const double start = face.bipolar ? 90 : 225 - face.angle;
        const double sweep = face.bipolar ? 135 - face.angle : face.angle;
        LayeredPaintCache::blit(painter, face.square.topLeft(), sector(ring, start, sweep));
    }

    if (face.pointerVisible) {
        const int m = int(s * 0.125);
        const int inner = s - 2 * m;
        const int q = int(s * 0.08);
        const double r = s / 2.0 - 2 * q;
        painter.save();
        painter.translate(face.square.x() + m + inner / 2, face.square.y() + m + inner / 2);
        painter.rotate(face.angle - 135);
        painter.setPen(QPen(face.pointerColor, int(q * 0.4)));
        painter.setBrush(face.pointerColor);
        painter.drawRoundedRect(QRectF(-0.015 * r, -0.46 * inner, 0.03 * r, 0.23 * r), 0.0075 * r, 0.0075 * r,
                                Qt::AbsoluteSize);
        painter.restore();
    }
}
