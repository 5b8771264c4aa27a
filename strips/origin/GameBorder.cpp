/*
 * Draws one border picture, loaded from the resources, in a single colour through a frame cache
 * tied to the widget. setColor marks the whole cache dirty and schedules a repaint; paint asks the
 * cache for a frame, with draw as its layer painter, keeps that pixmap's cache key and draws it at
 * the widget's size. Nothing is drawn without a loaded picture, a valid colour or a non-empty
 * size.
 */
#include "GameBorder.h"

#include <QPainter>
#include <QTimer>

namespace {

const QString kImage = QStringLiteral(":/Image/Border/GameBorder.png");

// The picture in one colour, each pixel keeping its alpha.
void tint(QPixmap& picture, const QColor& color)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
}

} // namespace

GameBorder::GameBorder(QWidget* widget, Fit fit) : mCache(widget), mImage(kImage), mFit(fit)
{
    if (mImage.isNull()) {
        qWarning("GameBorder::GameBorder // %s cannot be loaded", qPrintable(kImage));
    }
}

void GameBorder::setColor(const QColor& color)
{
    // An invalid colour is ignored and the previous colour stays.
    if (!color.isValid()) {
        return;
    }
    mColor = color;
    mCache.markAllDirty();
    mCache.scheduleRepaint();
}

void GameBorder::paint(QPainter& painter, const QSize& size, qreal ratio)
{
    const QPixmap& picture = mCache.frame(
        size, ratio, [this, size, ratio](QPainter& layer) { draw(layer, size, ratio); }, [](QPainter&) {});
    mKey = picture.cacheKey();
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
}

void GameBorder::draw(QPainter& painter, const QSize& size, qreal ratio) const
{
    if (mImage.isNull() || !mColor.isValid() || size.isEmpty()) {
        return;
    }
    if (mFit == Fit::Stretched) {
        // Scaled in device pixels and then drawn into the whole logical rectangle, so a picture
        // whose aspect differs is stretched: a 300 by 100 picture at size 100 by 40 and ratio 2
        // becomes 200 by 67, drawn over 100 by 40.
        QPixmap picture = mImage.scaled(qRound(size.width() * ratio), qRound(size.height() * ratio),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
        tint(picture, mColor);
        painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size)), picture, QRectF(picture.rect()));
        return;
    }
    // Scaled in logical pixels and centred: a 300 by 100 picture at size 100 by 40 becomes 100 by
    // 33, drawn at x 0, y 3.
    QPixmap picture = mImage.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    tint(picture, mColor);
    painter.drawPixmap(int((size.width() - picture.width()) * 0.5), int((size.height() - picture.height()) * 0.5),
                       picture);
}
