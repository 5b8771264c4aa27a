/*
 * Turns the pixmap into an image with one 32-bit pixel per QRgb, overwrites every pixel's colour
 * while keeping its alpha byte, and stores the result back.
 */
#include "widgets/TintPixmap.h"

#include <QImage>
#include <QPixmap>

void tintPixmap(QPixmap& pixmap, int red, int green, int blue)
{
    if (pixmap.isNull())
        return;
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off here so that the OR below keeps each pixel's own alpha.
    const QRgb color = qRgb(red, green, blue) & 0x00ffffff;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xff000000) | color;
    }
    pixmap = QPixmap::fromImage(image);
}
