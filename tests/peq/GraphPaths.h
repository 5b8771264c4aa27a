#pragma once

// Paths for the tests of the graph's drawing helpers.
#include <QPainterPath>

#include <initializer_list>

// A polyline through the points: a MoveTo, then LineTos.
inline QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& p : points) {
        if (path.elementCount() == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    return path;
}

// The number of subpaths (MoveTos) of a path.
inline int subpathCount(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        count += path.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
    }
    return count;
}
