#pragma once

#include "widgets/chart/ChartScrollFamily.h"
#include "widgets/chart/ChartStaticFamily.h"

#include <QChartView>
#include <QFont>
#include <QMap>
#include <QPointF>

#include <map>
#include <memory>
#include <vector>

class QAbstractAxis;
class QGraphicsTextItem;
class QLineSeries;
class QScatterSeries;

// The chart view of the effect editors: one chart whose series callers reach
// by name only. It offers two axis presets (dB in both directions for the
// dynamics editors, frequency by dB for the equalizers), text labels along
// the axes, draggable handles (a marker image with a guide line across the
// plot in each direction), scrolling line, spline and area series on timers
// of their own, and static line and spline curves.
//
// Axis indexes: 0 top, 1 bottom, 2 left, 3 right; any other index means the
// bottom. Series and handles are drawn against the first horizontal and the
// first vertical axis on the chart. Every operation on a name the chart does
// not hold does nothing.
class Chart : public QChartView
{
    Q_OBJECT

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    Chart& setChartMargins(int left, int top, int right, int bottom);
    Chart& setBackgroundColor(const QColor& color);
    Chart& setPlotAreaColor(const QColor& color);
    // The label font of every axis and the font of every axis text label.
    Chart& setFont(const QFont& font);

    // Axes: both -48..0 dB with nine text labels inside the plot.
    Chart& setupDbAxes();
    // Axes: 20 Hz to 22 kHz logarithmic, -20..20 dB.
    Chart& setupFrequencyAxes();
    // Puts the axis on the index's side in place of what is there, taking
    // ownership; the range is kept under the index for the text labels.
    Chart& setAxis(int index, QAbstractAxis* axis, double min, double max);
    QAbstractAxis* axis(int index) const;
    Chart& setAxesVisible(bool visible);
    Chart& setAxisVisible(int index, bool visible);
    Chart& setGridLinesVisible(bool visible);
    Chart& setAxisGridLinesVisible(int index, bool visible);

    // A text at a value of the bottom (1) or left (2) axis, placed by the
    // alignment against its tick, inside or outside the plot.
    Chart& addAxisLabel(int axisIndex, const QString& text, const QColor& color, int alignment, double value,
                        bool inside);
    Chart& clearAxisLabels();

    // Handles need a linear value axis of each orientation.
    Chart& addHandle(const QString& name, const QString& imagePath, const QPointF& position);
    Chart& removeHandle(const QString& name);
    // Silent, and neither snapped nor clamped.
    Chart& setHandlePosition(const QString& name, const QPointF& position);
    // "LockX" holds the handle's y coordinate, "LockY" its x coordinate.
    Chart& setHandleLocked(const QString& name, bool locked);
    Chart& setHandleLockX(const QString& name, bool locked);
    Chart& setHandleLockY(const QString& name, bool locked);
    Chart& setHandleVisible(const QString& name, bool visible);
    Chart& setHandleGuidesVisible(const QString& name, bool visible);
    Chart& setHandleHorizontalGuideVisible(const QString& name, bool visible);
    Chart& setHandleVerticalGuideVisible(const QString& name, bool visible);
    Chart& setHandleGuidesStyle(const QString& name, Qt::PenStyle style);
    Chart& setHandleHorizontalGuideStyle(const QString& name, Qt::PenStyle style);
    Chart& setHandleVerticalGuideStyle(const QString& name, Qt::PenStyle style);
    Chart& setHandleGuidesWidth(const QString& name, int width);
    Chart& setHandleHorizontalGuideWidth(const QString& name, int width);
    Chart& setHandleVerticalGuideWidth(const QString& name, int width);
    Chart& setHandleGuidesColor(const QString& name, const QColor& color);
    Chart& setHandleHorizontalGuideColor(const QString& name, const QColor& color);
    Chart& setHandleVerticalGuideColor(const QString& name, const QColor& color);

