/*
 * Keeps the scrolling series of one type by name, each in an entry made by makeEntry that owns the
 * series and its timer. add puts the series on the chart against the first axes, seeds its dynamic
 * properties and hands the timer to the bind callback; nothing moves until start runs the timer.
 * Each timeout should reach tick with the name from the timer's "Binding" property, and tick reads
 * and rewrites the properties. setData and setRate only store values that tick takes over at the
 * end of a cycle.
 */
#include "widgets/chart/ChartScrollFamily.h"

#include "widgets/chart/ChartAxes.h"
#include "widgets/chart/ScrollSeriesEntry.h"
#include "widgets/chart/SeriesPen.h"

#include <QChart>
#include <QValueAxis>

namespace {

// 0.2 axis units a tick; with 5 ticks a cycle, a cycle covers exactly one axis unit, the spacing
// of the points.
constexpr double kInitialStep = 0.2;
constexpr int kInitialTicksPerCycle = 5;
constexpr int kInitialPointsPerSecond = 20;
const QColor kPenColor(0x21, 0x77, 0xda);

constexpr char kDefaultData[] = "DefaultData";
constexpr char kNewData[] = "NewData";
constexpr char kStepValue[] = "StepValue";
constexpr char kStepValueNew[] = "StepValueNew";
constexpr char kStepCount[] = "StepCount";
constexpr char kStepCountMax[] = "StepCountMax";
constexpr char kRefreshFre[] = "RefreshFre";
constexpr char kRefreshFreNew[] = "RefreshFreNew";
constexpr char kParamChange[] = "ParamChange";
constexpr char kBinding[] = "Binding";

// Tick length in ms, truncated: step 0.2 at 20 points a second gives int(0.2 * 1000 / 20) = 10 ms,
// and 5 such ticks make a 50 ms cycle, one point every 50 ms.
int intervalMs(double step, int pointsPerSecond)
{
    return int(step * 1000 / pointsPerSecond);
}

// Line and Spline share one template entry; only Area gets a separate floor line.
std::unique_ptr<ScrollSeriesEntry> makeEntry(ChartScrollFamily::Type type)
{
    switch (type) {
    case ChartScrollFamily::Type::Line:
        return std::make_unique<ScrollXYEntry<QLineSeries>>();
    case ChartScrollFamily::Type::Spline:
        return std::make_unique<ScrollXYEntry<QSplineSeries>>();
    case ChartScrollFamily::Type::Area:
        return std::make_unique<ScrollAreaEntry>();
    }
    return nullptr;
}

} // namespace

ChartScrollFamily::ChartScrollFamily(Type type, QChart* chart, std::function<void(QTimer&)> bind)
    : mType(type), mChart(chart), mBind(std::move(bind))
{
}

// Entries hold their series by value, so the series must leave the chart before the entries are
// freed.
ChartScrollFamily::~ChartScrollFamily()
{
    removeAll();
}

ScrollSeriesEntry* ChartScrollFamily::find(const QString& name) const
{
    const auto found = mEntries.find(name);
    return found == mEntries.end() ? nullptr : found->second.get();
}

QAbstractSeries* ChartScrollFamily::series(const QString& name) const
{
    ScrollSeriesEntry* entry = find(name);
    return entry ? entry->series() : nullptr;
}

QTimer* ChartScrollFamily::timer(const QString& name) const
{
    ScrollSeriesEntry* entry = find(name);
    return entry ? &entry->timer() : nullptr;
}

