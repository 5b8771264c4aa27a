#include "peq/graph/StripRegions.h"

#include "peq/graph/GraphMath.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kMinStripWidth = 16.0;
// A bounds rectangle of absurd width still costs a bounded number of strips.
constexpr int kMaxStrips = 65536;
// A segment narrower than this is vertical: it covers its whole padded box.
constexpr double kVerticalDx = 0.0001;
constexpr int kCubicPieces = 12;
// Fill polygons reaching beyond this many pixels are cut to the target
// first, so that rounding them to integral points cannot overflow.
constexpr double kIntegralLimit = 1 << 20;
constexpr double kAlignLimit = 1 << 30;

// Rounds a rectangle outwards to whole pixels (QRectF::toAlignedRect), its
// edges first bounded well inside the int range; callers cut the result to a
// widget-sized clip, which that bound does not change.
QRect alignedRect(double left, double top, double right, double bottom)
{
    const auto bounded = [](double v) { return std::clamp(v, -kAlignLimit, kAlignLimit); };
    left = bounded(left);
    top = bounded(top);
    return QRectF(left, top, bounded(right) - left, bounded(bottom) - top).toAlignedRect();
}

struct Box
{
    double x0;
    double y0;
    double x1;
    double y1;
};

Box paddedBox(const QPointF& a, const QPointF& b, double pad)
{
    return {std::min(a.x(), b.x()) - pad, std::min(a.y(), b.y()) - pad, std::max(a.x(), b.x()) + pad,
            std::max(a.y(), b.y()) + pad};
}

// The strips across a bounds rectangle: n = ceil(width / wanted width), every
// strip width / n wide.
class Strips
{
public:
    Strips(const QRectF& bounds, double stripWidth)
        : mLeft(bounds.left()), mTop(bounds.top()), mRight(bounds.right()), mBottom(bounds.bottom())
    {
        const double width = bounds.width();
        if (!std::isfinite(mLeft) || !std::isfinite(mTop) || !std::isfinite(width) || !std::isfinite(bounds.height()) ||
            !(width > 0.0) || !(bounds.height() > 0.0)) {
            return;
        }
        const double wanted = std::isfinite(stripWidth) ? std::max(stripWidth, kMinStripWidth) : kMinStripWidth;
        mCount = int(std::clamp(std::ceil(width / wanted), 1.0, double(kMaxStrips)));
        mWidth = width / mCount;
    }

    bool valid() const { return mCount > 0; }
    int count() const { return mCount; }
    double width() const { return mWidth; }
    double left(int k) const { return mLeft + k * mWidth; }
    double right(int k) const { return mLeft + (k + 1) * mWidth; }

    // The strip that holds x, bounded to the first and the last.
    int at(double x) const { return int(std::clamp(std::floor((x - mLeft) / mWidth), 0.0, double(mCount - 1))); }

    // Cuts a box to the bounds; false when nothing with area is left.
    bool clip(Box& box) const
    {
        box = {std::max(box.x0, mLeft), std::max(box.y0, mTop), std::min(box.x1, mRight), std::min(box.y1, mBottom)};
        return box.x1 > box.x0 && box.y1 > box.y0;
    }

    // A span bounded to the bounds' height; false when it ends before it
    // starts (or is not a number).
    bool bound(double& top, double& bottom) const
    {
        top = std::max(top, mTop);
        bottom = std::min(bottom, mBottom);
        return top <= bottom;
    }

    QRect rect(int k, double top, double bottom) const { return alignedRect(left(k), top, left(k) + mWidth, bottom); }

private:
    double mLeft;
    double mTop;
    double mRight;
    double mBottom;
    double mWidth = 0.0;
    int mCount = 0;
};

// Calls add(strip, top, bottom) for every strip a box covers, with the box's
// height.
template <typename Add> void boxSpans(const Strips& strips, Box box, Add&& add)
{
    if (!strips.clip(box)) {
        return;
    }
    for (int k = strips.at(box.x0), last = strips.at(box.x1); k <= last; ++k) {
        add(k, box.y0, box.y1);
    }
}

