#pragma once

#include <Qt>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QValueAxis;

// The axes every series of a chart view is drawn against: the earliest added
// axis of each orientation still on the chart.
namespace ChartAxes {

QAbstractAxis* first(const QChart* chart, Qt::Orientation orientation);
// The first axis of the orientation if it is a linear value axis.
QValueAxis* firstValue(const QChart* chart, Qt::Orientation orientation);
// Attaches the series to whichever first axes the chart has.
void attach(const QChart* chart, QAbstractSeries* series);

} // namespace ChartAxes
