#pragma once

#include <Qt>

class QPainter;
class QPainterPath;
class QPen;
class QPolygonF;

// Long antialiased outlines cost Qt's raster engine more than their length:
// a steep curve across the plot rasterises about twice as slowly in one
// piece as in pieces of 128 px, while shorter pieces cost more in set-up
// than they save. These draw such outlines in vertical slices of 128 device
// pixels: each slice takes only the pieces of the outline that reach it
// (with the pen's reach to spare) and is clipped to its own columns, so
// every pixel is still covered by exactly one outline and the picture does
// not change. What the slicing cannot keep exact (a dash pattern, a cosmetic
// or miter-joined pen, a rotated or mirrored painter) is drawn in one piece.

// Strokes the path with the pen, as QPainter::strokePath does.
void strokePathSliced(QPainter* painter, const QPainterPath& path, const QPen& pen);

// Fills the polygon with the painter's brush and no outline, as
// QPainter::drawPolygon with Qt::NoPen does.
void fillPolygonSliced(QPainter* painter, const QPolygonF& polygon, Qt::FillRule rule);
