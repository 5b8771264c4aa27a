#include "widgets/dials/ImageDialLook.h"

#include "resources/artwork/DialArtTable.h"

#include <QPainter>
#include <QPainterPath>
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

void ImageDialLook::paint(QPainter& painter, const Face& face, qreal ratio)
{
    const int s = face.square.width();
    if (s <= 0) {
        return;
    }
    const int pixels = int(s * ratio);
    painter.drawPixmap(face.square.topLeft(), scaled(DialArtTable::kFace, pixels, ratio));

    if (face.ring != Ring::None) {
        // The ring's sector, filled in device pixels with the ring picture as
        // texture: one antialiased pass, no mask picture.
        const QPixmap ring =
            scaled(face.ring == Ring::Enabled ? DialArtTable::kRing : DialArtTable::kRingDisabled, pixels, 1.0);
        const double side = std::min(ring.width(), ring.height());
        const double start = face.bipolar ? 90 : 225 - face.angle;
        const double sweep = face.bipolar ? 135 - face.angle : face.angle;
        QPainterPath pie(QPointF(side / 2, side / 2));
        pie.arcTo(QRectF(0, 0, side, side), start, sweep);
        pie.closeSubpath();
        painter.save();
        painter.translate(face.square.topLeft());
        painter.scale(1 / ratio, 1 / ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(ring));
        painter.drawPath(pie);
        painter.restore();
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
