#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <functional>

class QChart;
class QXYSeries;

// One family of static curves of a chart view (line or spline) by name: the
// owner replaces a curve's whole point list whenever it changes. The series
// belong to the chart while they are on it.
class ChartStaticFamily
{
public:
    ChartStaticFamily(QChart* chart, std::function<QXYSeries*()> create);

    // Attaches the new series to whichever first axes the chart has.
    void add(const QString& name, const QColor& color, double width, Qt::PenStyle style);
    void remove(const QString& name);
    // Replaces all points in one operation.
    bool setData(const QString& name, const QList<QPointF>& points);
    void clear(const QString& name);
    void setWidth(const QString& name, int width);
    void setColor(const QString& name, const QColor& color);
    void setPenStyle(const QString& name, Qt::PenStyle style);
    void setVisible(const QString& name, bool visible);

    QXYSeries* series(const QString& name) const { return mSeries.value(name); }

private:
    QChart* mChart;
    std::function<QXYSeries*()> mCreate;
    QMap<QString, QXYSeries*> mSeries;
};
