#pragma once

#include <QAreaSeries>
#include <QLineSeries>
#include <QSplineSeries>
#include <QTimer>

// One scrolling series of a chart view: its series object and its timer,
// held by value, so the series is taken off the chart before the entry is
// freed. The per-series state lives in dynamic properties of series().
class ScrollSeriesEntry
{
public:
    virtual ~ScrollSeriesEntry() = default;

    // What is on the chart and carries the properties.
    virtual QAbstractSeries* series() = 0;
    // The points that scroll.
    virtual QXYSeries* points() = 0;
    // The floor of an area series, or null.
    virtual QLineSeries* floor() { return nullptr; }
    virtual QTimer& timer() = 0;
    virtual QPen pen() const = 0;
    virtual void setPen(const QPen& pen) = 0;
};

// A line or spline series that scrolls its own points.
template <typename Series> class ScrollXYEntry final : public ScrollSeriesEntry
{
public:
    QAbstractSeries* series() override { return &mSeries; }
    QXYSeries* points() override { return &mSeries; }
    QTimer& timer() override { return mTimer; }
    QPen pen() const override { return mSeries.pen(); }
    void setPen(const QPen& pen) override { mSeries.setPen(pen); }

private:
    Series mSeries;
    QTimer mTimer;
};

// An area between the scrolling upper line and a floor line of two points.
// The area refers to both lines, which it does not own.
class ScrollAreaEntry final : public ScrollSeriesEntry
{
public:
    ScrollAreaEntry();

    QAbstractSeries* series() override { return &mArea; }
    QXYSeries* points() override { return &mUpper; }
    QLineSeries* floor() override { return &mLower; }
    QTimer& timer() override { return mTimer; }
    QPen pen() const override { return mArea.pen(); }
    void setPen(const QPen& pen) override { mArea.setPen(pen); }

private:
    QLineSeries mUpper;
    QLineSeries mLower;
    QAreaSeries mArea;
    QTimer mTimer;
};
