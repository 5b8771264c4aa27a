#pragma once

#include <QPainterPath>
#include <QPointF>

class QFont;
class QString;

// Text outlines with tabular figures: every decimal digit (of any script)
// stands in a cell as wide as the font's widest digit, so numbers of the same
// shape have the same advance and their digits do not move sideways when the
// value changes.
namespace TabularText {

// The outline of the text with its baseline on y = 0 from x = 0; the advance
// of the whole text goes to advance when given.
QPainterPath path(const QFont& font, const QString& text, qreal* advance = nullptr);

// The area centroid of the path's fill polygons.
QPointF centroid(const QPainterPath& path);

} // namespace TabularText
