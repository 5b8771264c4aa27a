#pragma once

#include "widgets/LayeredPaintCache.h"
#include "widgets/OpaqueFillWidget.h"
#include "widgets/ZonedRange.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QWidget>

class QPainter;

// The mechanics that the Game page's 300-degree knobs share: a double value
// in a plain or zoned range, drawn from two cached layers (the scale and knob,
// and the moving parts over them) with a 5 ms timer that coalesces setter
// bursts, an outline that brightens while the mouse is over the knob, a wheel
// accumulator for fine-grained wheels, and the ten scale segments around the
// knob. Dial positions run clockwise from 0 at the minimum (30 degrees past
// straight down) to 300 at the maximum.
class LayeredDial : public OpaqueFillWidget
{
    Q_OBJECT

public:
    double value() const { return mValue; }
    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    // The value a double click restores.
    double defaultValue() const { return mDefaultValue; }
    // True once a zoned range has been set.
    bool isZoned() const { return mZoned; }
    double angle() const { return mAngle; }
    QColor currentOutline() const { return mOutlineCurrent; }
    const LayeredPaintCache& cache() const { return mCache; }

    // The plain colour of what lies under the dial. An opaque one is painted
    // under the knob and makes the dial opaque, so that its repaints (a level
    // ring's ticks) repaint nothing under it; an invalid or see-through one
    // leaves the dial see-through.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return mBackground; }

    // The dial positions segment k (0..9) of the scale covers.
    static QPair<double, double> segment(int k);

    // Draws the area as a paint of the dial draws it, the dial's top-left at
    // the painter's origin; paintEvent draws with it.
    void paintArea(QPainter& painter, const QRegion& area);
    // Where the dial draws its picture, in its own coordinates; around it
    // lies only the plain fill.
    QRect pictureArea() const { return frameArea(); }

protected:
    // Whether a user change is announced before or after the dial repaints.
    enum class Announce
    {
        AfterRepaint,
        BeforeRepaint
    };

    LayeredDial(double minimum, double maximum, double value, Announce announce, QWidget* parent);

    // The dial's signal for a new value.
    virtual void announce(double value) = 0;
    // The knob in widget coordinates: presses start in it, hovering is tested
    // against the ellipse inscribed in it.
    virtual QRectF knobArea() const = 0;
    // Where the cached frame is drawn, in widget coordinates.
    virtual QRect frameArea() const = 0;
    // Recomputes the geometry from the size and the margins.
    virtual void layOut() = 0;
    virtual void drawStatic(QPainter& painter) const = 0;
    virtual void drawDynamic(QPainter& painter) const = 0;
    // Called after each redraw of the dynamic layer with the composed
    // picture, for parts that the dial keeps as pixels of it.
    virtual void composed(QImage& picture);
    // The composed picture when it is what the next paint shows, for
    // changing those parts in place; null when a layer must be redrawn.
    QImage* currentPicture();

    // Marks the moving layer (and with staticToo the scale layer) dirty and
    // starts the coalescing timer.
    void deferRepaint(bool staticToo);
    // Marks the moving layer dirty and repaints at once.
    void repaintNow();
    void setMarginValues(int left, int right, int top, int bottom);
    void setOutlineColor(const QColor& color);
    // Ignored when minimum > maximum.
    bool setRangeValues(double minimum, double maximum);
    // Ignored unless maximum >= threshold1 >= threshold2 >= minimum.
    bool setZoneValues(int maximum, int threshold1, int threshold2, int minimum);
    // The owner's setValue: ignored outside the range or when equal.
    void setValueFromOwner(double value, bool emitSignal);
    // A user change: takes the value when it lies in the range and differs.
    void takeValue(double value);
    double clamped(double value) const;

    // An arc between two dial positions.
    static void drawArc(QPainter& painter, const QPointF& centre, double radius, double from, double to);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    double mMinimum;
    double mMaximum;
    double mDefaultValue = 0;
    double mValue;
    double mStep = 1.0;
    bool mZoned = false;
    ZonedRange mZones;
    bool mDragEnabled = true;
    int mPixelsPerStep = 5;
    QColor mOutlineHovered;
    QColor mOutlineCurrent;

private:
    void updateAngle();
    void setOutline(const QColor& color);

    LayeredPaintCache mCache;
    QColor mBackground;
    Announce mAnnounce;
    double mAngle = 0;
    bool mDragging = false;
    float mDragStartValue = 0;
    QPointF mDragStartPos;
    int mWheelAccumulator = 0;
};
