/*
 * Measures where a picture's drawing ends. The picture is rendered to an ARGB32 image: SVG through
 * QSvgRenderer at four times its default size, other formats read directly. The image is then
 * scanned from the right for the first column with any alpha, and the share is cached per path in
 * a static hash.
 */
#include "widgets/PictureInk.h"

#include <QDebug>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage renderPicture(const QString& path)
{
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // A raster file that cannot be read gives a null image, which measure reports as 0.
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return QImage();
    }
    // Four pixels per unit keep thin strokes at the edge visible.
    QImage image(renderer.defaultSize() * 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

double measure(const QString& path)
{
    const QImage image = renderPicture(path);
    if (image.isNull()) {
        qWarning() << "PictureInk::rightFraction // picture not read:" << path;
        return 0.0;
    }
    // The scan goes right to left, so the first column with ink ends it. For example, in a
    // 200-pixel image whose ink ends in column 149, the result is 150 / 200 = 0.75.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return double(x + 1) / image.width();
            }
        }
    }
    return 0.0;
}

} // namespace

double PictureInk::rightFraction(const QString& path)
{
    // Failures are cached as 0 too, so an unreadable path warns only once.
    static QHash<QString, double> measured;
    const auto found = measured.constFind(path);
    if (found != measured.constEnd()) {
        return *found;
    }
    const double fraction = measure(path);
    measured.insert(path, fraction);
    return fraction;
}
