#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QAbstractSeries;
class QChart;
class QTimer;
class ScrollSeriesEntry;

// One family of scrolling series of a chart view (line, spline or area) by
// name. Each series has its own timer; one tick moves every point left by
// the step, and each cycle of "StepCountMax" ticks one value enters just
// right of the horizontal axis and at most one point leaves on the left.
// Speed changes are queued and taken over at the end of a cycle.
//
// The per-series state is in dynamic properties of the series ("DefaultData",
// "NewData", "StepValue", "StepValueNew", "StepCount", "StepCountMax",
// "RefreshFre", "RefreshFreNew", "ParamChange"); the timer names its series
// in "Binding".
class ChartScrollFamily
{
public:
    enum class Type
    {
        Line,
        Spline,
        Area
    };

    // bind connects a new series' timer to the family's slot on the view.
    ChartScrollFamily(Type type, QChart* chart, std::function<void(QTimer&)> bind);
    ~ChartScrollFamily();

    // Needs a linear horizontal axis and a vertical one (linear too for the
    // area family); without them nothing is added.
    void add(const QString& name, double defaultData);
    void remove(const QString& name);
    // Takes every series off the chart and frees it.
    void removeAll();
    void setData(const QString& name, double value);
    void clear(const QString& name);
    void start(const QString& name);
    void stop(const QString& name);
    void setWidth(const QString& name, int width);
    void setColor(const QString& name, const QColor& color);
    // Queues a step (axis units a tick) and a number of points a second.
    void setRate(const QString& name, double step, int pointsPerSecond);
    // The value waiting to enter; -1 for a name not in the family.
    double data(const QString& name) const;
    // One tick of the named series.
    void tick(const QString& name);

    // The series on the chart (for the area family the area), or null.
    QAbstractSeries* series(const QString& name) const;
    QTimer* timer(const QString& name) const;

    // Whether a queued rate can be taken over: a step that divides 1 in
    // tenths, and a rate of at least one point a second whose tick lasts
    // at least 1 ms.
    static bool acceptsRate(double step, int pointsPerSecond);

private:
    ScrollSeriesEntry* find(const QString& name) const;

    Type mType;
    QChart* mChart;
    std::function<void(QTimer&)> mBind;
    std::map<QString, std::unique_ptr<ScrollSeriesEntry>> mEntries;
};
