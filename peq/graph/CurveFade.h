#pragma once

class QColor;
class QLinearGradient;
class QPainter;
class QPainterPath;
class QPen;
class QRectF;

// Where a band curve fades in and out along x: transparent at xStart, full
// from fadeInEnd to fadeOutStart, transparent again at xEnd. A disabled
// profile has all four at 0.
struct CurveFadeProfile
{
    bool enabled = false;
    double xStart = 0.0;
    double fadeInEnd = 0.0;
    double fadeOutStart = 0.0;
    double xEnd = 0.0;
};

// Strokes a path with its pen fading to 18 % of the pen's alpha towards both
// horizontal ends of its part inside bounds: over 48 px at each end, or half
// the width for curves narrower than 96 px. A path at most 1 px wide is
// stroked plainly.
void drawPathEdgeFaded(QPainter* painter, const QPainterPath& path, const QPen& pen, const QRectF& bounds);

// The horizontal gradient drawPathEdgeFaded strokes with, over [left, left + width].
QLinearGradient edgeFadeGradient(const QColor& color, double left, double width);

// The fades of a band curve: it fades in until it leaves baselineY (5 px away
// counts as left) and out after it comes back; a curve that never leaves it
// gets 48 px fades, or half its width when shorter than 96 px.
CurveFadeProfile curveFadeProfile(const QPainterPath& path, double baselineY);

// Strokes a path with its pen faded by the profile: transparent at the ends,
// 22 % at the shoulders, full in the middle. A disabled or empty profile
// strokes plainly.
void drawPathWithFadeProfile(QPainter* painter, const QPainterPath& path, const CurveFadeProfile& profile,
                             const QPen& pen);

// The horizontal gradient drawPathWithFadeProfile strokes with.
QLinearGradient fadeProfileGradient(const CurveFadeProfile& profile, const QColor& color);
