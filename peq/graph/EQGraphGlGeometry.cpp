/*
 * Builds the triangle lists the EQ graph's GPU path draws. A stroke drops unusable points, gives
 * every point a miter normal and lays four offset rows across the line: outer feather, core, core,
 * outer feather. Each row's alpha also carries an edge or profile fade along x, and consecutive
 * rows become three bands of two triangles. Dashing only cuts a path into separate two-point
 * subpaths for the stroke to draw. Fills colour each vertex from a three-stop vertical gradient,
 * by ear clipping or, for band polygons, as a strip of quads, and the scissor box maps a logical
 * clip to GL device pixels.
 */
#include "peq/graph/EQGraphGlGeometry.h"

#include "peq/graph/EarClipper.h"
#include "peq/graph/GraphMath.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace EQGraphGlGeometry {

namespace {

constexpr double kEdgeAlpha = 0.18;
constexpr double kEdgeFadeLength = 48.0;
// The profile fade's knee: each fade reaches this alpha over its shoulder part and covers the rest
// of the way over the other part.
constexpr double kShoulderAlpha = 0.22;
constexpr double kShoulderIn = 0.58;  // of the fade-in, from its start
constexpr double kShoulderOut = 0.42; // of the fade-out, from its start
constexpr double kMinStep = 1e-6;     // shorter steps are no steps
constexpr double kMinMiterCosine = 0.001;
// Miters are cut to 4 times the offset, which happens for turns sharper than about 151 degrees,
// where cos of half the turn drops below 0.25.
constexpr double kMiterLimit = 4.0;
// Dashes so short that a path would be cut into more pieces than this stop
// there instead of filling the memory.
constexpr int kMaxDashPieces = 1 << 18;

struct ColorF
{
    float r;
    float g;
    float b;
    float a;
};

ColorF floats(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// The colour's alpha is multiplied by opacity, so fades and feather edges scale only alpha and
// never RGB; u and v stay 0.
Vertex vertexAt(const QPointF& p, const ColorF& c, double opacity)
{
    return {float(p.x()), float(p.y()), c.r, c.g, c.b, float(c.a * opacity), 0.0F, 0.0F};
}

double length(const QPointF& p)
{
    return std::hypot(p.x(), p.y());
}

// The kept points of a polyline: finite ones, each farther than kMinStep from
// the one before.
std::vector<QPointF> strokePoints(const QPolygonF& polygon)
{
    std::vector<QPointF> points;
    points.reserve(polygon.size());
    for (const QPointF& p : polygon) {
        // Dropping near-duplicates leaves every kept segment longer than kMinStep, which
        // pointNormals divides by.
        if (isFinitePoint(p) && (points.empty() || length(p - points.back()) > kMinStep)) {
            points.push_back(p);
        }
    }
    return points;
}

// The offset direction at every point: the segment normal at the ends, a
// miter at inner points, as long as 1 / cos of half the turn, at most 4.
std::vector<QPointF> pointNormals(const std::vector<QPointF>& points)
{
    // Needs at least two points, or segmentNormals and front() have nothing to work on;
    // appendStroke skips shorter polylines.
    const std::size_t count = points.size();
    std::vector<QPointF> segmentNormals(count - 1);
    for (std::size_t i = 1; i < count; ++i) {
        const QPointF d = points[i] - points[i - 1];
        segmentNormals[i - 1] = QPointF(-d.y(), d.x()) / length(d);
    }
    std::vector<QPointF> normals(count);
    normals.front() = segmentNormals.front();
    normals.back() = segmentNormals.back();
    for (std::size_t j = 1; j + 1 < count; ++j) {
        const QPointF& after = segmentNormals[j];
        QPointF m = segmentNormals[j - 1] + after;
        const double mLength = length(m);
        // The normals cancel where the line doubles back; with no bisector the next segment's
        // normal is used unscaled.
        if (mLength <= kMinStep) {
            normals[j] = after;
            continue;
        }
        m /= mLength;
        // k is cos of half the turn. A right-angle turn from (1,0) to (0,1) gives normals (0,1)
        // and (-1,0), bisector (-0.707, 0.707), k = 0.707 and a miter 1.414 times the offset,
        // keeping both edges at full distance from their segments.
        const double k = m.x() * after.x() + m.y() * after.y();
        const double scale = k < kMinMiterCosine ? 1000.0 : 1.0 / k;
        normals[j] = m * std::clamp(scale, 1.0, kMiterLimit);
    }
    return normals;
}

double rampUp(double x, double from, double to)
{
    return (x - from) / std::max(to - from, 1e-6);
}

double profileAlphaAt(double x, const CurveFadeProfile& p)
{
    if (!p.enabled || p.xStart >= p.xEnd) {
        return 1.0;
    }
    if (x <= p.xStart || x >= p.xEnd) {
        return 0.0;
    }
    if (x >= p.fadeInEnd && x <= p.fadeOutStart) {
        return 1.0;
    }
    // Fade-in: the first 58 % of xStart..fadeInEnd rises 0 to 0.22, the rest 0.22 to 1. With
    // xStart 0 and fadeInEnd 100 the shoulder is at 58, x 29 gives 0.11 and x 79 gives 0.22 + 0.78
    // × 21/42 = 0.61.
    if (x < p.fadeInEnd) {
        const double shoulder = p.xStart + kShoulderIn * (p.fadeInEnd - p.xStart);
        if (x <= shoulder) {
            return kShoulderAlpha * rampUp(x, p.xStart, shoulder);
        }
        return kShoulderAlpha + (1.0 - kShoulderAlpha) * rampUp(x, shoulder, p.fadeInEnd);
    }
    // Fade-out mirrors it with the shoulder at 42 % of fadeOutStart..xEnd: 1 down to 0.22, then
    // down to 0 at xEnd.
    const double shoulder = p.fadeOutStart + kShoulderOut * (p.xEnd - p.fadeOutStart);
    if (x <= shoulder) {
        return 1.0 - (1.0 - kShoulderAlpha) * rampUp(x, p.fadeOutStart, shoulder);
    }
    return kShoulderAlpha * (p.xEnd - x) / std::max(p.xEnd - shoulder, 1e-6);
}

} // namespace

EdgeFadeRange edgeFadeRange(const QRectF& clip, const QRectF& pathBounds)
{
    EdgeFadeRange range;
    range.left = std::max(clip.left(), pathBounds.left());
    // Right never falls below left, so a path wholly outside the clip yields an empty range at
    // left.
    range.right = range.left + std::max(0.0, std::min(clip.right(), pathBounds.right()) - range.left);
    const double span = range.right - range.left;
    // A visible span of 60 px ramps over 30 px, one of 200 px over 48; a span of 1 px or less gets
    // 0.5, which the clamp raises to 1.
    range.ramp = std::clamp(span > 1.0 ? span / 2.0 : 0.5, 1.0, kEdgeFadeLength);
    return range;
}

double fadeAlphaAt(int mode, double x, const EdgeFadeRange& edge, const CurveFadeProfile& profile)
{
    switch (mode) {
    case EdgeFade:
        // With a 48 px ramp a point 24 px inside gets 0.18 + 0.82 × 0.5 = 0.59; points outside the
        // range stay at 0.18.
        return kEdgeAlpha +
               (1.0 - kEdgeAlpha) * std::clamp(std::min(x - edge.left, edge.right - x) / edge.ramp, 0.0, 1.0);
    case ProfileFade:
        return profileAlphaAt(x, profile);
    default:
        return 1.0;
    }
}

QColor gradientColorAt(double y, const Gradient& gradient)
{
    // A height under 1 px counts as 1, and a NaN fraction (from a NaN y) falls back to the top
    // colour.
    double s = (y - gradient.rect.top()) / std::max(gradient.rect.height(), 1.0);
    s = std::isnan(s) ? 0.0 : std::clamp(s, 0.0, 1.0);
    // s = 0.5 lands exactly on middle; s = 0.75 is halfway between middle and bottom.
    const bool upper = s <= 0.5;
    const double t = upper ? 2.0 * s : 2.0 * (s - 0.5);
    const QColor& from = upper ? gradient.top : gradient.middle;
    const QColor& to = upper ? gradient.middle : gradient.bottom;
    const auto mix = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

Vertex makeVertex(const QPointF& point, const QColor& color, double opacity, float u, float v)
{
    Vertex vertex = vertexAt(point, floats(color), opacity);
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

void appendStroke(VertexList& out, const QPainterPath& path, const QColor& color, const QRectF& clip, int mode,
                  const CurveFadeProfile& profile, double width, double devicePixelRatio)
{
    if (!(width > 0.0) || !std::isfinite(width) || path.isEmpty()) {
        return;
    }
    const double ratio = std::isfinite(devicePixelRatio) ? std::max(devicePixelRatio, 1.0) : 1.0;
    const double half = width / 2.0;
    const double feather = 1.0 / ratio;
    // The middle pair bounds the opaque core; the outer pair, one device pixel further out, fades
    // it to transparent. Width 2 at ratio 2 gives -1.5, -1, 1 and 1.5.
    const std::array<double, 4> offsets = {-(half + feather), -half, half, half + feather};
    const std::array<double, 4> alphas = {0.0, 1.0, 1.0, 0.0};
    // The range comes from the whole path's bounds, so every subpath fades toward the same ends.
    const EdgeFadeRange edge = mode == EdgeFade ? edgeFadeRange(clip, path.boundingRect()) : EdgeFadeRange();
    const ColorF c = floats(color);

    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        const std::vector<QPointF> points = strokePoints(polygon);
        if (points.size() < 2) {
            continue;
        }
        const std::vector<QPointF> normals = pointNormals(points);
        // The four edges across the stroke at every point, and their alpha.
        std::vector<std::array<Vertex, 4>> rows(points.size());
        for (std::size_t j = 0; j < points.size(); ++j) {
            const double fade = fadeAlphaAt(mode, points[j].x(), edge, profile);
            for (int k = 0; k < 4; ++k) {
                rows[j][k] = vertexAt(points[j] + normals[j] * offsets[k], c, fade * alphas[k]);
            }
        }
        out.reserve(out.size() + 18 * (points.size() - 1));
        for (std::size_t j = 1; j < rows.size(); ++j) {
            const std::array<Vertex, 4>& a = rows[j - 1];
            const std::array<Vertex, 4>& b = rows[j];
            for (int k = 0; k < 3; ++k) {
                // Band k between rows a and b is the quad a[k], b[k], b[k+1], a[k+1], split along
                // a[k]–b[k+1].
                out.insert(out.end(), {a[k], b[k], b[k + 1], a[k], b[k + 1], a[k + 1]});
            }
        }
    }
}

QPainterPath dashedPath(const QPainterPath& path, double dash, double gap)
{
    QPainterPath dashes;
    if (!(gap >= 0.0) || !(dash > 0.0) || !std::isfinite(dash) || !std::isfinite(gap) || path.isEmpty()) {
        return dashes;
    }
    int pieces = 0;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        // Each subpath starts with a full dash; inside it the phase carries over between segments.
        bool drawing = true;
        double remaining = dash;
        for (int i = 1; i < polygon.size(); ++i) {
            const QPointF from = polygon[i - 1];
            const QPointF to = polygon[i];
            const double segment = length(to - from);
            // Such segments use up none of the phase.
            if (!(segment > kMinStep) || !std::isfinite(segment)) {
                continue;
            }
            const QPointF direction = (to - from) / segment;
            for (double done = 0.0; segment - done > kMinStep;) {
                if (++pieces > kMaxDashPieces) {
                    return dashes;
                }
                // A piece ends where the dash or gap ends or where the segment ends. Dash 4, gap 2
                // on a 10 px segment: dash 0..4, gap 4..6, dash 6..10, and the next segment starts
                // in a gap.
                const double piece = std::min(segment - done, remaining);
                if (drawing) {
                    // Each dash piece is its own subpath, so a dash crossing a vertex is stroked
                    // as two pieces without a join.
                    dashes.moveTo(from + direction * done);
                    dashes.lineTo(from + direction * (done + piece));
                }
                done += piece;
                remaining -= piece;
                if (remaining <= kMinStep) {
                    drawing = !drawing;
                    // A zero gap still lasts kMinStep, so every piece is at least that long and
                    // the loop advances.
                    remaining = std::max(drawing ? dash : gap, kMinStep);
                }
            }
        }
    }
    return dashes;
}

void triangulatePolygon(VertexList& out, const QPolygonF& polygon, const Gradient& gradient)
{
    std::vector<QPointF> points;
    points.reserve(polygon.size());
    std::copy_if(polygon.cbegin(), polygon.cend(), std::back_inserter(points), isFinitePoint);
    if (points.size() < 3) {
        return;
    }
    // A closed polygon repeats its first point; the ear clipper gets each vertex once.
    if (points.back() == points.front()) {
        points.pop_back();
    }
    // Indices come three per triangle; each vertex takes the gradient colour at its own y.
    for (int index : EarClipper::triangulate(points)) {
        out.push_back(makeVertex(points[index], gradientColorAt(points[index].y(), gradient), 1.0));
    }
}

void appendPathFill(VertexList& out, const QPainterPath& path, const Gradient& gradient)
{
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        triangulatePolygon(out, polygon, gradient);
    }
}

