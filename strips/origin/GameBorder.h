#pragma once

#include "widgets/LayeredPaintCache.h"

#include <QColor>
#include <QPixmap>

class QPainter;
class QTimer;
class QWidget;

// The theme-tinted border picture behind the small Game boxes: the Game
// border (white with alpha) scaled to the box and recoloured through its
// alpha. The tinted picture is cached and drawn again only after a resize or
// a colour change; colour changes repaint once after a 5 ms pause, so a
// burst of them paints once.
class GameBorder
{
public:
    // How the picture meets the box: scaled to the box's device pixels
    // (keeping its shape) and stretched over all of it, or scaled to the
    // box's logical size (keeping its shape) and centred.
    enum class Fit
    {
        Stretched,
        Centred
    };

    GameBorder(QWidget* widget, Fit fit);

    const QColor& color() const { return mColor; }
    // An invalid colour changes nothing.
    void setColor(const QColor& color);
    void markDirty() { mCache.markAllDirty(); }
    void paint(QPainter& painter, const QSize& size, qreal ratio);

    // The cached picture's key after the last paint, and how often the
    // picture has been drawn.
    qint64 cacheKey() const { return mKey; }
    int rebuilds() const { return mCache.staticDraws(); }
    QTimer* repaintTimer() const { return mCache.repaintTimer(); }

private:
    void draw(QPainter& painter, const QSize& size, qreal ratio) const;

    LayeredPaintCache mCache;
    QPixmap mImage;
    QColor mColor{255, 241, 162};
    Fit mFit;
    qint64 mKey = 0;
};
