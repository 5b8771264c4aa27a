/*
 * Finds the first axis of each orientation on a chart, optionally only a QValueAxis, and attaches
 * a series to those axes.
 */
#include "widgets/chart/ChartAxes.h"

#include <QChart>
#include <QValueAxis>

QAbstractAxis* ChartAxes::first(const QChart* chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : axes.first();
}

QValueAxis* ChartAxes::firstValue(const QChart* chart, Qt::Orientation orientation)
{
    // Null both when the chart has no axis of that orientation and when its first axis is not a
    // QValueAxis.
    return qobject_cast<QValueAxis*>(first(chart, orientation));
}

void ChartAxes::attach(const QChart* chart, QAbstractSeries* series)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // A missing orientation is skipped, so a series may end up on one axis or none.
        if (QAbstractAxis* axis = first(chart, orientation)) {
            series->attachAxis(axis);
        }
    }
}
