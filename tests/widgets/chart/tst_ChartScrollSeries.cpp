// The chart's scrolling series: one mechanism for the line, spline and area
// families, driven tick by tick as their timers would.
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTest>
#include <QValueAxis>

#include <memory>

namespace {

using Type = ChartScrollFamily::Type;

std::unique_ptr<Chart> dbChart()
{
    // Unlike the helper in tst_Chart this chart is never shown: the tests call tick directly and
    // need only the axes.
    auto chart = std::make_unique<Chart>();
    chart->setupDbAxes();
    return chart;
}

QList<QPointF> scrolled(Chart& chart, Type type, const QString& name)
{
    // Returns the points that scroll: for an area series those of its upper series, for line and
    // spline series the series' own.
    QAbstractSeries* series = chart.scrollFamily(type).series(name);
    if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        return area->upperSeries()->points();
    }
    return static_cast<QXYSeries*>(series)->points();
}

QVariant seriesProperty(Chart& chart, Type type, const QString& name, const char* key)
{
    return chart.scrollFamily(type).series(name)->property(key);
}

// Calls tick count times, standing in for count timeouts of the series' timer.
void ticks(Chart& chart, Type type, const QString& name, int count)
{
    for (int i = 0; i < count; ++i) {
        chart.scrollFamily(type).tick(name);
    }
}

// Each point's distance from the one before it.
QList<double> gaps(const QList<QPointF>& points)
{
    QList<double> list;
    for (int i = 1; i < points.size(); ++i) {
        list << points[i].x() - points[i - 1].x();
    }
    return list;
}

} // namespace

