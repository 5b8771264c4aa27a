// The EQ graph's hover overlays: the band under the pointer with its glow
// fading in and out, and the marker that snaps to the summed curve.
#include "EQGraphWidgetProbe.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include "peq/graphwidget/EQGraphHoverController.h"

#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;
using Hover = EQGraphHoverController;

// A point inside the plot at a frequency and a level.
QPointF at(const EQGraphWidget& graph, double hz, double db)
{
    const QRectF plot = graph.plotRect();
    return QPointF(plot.left() + std::log(hz / 20.0) / std::log(1100.0) * plot.width(), graph.yForGain(db));
}

} // namespace

class tst_EQGraphHover : public QObject
{
    Q_OBJECT

private slots:
    // Where band areas overlap, the larger absolute response wins; on a tie
    // the lower index.
    void bandUnderPoint_data()
    {
        QTest::addColumn<Calc::BandList>("bands");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("db");
        QTest::addColumn<int>("band");
        const Calc::Band wide = makeBand(Calc::Peak, 1000, 4, 0.5);
        const Calc::Band narrow = makeBand(Calc::Peak, 1000, 8, 4);
        // Half-way up the wide band where the narrow one is nearly flat.
        const double offCentre = 0.5 * Calc::bandResponseDb(wide, 400);
        QVERIFY(Calc::bandResponseDb(narrow, 400) < offCentre);
        QTest::newRow("larger response wins") << Calc::BandList{wide, narrow} << 1000.0 << 1.0 << 1;
        QTest::newRow("off centre the wide one") << Calc::BandList{wide, narrow} << 400.0 << offCentre << 0;
        QTest::newRow("tie: lower index") << Calc::BandList{narrow, narrow} << 1000.0 << 1.0 << 0;
        QTest::newRow("outside every area") << Calc::BandList{narrow} << 20000.0 << 1.0 << -1;
    }
    void bandUnderPoint()
    {
        QFETCH(Calc::BandList, bands);
        QFETCH(double, hz);
        QFETCH(double, db);
        QFETCH(int, band);
        RecordingGraph graph;
        graph.resize(900, 500);
        graph.setSoftwareEqData(sameInBoth(bands));
        QCOMPARE(Hover(&graph).bandUnderPoint(at(graph, hz, db)), band);
    }

    // The marker shows within 10 px of the curve (inclusive).
    void curveMarkerDistance()
    {
        RecordingGraph graph;
        graph.resize(900, 500);
        graph.setSoftwareEqData(sameInBoth({}));
        const double y0 = graph.yForGain(0.0); // a flat curve at 0 dB
        const QPointF near(400, y0 - 10.0);
        Hover hover(&graph);
        QVERIFY(hover.nearestCurvePoint(near, 10.0).found);
        QVERIFY(!hover.nearestCurvePoint(near - QPointF(0, 0.01), 10.0).found);
        QVERIFY(!hover.nearestCurvePoint(QPointF(10, y0), 10.0).found); // outside the plot

        hover.updateHover(near, -1);
        QVERIFY(EQGraphWidgetProbe::curveHoverActive(graph));
        QCOMPARE(EQGraphWidgetProbe::curveHoverPoint(graph).y(), y0);
        QVERIFY(graph.requestedUnion().contains(hover.curveMarkerRect()));
        hover.updateHover(near - QPointF(0, 5), -1);
        QVERIFY(!EQGraphWidgetProbe::curveHoverActive(graph));
    }

    // A node drag or any card interaction freezes what the area test and
    // the marker show; hidden each-filter curves show nothing.
    void hoverFrozenOrOff()
    {
        RecordingGraph graph;
        graph.resize(900, 500);
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 8, 2), makeBand(Calc::Peak, 100, 6, 2)}));
        Hover hover(&graph);
        EQGraphWidgetProbe::setCardInteraction(graph, 2);
        hover.updateHover(at(graph, 1000, 2), -1);
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), -1);
        EQGraphWidgetProbe::setCardInteraction(graph, 0);
        EQGraphWidgetProbe::setDragBand(graph, 1);
        hover.updateHover(at(graph, 1000, 2), -1);
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), -1);
        hover.updateHover(at(graph, 1000, 2), 1); // a node under the pointer still counts
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), 1);
        EQGraphWidgetProbe::setDragBand(graph, -1);
        hover.updateHover(at(graph, 1000, 2), -1);
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), 0);

        graph.setEachFilterVisible(false);
        hover.updateHover(at(graph, 1000, 2), -1);
        hover.updateHover(at(graph, 3000, 0), -1);
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), -1);
        QVERIFY(!EQGraphWidgetProbe::curveHoverActive(graph));
        QVERIFY(!hover.isEligible(0));
    }

    // Twelve 16 ms ticks bring a new hover to 0.768; a 250 ms gap completes
    // any fade at once. The band left behind fades out.
    void influenceFades()
    {
        RecordingGraph graph;
        graph.resize(900, 500);
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 8, 2), makeBand(Calc::Peak, 100, 6, 2)}));
        Hover hover(&graph);
        graph.now = 1000;
        hover.setHoveredBand(0);
        QVERIFY(hover.isInfluenceAnimating());
        for (int tick = 0; tick < 12; ++tick) {
            graph.now += 16;
            hover.stepInfluences();
        }
        QVERIFY(std::abs(EQGraphWidgetProbe::influence(graph, 0) - 0.768) < 1e-9);
        graph.now += 250;
        hover.stepInfluences();
        QCOMPARE(EQGraphWidgetProbe::influence(graph, 0), 1.0);
        QVERIFY(!hover.isInfluenceAnimating());
        QVERIFY(!hover.hoverInfluenceRegion().isEmpty());

        hover.setHoveredBand(1);
        graph.now += 100;
        hover.stepInfluences();
        QVERIFY(std::abs(EQGraphWidgetProbe::influence(graph, 0) - 0.6) < 1e-9);
        QVERIFY(std::abs(EQGraphWidgetProbe::influence(graph, 1) - 0.4) < 1e-9);
        QVERIFY(!hover.fadingInfluenceRegion().isEmpty());

        // The selected band never glows.
        graph.setSelectedBand(1);
        QVERIFY(!hover.isEligible(1));
        QVERIFY(hover.hoverInfluenceRegion().isEmpty());
    }

    // A bypassed band glows at 40 %: its glow is fainter than an active
    // band's in the same place.
    void bypassedBandGlowsFainter()
    {
        const auto glow = [](bool bypass) {
            RecordingGraph graph;
            graph.resize(900, 500);
            graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 10, 1, bypass)}));
            QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            Hover(&graph).paintBandInfluence(&painter, 0, 1.0);
            return image.pixelColor(at(graph, 1000, 10).toPoint()).alpha();
        };
        const int active = glow(false);
        const int bypassed = glow(true);
        QVERIFY(active > 0);
        QVERIFY(bypassed > 0 && bypassed < active);
    }
};

ZQ_TEST_MAIN(tst_EQGraphHover)
#include "tst_EQGraphHover.moc"