void appendPolygonsFill(VertexList& out, const QList<QPolygonF>& polygons, const Gradient& gradient)
{
    // A triangle with a non-finite corner is dropped alone; the rest of the band still fills.
    const auto add = [&](const QPointF& a, const QPointF& b, const QPointF& c) {
        if (isFinitePoint(a) && isFinitePoint(b) && isFinitePoint(c)) {
            for (const QPointF* p : {&a, &b, &c}) {
                out.push_back(makeVertex(*p, gradientColorAt(p->y(), gradient), 1.0));
            }
        }
    };
    for (const QPolygonF& polygon : polygons) {
        const int n = int(polygon.size());
        if (n < 4 || n % 2 != 0) {
            triangulatePolygon(out, polygon, gradient);
            continue;
        }
        // Point k of the upper edge faces point n - 1 - k of the lower one.
        for (int k = 0; k + 2 <= n / 2; ++k) {
            // n / 2 - 1 quads of two triangles. For n = 6, upper 0, 1, 2 and lower 5, 4, 3 give
            // (0, 5, 1), (1, 5, 4), (1, 4, 2) and (2, 4, 3).
            add(polygon[k], polygon[n - 1 - k], polygon[k + 1]);
            add(polygon[k + 1], polygon[n - 1 - k], polygon[n - 2 - k]);
        }
    }
}

