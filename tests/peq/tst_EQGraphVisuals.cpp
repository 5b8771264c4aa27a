// The EQ graph's mappings and boxes, legend model, band type texts and
// menu actions, the curves it draws and the cache of band visuals.
#include "EQGraphWidgetProbe.h"
#include "GraphPaths.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

} // namespace

class tst_EQGraphVisuals : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

private slots:
    void mappings_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("yAt6");
        QTest::addColumn<QVector<double>>("grid");
        // Grid lines come every 3 dB for the 6 and 12 dB ranges and every 6 dB for 30.
        QTest::newRow("6 dB") << 6.0 << 28.0 << QVector<double>{-6, -3, 0, 3, 6};
        QTest::newRow("12 dB") << 12.0 << 135.5 << QVector<double>{-12, -9, -6, -3, 0, 3, 6, 9, 12};
        QTest::newRow("30 dB") << 30.0 << 200.0 << QVector<double>{-30, -24, -18, -12, -6, 0, 6, 12, 18, 24, 30};
    }
    void mappings()
    {
        QFETCH(double, range);
        QFETCH(double, yAt6);
        QFETCH(QVector<double>, grid);
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setGainRange(range);
        // At 800 × 500 the plot starts at (54, 28) and is 681 by 430, so it ends at x 735 and y
        // 458.
        QCOMPARE(graph.plotRect(), QRectF(54, 28, 681, 430));
        QVERIFY(std::abs(graph.xForFrequency(1000) - 434.417) < 1e-3);
        // Frequencies outside the axis are pinned to the plot's edges: 5 Hz to x 54 and 40 kHz to
        // x 735.
        QCOMPARE(graph.xForFrequency(5), 54.0);
        QCOMPARE(graph.xForFrequency(40000), 735.0);
        // 0 dB sits midway at 243 = 28 + 430 / 2, and the range spans the 215 pixels to each edge:
        // 6 dB is 243 − 215·6/12 = 135.5 on a 12 dB range and 243 − 43 = 200 on 30.
        QCOMPARE(graph.yForGain(6), yAt6);
        QCOMPARE(graph.yForGain(0), 243.0);
        // Gains beyond the range are pinned to the plot top, and y 0, above the plot, reads back
        // as the top gain.
        QCOMPARE(graph.yForGain(2 * range), 28.0);
        QCOMPARE(graph.gainAtY(0), range);
        QCOMPARE(graph.minimumGainDb(), -range);
        const std::vector<double> values = graph.gainGridValues();
        QCOMPARE(QVector<double>(values.begin(), values.end()), grid);
    }

    void boxes()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        // The frequency axis box is the plot widened by 8 on each side, 46 to 743, and starts at y
        // 462, 4 below the plot.
        QCOMPARE(graph.frequencyAxisRect(), QRectF(46, 462, 697, 24));
        // Label boxes near either end are moved inside the axis box rather than overhanging it.
        QCOMPARE(graph.frequencyLabelRect(40, 40).left(), 46.0);
        QCOMPARE(graph.frequencyLabelRect(760, 40).right(), 743.0);
        QCOMPARE(graph.gainAxisRect(), QRectF(0, 20, 44, 446));
        // The right column runs from the plot's right edge at 735 to the widget's edge at 800.
        QCOMPARE(graph.rightColumnRect(), QRectF(735, 4, 65, 458));
        // Readouts asked with 0 and 1000 as first argument stay between 26 and 460, two pixels
        // beyond the plot's top 28 and bottom 458.
        QCOMPARE(graph.gainReadoutRect(0, 50, 20).top(), 26.0);
        QCOMPARE(graph.gainReadoutRect(1000, 50, 20).bottom(), 460.0);
        // The range buttons: 1 before 2, nothing between them.
        QCOMPARE(graph.rangeButtonAt(QPointF(70, 430)).sub, 1);
        QCOMPARE(graph.rangeButtonAt(QPointF(110, 430)).sub, 2);
        QCOMPARE(graph.rangeButtonAt(QPointF(100, 430)).kind, 0);
        QVERIFY(graph.rangeButtonRect(0).isNull());
        // No selected band: no card to hit, even where it was.
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 3, 1)}));
        graph.setSelectedBand(0);
        const QPointF onCard = graph.defaultCardRect().center();
        // With band 0 selected, the centre of the default card box is a card hit of kind 3.
        QCOMPARE(graph.cardHitAt(onCard).kind, 3);
        graph.setSelectedBand(-1);
        QCOMPARE(graph.cardHitAt(onCard).kind, 0);
        // The card's bounds are the plot inset by 18 on each side: 54 + 18 = 72, 28 + 18 = 46, 681
        // − 36 = 645 and 430 − 36 = 394.
        QCOMPARE(graph.cardBounds(), QRectF(72, 46, 645, 394));
    }

    void legendAndClippingBand()
    {
        RecordingGraph graph;
        graph.setChannelMode(Calc::Right, false);
        const QList<LegendEntry> entries = graph.legendEntries();
        // In right mode the legend has six entries; entries 3 and 4 share one colour, entry 4 at
        // alpha 128.
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries[3].key, QStringLiteral("graph.legend.filtered_fr"));
        QCOMPARE(entries[3].color, QColor(230, 118, 255));
        QCOMPARE(entries[4].color, QColor(230, 118, 255, 128));
        QCOMPARE(entries[2].lineStyle, Qt::DashLine);
        QVERIFY(entries[1].iconOnly && entries[1].checked);
        QVERIFY(!entries[5].checked);
        // Switching the combined filter on checks the last legend entry.
        graph.setCombinedFilterVisible(true);
        QVERIFY(graph.legendEntries()[5].checked);

        // The expected 92.4 is 28 percent of the 330 high plot; for 530 the expected 112 is less
        // than that share, 148.4; a plot of no width gives a null box.
        QCOMPARE(EQGraphWidget::clippingBandRect(QRectF(54, 28, 481, 330)), QRectF(54, 28, 481, 92.4));
        QCOMPARE(EQGraphWidget::clippingBandRect(QRectF(54, 28, 481, 530)), QRectF(54, 28, 481, 112));
        QCOMPARE(EQGraphWidget::clippingBandRect(QRectF(54, 28, 0, 530)), QRectF(0, 0, 0, 0));
    }

    void typeTexts()
    {
        RecordingGraph graph;
        // An unknown type (7) gets the generic name, and its code falls back to "PK".
        QCOMPARE(graph.bandTypeName(Calc::BandType(7)), QStringLiteral("Band"));
        QCOMPARE(graph.bandTypeName(Calc::HighCut), QStringLiteral("High Cut"));
        // Switching the language renames both the generic and the known types.
        graph.setLanguage("Chinese");
        QCOMPARE(graph.bandTypeName(Calc::BandType(7)), QStringLiteral("频段"));
        QCOMPARE(graph.bandTypeName(Calc::LowShelf), QStringLiteral("低架"));
        QCOMPARE(EQGraphWidget::bandTypeCode(Calc::LowCut), QStringLiteral("HP"));
        QCOMPARE(EQGraphWidget::bandTypeCode(Calc::BandType(7)), QStringLiteral("PK"));
        QVERIFY(!EQGraphWidget::bandTypeIcon(Calc::Peak).isNull());
        // Peak has an icon, type 9 has none.
        QVERIFY(EQGraphWidget::bandTypeIcon(Calc::BandType(9)).isNull());
        // Asking twice for the Peak renderer gives the same renderer.
        QCOMPARE(EQGraphWidget::bandTypeRenderer(Calc::Peak), EQGraphWidget::bandTypeRenderer(Calc::Peak));
        const QPixmap legend = EQGraphWidget::renderSvgPixmap(QSize(44, 32), 2.0, ":/icons/legend_raw.svg");
        // A 44 × 32 pixel render at ratio 2 reports 22 × 16 device-independent pixels.
        QCOMPARE(legend.deviceIndependentSize(), QSizeF(22, 16));
        const QImage image = legend.toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                inked += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
            }
        }
        // More than 20 pixels with any alpha show the SVG was drawn, not just an empty pixmap
        // returned.
        QVERIFY(inked > 20);
    }

    void typeActions()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        Calc::BandList bands{makeBand(Calc::Peak, 100, 3, 1), makeBand(Calc::HighShelf, 8000, 3, 1),
                             makeBand(Calc::Peak, 2000, 3, 1)};
        graph.setSoftwareEqData(sameInBoth(bands));
        graph.setSelection({0, 2}, 0);
        QMenu menu;
        // The menu for band 1, a HighShelf, gets five type actions with only the third checked.
        graph.addBandTypeActions(&menu, 1, nullptr);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(actions[i]->isChecked(), i == 2);
        }
        QCOMPARE(actions[4]->text(), QStringLiteral("Low Cut"));
        // Band 1 lies outside the selection {0, 2}, so triggering Low Cut selects band 1 alone and
        // retypes only it.
        actions[4]->trigger();
        // Outside the multi-selection: the band alone is selected and retyped.
        QCOMPARE(EQGraphWidgetProbe::selectedBands(graph), QList<int>{1});
        QCOMPARE(graph.softwareEqData().left[1].type, Calc::LowCut);
        QCOMPARE(graph.softwareEqData().left[0].type, Calc::Peak);
        QCOMPARE(graph.softwareEqData().left[2].type, Calc::Peak);
        QMenu none;
        // Band 5 does not exist, so no actions are added.
        graph.addBandTypeActions(&none, 5, nullptr);
        QVERIFY(none.actions().isEmpty());
    }

    void coveredLabels_data()
    {
        QTest::addColumn<QRectF>("cover");
        QTest::addColumn<double>("strength");
        QTest::addColumn<double>("opacity");
        // The label box is 100 × 20; a cover from x 50 to 150 hides its right half, and 0.56 lies
        // halfway between 1 and the fully covered 0.12.
        QTest::newRow("half covered") << QRectF(50, 0, 100, 20) << 1.0 << 0.56;
        QTest::newRow("fully covered") << QRectF(-10, -10, 200, 50) << 1.0 << 0.12;
        QTest::newRow("apart") << QRectF(300, 0, 10, 10) << 1.0 << 1.0;
        // With strength 0 even a full cover leaves the label opaque; a cover of zero width hides
        // nothing.
        QTest::newRow("no strength") << QRectF(-10, -10, 200, 50) << 0.0 << 1.0;
        QTest::newRow("empty cover") << QRectF(10, 10, 0, 5) << 1.0 << 1.0;
    }
    void coveredLabels()
    {
        QFETCH(QRectF, cover);
        QFETCH(double, strength);
        QFETCH(double, opacity);
        // The 1e-9 tolerance allows for rounding in the computed opacity.
        QVERIFY(std::abs(EQGraphWidget::coveredLabelOpacity(QRectF(0, 0, 100, 20), cover, strength) - opacity) < 1e-9);
    }

    void compensation()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSourceCurveKind(1);
        graph.setTargetCurveKind(2);
        const QPainterPath rawSource = graph.makeSourceResponsePath();
        // Mode 1 compensates: the target is drawn flat on the 0 dB line and the source shows
        // source minus target.
        graph.setCompensationMode(1);
        const QPainterPath flat = graph.makeTargetResponsePath();
        QVERIFY(!flat.isEmpty());
        QCOMPARE(flat.boundingRect().height(), 0.0);
        QCOMPARE(flat.boundingRect().top(), graph.yForGain(0));
        for (const double hz : {50.0, 1000.0, 12000.0}) {
            QCOMPARE(graph.displayedSourceDb(hz), graph.sourceCurveDb(hz) - graph.targetCurveDb(hz));
        }
        QVERIFY(graph.makeSourceResponsePath() != rawSource);
        // Hiding the target: raw curves again, the source path rebuilt once.
        const quint64 before = EQGraphWidgetProbe::sourceGeneration(graph);
        // Hiding the target ends the compensation and rebuilds the source path exactly once,
        // giving back the raw path.
        graph.setTargetVisible(false);
        QCOMPARE(EQGraphWidgetProbe::sourceGeneration(graph), before + 1);
        QCOMPARE(graph.makeSourceResponsePath(), rawSource);
        QVERIFY(!graph.isCompensationActive());
    }

    void filteredResponseAndBypass()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        // The only band is bypassed, so the filtered response is the source moved by the -3 dB
        // preamp, and without the preamp rule it is the source itself.
        Calc::EqSet set = sameInBoth({makeBand(Calc::Peak, 1000, 6, 1, true)});
        set.preampLeft = set.preampRight = -3;
        graph.setSoftwareEqData(set);
        graph.setSourceCurveKind(0);
        const double hz = 1000;
        QCOMPARE(graph.filteredResponseDb(Calc::Linked, hz), graph.sourceCurveDb(hz) - 3);
        graph.setFilteredFrAffectedByPreamp(false);
        QCOMPARE(graph.filteredResponseDb(Calc::Linked, hz), graph.sourceCurveDb(hz));
        // Bypassed: a full visual of its own, nothing in the sum.
        QCOMPARE(graph.combinedResponseDb(Calc::Linked, hz), -3.0);
        const BandFrameVisual visual = graph.buildBandFrameVisual(Calc::Linked, 0, 1);
        QVERIFY(visual.valid);
        QVERIFY(!visual.curve.isEmpty() && !visual.fill.isEmpty() && !visual.ribbon.isEmpty());
        // Band -1 gives no visual; a last argument of 0 gives a visual with no fill.
        QVERIFY(!graph.buildBandFrameVisual(Calc::Linked, -1, 1).valid);
        QVERIFY(graph.buildBandFrameVisual(Calc::Linked, 0, 0).fill.isEmpty());
        const FilteredResponseVisual filtered = graph.buildFilteredFrCurveVisual();
        // The filtered curve is drawn 2.45 wide in the channel's colour.
        QCOMPARE(filtered.pen.widthF(), 2.45);
        QCOMPARE(filtered.pen.color(), graph.channelColor());
        QVERIFY(!filtered.region.isEmpty());
        const std::vector<CurveVisual> post = graph.buildPostResponseVisuals();
        // One post-response visual, without faded edges, coloured (255, 192, 128).
        QCOMPARE(post.size(), std::size_t(1));
        QVERIFY(!post[0].fadeEdges);
        QCOMPARE(post[0].pen.color(), QColor(255, 192, 128));
    }

    // The filtered response's visual is kept between requests: after any
    // change of what it shows it equals the visual of a graph set up in the
    // changed state from the start.
    void filteredResponseFollowsItsInputs()
    {
        using Setup = std::function<void(EQGraphWidget&)>;
        // Both graphs start from this base state; only the first builds a visual before the
        // change, so whatever it keeps must follow the change.
        const Setup base = [](EQGraphWidget& graph) {
            graph.resize(800, 500);
            Calc::EqSet set = sameInBoth({makeBand(Calc::Peak, 1000, 6, 1), makeBand(Calc::LowShelf, 100, -4, 0.7)});
            set.preampLeft = set.preampRight = -2;
            graph.setSoftwareEqData(set);
            graph.setSourceCurveKind(1);
            graph.setTargetCurveKind(1);
        };
        const std::pair<const char*, Setup> changes[] = {
            {"band", [](EQGraphWidget& g) { g.setBand(0, makeBand(Calc::Peak, 1500, 3, 2)); }},
            {"preamp", [](EQGraphWidget& g) { g.setPreamp(-4); }},
            {"preamp rule", [](EQGraphWidget& g) { g.setFilteredFrAffectedByPreamp(false); }},
            {"channel", [](EQGraphWidget& g) { g.setChannelMode(Calc::Right, false); }},
            {"source", [](EQGraphWidget& g) { g.setSourceCurveKind(0); }},
            {"compensation", [](EQGraphWidget& g) { g.setCompensationMode(1); }},
            {"range", [](EQGraphWidget& g) { g.setGainRange(30); }},
            {"size", [](EQGraphWidget& g) { g.resize(900, 420); }},
        };
        for (const auto& [name, change] : changes) {
            RecordingGraph graph;
            base(graph);
            const FilteredResponseVisual before = graph.buildFilteredFrCurveVisual();
            change(graph);
            const FilteredResponseVisual after = graph.buildFilteredFrCurveVisual();
            RecordingGraph fresh;
            base(fresh);
            change(fresh);
            const FilteredResponseVisual expected = fresh.buildFilteredFrCurveVisual();
            QVERIFY2(after.path == expected.path && after.region == expected.region, name);
            QVERIFY2(after.pen == expected.pen, name);
            // Each change must alter the path or the pen, or matching the fresh graph would not
            // show that the kept visual was refreshed.
            QVERIFY2(!(after.path == before.path) || after.pen != before.pen, name);
        }
    }

    void bandAboveTheRange()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setGainRange(6);
        // A 12 dB peak on a 6 dB range rises above the plot: the curve breaks into two pieces at
        // the top, ribbon and fill are cut at the plot top 28, and the curve fades.
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 12, 2)}));
        const BandFrameVisual visual = graph.buildBandFrameVisual(Calc::Linked, 0, 1);
        QCOMPARE(subpathCount(visual.curve), 2); // a gap above the plot
        QCOMPARE(visual.ribbon.boundingRect().top(), 28.0);
        QCOMPARE(visual.fill.boundingRect().top(), 28.0);
        QVERIFY(visual.fade.enabled);
    }

    void fillPieces()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        const double y0 = graph.yForGain(0);
        // Up, down, up, down across the 0 dB line: one piece per side.
        const std::vector<QPointF> points{{100, y0 - 20}, {200, y0 + 30}, {300, y0 - 10}, {400, y0 + 5}, {500, y0 + 5}};
        const QPainterPath fill = graph.buildBandFill(points);
        QCOMPARE(fill.toSubpathPolygons().size(), 4);
        // A single point gives no fill and no ribbon.
        QVERIFY(graph.buildBandFill({{100, y0}}).isEmpty());
        QVERIFY(graph.buildBandRibbon({{100, y0}}).polygons.empty());

        // The ribbon has no width on the 0 dB line: a polygon per bump, from
        // the last flat point before it to the first after it.
        const BandRibbon ribbon = graph.buildBandRibbon(
            {{100, y0}, {150, y0}, {200, y0 - 30}, {250, y0}, {300, y0}, {350, y0}, {400, y0 + 20}, {450, y0}});
        // Two bumps, up at 200 and down at 400, give two polygons and two subpaths.
        QCOMPARE(ribbon.polygons.size(), std::size_t(2));
        QCOMPARE(subpathCount(ribbon.path), 2);
        const QRectF up = ribbon.polygons[0].boundingRect();
        const QRectF down = ribbon.polygons[1].boundingRect();
        // The up bump's polygon starts at or just after the flat point at 150 and ends at or just
        // before the one at 250.
        QVERIFY2(up.left() >= 150 && up.left() < 160 && up.right() > 240 && up.right() <= 250,
                 qPrintable(QString::number(up.left())));
        QVERIFY(down.left() >= 350 && down.left() < 360 && down.right() > 440 && down.right() <= 450);
        // The ribbon reaches 5.6 pixels beyond the curve's highest point, y0 − 30.
        QCOMPARE(up.top(), y0 - 30 - 5.6);
    }

    void postResponseRuns()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setGainRange(6);
        // On a 6 dB range both 12 dB peaks leave the plot top, splitting the response into three
        // runs: before, between and after them.
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 100, 12, 2), makeBand(Calc::Peak, 5000, 12, 2)}));
        const ResponseVisual visual = graph.buildPostResponseVisual(Calc::Linked);
        QCOMPARE(subpathCount(visual.path), 3);
        for (const QPolygonF& polygon : visual.path.toSubpathPolygons()) {
            for (const QPointF& p : polygon) {
                // Every point of every run must lie in the region, which postResponseRegion must
                // also return.
                QVERIFY(visual.region.contains(p.toPoint()));
            }
        }
        QCOMPARE(graph.postResponseRegion(), visual.region);
    }

    void bandVisualCache()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 6, 1), makeBand(Calc::Peak, 200, -4, 1)}));
        const auto builds = [&] { return EQGraphWidgetProbe::bandVisualBuilds(graph); };
        // The first refresh builds band 0's visual; its node region lies inside the complete
        // region and its glow inside the influence region.
        const BandVisualCache& layer = EQGraphWidgetProbe::refreshSelectedVisual(graph, 0);
        QVERIFY(layer.valid);
        QVERIFY(!layer.flatCurve.isEmpty());
        QVERIFY((layer.nodeRegion - layer.completeRegion).isEmpty() && !layer.nodeRegion.isEmpty());
        QVERIFY((layer.glowRegion - layer.influenceRegion).isEmpty());
        quint64 count = builds();
        EQGraphWidgetProbe::refreshSelectedVisual(graph, 0);
        // A second refresh in the same state builds nothing.
        QCOMPARE(builds(), count);
        // The active band's visual of the same band and state is the selected
        // band's, taken without building it again.
        EQGraphWidgetProbe::setActiveBand(graph, 0, 1.0, 0);
        QCOMPARE(graph.activeBandCurveRegion(), layer.totalRegion);
        QCOMPARE(builds(), count);

        const std::function<void()> changes[] = {
            [&] { graph.setGainRange(30); },
            [&] { graph.setChannelMode(Calc::Left, false); },
            [&] { graph.resize(900, 500); },
            [&] { EQGraphWidgetProbe::setVisualRatio(graph, 2.0); },
            [&] { graph.setBand(0, makeBand(Calc::Peak, 1200, 6, 1)); },
        };
        // Each change, whether range, channel mode, size, pixel ratio or band edit, must cause
        // exactly one rebuild on the next refresh.
        for (const auto& change : changes) {
            EQGraphWidgetProbe::refreshSelectedVisual(graph, 0);
            count = builds();
            change();
            EQGraphWidgetProbe::refreshSelectedVisual(graph, 0);
            QCOMPARE(builds(), count + 1);
        }
        // Band 5 does not exist: the refresh gives an invalid visual and the selected visual's
        // band becomes -1.
        QVERIFY(!EQGraphWidgetProbe::refreshSelectedVisual(graph, 5).valid);
        QCOMPARE(EQGraphWidgetProbe::selectedVisual(graph).band, -1);
    }

    // A highlight repaints the band's whole fill, however steep its flanks,
    // and nothing far from it.
    void influenceCoversTheFill()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        // A narrow 11 dB peak with Q 6 and a -9 dB high shelf give steep flanks and a wide fill.
        graph.setSoftwareEqData(
            sameInBoth({makeBand(Calc::Peak, 1000, 11, 6), makeBand(Calc::HighShelf, 6000, -9, 1)}));
        for (int band : {0, 1}) {
            const BandVisualCache layer = EQGraphWidgetProbe::refreshSelectedVisual(graph, band);
            QVERIFY(layer.valid && !layer.fill.isEmpty());
            // The fill is painted into a widget-sized image, and each painted pixel must fall
            // inside the influence region.
            QImage painted(graph.size(), QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            painter.fillPath(layer.fill, Qt::black);
            painter.end();
            int inside = 0;
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x) {
                    if (qAlpha(painted.pixel(x, y)) > 0) {
                        ++inside;
                        QVERIFY2(layer.influenceRegion.contains(QPoint(x, y)),
                                 qPrintable(QString("%1,%2").arg(x).arg(y)));
                    }
                }
            }
            // More than 200 painted pixels ensure the fill was large enough for the check to mean
            // something.
            QVERIFY(inside > 200);
        }
        // Far beside the narrow peak, high above the 0 dB line, is nothing of
        // it.
        const BandVisualCache peak = EQGraphWidgetProbe::refreshSelectedVisual(graph, 0);
        // 10 kHz at 10.5 dB is far to the right of the 1000 Hz peak, yet close to its height.
        const QPointF beside(graph.xForFrequency(10000), graph.yForGain(10.5));
        QVERIFY(!peak.fill.contains(beside));
        // Neither the fill nor the influence region reaches that point.
        QVERIFY(!peak.influenceRegion.contains(beside.toPoint()));
    }
};

ZQ_TEST_MAIN(tst_EQGraphVisuals)

#include "tst_EQGraphVisuals.moc"
