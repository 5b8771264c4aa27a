/*
 * Strokes paths and fills polygons in vertical columns of 128 device pixels, or in one QPainter
 * call whenever the painter's transform, the pen or too few columns rule slicing out. slicesFor
 * turns the logical x span, narrowed to the clip, into a range of slice indices through the
 * painter's x scale and shift. Each drawing function then builds one piece per slice and passes it
 * to drawInSlice, which clips to that slice's columns between save and restore. Strokes are pieced
 * together from segmentsOf's segments by x range, and fills are cut per slice by cutToColumns,
 * each with a margin past the slice edges.
 */
#include "peq/graph/SlicedPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSliceWidth = 128; // device pixels
constexpr double kSpare = 2.0;   // beyond the pen's reach
constexpr int kMinSlices = 3;    // fewer are drawn in one piece

// The device slices an outline spanning lo..hi (logical x) touches within the
// painter's clip. Usable only while the painter maps x by a positive scale
// and a shift.
struct Slices
{
    double scale = 1.0;
    double shift = 0.0;
    int first = 0;
    int last = -1;

    // Inverts device x = logical x * scale + shift at the slice's left column; e.g. scale 2, shift
    // 10, slice 3 gives (384 - 10) / 2 = 187.
    double edge(int slice) const { return (double(slice) * kSliceWidth - shift) / scale; }
    int count() const { return last - first + 1; }
};

bool slicesFor(QPainter* painter, double lo, double hi, Slices& slices)
{
    const QTransform transform = painter->deviceTransform();
    // Only identity, translation and scaling pass, and m11 must be positive, which also rejects
    // NaN; rotation, shear and mirroring make callers draw in one piece.
    if (transform.type() > QTransform::TxScale || !(transform.m11() > 0.0)) {
        return false;
    }
    // The clip bounding rect is in logical coordinates, so slices outside the visible area are
    // never counted.
    if (painter->hasClipping()) {
        const QRectF clip = painter->clipBoundingRect();
        lo = std::max(lo, clip.left());
        hi = std::min(hi, clip.right());
    }
    slices.scale = transform.m11();
    slices.shift = transform.dx();
    // An empty range has count 0, so callers treat it as fewer than kMinSlices and draw in one
    // piece.
    if (!(hi > lo)) {
        slices.first = 0;
        slices.last = -1;
        return true;
    }
    // Floor keeps negative device x in negative slices; e.g. lo 100, scale 2, shift 10 gives 210 /
    // 128 and slice 1.
    slices.first = int(std::floor((lo * slices.scale + slices.shift) / kSliceWidth));
    slices.last = int(std::floor((hi * slices.scale + slices.shift) / kSliceWidth));
    return true;
}

// Draws one slice's piece clipped to the slice's columns (and rows top..bottom).
template <typename Draw>
void drawInSlice(QPainter* painter, const Slices& slices, int slice, double top, double bottom, Draw draw)
{
    const double left = slices.edge(slice);
    const double right = slices.edge(slice + 1);
    // save/restore confines the IntersectClip to this one draw and brings back the caller's clip.
    painter->save();
    // The rows span the whole outline plus spare, so only the column edges actually cut.
    painter->setClipRect(QRectF(left, top, right - left, bottom - top), Qt::IntersectClip);
    draw();
    painter->restore();
}

struct Segment
{
    QPointF from;
    QPointF c1;
    QPointF c2;
    QPointF to;
    bool curve = false;
    bool continues = false; // starts where the previous segment ended
    // Bounds the x of the endpoints, plus the control points for a curve, whose hull holds the
    // curve.
    double minX = 0.0;
    double maxX = 0.0;
};

// The path's segments in order; false when a subpath closes on itself (its
// join at the start would be lost in a slice).
bool segmentsOf(const QPainterPath& path, std::vector<Segment>& segments)
{
    QPointF current;
    QPointF start;
    bool continues = false;
    int subpathSegments = 0;
    // Needs at least two segments ending back at the start point.
    const auto closesOnItself = [&] { return subpathSegments > 1 && current == start; };
    for (int i = 0, n = path.elementCount(); i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            // Each MoveTo ends the previous subpath, so it is checked here; the last subpath is
            // checked on return.
            if (closesOnItself()) {
                return false;
            }
            current = start = QPointF(e.x, e.y);
            continues = false;
            subpathSegments = 0;
            continue;
        }
        Segment segment;
        segment.from = current;
        segment.continues = continues;
        // A CurveTo takes the next two data elements; without both it is read as a line to its own
        // point.
        if (e.isCurveTo() && i + 2 < n) {
            segment.curve = true;
            segment.c1 = QPointF(e.x, e.y);
            segment.c2 = QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            segment.to = QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            i += 2;
            segment.minX = std::min({segment.from.x(), segment.c1.x(), segment.c2.x(), segment.to.x()});
            segment.maxX = std::max({segment.from.x(), segment.c1.x(), segment.c2.x(), segment.to.x()});
        } else {
            segment.to = QPointF(e.x, e.y);
            segment.minX = std::min(segment.from.x(), segment.to.x());
            segment.maxX = std::max(segment.from.x(), segment.to.x());
        }
        current = segment.to;
        continues = true;
        ++subpathSegments;
        segments.push_back(segment);
    }
    return !closesOnItself();
}