template <typename Add> void pointSpans(const Strips& strips, const QPointF& p, double pad, Add&& add)
{
    boxSpans(strips, paddedBox(p, p, pad), add);
}

// Calls add(strip, top, bottom) for every strip the segment from p to q,
// grown by pad, touches: the segment's own height over the strip's part of
// its padded box, grown by pad again, or the whole box for a vertical one.
template <typename Add>
void segmentSpans(const Strips& strips, const QPointF& p, const QPointF& q, double pad, Add&& add)
{
    Box box = paddedBox(p, q, pad);
    if (!strips.clip(box)) {
        return;
    }
    const double dx = q.x() - p.x();
    if (std::abs(dx) <= kVerticalDx) {
        for (int k = strips.at(box.x0), last = strips.at(box.x1); k <= last; ++k) {
            add(k, box.y0, box.y1);
        }
        return;
    }
    const auto yAt = [&](double x) { return p.y() + (q.y() - p.y()) * std::clamp((x - p.x()) / dx, 0.0, 1.0); };
    for (int k = strips.at(box.x0), last = strips.at(box.x1); k <= last; ++k) {
        const double xs = std::max(box.x0, strips.left(k));
        const double xe = std::min(box.x1, strips.right(k));
        if (xs <= xe) {
            const double ys = yAt(xs);
            const double ye = yAt(xe);
            add(k, std::min(ys, ye) - pad, std::max(ys, ye) + pad);
        }
    }
}

struct Span
{
    int strip;
    double top;
    double bottom;
};

// The spans of every strip, each bounded to the bounds' height.
class SpanList
{
public:
    explicit SpanList(const Strips& strips) : mStrips(strips), mLast(std::size_t(strips.count()), -1) {}

    // A span that touches the last one of the same strip (at most a pixel
    // apart, as the final merge joins them) widens it instead: a curve of
    // thousands of short segments, even one whose pen is wider than a strip,
    // so keeps a few spans per strip.
    void add(int strip, double top, double bottom)
    {
        if (!mStrips.bound(top, bottom)) {
            return;
        }
        int& last = mLast[std::size_t(strip)];
        if (last >= 0) {
            Span& span = mSpans[std::size_t(last)];
            if (top <= span.bottom + 1.0 && span.top <= bottom + 1.0) {
                span.top = std::min(span.top, top);
                span.bottom = std::max(span.bottom, bottom);
                return;
            }
        }
        last = int(mSpans.size());
        mSpans.push_back({strip, top, bottom});
    }

    auto adder()
    {
        return [this](int strip, double top, double bottom) { add(strip, top, bottom); };
    }

    // Sorts each strip's spans, merges those at most a pixel apart and
    // unites their aligned rectangles, cut to clip.
    QRegion region(const QRect& clip)
    {
        std::sort(mSpans.begin(), mSpans.end(),
                  [](const Span& a, const Span& b) { return a.strip != b.strip ? a.strip < b.strip : a.top < b.top; });
        QRegion result;
        const auto addRect = [&](const Span& span) {
            const QRect rect = mStrips.rect(span.strip, span.top, span.bottom) & clip;
            if (!rect.isEmpty()) {
                result += rect;
            }
        };
        for (std::size_t i = 0; i < mSpans.size();) {
            Span merged = mSpans[i++];
            while (i < mSpans.size() && mSpans[i].strip == merged.strip && mSpans[i].top <= merged.bottom + 1.0) {
                merged.bottom = std::max(merged.bottom, mSpans[i++].bottom);
            }
            addRect(merged);
        }
        return result;
    }

private:
    const Strips& mStrips;
    std::vector<int> mLast; // per strip, the index of its latest span
    std::vector<Span> mSpans;
};

double usablePad(double pad)
{
    return std::isfinite(pad) ? pad : 0.0;
}

// The cubic from p0 to p3 in straight pieces at t = 1/12 .. 1.
template <typename Segment>
void flattenCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, Segment&& segment)
{
    QPointF from = p0;
    for (int i = 1; i <= kCubicPieces; ++i) {
        const double t = double(i) / kCubicPieces;
        const double u = 1.0 - t;
        const QPointF to = u * u * u * p0 + 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t * p3;
        segment(from, to);
        from = to;
    }
}