void ChartScrollFamily::add(const QString& name, double defaultData)
{
    // An empty name or one already in the family is ignored; the first add of a name keeps its
    // settings.
    if (name.isEmpty() || find(name)) {
        return;
    }
    QValueAxis* horizontal = ChartAxes::firstValue(mChart, Qt::Horizontal);
    QAbstractAxis* vertical = ChartAxes::first(mChart, Qt::Vertical);
    QValueAxis* floorAxis = ChartAxes::firstValue(mChart, Qt::Vertical);
    // The horizontal axis must be a value axis because add and tick read its min and max; the
    // area's floor needs the vertical minimum.
    if (!horizontal || !vertical || (mType == Type::Area && !floorAxis)) {
        qWarning() << "ChartScrollFamily::add // the chart has no value axes to scroll on; series not added:" << name;
        return;
    }
    std::unique_ptr<ScrollSeriesEntry> entry = makeEntry(mType);
    if (QLineSeries* floor = entry->floor()) {
        // The floor's first point follows the data's left end; it starts one
        // step of a cycle right of where the first value enters.
        floor->append(horizontal->max() + 2, floorAxis->min());
        floor->append(horizontal->max() + 1, floorAxis->min());
        // floor() is non-null only for ScrollAreaEntry, whose series() is the QAreaSeries, so the
        // cast matches the entry's real type.
        static_cast<QAreaSeries*>(entry->series())->setLowerSeries(floor);
    }
    QAbstractSeries* series = entry->series();
    // The series goes on the chart first, since attachAxis only works for a series the chart
    // already has.
    mChart->addSeries(series);
    entry->setPen(QPen(QBrush(kPenColor), 1, Qt::SolidLine));
    series->attachAxis(horizontal);
    series->attachAxis(vertical);
    series->setProperty(kDefaultData, defaultData);
    // NewData starts at the default and falls back to it after every cycle.
    series->setProperty(kNewData, defaultData);
    series->setProperty(kStepValue, kInitialStep);
    series->setProperty(kStepValueNew, kInitialStep);
    series->setProperty(kStepCount, 0);
    // 5 is 1 / kInitialStep, the same relation tick keeps with int(1 / step) when a new step is
    // taken over.
    series->setProperty(kStepCountMax, kInitialTicksPerCycle);
    series->setProperty(kRefreshFre, kInitialPointsPerSecond);
    series->setProperty(kRefreshFreNew, kInitialPointsPerSecond);
    series->setProperty(kParamChange, false);
    QTimer& timer = entry->timer();
    // The shared slot finds the series by this name.
    timer.setProperty(kBinding, name);
    // 10 ms for the initial rate.
    timer.setInterval(intervalMs(kInitialStep, kInitialPointsPerSecond));
    // The timer is bound but not started; start(name) is still needed.
    mBind(timer);
    mEntries.emplace(name, std::move(entry));
}

void ChartScrollFamily::remove(const QString& name)
{
    const auto found = mEntries.find(name);
    if (found == mEntries.end()) {
        return;
    }
    // The series leaves the chart before erase destroys the entry together with that series and
    // its timer.
    mChart->removeSeries(found->second->series());
    mEntries.erase(found);
}

void ChartScrollFamily::removeAll()
{
    for (auto& [name, entry] : mEntries) {
        // Each timer stops before its series leaves the chart, so no tick runs against a series
        // that is off it.
        entry->timer().stop();
        mChart->removeSeries(entry->series());
    }
    mEntries.clear();
}

void ChartScrollFamily::setData(const QString& name, double value)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        entry->series()->setProperty(kNewData, value);
    }
}

void ChartScrollFamily::clear(const QString& name)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        // For the area family only the upper line is cleared; the floor keeps its two points.
        entry->points()->clear();
    }
}

void ChartScrollFamily::start(const QString& name)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        entry->timer().start();
    }
}

void ChartScrollFamily::stop(const QString& name)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        entry->timer().stop();
    }
}

void ChartScrollFamily::setWidth(const QString& name, int width)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        changeSeriesPen(entry, [width](QPen& pen) { pen.setWidth(width); });
    }
}

void ChartScrollFamily::setColor(const QString& name, const QColor& color)
{
    if (ScrollSeriesEntry* entry = find(name)) {
        changeSeriesPen(entry, [&color](QPen& pen) { pen.setColor(color); });
    }
}