// The part of a polygon with lo <= x <= hi, cut along both lines: every
// point inside keeps its winding number, so either fill rule fills it as
// it fills the whole polygon there.
QPolygonF cutToColumns(const QPolygonF& polygon, double lo, double hi)
{
    // An edge whose ends lie on opposite sides of the line adds its crossing; opposite sides means
    // b.x differs from a.x, so f lies in 0..1.
    const auto cut = [](const QPolygonF& in, double line, bool keepAbove) {
        QPolygonF out;
        const auto inside = [&](const QPointF& p) { return keepAbove ? p.x() >= line : p.x() <= line; };
        for (int i = 0, n = in.size(); i < n; ++i) {
            const QPointF& a = in[i];
            const QPointF& b = in[(i + 1) % n];
            const bool aIn = inside(a);
            const bool bIn = inside(b);
            if (aIn) {
                out << a;
            }
            if (aIn != bIn) {
                const double f = (line - a.x()) / (b.x() - a.x());
                out << QPointF(line, a.y() + f * (b.y() - a.y()));
            }
        }
        return out;
    };
    // The left cut runs first, then the right cut on its result.
    return cut(cut(polygon, lo, true), hi, false);
}

} // namespace

void strokePathSliced(QPainter* painter, const QPainterPath& path, const QPen& pen)
{
    if (path.isEmpty()) {
        return;
    }
    // Other pens, such as dashed, cosmetic or miter-joined ones, take the single-call path below.
    const bool exactInSlices = pen.style() == Qt::SolidLine && !pen.isCosmetic() &&
                               (pen.joinStyle() == Qt::RoundJoin || pen.joinStyle() == Qt::BevelJoin);
    // The control point rect also covers curve control points, so it bounds the whole stroke.
    const QRectF bounds = path.controlPointRect();
    // Square caps reach furthest: half the width along and across the path.
    const double reach = pen.widthF() + kSpare;
    Slices slices;
    std::vector<Segment> segments;
    // segmentsOf runs last, only once slicing is otherwise possible.
    if (!exactInSlices || !slicesFor(painter, bounds.left() - reach, bounds.right() + reach, slices) ||
        slices.count() < kMinSlices || !segmentsOf(path, segments)) {
        painter->strokePath(path, pen);
        return;
    }
    const double top = bounds.top() - reach;
    const double bottom = bounds.bottom() + reach;
    // Each slice collects the segments whose x range overlaps the slice widened by the pen's
    // reach.
    for (int slice = slices.first; slice <= slices.last; ++slice) {
        const double lo = slices.edge(slice) - reach;
        const double hi = slices.edge(slice + 1) + reach;
        QPainterPath piece;
        bool joined = false;
        for (const Segment& segment : segments) {
            // A skipped segment breaks the chain, so the next segment taken starts with moveTo.
            if (segment.maxX < lo || segment.minX > hi) {
                joined = false;
                continue;
            }
            // Consecutive taken segments of one subpath stay joined, so their join looks as it
            // does in the whole path.
            if (!joined || !segment.continues) {
                piece.moveTo(segment.from);
            }
            if (segment.curve) {
                piece.cubicTo(segment.c1, segment.c2, segment.to);
            } else {
                piece.lineTo(segment.to);
            }
            joined = true;
        }
        if (!piece.isEmpty()) {
            drawInSlice(painter, slices, slice, top, bottom, [&] { painter->strokePath(piece, pen); });
        }
    }
}

void fillPolygonSliced(QPainter* painter, const QPolygonF& polygon, Qt::FillRule rule)
{
    // Fewer than three points enclose no area.
    if (polygon.size() < 3) {
        return;
    }
    const QRectF bounds = polygon.boundingRect();
    Slices slices;
    painter->save();
    // With NoPen, drawPolygon only fills; save/restore gives the caller's pen back.
    painter->setPen(Qt::NoPen);
    if (!slicesFor(painter, bounds.left(), bounds.right(), slices) || slices.count() < kMinSlices) {
        painter->drawPolygon(polygon, rule);
        painter->restore();
        return;
    }
    const double top = bounds.top() - kSpare;
    const double bottom = bounds.bottom() + kSpare;
    for (int slice = slices.first; slice <= slices.last; ++slice) {
        // The cut lines lie kSpare outside the slice's clip, so their antialiased edges never
        // show.
        const QPolygonF piece = cutToColumns(polygon, slices.edge(slice) - kSpare, slices.edge(slice + 1) + kSpare);
        if (piece.size() >= 3) {
            drawInSlice(painter, slices, slice, top, bottom, [&] { painter->drawPolygon(piece, rule); });
        }
    }
    painter->restore();
}
