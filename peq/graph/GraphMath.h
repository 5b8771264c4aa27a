#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cmath>

class QRegion;

// Small numeric helpers of the EQ graph's painting, geometry and value bounds.

// lo when x < lo, else hi when hi < x, else x: a NaN comes back unchanged, so
// a caller sees that its input was not a number.
inline double clampValue(double x, double lo, double hi)
{
    if (x < lo) {
        return lo;
    }
    return hi < x ? hi : x;
}

// A band's or a preamp's gain bounded to -12..+12 dB.
double clampGainDb(double db);

// How far a hover influence has faded in at d pixels from the baseline: 0 up
// to 2 px, 1 from 5 px, a smooth step between.
double hoverFadeWeight(double d);

int regionRectCount(const QRegion& region);

// Pixels covered by an integral rectangle; 0 for an inverted one.
qint64 rectArea(const QRect& rect);

// Whole device pixels that hold a rectangle: every side rounded up, at least 1.
QSize pixelSizeOfRect(const QRectF& rect);

// A rectangle relative to origin, scaled by a device pixel ratio.
QRectF scaleRectToDevice(const QRectF& rect, const QPointF& origin, double ratio);

QColor colorWithAlpha(const QColor& color, int alpha);

inline bool isFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