// Example: step 0.2 gives tenths 2, 10 % 2 == 0, and 1000 / int(1 / 0.2) = 200, so 1 to 200 points
// a second pass and 250 fails; step 0.3 gives tenths 3 and 10 % 3 != 0, so it fails.
bool ChartScrollFamily::acceptsRate(double step, int pointsPerSecond)
{
    if (!(step > 0 && step <= 1)) {
        return false;
    }
    const int tenths = int(10 * step);
    if (tenths < 1 || 10 % tenths != 0 || 1000 / int(1 / step) < pointsPerSecond) {
        return false;
    }
    // No rate of less than a point a second, and no tick of less than 1 ms,
    // which would spin the event loop.
    return pointsPerSecond >= 1 && intervalMs(step, pointsPerSecond) >= 1;
}

void ChartScrollFamily::setRate(const QString& name, double step, int pointsPerSecond)
{
    ScrollSeriesEntry* entry = find(name);
    if (!entry || !acceptsRate(step, pointsPerSecond)) {
        return;
    }
    QAbstractSeries* series = entry->series();
    // Only the queued values change here; a second call before the cycle ends overwrites the
    // first, and tick takes them over when "ParamChange" is set.
    series->setProperty(kStepValueNew, step);
    series->setProperty(kRefreshFreNew, pointsPerSecond);
    series->setProperty(kParamChange, true);
}

double ChartScrollFamily::data(const QString& name) const
{
    ScrollSeriesEntry* entry = find(name);
    return entry ? entry->series()->property(kNewData).toDouble() : -1;
}

// With a horizontal axis 0 to 10 and the initial rate, a value appended at x = 11 reaches the
// right edge 10 after the next 5 ticks, and a point is dropped once it lies left of -1 at the end
// of a cycle.
void ChartScrollFamily::tick(const QString& name)
{
    ScrollSeriesEntry* entry = find(name);
    if (!entry) {
        return;
    }
    // The axes are looked up at every tick, so a changed range takes effect
    // at once; without them nothing moves.
    const QValueAxis* horizontal = ChartAxes::firstValue(mChart, Qt::Horizontal);
    const QValueAxis* vertical = ChartAxes::firstValue(mChart, Qt::Vertical);
    if (!horizontal || (mType == Type::Area && !vertical)) {
        return;
    }
    QAbstractSeries* series = entry->series();
    const double newData = series->property(kNewData).toDouble();
    const double step = series->property(kStepValue).toDouble();
    int count = series->property(kStepCount).toInt();
    const int countMax = series->property(kStepCountMax).toInt();

    // The points are shifted in a copy and written back with a single replace call.
    QList<QPointF> points = entry->points()->points();
    for (QPointF& point : points) {
        point.rx() -= step;
    }
    if (QLineSeries* floor = entry->floor()) {
        const QPointF first = floor->at(0);
        // The floor's left end moves with the data until it reaches the axis minimum, and its y is
        // reset to the current vertical minimum each time it moves.
        if (first.x() > horizontal->min()) {
            floor->replace(0, QPointF(first.x() - step, vertical->min()));
        }
    }
    ++count;
    const bool cycleEnds = count == countMax;
    if (cycleEnds) {
        // A series without points has no first point to drop.
        if (!points.isEmpty() && points.first().x() < horizontal->min() - 1) {
            points.removeFirst();
        }
        // The value enters one unit right of the axis maximum, out of view until the next cycle
        // moves it in.
        points.append(QPointF(horizontal->max() + 1, newData));
    }
    entry->points()->replace(points);
    if (cycleEnds) {
        // A value not refreshed by setData before the next cycle ends enters as the default.
        series->setProperty(kNewData, series->property(kDefaultData));
        const bool change = series->property(kParamChange).toBool();
        count = 0;
        if (change) {
            const double stepNew = series->property(kStepValueNew).toDouble();
            const int rateNew = series->property(kRefreshFreNew).toInt();
            series->setProperty(kParamChange, false);
            series->setProperty(kStepValue, stepNew);
            // A cycle stays one axis unit long: step 0.5 gives 2 ticks a cycle.
            series->setProperty(kStepCountMax, int(1 / stepNew));
            series->setProperty(kRefreshFre, rateNew);
            // Step 0.5 at 10 points a second gives 50 ms ticks, 2 a cycle, 100 ms a point.
            entry->timer().setInterval(intervalMs(stepNew, rateNew));
        }
    }
    series->setProperty(kStepCount, count);
}
