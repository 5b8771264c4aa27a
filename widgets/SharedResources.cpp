/*
 * Process-wide caches keyed by strings: icons by path, optimized regular expressions by pattern,
 * raster sizes by path, and scaled raster copies by path and device size. decodedPictureOfPass
 * keeps decoded pictures only until the event loop next runs. paintSharedPicture draws SVG files
 * through the cached icon, and rasters through their stored size and a scaled copy fitted to the
 * rectangle.
 */
#include "widgets/SharedResources.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace {

// A raster picture's size, from its header.
QSize pictureSize(const QString& path)
{
    // Only the file's header is read, not the pixels. An unreadable file gives an invalid size,
    // which is cached as well.
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(path);
    if (it == sizes.constEnd()) {
        it = sizes.insert(path, QImageReader(path).size());
    }
    return *it;
}

// A raster picture at a size in device pixels as an icon scales it: shrunk
// to fit keeping its proportions, smoothly. The decoded file is dropped once
// the copy is made.
QPixmap scaledPicture(const QString& path, const QSize& pixels)
{
    static QHash<QString, QPixmap> pictures;
    const QString key =
        path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height());
    auto it = pictures.constFind(key);
    if (it == pictures.constEnd()) {
        QPixmap picture = decodedPicture(path);
        QSize fitted = picture.size();
        // Pictures are only ever shrunk; one smaller than the target keeps its own size. For
        // example, 200 x 100 into 64 x 64 gives 64 x 32.
        if (fitted.width() > pixels.width() || fitted.height() > pixels.height()) {
            fitted.scale(pixels, Qt::KeepAspectRatio);
        }
        if (fitted != picture.size()) {
            // IgnoreAspectRatio is used because `fitted` already keeps the proportions.
            picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        it = pictures.insert(key, picture);
    }
    return *it;
}

} // namespace

QIcon sharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(path);
    if (it == icons.constEnd()) {
        it = icons.insert(path, QIcon(path));
    }
    return *it;
}

QRegularExpression sharedRegExp(const QString& pattern)
{
    static QHash<QString, QRegularExpression> expressions;
    auto it = expressions.constFind(pattern);
    if (it == expressions.constEnd()) {
        QRegularExpression expression(pattern);
        // Optimizing compiles the pattern now, and copies handed out share the compiled expression
        // through Qt's implicit sharing.
        expression.optimize();
        it = expressions.insert(pattern, expression);
    }
    return *it;
}

QPixmap decodedPicture(const QString& path)
{
    QImageReader reader(path);
    return QPixmap::fromImageReader(&reader);
}

QPixmap decodedPictureOfPass(const QString& path)
{
    static QHash<QString, QPixmap> pictures;
    auto it = pictures.constFind(path);
    if (it == pictures.constEnd()) {
        // The first insert into an empty hash schedules a zero-delay timer that clears the hash
        // once control returns to the event loop. The first insert after a clear schedules
        // another.
        if (pictures.isEmpty()) {
            QTimer::singleShot(0, qApp, [] { pictures.clear(); });
        }
        it = pictures.insert(path, decodedPicture(path));
    }
    return *it;
}

void paintSharedPicture(QPainter& painter, const QString& path, const QRect& rect)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        sharedIcon(path).paint(&painter, rect, Qt::AlignCenter);
        return;
    }
    QSize size = pictureSize(path);
    // A missing or unreadable raster has an empty size, so nothing is drawn.
    if (size.isEmpty() || rect.isEmpty()) {
        return;
    }
    // For example, a 200 x 100 picture in an 80 x 80 rectangle is drawn at 80 x 40, centred.
    if (size.width() > rect.width() || size.height() > rect.height()) {
        size.scale(rect.size(), Qt::KeepAspectRatio);
    }
    const QRect target = QStyle::alignedRect(painter.layoutDirection(), Qt::AlignCenter, size, rect);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : qApp->devicePixelRatio();
    // The copy is requested in device pixels: at ratio 2, an 80 x 40 target asks for 160 x 80, and
    // that copy is cached under its own key.
    painter.drawPixmap(target, scaledPicture(path, target.size() * ratio));
}
