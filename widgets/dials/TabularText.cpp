/*
 * Builds text outlines with digits set in equal-width cells, and finds a path's area centroid.
 */
#include "widgets/dials/TabularText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>

QPainterPath TabularText::path(const QFont& font, const QString& text, qreal* advance)
{
    const QFontMetricsF metrics(font);
    // The cell is the widest digit's advance, so numbers of the same length come out the same
    // width.
    qreal cell = 0;
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
        cell = std::max(cell, metrics.horizontalAdvance(digit));
    }
    QPainterPath outline;
    qreal x = 0;
    for (const QChar ch : text) {
        const qreal width = metrics.horizontalAdvance(ch);
        if (ch.isDigit()) {
            // Each digit is centred in its cell, while other characters keep their own advance.
            outline.addText(x + (cell - width) / 2, 0, font, QString(ch));
            x += cell;
        } else {
            outline.addText(x, 0, font, QString(ch));
            x += width;
        }
    }
    if (advance) {
        *advance = x;
    }
    return outline;
}

QPointF TabularText::centroid(const QPainterPath& path)
{
    double area = 0;
    double cx = 0;
    double cy = 0;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF p = polygon[i];
            const QPointF q = polygon[(i + 1) % polygon.size()];
            // Shoelace formula: area accumulates twice the signed area, so dividing by three times
            // it gives the usual division by six times the area.
            const double cross = p.x() * q.y() - q.x() * p.y();
            area += cross;
            cx += (p.x() + q.x()) * cross;
            cy += (p.y() + q.y()) * cross;
        }
    }
    // Zero area, as with an empty path, falls back to the bounding rectangle's centre.
    if (area == 0) {
        return path.boundingRect().center();
    }
    return QPointF(cx / (3 * area), cy / (3 * area));
}
