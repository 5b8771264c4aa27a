/*
 * Paints a background picture that is loaded once per path into a table shared by the process, and
 * cached per SvgBackground as a pixmap matching the target size and device pixel ratio. pictureOf
 * creates the Picture on first use and keeps failed ones too, so a bad file warns only on its
 * first load. paint renders into the cache again only when the size or ratio changes, then draws
 * it clipped to the region being repainted.
 */
#include "widgets/windows/SvgBackground.h"

#include <QDebug>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <map>
#include <memory>

namespace {

// Draws the file's picture into a rectangle: an SVG through its renderer, a
// raster picture scaled smoothly from its whole rectangle.
class Picture
{
public:
    explicit Picture(const QString& path)
    {
        // Only the suffix decides: a name ending in .svg, in any case, goes to the SVG renderer,
        // and everything else to QImage.
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            mRenderer = std::make_unique<QSvgRenderer>(path);
        } else {
            mImage.load(path);
        }
        if (!isValid()) {
            qWarning() << "SvgBackground::paint // background not loaded:" << path;
        }
    }
    bool isValid() const { return mRenderer ? mRenderer->isValid() : !mImage.isNull(); }
    void render(QPainter& painter, const QRectF& target) const
    {
        if (mRenderer) {
            mRenderer->render(&painter, target);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, mImage, QRectF(mImage.rect()));
        }
    }

private:
    std::unique_ptr<QSvgRenderer> mRenderer;
    QImage mImage;
};

const Picture* pictureOf(const QString& path)
{
    static std::map<QString, std::unique_ptr<Picture>> pictures;
    // operator[] inserts an empty entry for a new path, which is filled just below; entries are
    // never removed.
    std::unique_ptr<Picture>& picture = pictures[path];
    if (!picture) {
        picture = std::make_unique<Picture>(path);
    }
    // An invalid picture stays in the table, so the file is not read again and every caller gets
    // null.
    return picture->isValid() ? picture.get() : nullptr;
}

} // namespace

bool SvgBackground::isValid() const
{
    return pictureOf(mPath) != nullptr;
}

void SvgBackground::paint(QWidget& window, QPaintEvent* event, int inset)
{
    const Picture* source = pictureOf(mPath);
    if (!source) {
        return;
    }
    // The inset applies on every side: a 500 x 300 window with inset 10 draws 480 x 280 starting
    // at (10, 10).
    const QRect target = window.rect().adjusted(inset, inset, -inset, -inset);
    const qreal ratio = window.devicePixelRatioF();
    if (mCache.isNull() || mCache.deviceIndependentSize() != QSizeF(target.size()) ||
        mCache.devicePixelRatio() != ratio) {
        // The pixmap holds device pixels, so 480 x 280 at ratio 1.5 becomes 720 x 420; the ratio
        // set next makes it draw at 480 x 280 logical.
        mCache = QPixmap((QSizeF(target.size()) * ratio).toSize());
        mCache.setDevicePixelRatio(ratio);
        // A new QPixmap's content is undefined, and a picture with transparent parts would show
        // it, so it is cleared first.
        mCache.fill(Qt::transparent);
        QPainter picture(&mCache);
        source->render(picture, QRectF(QPointF(0, 0), QSizeF(target.size())));
    }
    QPainter painter(&window);
    // Only the repainted region is drawn, while the cached pixmap always covers the whole target.
    painter.setClipRegion(event->region());
    painter.drawPixmap(target.topLeft(), mCache);
}
