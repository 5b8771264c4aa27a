#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

class QPainter;

// The drop shadow of a frameless window's content frame. It has the blur
// radius, colour and offset of QGraphicsDropShadowEffect, but makes the
// shadow once per frame size, and small: the frame and its children paint
// themselves (their alpha is the outline) straight into an image a few
// times smaller than the frame, that image is blurred and kept at that
// resolution (the shadow is smooth, so drawing it enlarged loses nothing),
// and every paint draws the kept shadow and then the frame as usual, with no
// offscreen copy of the frame. A frame keeps its outline while its contents
// change; a new size or new shadow settings make a new shadow.
class FrameShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    // Shadows `frame`: becomes its graphics effect, owned by it.
    explicit FrameShadowEffect(QWidget* frame);

    // The shadow of an outline of `size` device pixels, painted by
    // `paintOutline` in device pixels from its top left (its alpha counts),
    // for a blur radius in device pixels, in `color`: drawn at its device
    // pixel ratio (below 1: it is stored reduced), it covers `2 * radius`
    // more than the outline in each direction, and a little more to the right
    // and below where the reduction rounds up.
    static QImage makeShadow(QSize size, int radius, const QColor& color,
                             const std::function<void(QPainter&)>& paintOutline);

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

    QPointer<QWidget> mFrame;
    Key mKey;
    QImage mShadow;
    QPoint mShadowShift; // from the frame's device position to the shadow's
};