void appendLayerQuad(VertexList& out, const QRectF& target)
{
    const QColor white(Qt::white);
    const QPointF topLeft = target.topLeft();
    const QPointF topRight = target.topRight();
    const QPointF bottomRight = target.bottomRight();
    const QPointF bottomLeft = target.bottomLeft();
    // v 0 at the top matches an image uploaded first row first; the opaque white vertex colour
    // lets the shader pass texels through unchanged.
    out.insert(out.end(), {makeVertex(topLeft, white, 1.0, 0, 0), makeVertex(topRight, white, 1.0, 1, 0),
                           makeVertex(bottomRight, white, 1.0, 1, 1), makeVertex(topLeft, white, 1.0, 0, 0),
                           makeVertex(bottomRight, white, 1.0, 1, 1), makeVertex(bottomLeft, white, 1.0, 0, 1)});
}

QRect scissorRect(const QRectF& clip, const QSizeF& viewport, double devicePixelRatio)
{
    const double left = std::max(clip.left(), 0.0);
    const double top = std::max(clip.top(), 0.0);
    const double width = std::min(clip.right(), viewport.width()) - left;
    const double height = std::min(clip.bottom(), viewport.height()) - top;
    const double ratio = devicePixelRatio;
    // GL's y is the viewport height minus the clip's bottom. Clip 10, 20, 100 × 50 in a 400 × 300
    // viewport at ratio 2 gives x 20, y 460, 200 × 100.
    const double values[] = {left * ratio, (viewport.height() - (top + std::max(height, 0.0))) * ratio, width * ratio,
                             height * ratio};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); })) {
        return QRect(0, 0, 0, 0);
    }
    // Clamping to half the int range keeps the conversion to int defined for huge values.
    constexpr double kLimit = std::numeric_limits<int>::max() / 2;
    const auto whole = [&](double v) { return int(std::clamp(v, -kLimit, kLimit)); };
    const int w = whole(std::ceil(values[2]));
    const int h = whole(std::ceil(values[3]));
    return QRect(whole(std::floor(values[0])), whole(std::floor(values[1])), w < 1 ? 0 : w, h < 1 ? 0 : h);
}

} // namespace EQGraphGlGeometry