    // Scrolling series; see ChartScrollFamily.
    Chart& addScrollLineSeries(const QString& name, double defaultData);
    Chart& addScrollSplineSeries(const QString& name, double defaultData);
    Chart& addScrollAreaSeries(const QString& name, double defaultData);
    Chart& removeScrollLineSeries(const QString& name);
    Chart& removeScrollSplineSeries(const QString& name);
    Chart& removeScrollAreaSeries(const QString& name);
    Chart& setScrollLineSeriesData(const QString& name, double value);
    Chart& setScrollSplineSeriesData(const QString& name, double value);
    Chart& setScrollAreaSeriesData(const QString& name, double value);
    Chart& clearScrollLineSeries(const QString& name);
    Chart& clearScrollSplineSeries(const QString& name);
    Chart& clearScrollAreaSeries(const QString& name);
    Chart& startScrollLineSeries(const QString& name);
    Chart& startScrollSplineSeries(const QString& name);
    Chart& startScrollAreaSeries(const QString& name);
    Chart& stopScrollLineSeries(const QString& name);
    Chart& stopScrollSplineSeries(const QString& name);
    Chart& stopScrollAreaSeries(const QString& name);
    Chart& setScrollLineSeriesWidth(const QString& name, int width);
    Chart& setScrollSplineSeriesWidth(const QString& name, int width);
    Chart& setScrollAreaSeriesWidth(const QString& name, int width);
    Chart& setScrollLineSeriesColor(const QString& name, const QColor& color);
    Chart& setScrollSplineSeriesColor(const QString& name, const QColor& color);
    Chart& setScrollAreaSeriesColor(const QString& name, const QColor& color);
    Chart& setScrollLineSeriesRate(const QString& name, double step, int pointsPerSecond);
    Chart& setScrollSplineSeriesRate(const QString& name, double step, int pointsPerSecond);
    Chart& setScrollAreaSeriesRate(const QString& name, double step, int pointsPerSecond);
    double scrollLineSeriesData(const QString& name) const;
    double scrollSplineSeriesData(const QString& name) const;
    double scrollAreaSeriesData(const QString& name) const;

    // Static curves; see ChartStaticFamily.
    Chart& addSplineSeries(const QString& name, const QColor& color, double width, Qt::PenStyle style);
    Chart& addLineSeries(const QString& name, const QColor& color, double width, Qt::PenStyle style);
    Chart& removeSplineSeries(const QString& name);
    Chart& removeLineSeries(const QString& name);
    Chart& setSplineSeriesData(const QString& name, const QList<QPointF>& points);
    Chart& setLineSeriesData(const QString& name, const QList<QPointF>& points);
    Chart& clearSplineSeries(const QString& name);
    Chart& clearLineSeries(const QString& name);
    Chart& setSplineSeriesWidth(const QString& name, int width);
    Chart& setLineSeriesWidth(const QString& name, int width);
    Chart& setSplineSeriesColor(const QString& name, const QColor& color);
    Chart& setLineSeriesColor(const QString& name, const QColor& color);
    Chart& setSplineSeriesPenStyle(const QString& name, Qt::PenStyle style);
    Chart& setLineSeriesPenStyle(const QString& name, Qt::PenStyle style);
    Chart& setSplineSeriesVisible(const QString& name, bool visible);
    Chart& setLineSeriesVisible(const QString& name, bool visible);

    // For owners and tests: the families by kind, and a handle's series.
    ChartScrollFamily& scrollFamily(ChartScrollFamily::Type type);
    const ChartStaticFamily& lineSeries() const { return mLineSeries; }
    const ChartStaticFamily& splineSeries() const { return mSplineSeries; }
    QScatterSeries* handleMarker(const QString& name) const;
    QLineSeries* handleGuide(const QString& name, Qt::Orientation orientation) const;
    QList<QGraphicsTextItem*> axisLabelItems() const;
    QString dragHandle() const { return mDragHandle; }
    // Moves the text labels to their places for the current geometry (the
    // first step of every paint).
    void placeAxisLabels();

signals:
    void handleMovement(QString name, QPointF point);

public slots:
    void in_ScrollLineSeriesTimers_timeout();
    void in_ScrollSplineSeriesTimers_timeout();
    void in_ScrollAreaSeriesTimers_timeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct HandleEntry;
    struct AxisLabel;
    enum class Guides
    {
        Horizontal,
        Vertical,
        Both
    };

    HandleEntry* handle(const QString& name) const;
    void setGuides(const QString& name, Guides guides, const std::function<void(QLineSeries&)>& change);
    void setGuidePens(const QString& name, Guides guides, const std::function<void(QPen&)>& change);
    void tickFromTimer(ChartScrollFamily& family);
    // The axes on the chart whose alignment the index names.
    QList<QAbstractAxis*> axesAt(int index) const;

    QChart* mChart;
    QFont mFont;
    bool mDragging = false;
    float mSnapStep = 1.0f;
    QString mDragHandle;
    QMap<int, QPair<double, double>> mAxisRanges;
    std::vector<std::unique_ptr<AxisLabel>> mAxisLabels;
    std::map<QString, std::unique_ptr<HandleEntry>> mHandles;
    ChartScrollFamily mScrollLineSeries;
    ChartScrollFamily mScrollSplineSeries;
    ChartScrollFamily mScrollAreaSeries;
    ChartStaticFamily mSplineSeries;
    ChartStaticFamily mLineSeries;
};
