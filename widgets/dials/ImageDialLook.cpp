#include "widgets/dials/ImageDialLook.h"

#include "resources/artwork/DialArtTable.h"
#include "widgets/LayeredPaintCache.h"
#include "widgets/SharedResources.h"
#include "widgets/dials/SectorCutter.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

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

namespace {

const char* ringPicture(ImageDialLook::Ring ring)
{
    return ring == ImageDialLook::Ring::Enabled ? DialArtTable::kRing : DialArtTable::kRingDisabled;
}

// The scaled picture from the cache, or made from the picture that `decoded`
// reads from the path.
QPixmap scaledPicture(const char* path, int pixels, qreal ratio, QPixmap (*decoded)(const QString&))
{
    const QString key = QStringLiteral("ImageDialLook:%1:%2:%3").arg(QLatin1String(path)).arg(pixels).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // Stored with its ratio, so that handing it out copies nothing. The
        // picture is decoded outside the pixmap cache (a pixmap loaded from a
        // file stays there): only the scaled copy is kept.
        pixmap =
            decoded(QString::fromLatin1(path)).scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QPixmap ImageDialLook::scaled(const char* path, int pixels, qreal ratio)
{
    return scaledPicture(path, pixels, ratio, decodedPicture);
}

void ImageDialLook::prepare(const Face& face, qreal ratio)
{
    const int pixels = int(face.square.width() * ratio);
    if (pixels <= 0) {
        return;
    }
    scaledPicture(DialArtTable::kFace, pixels, ratio, decodedPictureOfPass);
    if (face.ring != Ring::None) {
        scaledPicture(ringPicture(face.ring), pixels, ratio, decodedPictureOfPass);
    }
}

void ImageDialLook::paint(QPainter& painter, const Face& face, qreal ratio, SectorCutter& ring)
{
    const int s = face.square.width();
    if (s <= 0) {
        return;
    }
    const int pixels = int(s * ratio);
    LayeredPaintCache::blit(painter, face.square.topLeft(), scaled(DialArtTable::kFace, pixels, ratio));

    if (face.ring != Ring::None) {
        // The ring's sector from the minimum (or 12 o'clock) to the value,
        // with angles clockwise from the minimum end (7:30, the seam in the
        // gap at the bottom).
        const QPixmap picture = scaled(ringPicture(face.ring), pixels, ratio);
        if (ring.key() != picture.cacheKey()) {
            QImage image = picture.toImage();
            image.setDevicePixelRatio(ratio);
            ring.setPicture(image, 225, picture.cacheKey());
        }
        constexpr double kTop = 135;
        const double from = face.bipolar ? std::min(face.angle, kTop) : 0;
        const double to = face.bipolar ? std::max(face.angle, kTop) : face.angle;
        LayeredPaintCache::blit(painter, face.square.topLeft(), ring.cut(from, to));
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
