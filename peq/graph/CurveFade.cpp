/*
 * Draws curves with horizontal alpha fades. edgeFadeGradient fades towards a fraction of the alpha
 * at both ends of the visible part. curveFadeProfile finds where a band curve leaves and rejoins
 * its baseline, and fadeProfileGradient turns that into a gradient that is transparent at the
 * ends. Both drawing functions pass the gradient as the pen's brush to strokePathSliced, or stroke
 * with the plain pen when there is no span to fade over.
 */
#include "peq/graph/CurveFade.h"

#include "peq/graph/GraphMath.h"
#include "peq/graph/SlicedPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <vector>

namespace {

constexpr double kEdgeFadeLength = 48.0;
constexpr double kEdgeAlpha = 0.18;
constexpr double kShoulderAlpha = 0.22;
constexpr double kShoulderAt = 0.58; // of the fade-in, from its start
constexpr double kLeftBaseline = 0.92;

QColor scaledAlpha(const QColor& color, double factor)
{
    QColor scaled = color;
    scaled.setAlphaF(float(color.alphaF() * factor));
    return scaled;
}

void strokeWith(QPainter* painter, const QPainterPath& path, const QPen& pen, const QLinearGradient& gradient)
{
    QPen faded = pen;
    faded.setBrush(gradient);
    strokePathSliced(painter, path, faded);
}

bool sameCoordinate(double a, double b)
{
    // qFuzzyCompare never matches a value against 0, so near zero an absolute tolerance of 1e-12
    // decides instead.
    if (a == 0.0 || b == 0.0) {
        return std::abs(a - b) <= 1e-12;
    }
    return qFuzzyCompare(a, b);
}

// The subpaths joined into one polyline; a subpath that starts where the
// previous one ended does not repeat that point.
std::vector<QPointF> joinedPolyline(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        // A subpath of fewer than two points draws no line and is skipped.
        if (polygon.size() < 2) {
            continue;
        }
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF& p = polygon[i];
            if (!isFinitePoint(p)) {
                continue;
            }
            // Only a subpath's first point can repeat the previous subpath's last point, so only
            // it is checked.
            if (i == 0 && !points.empty() && sameCoordinate(points.back().x(), p.x()) &&
                sameCoordinate(points.back().y(), p.y())) {
                continue;
            }
            points.push_back(p);
        }
    }
    return points;
}

} // namespace

QLinearGradient edgeFadeGradient(const QColor& color, double left, double width)
{
    // f is the fade length as a fraction of the width: 48 / 200 gives 0.24, fading the first and
    // last 24 %. At 96 px or narrower f is 0.5, and the full colour is reached only at the middle.
    const double f = clampValue(kEdgeFadeLength / width, 0.0, 0.5);
    const QColor edge = scaledAlpha(color, kEdgeAlpha);
    QLinearGradient gradient(left, 0.0, left + width, 0.0);
    gradient.setColorAt(0.0, edge);
    if (f >= 0.5) {
        gradient.setColorAt(0.5, color);
    } else {
        gradient.setColorAt(f, color);
        gradient.setColorAt(1.0 - f, color);
    }
    gradient.setColorAt(1.0, edge);
    return gradient;
}

void drawPathEdgeFaded(QPainter* painter, const QPainterPath& path, const QPen& pen, const QRectF& bounds)
{
    if (path.isEmpty() || bounds.isEmpty()) {
        return;
    }
    // The horizontal extent inside bounds. A flat curve, whose bounding
    // rectangle has no height (and so no intersection in QRectF's terms),
    // fades like any other.
    const QRectF box = path.boundingRect();
    const double left = std::max(box.left(), bounds.left());
    const double width = std::min(box.right(), bounds.right()) - left;
    // The path lies wholly above or below bounds. A zero-height box inside bounds still passes.
    const bool besideBounds = box.bottom() < bounds.top() || box.top() > bounds.bottom();
    if (besideBounds || !(width > 1.0)) {
        strokePathSliced(painter, path, pen);
        return;
    }
    strokeWith(painter, path, pen, edgeFadeGradient(pen.color(), left, width));
}

