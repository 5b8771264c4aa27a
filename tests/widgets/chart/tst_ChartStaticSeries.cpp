// The chart's static line and spline curves, replaced whole by their owners.
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"

#include <QLineSeries>
#include <QSplineSeries>
#include <QTest>
#include <QValueAxis>

// Each slot builds its own Chart, so no series, axes or data carry over from one case to the next.
class tst_ChartStaticSeries : public QObject
{
    Q_OBJECT

private slots:
    // A second add under a name that already exists leaves the first series as it was: its pen
    // (colour, width 2, solid style) and its two points survive. The chart still holds a single
    // series, attached to both axes that setupDbAxes made.
    void theFirstSeriesOfANameStays()
    {
        Chart chart;
        chart.setupDbAxes();
        chart.addLineSeries("Green", QColor(67, 207, 124), 2, Qt::SolidLine);
        chart.setLineSeriesData("Green", {{-48, -48}, {-24, -24}});
        // The repeated name comes with a different pen, and the chained call uses an empty name;
        // the series count of one below shows that neither call adds anything.
        chart.addLineSeries("Green", Qt::red, 5, Qt::DashLine).addLineSeries("", Qt::red, 5, Qt::DashLine);
        QXYSeries* green = chart.lineSeries().series("Green");
        QCOMPARE(green->pen().color(), QColor(67, 207, 124));
        QCOMPARE(green->pen().widthF(), 2.0);
        QCOMPARE(green->pen().style(), Qt::SolidLine);
        QCOMPARE(green->points(), (QList<QPointF>{{-48, -48}, {-24, -24}}));
        QCOMPARE(chart.chart()->series().size(), 1);
        QCOMPARE(green->attachedAxes().size(), 2);
    }

    // The spline starts with a fractional width of 2.5. The colour and style setters must keep
    // that width, while setSplineSeriesWidth takes the whole number 3, so the width then reads
    // exactly 3.0 and the earlier colour and style stay.
    void theWidthSetterTakesWholeNumbers()
    {
        Chart chart;
        chart.setupFrequencyAxes();
        chart.addSplineSeries("1", Qt::white, 2.5, Qt::DashLine);
        QXYSeries* band = chart.splineSeries().series("1");
        QVERIFY(qobject_cast<QSplineSeries*>(band));
        QCOMPARE(band->pen().widthF(), 2.5);
        chart.setSplineSeriesColor("1", Qt::yellow).setSplineSeriesPenStyle("1", Qt::SolidLine);
        QCOMPARE(band->pen().widthF(), 2.5);
        chart.setSplineSeriesWidth("1", 3);
        QCOMPARE(band->pen().widthF(), 3.0);
        QCOMPARE(band->pen().color(), QColor(Qt::yellow));
        QCOMPARE(band->pen().style(), Qt::SolidLine);
    }

    void aHiddenSeriesKeepsNewPoints()
    {
        Chart chart;
        chart.setupDbAxes();
        // Points set while the series is hidden are kept, with two points before it is shown again
        // and two after.
        chart.addLineSeries("Gray", QColor(142, 142, 142), 2, Qt::SolidLine).setLineSeriesVisible("Gray", false);
        chart.setLineSeriesData("Gray", {{-48, -48}, {0, 0}});
        QXYSeries* gray = chart.lineSeries().series("Gray");
        QVERIFY(!gray->isVisible());
        QCOMPARE(gray->count(), 2);
        chart.setLineSeriesVisible("Gray", true);
        QVERIFY(gray->isVisible());
        QCOMPARE(gray->count(), 2);
        // An empty list empties the series, and clearLineSeries after setting one point also
        // leaves zero points.
        chart.setLineSeriesData("Gray", {});
        QCOMPARE(gray->count(), 0);
        chart.setLineSeriesData("Gray", {{0, 0}}).clearLineSeries("Gray");
        QCOMPARE(gray->count(), 0);
    }

    void removeAndAddAgainGivesAFreshSeries()
    {
        Chart chart;
        chart.setupDbAxes();
        chart.addLineSeries("Red", QColor(67, 207, 124), 2, Qt::SolidLine).setLineSeriesData("Red", {{0, 0}});
        // Removal drops the series both from the name lookup and from the underlying QChart. A
        // later add under the same name starts with no points and the new pen, not the old one.
        chart.removeLineSeries("Red");
        QVERIFY(!chart.lineSeries().series("Red"));
        QVERIFY(chart.chart()->series().isEmpty());
        chart.addLineSeries("Red", Qt::red, 1, Qt::DotLine);
        QXYSeries* red = chart.lineSeries().series("Red");
        QCOMPARE(red->count(), 0);
        QCOMPARE(red->pen().color(), QColor(Qt::red));
        QCOMPARE(red->pen().style(), Qt::DotLine);
    }

    void familiesAreApart()
    {
        Chart chart;
        chart.setupDbAxes();
        // A line series and a spline series may share the name "A" without touching each other.
        // Spline data and spline visibility leave the line series empty and visible, and removing
        // the line series leaves the spline with its one point.
        chart.addLineSeries("A", Qt::red, 1, Qt::SolidLine).addSplineSeries("A", Qt::blue, 1, Qt::SolidLine);
        chart.setSplineSeriesData("A", {{1, 1}}).setSplineSeriesVisible("A", false);
        QCOMPARE(chart.lineSeries().series("A")->count(), 0);
        QVERIFY(chart.lineSeries().series("A")->isVisible());
        chart.removeLineSeries("A");
        QCOMPARE(chart.splineSeries().series("A")->count(), 1);
    }

    // Curves attach to whichever first axes exist.
    void curvesTakeTheAxesThereAre()
    {
        // With no axes set up, the new series attaches to none.
        Chart bare;
        bare.addLineSeries("L", Qt::red, 1, Qt::SolidLine).setLineSeriesData("L", {{1, 1}});
        QVERIFY(bare.lineSeries().series("L")->attachedAxes().isEmpty());

        Chart bottomOnly;
        auto* axis = new QValueAxis;
        // Only one axis exists here, so the spline attaches to exactly that one.
        bottomOnly.setAxis(1, axis, 0, 1);
        bottomOnly.addSplineSeries("S", Qt::red, 1, Qt::SolidLine);
        QCOMPARE(bottomOnly.splineSeries().series("S")->attachedAxes(), (QList<QAbstractAxis*>{axis}));
    }
};

// The test entry point comes from support/TestMain.h. The moc include after it supplies the
// Q_OBJECT code for this class, which is defined in the .cpp.
ZQ_TEST_MAIN(tst_ChartStaticSeries)
#include "tst_ChartStaticSeries.moc"
