/*
 * Keeps static XY curves by name, each made by the create callback, put on the chart, styled with
 * one pen and attached to the chart's first axes. The other calls look a curve up by name and do
 * nothing for an unknown one.
 */
#include "widgets/chart/ChartStaticFamily.h"

#include "widgets/chart/ChartAxes.h"
#include "widgets/chart/SeriesPen.h"

#include <QChart>
#include <QXYSeries>

ChartStaticFamily::ChartStaticFamily(QChart* chart, std::function<QXYSeries*()> create)
    : mChart(chart), mCreate(std::move(create))
{
}

void ChartStaticFamily::add(const QString& name, const QColor& color, double width, Qt::PenStyle style)
{
    // An empty name or one already present is ignored, so a name keeps its first series.
    if (name.isEmpty() || mSeries.contains(name)) {
        return;
    }
    // The series goes on the chart before it is attached, as attachAxis needs it there.
    QXYSeries* series = mCreate();
    mChart->addSeries(series);
    QPen pen(style);
    pen.setWidthF(width);
    pen.setColor(color);
    series->setPen(pen);
    ChartAxes::attach(mChart, series);
    mSeries.insert(name, series);
}

void ChartStaticFamily::remove(const QString& name)
{
    // take drops the name from the map; after removeSeries the chart no longer owns the series, so
    // it is deleted here.
    if (QXYSeries* series = mSeries.take(name)) {
        mChart->removeSeries(series);
        delete series;
    }
}

bool ChartStaticFamily::setData(const QString& name, const QList<QPointF>& points)
{
    QXYSeries* series = mSeries.value(name);
    if (series) {
        series->replace(points);
    }
    // True only when the name was found, as value() gives null for an unknown name.
    return series;
}

void ChartStaticFamily::clear(const QString& name)
{
    if (QXYSeries* series = mSeries.value(name)) {
        series->clear();
    }
}

void ChartStaticFamily::setWidth(const QString& name, int width)
{
    if (QXYSeries* series = mSeries.value(name)) {
        changeSeriesPen(series, [width](QPen& pen) { pen.setWidth(width); });
    }
}

void ChartStaticFamily::setColor(const QString& name, const QColor& color)
{
    if (QXYSeries* series = mSeries.value(name)) {
        changeSeriesPen(series, [&color](QPen& pen) { pen.setColor(color); });
    }
}

void ChartStaticFamily::setPenStyle(const QString& name, Qt::PenStyle style)
{
    if (QXYSeries* series = mSeries.value(name)) {
        changeSeriesPen(series, [style](QPen& pen) { pen.setStyle(style); });
    }
}

void ChartStaticFamily::setVisible(const QString& name, bool visible)
{
    if (QXYSeries* series = mSeries.value(name)) {
        series->setVisible(visible);
    }
}
