#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <Qt>

// Arithmetic of the frameless windows' drag-to-move and edge resizing, kept
// apart from the widgets so that both frameless bases share it.
namespace FramelessGeometry {

// Edge bits of a window.
enum Edge
{
    EdgeLeft = 1,
    EdgeRight = 2,
    EdgeTop = 4,
    EdgeBottom = 8
};

// Edge bits under pos (window coordinates) for a window of size with a grab
// band of grabZone pixels. When allowedEdges is not 0, only exactly that
// combination counts; anything else gives 0.
int edgesAt(QPointF pos, QSizeF size, int grabZone, int allowedEdges);

// The cursor that shows the edge bits: horizontal, vertical or diagonal resize
// arrows, and the arrow for no edge or an impossible combination.
Qt::CursorShape cursorFor(int edges);

// Top-left corner of a window dragged by delta from pressGeometry, each
// coordinate rounded to the nearest integer, halves away from zero.
QPoint movedTo(const QRect& pressGeometry, QPointF delta);

// Geometry of a window whose edges were grabbed at pressGeometry and dragged by
// delta. The edge opposite a dragged edge stays put and the window never gets
// smaller than minimum. With keepAspect (and allowedEdges not 0) the width
// follows the height in the proportion of the minimum size, which then must
// have a positive height.
QRect resized(const QRect& pressGeometry, QPointF delta, int edges, QSize minimum, bool keepAspect, int allowedEdges);

} // namespace FramelessGeometry