// The box round a cubic's control points grown by pad: the cubic lies in
// its control points' hull, so the box covers the stroke.
Box hullBox(const std::array<QPointF, 4>& hull, double pad)
{
    Box box = paddedBox(hull[0], hull[0], pad);
    for (const QPointF& p : hull) {
        const Box around = paddedBox(p, p, pad);
        box = {std::min(box.x0, around.x0), std::min(box.y0, around.y0), std::max(box.x1, around.x1),
               std::max(box.y1, around.y1)};
    }
    return box;
}

// Calls add(strip, top, bottom) for the strips a cubic touches. A cubic
// within one strip (the short pieces of a sampled curve) gives its hull's
// box: the same strip, at most the hull's bulge taller, for one call instead
// of twelve pieces.
template <typename Add> void cubicSpans(const Strips& strips, const std::array<QPointF, 4>& hull, double pad, Add&& add)
{
    const Box box = hullBox(hull, pad);
    if (strips.at(box.x0) == strips.at(box.x1)) {
        boxSpans(strips, box, add);
        return;
    }
    flattenCubic(hull[0], hull[1], hull[2], hull[3],
                 [&](const QPointF& a, const QPointF& b) { segmentSpans(strips, a, b, pad, add); });
}

// One side of Sutherland-Hodgman: keeps the part of a closed polygon where
// inside() holds, with the crossing points on the cut line.
template <typename Inside, typename Cross> QPolygonF cutPolygon(const QPolygonF& polygon, Inside inside, Cross cross)
{
    QPolygonF out;
    for (int i = 0, n = polygon.size(); i < n; ++i) {
        const QPointF& a = polygon[(i + n - 1) % n];
        const QPointF& b = polygon[i];
        if (inside(b)) {
            if (!inside(a)) {
                out << cross(a, b);
            }
            out << b;
        } else if (inside(a)) {
            out << cross(a, b);
        }
    }
    return out;
}

// The polygon cut to a rectangle. Inside the rectangle every point keeps its
// winding number, so the fill there does not change.
QPolygonF cutToRect(QPolygonF polygon, const QRectF& rect)
{
    const auto atX = [](double x) {
        return [x](const QPointF& a, const QPointF& b) {
            return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        };
    };
    const auto atY = [](double y) {
        return [y](const QPointF& a, const QPointF& b) {
            return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
        };
    };
    polygon = cutPolygon(
        polygon, [&](const QPointF& p) { return p.x() >= rect.left(); }, atX(rect.left()));
    polygon = cutPolygon(
        polygon, [&](const QPointF& p) { return p.x() <= rect.right(); }, atX(rect.right()));
    polygon = cutPolygon(
        polygon, [&](const QPointF& p) { return p.y() >= rect.top(); }, atY(rect.top()));
    return cutPolygon(
        polygon, [&](const QPointF& p) { return p.y() <= rect.bottom(); }, atY(rect.bottom()));
}

bool withinIntegralLimit(const QPolygonF& polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF& p) {
        return std::abs(p.x()) <= kIntegralLimit && std::abs(p.y()) <= kIntegralLimit;
    });
}

} // namespace

QRegion strokeStripRegion(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                          double stripWidth)
{
    const Strips strips(bounds, stripWidth);
    if (path.isEmpty() || !strips.valid()) {
        return QRegion();
    }
    pad = usablePad(pad);
    SpanList spans(strips);
    const auto add = spans.adder();
    bool hasPrevious = false;
    QPointF previous;
    // A point that is not finite breaks the curve: the next one starts anew.
    const auto startAt = [&](const QPointF& p) {
        hasPrevious = isFinitePoint(p);
        if (hasPrevious) {
            pointSpans(strips, p, pad, add);
            previous = p;
        }
    };
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        const QPointF p(element.x, element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            startAt(p);
            break;
        case QPainterPath::LineToElement:
            if (hasPrevious && isFinitePoint(p)) {
                segmentSpans(strips, previous, p, pad, add);
                previous = p;
            } else {
                startAt(p);
            }
            break;
        case QPainterPath::CurveToElement:
            if (hasPrevious && i + 2 < count && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement &&
                path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
                const QPointF control2 = path.elementAt(i + 1);
                const QPointF end = path.elementAt(i + 2);
                i += 2;
                if (isFinitePoint(p) && isFinitePoint(control2) && isFinitePoint(end)) {
                    cubicSpans(strips, {previous, p, control2, end}, pad, add);
                    previous = end;
                } else {
                    startAt(end);
                }
            } else {
                startAt(p);
            }
            break;
        default:
            break;
        }
    }
    return spans.region(clip);
}