CurveFadeProfile curveFadeProfile(const QPainterPath& path, double baselineY)
{
    const std::vector<QPointF> points = joinedPolyline(path);
    // A profile needs at least two points spanning more than 1 px. Otherwise it is disabled, with
    // every field 0.
    if (points.size() < 2 || points.back().x() - points.front().x() <= 1.0) {
        return CurveFadeProfile();
    }
    const double first = points.front().x();
    const double last = points.back().x();
    const auto leftBaseline = [&](const QPointF& p) {
        // A point has left the baseline once hoverFadeWeight of its distance from baselineY
        // reaches kLeftBaseline.
        return hoverFadeWeight(std::abs(p.y() - baselineY)) >= kLeftBaseline;
    };
    const auto in = std::find_if(points.cbegin(), points.cend(), leftBaseline);
    const auto out = std::find_if(points.crbegin(), points.crend(), leftBaseline);
    // out.base() - 1 is the element out points at. The test needs the first leaving point to lie
    // strictly before the last one, so a curve leaving at one point alone takes the fixed fades
    // below.
    if (in != points.cend() && in < out.base() - 1) {
        const double fadeInEnd = clampValue(in->x(), first, last);
        const double fadeOutStart = clampValue(out->x(), first, last);
        // When both fades would be 1 px or shorter, the fixed-length fades below are used instead.
        if (fadeInEnd - first > 1.0 || last - fadeOutStart > 1.0) {
            return {true, first, fadeInEnd, fadeOutStart, last};
        }
    }
    // A 60 px span gives g = 30, so the fades meet at the middle. A 300 px span gives g = 48.
    const double g = std::min((last - first) * 0.5, kEdgeFadeLength);
    return {g > 0.0, first, first + g, last - g, last};
}

QLinearGradient fadeProfileGradient(const CurveFadeProfile& profile, const QColor& color)
{
    const double span = profile.xEnd - profile.xStart;
    if (!(span > 0.0)) {
        QLinearGradient solid;
        solid.setColorAt(0.0, color);
        solid.setColorAt(1.0, color);
        return solid;
    }
    const double fi = clampValue((profile.fadeInEnd - profile.xStart) / span, 0.0, 1.0);
    const double fo = clampValue((profile.fadeOutStart - profile.xStart) / span, 0.0, 1.0);
    const QColor transparent = colorWithAlpha(color, 0);
    const QColor shoulder = scaledAlpha(color, kShoulderAlpha);
    QLinearGradient gradient(profile.xStart, 0.0, profile.xEnd, 0.0);
    gradient.setColorAt(0.0, transparent);
    if (fi > 0.001) {
        // The shoulder lies at 58 % of the fade-in: fi = 0.2 puts 22 % alpha at 0.116. With no
        // fade-in, the shoulder would sit on the transparent stop at 0, so it is left out.
        gradient.setColorAt(kShoulderAt * fi, shoulder);
    }
    gradient.setColorAt(fi, color);
    gradient.setColorAt(fo, color);
    if (fo < 0.999) {
        // This mirrors the fade-in: the shoulder lies 42 % of the way from fo to the end, so fo =
        // 0.8 gives 0.884.
        gradient.setColorAt(fo + (1.0 - kShoulderAt) * (1.0 - fo), shoulder);
    }
    gradient.setColorAt(1.0, transparent);
    return gradient;
}

void drawPathWithFadeProfile(QPainter* painter, const QPainterPath& path, const CurveFadeProfile& profile,
                             const QPen& pen)
{
    if (path.isEmpty()) {
        return;
    }
    // A profile whose xStart is not below xEnd, NaN included, strokes plainly.
    if (!profile.enabled || !(profile.xStart < profile.xEnd)) {
        strokePathSliced(painter, path, pen);
        return;
    }
    strokeWith(painter, path, pen, fadeProfileGradient(profile, pen.color()));
}
