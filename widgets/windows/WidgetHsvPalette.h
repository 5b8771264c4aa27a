#pragma once

#include "widgets/LayeredPaintCache.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>

// The colour field of the theme palette: a hue and saturation wheel with a
// brightness bar beside it, picked with the mouse and, over the bar, the
// scroll wheel. Hue, saturation and value are kept apart from the colour, so
// black keeps the hue and saturation it had. Every change, and every resize,
// is announced with colorChanged, in 8-bit RGB.
class WidgetHsvPalette : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetHsvPalette(QWidget* parent = nullptr);

    // Makes the colour current and announces it; an invalid colour changes nothing.
    WidgetHsvPalette& setColor(const QColor& color);
    // The current colour in 8-bit RGB.
    QColor color() const;
    // Value 0..255 at the current hue and saturation; others are ignored.
    WidgetHsvPalette& setValue(int value);
    // The point of the colour's hue and saturation on the wheel, relative to
    // the content rectangle.
    QPointF pointOfColor(const QColor& color) const;

    float hue() const { return mHue; }
    float saturation() const { return mSaturation; }
    float value() const { return mValue; }
    QRect contentRect() const { return mContentRect; }
    QRectF wheelRect() const { return mWheelRect; }
    QRectF barRect() const { return mBarRect; }
    QPointF markerPoint() const { return mMarkerPoint; }
    const LayeredPaintCache& paintCache() const { return mCache; }

signals:
    void colorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum DragMode
    {
        DragNone = 0,
        DragWheel = 1,
        DragBar = 2
    };

    // The picker needs a wheel and a bar of at least a pixel.
    bool drawable() const;
    QRectF barHitRect() const;
    QPointF wheelCentre() const;
    double wheelRadius() const;
    // Picks from the cursor's global position in the current drag mode.
    QColor colorUnderCursor(const QPointF& globalPosition);
    void applyPick(const QPointF& globalPosition, bool atOnce);
    void applyHsv();
    void drawWheelLayer(QPainter& painter) const;
    void drawMarkerLayer(QPainter& painter) const;

    QColor mColor = Qt::red;
    float mHue = 0;
    float mSaturation = 255;
    float mValue = 255;
    bool mPressed = false;
    bool mGrabbed = false;
    QRect mContentRect;
    QRectF mWheelRect;
    QRectF mBarRect;
    QPointF mMarkerPoint;
    double mMarkerRadius = 5.0;
    double mMarkerPenWidth = 2.0;
    int mDragMode = DragNone;
    LayeredPaintCache mCache;
};
