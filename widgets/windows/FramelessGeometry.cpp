/*
 * Pure geometry for dragging frameless windows. edgesAt picks the edge bits under the pointer and
 * cursorFor turns them into a cursor. movedTo and resized turn the pointer's travel since the
 * press into a new position or rectangle, always measured from the geometry at the press.
 */
#include "widgets/windows/FramelessGeometry.h"

#include <cmath>

int FramelessGeometry::edgesAt(QPointF pos, QSizeF size, int grabZone, int allowedEdges)
{
    int edges = 0;
    // With grabZone 5 and size 200 x 100, pos (2, 98) lies within 5 of the left and the bottom,
    // giving EdgeLeft | EdgeBottom.
    if (pos.x() < grabZone)
        edges |= EdgeLeft;
    if (pos.x() > size.width() - grabZone)
        edges |= EdgeRight;
    if (pos.y() < grabZone)
        edges |= EdgeTop;
    if (pos.y() > size.height() - grabZone)
        edges |= EdgeBottom;
    if (allowedEdges != 0 && edges != allowedEdges)
        return 0;
    return edges;
}

Qt::CursorShape FramelessGeometry::cursorFor(int edges)
{
    switch (edges) {
    case EdgeLeft:
    case EdgeRight:
        return Qt::SizeHorCursor;
    case EdgeTop:
    case EdgeBottom:
        return Qt::SizeVerCursor;
    case EdgeLeft | EdgeTop:
    case EdgeRight | EdgeBottom:
        return Qt::SizeFDiagCursor;
    case EdgeRight | EdgeTop:
    case EdgeLeft | EdgeBottom:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QPoint FramelessGeometry::movedTo(const QRect& pressGeometry, QPointF delta)
{
    return {static_cast<int>(std::round(pressGeometry.x() + delta.x())),
            static_cast<int>(std::round(pressGeometry.y() + delta.y()))};
}

QRect FramelessGeometry::resized(const QRect& pressGeometry, QPointF delta, int edges, QSize minimum, bool keepAspect,
                                 int allowedEdges)
{
    const int left = pressGeometry.left();
    const int top = pressGeometry.top();
    const int right = pressGeometry.right();
    const int bottom = pressGeometry.bottom();
    const int minW = minimum.width();
    const int minH = minimum.height();

    int newLeft = left;
    if (edges & EdgeLeft)
        newLeft = static_cast<int>(std::min(left + delta.x(), double(right + 1 - minW)));
    const int newRight = (edges & EdgeRight) ? static_cast<int>(right + delta.x()) : right;
    int newTop = top;
    if (edges & EdgeTop)
        newTop = static_cast<int>(std::min(top + delta.y(), double(bottom + 1 - minH)));
    const int newBottom = (edges & EdgeBottom) ? static_cast<int>(bottom + delta.y()) : bottom;

    int width = std::max(newRight - newLeft + 1, minW);
    const int height = std::max(newBottom - newTop + 1, minH);
    // Integer arithmetic: a minimum of 400 x 300 and a height of 450 give a width of 600.
    if (keepAspect && allowedEdges != 0 && minH > 0)
        width = minW * height / minH;
    return {newLeft, newTop, width, height};
}
