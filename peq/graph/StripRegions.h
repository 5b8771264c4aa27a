#pragma once

#include <QPointF>
#include <QRegion>

#include <vector>

class QPainterPath;
class QRect;
class QRectF;

// Repaint regions of curves and areas, built in vertical strips: the width of
// `bounds` is cut into strips no wider than the wanted strip width (at least
// 16 px), and each strip keeps the vertical spans the shape covers there, its
// pen included (`pad`, the pen's half width plus an anti-aliasing margin).
// A curve of a few thousand points so becomes a few dozen rectangles, and
// moving one band repaints a narrow ribbon around the curves that changed.
//
// Spans are clipped to the height of `bounds` and every rectangle to `clip`
// (the widget's rectangle). Points whose coordinates are not finite are left
// out; an empty path, a `bounds` without area or a shape wholly outside it
// gives an empty region.

// One cubic piece of a curve: start, two control points, end.
struct CubicSegment
{
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
};

// An anchor of a curve and the cubic pieces drawn from it.
struct CurveNode
{
    QPointF anchor;
    std::vector<CubicSegment> segments;
};

// Lines and cubic curves of any path; cubics are followed in 12 straight
// pieces. Spans of one strip that are at most a pixel apart are merged.
QRegion strokeStripRegion(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                          double stripWidth);

// Closed polylines (each MoveTo starts one; curve elements are ignored): each
// strip covers one span from the highest to the lowest point of all edges.
QRegion polygonStripRegion(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                           double stripWidth);

// Anchors and their cubic pieces, each piece covered by its control hull.
QRegion nodeSegmentStripRegion(const std::vector<CurveNode>& nodes, const QRectF& bounds, const QRect& clip, double pad,
                               double stripWidth);

// The filled area of a path (its own fill rule) within `bounds`, and, when
// `pad` is positive, the strips of its outline's stroke.
QRegion fillRegionWithStroke(const QPainterPath& path, const QRectF& bounds, const QRect& clip, double pad,
                             double stripWidth);