class tst_ChartScrollSeries : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheInitialSettings_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("line") << int(Type::Line);
        QTest::newRow("spline") << int(Type::Spline);
        QTest::newRow("area") << int(Type::Area);
    }

    void startsWithTheInitialSettings()
    {
        QFETCH(int, type);
        auto chart = dbChart();
        // Every family starts a series alike: data and next data at the default, steps of 0.2 with
        // five to a cycle, 20 points a second, and a 10 ms timer that is not running and names its
        // series in the Binding property.
        ChartScrollFamily& family = chart->scrollFamily(Type(type));
        family.add("S", -30);
        QAbstractSeries* series = family.series("S");
        QVERIFY(chart->chart()->series().contains(series));
        QCOMPARE(series->property("DefaultData").toDouble(), -30.0);
        QCOMPARE(series->property("NewData").toDouble(), -30.0);
        QCOMPARE(series->property("StepValue").toDouble(), 0.2);
        QCOMPARE(series->property("StepValueNew").toDouble(), 0.2);
        QCOMPARE(series->property("StepCount").toInt(), 0);
        QCOMPARE(series->property("StepCountMax").toInt(), 5);
        QCOMPARE(series->property("RefreshFre").toInt(), 20);
        QCOMPARE(series->property("RefreshFreNew").toInt(), 20);
        QCOMPARE(series->property("ParamChange").toBool(), false);
        QTimer* timer = family.timer("S");
        QCOMPARE(timer->interval(), 10);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->property("Binding").toString(), QString("S"));
        // The series is attached to both axes of the preset.
        QCOMPARE(series->attachedAxes().size(), 2);

        // A point enters every fifth tick, just right of the axis.
        ticks(*chart, Type(type), "S", 4);
        QVERIFY(scrolled(*chart, Type(type), "S").isEmpty());
        ticks(*chart, Type(type), "S", 1);
        QCOMPARE(scrolled(*chart, Type(type), "S"), (QList<QPointF>{{1, -30}}));
        // Ten more ticks end two more cycles: each point moves 0.2 × 5 = 1 per cycle, so the three
        // points sit 1 apart and the newest is again at x = 1.
        ticks(*chart, Type(type), "S", 10);
        const QList<QPointF> points = scrolled(*chart, Type(type), "S");
        QCOMPARE(points.size(), 3);
        for (double gap : gaps(points)) {
            QVERIFY(qFuzzyCompare(gap, 1.0));
        }
        QCOMPARE(points.last(), QPointF(1, -30));
    }

    void theTimerDrivesItsOwnSeries()
    {
        auto chart = dbChart();
        // The same name may live in two families; each has its own timer, and a timeout of the
        // line timer ticks only the line series.
        chart->addScrollLineSeries("L", -30).addScrollSplineSeries("L", -20).startScrollLineSeries("L");
        QTimer* timer = chart->scrollFamily(Type::Line).timer("L");
        QVERIFY(timer->isActive());
        QVERIFY(timer != chart->scrollFamily(Type::Spline).timer("L"));
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(seriesProperty(*chart, Type::Line, "L", "StepCount").toInt(), 1);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "L", "StepCount").toInt(), 0);
        // Stopping halts the timer and keeps the step count reached.
        chart->stopScrollLineSeries("L");
        QVERIFY(!timer->isActive());
        QCOMPARE(seriesProperty(*chart, Type::Line, "L", "StepCount").toInt(), 1);
    }

    void onlyTheLastValueOfACycleEnters()
    {
        auto chart = dbChart();
        chart->addScrollLineSeries("L", -30);
        // Setting data twice in one cycle keeps only -5; at the cycle end that value enters and
        // the next data falls back to the default -30, which enters in the following cycle if
        // nothing else is set.
        chart->setScrollLineSeriesData("L", -10).setScrollLineSeriesData("L", -5);
        QCOMPARE(chart->scrollLineSeriesData("L"), -5.0);
        ticks(*chart, Type::Line, "L", 5);
        QCOMPARE(scrolled(*chart, Type::Line, "L").last().y(), -5.0);
        QCOMPARE(chart->scrollLineSeriesData("L"), -30.0);
        ticks(*chart, Type::Line, "L", 5);
        QCOMPARE(scrolled(*chart, Type::Line, "L").last().y(), -30.0);
    }

    // Steps of 1 keep the positions exact: a point leaves at a cycle end once
    // it is left of the minimum - 1, and one at exactly minimum - 1 stays.
    void aPointLeavesOnlyBelowTheMinimumLessOne()
    {
        auto chart = dbChart();
        // A step of 1 at 10 points a second gives one tick per cycle and a 100 ms tick.
        chart->addScrollLineSeries("L", -30).setScrollLineSeriesRate("L", 1, 10);
        ticks(*chart, Type::Line, "L", 5);
        QCOMPARE(seriesProperty(*chart, Type::Line, "L", "StepCountMax").toInt(), 1);
        QCOMPARE(chart->scrollFamily(Type::Line).timer("L")->interval(), 100);
        // The first point entered at 1 and moves 1 a tick.
        ticks(*chart, Type::Line, "L", 50);
        QList<QPointF> points = scrolled(*chart, Type::Line, "L");
        // A point enters at 1 every tick and each moves 1 left per tick, so the oldest one kept
        // sits at -48 - 1 = -49.
        QCOMPARE(points.first().x(), -49.0);
        const int count = points.size();
        // One more tick: a point enters at 1 and the one that moved to -50 leaves, so the count
        // and the first x stay as they were.
        ticks(*chart, Type::Line, "L", 1);
        points = scrolled(*chart, Type::Line, "L");
        QCOMPARE(points.size(), count);
        QCOMPARE(points.first().x(), -49.0);
        QCOMPARE(points.last().x(), 1.0);
    }

    void rates_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0.3 does not divide 1") << 0.3 << 20 << false;
        QTest::newRow("0.5 at 500") << 0.5 << 500 << true;
        QTest::newRow("0.5 at 501") << 0.5 << 501 << false;
        QTest::newRow("0.15 at 20") << 0.15 << 20 << true;
        QTest::newRow("0.1 at 100") << 0.1 << 100 << true;
        QTest::newRow("0.1 at 101") << 0.1 << 101 << false;
        QTest::newRow("1 at 1000") << 1.0 << 1000 << true;
        QTest::newRow("step 0") << 0.0 << 20 << false;
        QTest::newRow("step above 1") << 1.5 << 10 << false;
        QTest::newRow("step below 0.1") << 0.05 << 10 << false;
        // Refused although the divisibility and the point limit pass: no
        // points, or ticks that would last less than 1 ms.
        QTest::newRow("0 a second") << 0.2 << 0 << false;
        QTest::newRow("negative a second") << 0.2 << -5 << false;
        // 1000 / 166 is about 6.02 ms a point, and 0.15 of that is under 1 ms.
        QTest::newRow("0.15 at 166, a 0 ms tick") << 0.15 << 166 << false;
    }

    void rates()
    {
        QFETCH(double, step);
        QFETCH(int, rate);
        QFETCH(bool, accepted);
        // The static check and the series agree: setting a rate raises ParamChange only when
        // acceptsRate accepts it.
        QCOMPARE(ChartScrollFamily::acceptsRate(step, rate), accepted);
        auto chart = dbChart();
        chart->addScrollAreaSeries("A", -30).setScrollAreaSeriesRate("A", step, rate);
        QCOMPARE(seriesProperty(*chart, Type::Area, "A", "ParamChange").toBool(), accepted);
        ticks(*chart, Type::Area, "A", 5);
        // Whatever the outcome, the interval after a full cycle is at least 1 ms.
        QVERIFY(chart->scrollFamily(Type::Area).timer("A")->interval() >= 1);
    }

    // A change waits for the end of the cycle under way.
    void aRateIsTakenOverAtTheCycleEnd()
    {
        auto chart = dbChart();
        chart->addScrollSplineSeries("S", -30);
        ticks(*chart, Type::Spline, "S", 2);
        // The rate is set two ticks into a cycle; two more ticks still run on 0.2 with five to a
        // cycle.
        chart->setScrollSplineSeriesRate("S", 0.15, 20);
        ticks(*chart, Type::Spline, "S", 2);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "StepCountMax").toInt(), 5);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "StepValue").toDouble(), 0.2);
        // The fifth tick ends the cycle and takes over step 0.15 with six ticks a cycle, clearing
        // ParamChange; 1000 / 20 × 0.15 = 7.5, and the interval checked is 7.
        ticks(*chart, Type::Spline, "S", 1);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "StepCountMax").toInt(), 6);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "StepValue").toDouble(), 0.15);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "RefreshFre").toInt(), 20);
        QCOMPARE(seriesProperty(*chart, Type::Spline, "S", "ParamChange").toBool(), false);
        QCOMPARE(chart->scrollFamily(Type::Spline).timer("S")->interval(), 7);
        // Twelve ticks are two new cycles; points now move 6 × 0.15 = 0.9 per cycle, so every gap
        // is 0.9.
        ticks(*chart, Type::Spline, "S", 12);
        for (double gap : gaps(scrolled(*chart, Type::Spline, "S"))) {
            QVERIFY2(qFuzzyCompare(gap, 0.9), qPrintable(QString::number(gap)));
        }
    }

    void theAreaFloorFollowsTheData()
    {
        auto chart = dbChart();
        chart->addScrollAreaSeries("A", -30);
        auto* area = qobject_cast<QAreaSeries*>(chart->scrollFamily(Type::Area).series("A"));
        QLineSeries* floor = area->lowerSeries();
        // The floor starts as two points on the vertical minimum -48 at x 2 and 1; its first point
        // moves left with the data, five ticks of 0.2 taking it from 2 to 1, while the second
        // stays at 1.
        QCOMPARE(floor->points(), (QList<QPointF>{{2, -48}, {1, -48}}));
        ticks(*chart, Type::Area, "A", 5);
        QVERIFY(qFuzzyCompare(floor->at(0).x(), 1.0));
        QCOMPARE(scrolled(*chart, Type::Area, "A").first().x(), 1.0);
        // The floor's first point stops once it is no longer right of the minimum.
        ticks(*chart, Type::Area, "A", 300);
        QVERIFY(floor->at(0).x() <= -48 && floor->at(0).x() > -48.2);
        QCOMPARE(floor->at(1), QPointF(1, -48));
        const QPointF stopped = floor->at(0);
        // Clearing the data leaves the floor where it stopped.
        chart->clearScrollAreaSeries("A");
        QVERIFY(scrolled(*chart, Type::Area, "A").isEmpty());
        QCOMPARE(floor->at(0), stopped);
        // A cycle end on a series without points appends as usual.
        ticks(*chart, Type::Area, "A", 5);
        QCOMPARE(scrolled(*chart, Type::Area, "A").size(), 1);

        // A new vertical range moves the floor at the next tick.
        static_cast<QValueAxis*>(chart->axis(2))->setMin(-60);
        chart->clearScrollAreaSeries("A");
        auto* bottom = static_cast<QValueAxis*>(chart->axis(1));
        bottom->setMin(-100);
        ticks(*chart, Type::Area, "A", 1);
        QCOMPARE(floor->at(0).y(), -60.0);
    }

    void familiesSeeOnlyTheirOwnNames()
    {
        auto chart = dbChart();
        chart->addScrollLineSeries("X", -30);
        QCOMPARE(chart->scrollLineSeriesData("X"), -30.0);
        // A name unknown to a family gives -1 from its data getter.
        QCOMPARE(chart->scrollSplineSeriesData("X"), -1.0);
        QCOMPARE(chart->scrollAreaSeriesData("X"), -1.0);
        // Setting data on the spline family, starting the area family and removing from the spline
        // family, none of which holds X, leave the line series untouched.
        chart->setScrollSplineSeriesData("X", 5).startScrollAreaSeries("X").removeScrollSplineSeries("X");
        QCOMPARE(chart->scrollLineSeriesData("X"), -30.0);
        QVERIFY(chart->scrollFamily(Type::Line).series("X"));

        // Adding an existing name changes nothing; an empty name adds nothing.
        chart->setScrollLineSeriesColor("X", Qt::red).setScrollLineSeriesWidth("X", 3);
        chart->addScrollLineSeries("X", -10).addScrollLineSeries("", -10);
        auto* line = static_cast<QLineSeries*>(chart->scrollFamily(Type::Line).series("X"));
        QCOMPARE(line->pen().color(), QColor(Qt::red));
        QCOMPARE(line->pen().width(), 3);
        QCOMPARE(line->pen().style(), Qt::SolidLine);
        QCOMPARE(chart->scrollLineSeriesData("X"), -30.0);
        // Only the one line series is on the chart after the refused adds.
        QCOMPARE(chart->chart()->series().size(), 1);

        chart->removeScrollLineSeries("X");
        QVERIFY(chart->chart()->series().isEmpty());
        // After removal the name is unknown again and the getter gives -1.
        QCOMPARE(chart->scrollLineSeriesData("X"), -1.0);
    }

    void scrollingNeedsLinearAxes()
    {
        Chart bare;
        // Without axes, or with the frequency preset's log horizontal axis, no scroll series is
        // added.
        bare.addScrollLineSeries("L", 0).addScrollAreaSeries("A", 0);
        QVERIFY(!bare.scrollFamily(Type::Line).series("L"));
        QVERIFY(!bare.scrollFamily(Type::Area).series("A"));

        Chart frequency;
        frequency.setupFrequencyAxes();
        frequency.addScrollSplineSeries("S", 0);
        QVERIFY(!frequency.scrollFamily(Type::Spline).series("S"));

        // A linear horizontal axis and a logarithmic vertical one: lines may
        // scroll, areas may not.
        Chart mixed;
        auto* time = new QValueAxis;
        time->setRange(0, 10);
        mixed.setAxis(1, time, 0, 10);
        auto* level = new QLogValueAxis;
        level->setRange(1, 100);
        mixed.setAxis(2, level, 1, 100);
        mixed.addScrollLineSeries("L", 10).addScrollAreaSeries("A", 10);
        QVERIFY(mixed.scrollFamily(Type::Line).series("L"));
        QVERIFY(!mixed.scrollFamily(Type::Area).series("A"));

        // Ticks after the horizontal axis turned logarithmic move nothing.
        auto chart = dbChart();
        chart->addScrollLineSeries("L", -30);
        // One cycle leaves a single point at (1, -30); once the horizontal axis is logarithmic,
        // five more ticks neither move it nor add a point.
        ticks(*chart, Type::Line, "L", 5);
        auto* log = new QLogValueAxis;
        log->setRange(20, 20000);
        chart->setAxis(1, log, 20, 20000);
        ticks(*chart, Type::Line, "L", 5);
        QCOMPARE(scrolled(*chart, Type::Line, "L"), (QList<QPointF>{{1, -30}}));
    }
};

ZQ_TEST_MAIN(tst_ChartScrollSeries)
#include "tst_ChartScrollSeries.moc"