QRegion polygonStripRegion(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                           double stripWidth)
{
    const Strips strips(bounds, stripWidth);
    if (path.isEmpty() || !strips.valid()) {
        return QRegion();
    }
    pad = usablePad(pad);
    QRegion result;
    std::vector<double> tops(strips.count());
    std::vector<double> bottoms(strips.count());
    const auto addPolygon = [&](const std::vector<QPointF>& polygon) {
        if (polygon.size() < 3) {
            return;
        }
        std::fill(tops.begin(), tops.end(), std::numeric_limits<double>::infinity());
        std::fill(bottoms.begin(), bottoms.end(), -std::numeric_limits<double>::infinity());
        const auto add = [&](int k, double top, double bottom) {
            if (strips.bound(top, bottom)) {
                tops[k] = std::min(tops[k], top);
                bottoms[k] = std::max(bottoms[k], bottom);
            }
        };
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            segmentSpans(strips, polygon[i], polygon[(i + 1) % polygon.size()], pad, add);
        }
        for (int k = 0; k < strips.count(); ++k) {
            if (std::isfinite(tops[k]) && std::isfinite(bottoms[k])) {
                result += strips.rect(k, tops[k], bottoms[k]) & clip;
            }
        }
    };
    std::vector<QPointF> polygon;
    for (int i = 0, count = path.elementCount(); i < count; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.type == QPainterPath::MoveToElement) {
            addPolygon(polygon);
            polygon.clear();
        } else if (element.type != QPainterPath::LineToElement) {
            continue;
        }
        if (isFinitePoint(element)) {
            polygon.push_back(element);
        }
    }
    addPolygon(polygon);
    return result & QRegion(clip);
}

QRegion nodeSegmentStripRegion(const std::vector<CurveNode>& nodes, const QRectF& bounds, const QRect& clip, double pad,
                               double stripWidth)
{
    const Strips strips(bounds, stripWidth);
    if (nodes.empty() || !strips.valid()) {
        return QRegion();
    }
    pad = usablePad(pad);
    SpanList spans(strips);
    const auto add = spans.adder();
    for (const CurveNode& node : nodes) {
        if (isFinitePoint(node.anchor)) {
            pointSpans(strips, node.anchor, pad, add);
        }
        for (const CubicSegment& segment : node.segments) {
            const std::array<QPointF, 4> hull = {segment.start, segment.control1, segment.control2, segment.end};
            if (!std::all_of(hull.cbegin(), hull.cend(), isFinitePoint)) {
                continue;
            }
            boxSpans(strips, hullBox(hull, pad), add);
        }
    }
    return spans.region(clip);
}

QRegion fillRegionWithStroke(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                             double stripWidth)
{
    if (path.isEmpty() || !Strips(bounds, stripWidth).valid()) {
        return QRegion();
    }
    const QRect target = alignedRect(bounds.left(), bounds.top(), bounds.right(), bounds.bottom()) & clip;
    QRegion result;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        QPolygonF points;
        std::copy_if(polygon.cbegin(), polygon.cend(), std::back_inserter(points), isFinitePoint);
        if (points.size() > 2 && !withinIntegralLimit(points)) {
            points = cutToRect(points, QRectF(target).adjusted(-2, -2, 2, 2));
        }
        if (points.size() > 2) {
            result += QRegion(points.toPolygon(), path.fillRule());
        }
    }
    result &= target;
    if (pad > 0.0) {
        result += strokeStripRegion(path, bounds, clip, pad, stripWidth);
    }
    return result & clip;
}
