#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPoint>
#include <QSize>

// The drop shadow of a frameless window's content frame. It has the blur
// radius, colour and offset of QGraphicsDropShadowEffect, but makes the
// shadow once per frame size: the frame's outline is blurred at a fraction
// of its resolution and kept at that resolution (the shadow is smooth, so
// drawing it enlarged loses nothing), and every later paint draws the kept
// shadow and then the frame itself, with no offscreen copy of the frame and
// no blur. A frame keeps its outline while its contents change; a new size or
// new shadow settings make a new shadow.
class FrameShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit FrameShadowEffect(QObject* parent = nullptr);

    // The shadow of an outline (the alpha of `source`, device pixels) for a
    // blur radius in device pixels, in `color`: drawn at its device pixel
    // ratio (below 1: it is stored reduced), it covers `2 * radius` more than
    // the outline in each direction, and a little more to the right and
    // below where the reduction rounds up.
    static QImage makeShadow(const QImage& source, int radius, const QColor& color);

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    void drawShadow(QPainter* painter, QPoint frameTopLeft) const;

    struct Key
    {
        QSize size;
        qreal blurRadius = 0;
        QRgb color = 0;
        qreal devicePixelRatio = 0;
        bool operator==(const Key& other) const;
    };

    Key mKey;
    QImage mShadow;
    QPoint mShadowShift; // from the frame's device position to the shadow's
};
