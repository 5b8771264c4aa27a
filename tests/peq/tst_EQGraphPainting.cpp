// The EQ graph's software frame: when its two cached layers are rebuilt, the
// curve layers drawn in bands while the pointer is away, the band highlight style, grid, labels and readouts, the
// nodes' drag label, the fades on the widget clock, the dimming of the
// plot while the EQ is out of effect, and what the window shows after a drag.
#include "EQGraphWidgetProbe.h"
#include "GraphDragScene.h"
#include "GraphEvents.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include "peq/graphwidget/EQGraphHoverController.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

Calc::EqSet threeBands()
{
    return sameInBoth(
        {makeBand(Calc::Peak, 100, 6, 1), makeBand(Calc::Peak, 1000, -4, 2), makeBand(Calc::HighShelf, 8000, 3, 0.7)});
}

QImage frame(EQGraphWidget& graph)
{
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    graph.render(&image);
    return image;
}

struct Counts
{
    quint64 statics;
    quint64 curves;
};

Counts counts(const EQGraphWidget& graph)
{
    return {EQGraphWidgetProbe::staticLayerRenders(graph), EQGraphWidgetProbe::curveLayerRebuilds(graph)};
}

// The pixels of the region's rectangles that a painter clipped to the region
// leaves unpainted.
int unpaintedPixels(const QRegion& region)
{
    const QRect bounds = region.boundingRect();
    QImage image(bounds.right() + 1, bounds.bottom() + 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setClipRegion(region);
        painter.fillRect(image.rect(), Qt::white);
    }
    int unpainted = 0;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                unpainted += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
    }
    return unpainted;
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

} // namespace

class tst_EQGraphPainting : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

private slots:
    // Hover and selection redraw from the current state; geometry, range
    // and ratio render the static layer again; band and view changes
    // rebuild the curve layers, and draw their picture again with the
    // static layer under it; each once.
    void rebuildRules()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(threeBands());
        graphEvents::enter(graph, QPointF(400, 250));
        frame(graph);
        Counts base = counts(graph);
        QCOMPARE(base.statics, 1u);
        QCOMPARE(base.curves, 1u);

        struct Change
        {
            const char* what;
            std::function<void()> apply;
            int statics;
            int curves;
        };
        const Change changes[] = {
            {"hover", [&] { EQGraphHoverController(&graph).setHoveredBand(1); }, 0, 0},
            {"selection", [&] { graph.setSelectedBand(2); }, 0, 0},
            {"resize", [&] { graph.resize(820, 500); }, 1, 1},
            {"range", [&] { graph.setGainRange(30); }, 1, 1},
            {"ratio", [&] { EQGraphWidgetProbe::setStaticLayerRatio(graph, 2.0); }, 1, 0},
            {"band", [&] { graph.applyBandEdit(0, makeBand(Calc::Peak, 120, 5, 1)); }, 1, 1},
            {"view flag", [&] { graph.setFilteredFrVisible(false); }, 1, 1},
        };
        for (const Change& change : changes) {
            change.apply();
            frame(graph);
            frame(graph);
            const Counts now = counts(graph);
            QVERIFY2(now.statics == base.statics + change.statics && now.curves == base.curves + change.curves,
                     change.what);
            base = now;
        }
    }

    // The curve layers keep the visuals of bands that did not change and,
    // while a node is dragged, the picture below the filtered response (at
    // rest it is let go: a second window-sized picture): after a node drag,
    // and after each later change (another band's value, type and bypass,
    // the preamp, the size) they show what a graph that never cached shows.
    void keptCurveLayersStayCurrent()
    {
        const Calc::BandList bands{makeBand(Calc::Peak, 100, 6, 1), makeBand(Calc::Peak, 1000, -4, 2),
                                   makeBand(Calc::HighShelf, 8000, 3, 0.7), makeBand(Calc::LowCut, 40, 0, 0.7)};
        EQGraphWidget graph(nullptr, true);
        graph.resize(800, 500);
        graph.setSoftwareEqData(sameInBoth(bands));
        graph.setSourceCurveKind(1);
        graph.setTargetCurveKind(1);
        graphEvents::enter(graph, QPointF(400, 250));
        const auto matchesFresh = [&](const char* step) {
            EQGraphWidget fresh(nullptr, true);
            graphEvents::enter(fresh, QPointF(10, 10));
            fresh.resize(graph.size());
            fresh.setSoftwareEqData(graph.currentEqData());
            fresh.setSourceCurveKind(1);
            fresh.setTargetCurveKind(1);
            frame(graph);
            QVERIFY2(EQGraphWidgetProbe::curveLayerPicture(graph) == EQGraphWidgetProbe::curveLayerPicture(fresh),
                     step);
        };
        frame(graph);
        QVERIFY(!EQGraphWidgetProbe::holdsCurveBase(graph));

        const QPointF node = graph.bandNodePosition(bands[1]);
        graphEvents::press(graph, node);
        const quint64 basesBefore = EQGraphWidgetProbe::curveBaseRenders(graph);
        for (int step = 1; step <= 4; ++step) {
            graphEvents::move(graph, node + QPointF(12 * step, -9 * step));
            frame(graph);
        }
        // The first move takes the dragged band out of the picture below the
        // filtered response; the others only redraw the filtered response.
        QCOMPARE(EQGraphWidgetProbe::curveBaseRenders(graph), basesBefore + 1);
        QVERIFY(EQGraphWidgetProbe::holdsCurveBase(graph));
        graphEvents::release(graph, node + QPointF(48, -36));
        matchesFresh("after the drag");
        QVERIFY(!EQGraphWidgetProbe::holdsCurveBase(graph));

        graph.applyBandEdit(2, makeBand(Calc::HighShelf, 8000, -5, 0.7));
        matchesFresh("another band's gain");
        graph.applyBandEdit(0, makeBand(Calc::LowShelf, 100, 6, 1));
        matchesFresh("another band's type");
        graph.setBandBypass(3, true);
        matchesFresh("a bypass");
        graph.setPreamp(3);
        matchesFresh("the preamp");
        graph.resize(900, 540);
        matchesFresh("the size");
    }

    // Away from the pointer the frame keeps no window-sized picture: the
    // curve layers and their overlays are drawn in bands of columns, pixel
    // for pixel as from the picture, for the whole widget and for a dirty
    // area across a band edge; the picture is made when the pointer comes in and
    // let go with the first frame after it leaves.
    void bandsMatchPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("combined");
        QTest::addColumn<int>("selected");
        QTest::addColumn<double>("preamp");
        QTest::addRow("plain") << QSize(800, 500) << false << -1 << 0.0;
        QTest::addRow("combined, moved by the preamp") << QSize(800, 500) << true << -1 << 3.0;
        QTest::addRow("selected band, odd size") << QSize(733, 389) << true << 1 << 0.0;
    }

    void bandsMatchPicture()
    {
        QFETCH(QSize, size);
        QFETCH(bool, combined);
        QFETCH(int, selected);
        QFETCH(double, preamp);
        EQGraphWidget graph(nullptr, true);
        graph.resize(size);
        graph.setSoftwareEqData(threeBands());
        graph.setSourceCurveKind(1);
        graph.setTargetCurveKind(1);
        graph.setCombinedFilterVisible(combined);
        graph.setSelectedBand(selected);
        frame(graph);
        graph.setPreamp(preamp);
        const QRegion across(QRect(200, 37, 100, 300)); // columns 200..299 straddle the band edge at 256

        const QImage banded = frame(graph);
        QImage bandedPart(graph.size(), QImage::Format_ARGB32_Premultiplied);
        bandedPart.fill(Qt::black);
        graph.render(&bandedPart, QPoint(), across);
        QVERIFY(!EQGraphWidgetProbe::holdsCurvePicture(graph));

        graphEvents::enter(graph, QPointF(size.width() / 2, size.height() / 2));
        const QImage kept = frame(graph);
        QImage keptPart(graph.size(), QImage::Format_ARGB32_Premultiplied);
        keptPart.fill(Qt::black);
        graph.render(&keptPart, QPoint(), across);
        QVERIFY(EQGraphWidgetProbe::holdsCurvePicture(graph));
        QVERIFY(banded == kept);
        QVERIFY(bandedPart == keptPart);

        graphEvents::leave(graph);
        frame(graph);
        QVERIFY(!EQGraphWidgetProbe::holdsCurvePicture(graph));
    }

    // A preamp change moves the combined curve by the difference until the
    // layers are rebuilt; right after a rebuild there is no offset.
    void combinedCurveOffset()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(threeBands());
        graph.setCombinedFilterVisible(true);
        frame(graph);
        QCOMPARE(EQGraphWidgetProbe::preampCurves(graph).size(), std::size_t(1));
        QCOMPARE(graph.preampCurveOffset(), 0.0);
        graph.setPreamp(3);
        QCOMPARE(graph.preampCurveOffset(), -3.0 / 24.0 * graph.plotRect().height());
        frame(graph);
        QCOMPARE(graph.preampCurveOffset(), 0.0);
    }

    // In software rendering any request repaints the whole widget.
    void wholeWidgetRepaints()
    {
        RecordingGraph graph;
        graph.resize(400, 300);
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        QTRY_VERIFY(graph.paints > 0);
        const int before = graph.paints;
        graph.requestRepaint(QRegion(10, 10, 5, 5));
        QTRY_VERIFY(graph.paints > before);
        QCOMPARE(graph.paintedRegion, QRegion(graph.rect()));
    }

    void curveLayers()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(threeBands());
        frame(graph);
        auto strokes = EQGraphWidgetProbe::strokeLayers(graph);
        QCOMPARE(strokes.size(), std::size_t(3)); // target, source, filtered
        QCOMPARE(strokes[0].pen.style(), Qt::DashLine);
        QCOMPARE(strokes[0].pen.color(), QColor(105, 255, 178, 82));
        QCOMPARE(strokes[1].pen.color(), QColor(132, 182, 224, 120));
        QCOMPARE(strokes[2].pen.color(), graph.channelColor());
        QVERIFY(strokes[2].fadeEdges && !strokes[0].fadeEdges);
        QCOMPARE(EQGraphWidgetProbe::bandVisuals(graph).size(), std::size_t(3));
        QVERIFY(EQGraphWidgetProbe::preampCurves(graph).empty()); // combined hidden by default

        graph.setTargetVisible(false);
        frame(graph);
        strokes = EQGraphWidgetProbe::strokeLayers(graph);
        QCOMPARE(strokes.size(), std::size_t(2));
        QCOMPARE(strokes[0].pen.style(), Qt::SolidLine);

        // A live edit draws its band as the active highlight instead.
        EQGraphWidgetProbe::setActiveBand(graph, 1, 1.0, 0);
        EQGraphWidgetProbe::beginLiveEdit(graph, {1});
        graph.setBand(1, makeBand(Calc::Peak, 900, -5, 2));
        graph.invalidateBandVisuals();
        frame(graph);
        QList<int> bands;
        for (const BandVisualCache& layer : EQGraphWidgetProbe::bandVisuals(graph)) {
            bands << layer.band;
        }
        QCOMPARE(bands, QList<int>({0, 2}));
    }

    void bandStyle_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<double>("strength");
        QTest::addColumn<double>("bypass");
        QTest::addColumn<QVector<int>>("alphas"); // fill top, fill bottom, glow, line
        QTest::newRow("each filter") << true << 0.0 << 1.0 << QVector<int>{16, 4, 5, 120};
        QTest::newRow("each filter bypassed") << true << 0.0 << 0.42 << QVector<int>{6, 1, 2, 50};
        QTest::newRow("live edit") << true << 1.0 << 1.0 << QVector<int>{38, 12, 19, 202};
        QTest::newRow("nothing") << false << 0.0 << 1.0 << QVector<int>{0, 0, 0, 0};
        QTest::newRow("strength above 1") << false << 3.0 << 1.0 << QVector<int>{22, 8, 14, 82};
    }
    void bandStyle()
    {
        QFETCH(bool, highlighted);
        QFETCH(double, strength);
        QFETCH(double, bypass);
        QFETCH(QVector<int>, alphas);
        const BandVisualStyle style = EQGraphWidget::bandVisualStyle(highlighted, strength, bypass);
        QCOMPARE((QVector<int>{style.fillAlphaTop, style.fillAlphaBottom, style.glowAlpha, style.lineAlpha}), alphas);
        QCOMPARE(style.drawsAnything(), alphas != QVector<int>(4, 0));
    }

    void gridAndLabels()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSourceVisible(false);
        graph.setTargetVisible(false);
        graph.setFilteredFrVisible(false);
        QStringList texts;
        for (const FrequencyLabel& label : graph.frequencyAxisLabels()) {
            texts << label.text;
        }
        QCOMPARE(texts, QStringList({"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "22k"}));
        // The 0 dB line is the brighter one.
        const QImage image = frame(graph);
        const int x = int(graph.xForFrequency(300)) + 20;
        const int zero = brightness(image.pixel(x, int(graph.yForGain(0))));
        const int three = brightness(image.pixel(x, int(graph.yForGain(3))));
        const int plain = brightness(image.pixel(x, int(graph.yForGain(1.5))));
        QVERIFY2(zero > three && three > plain, qPrintable(QString("%1 %2 %3").arg(zero).arg(three).arg(plain)));
        // The gain labels left of the plot come with the curve layers'
        // picture: no picture of the static layer is held beside it.
        const QImage label = image.copy(graph.gainLabelRect(graph.yForGain(0)).toAlignedRect());
        int brightest = 0;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x) {
                brightest = std::max(brightest, brightness(label.pixel(x, y)));
            }
        }
        QVERIFY2(brightest > 200, qPrintable(QString::number(brightest)));
        QVERIFY(!EQGraphWidgetProbe::holdsStaticPicture(graph));
    }

    void readouts()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.now = 0;
        ReadoutState state;
        state.pos = QPointF(graph.xForFrequency(1234.6), graph.yForGain(-3.04));
        state.frequency = 1234.6;
        state.gain = -3.04;
        state.valid = true;
        const ReadoutLayout layout = graph.readoutLayout(state, QFontMetricsF(EQGraphWidget::readoutFont()));
        QVERIFY(layout.visible);
        QCOMPARE(layout.frequencyText, QStringLiteral("1235 Hz"));
        QCOMPARE(layout.gainText, QStringLiteral("-3.0 dB"));
        state.pos = QPointF(10, 10); // outside the plot
        QVERIFY(!graph.readoutLayout(state, QFontMetricsF(EQGraphWidget::readoutFont())).visible);

        // The crosshair belongs to a click on the empty plot only.
        const QPointF point(400, 200);
        EQGraphWidgetProbe::setHoverReadout(graph, point);
        graph.setHoverReadoutShown(true);
        graph.now = 200;
        QVERIFY(graph.hoverReadoutState(false).valid && !graph.hoverReadoutState(false).crosshair);
        graph.showClickMarker(point, false);
        graph.now = 400;
        QVERIFY(graph.currentReadoutState().valid && !graph.currentReadoutState().crosshair);
        graph.showClickMarker(point, true);
        graph.now = 600;
        QVERIFY(graph.currentReadoutState().crosshair);
        QVERIFY(!graph.axisReadoutRegion(false).isEmpty());
    }

    void dragLabel()
    {
        RecordingGraph graph;
        graph.resize(1400, 500);
        graph.setSoftwareEqData(
            sameInBoth({makeBand(Calc::Peak, 100, 0, 1), makeBand(Calc::Peak, 200, 0, 1),
                        makeBand(Calc::Peak, 1000, -3.5, 0.7071), makeBand(Calc::HighCut, 500, 0, 0.7)}));
        QVERIFY(!graph.dragHudLayout().visible);
        graph.setSelectedBand(2);
        EQGraphWidgetProbe::setDragBand(graph, 2);
        DragHudLayout hud = graph.dragHudLayout();
        QCOMPARE(hud.text, QStringLiteral("Band 3 · Peak    1000 Hz    Q 0.7071    -3.5 dB"));
        const QPointF node = graph.bandNodePosition(*graph.bandAt(2));
        QCOMPARE(hud.rect.topLeft(), node + QPointF(16, -42));
        graph.setLanguage(QStringLiteral("Chinese"));
        QVERIFY(graph.dragHudLayout().text.startsWith(QStringLiteral("频段 3 · 峰值")));
        graph.setLanguage(QStringLiteral("English"));

        graph.setSelectedBand(3);
        EQGraphWidgetProbe::setDragBand(graph, 3);
        QVERIFY(!graph.dragHudLayout().text.contains(QStringLiteral("dB")));

        // Near the right edge it ends 4 px inside the plot; near the top it
        // drops 18 px below the node.
        graph.applyBandEdit(2, makeBand(Calc::Peak, 20000, 11.5, 1));
        graph.setSelectedBand(2);
        EQGraphWidgetProbe::setDragBand(graph, 2);
        hud = graph.dragHudLayout();
        const QPointF top = graph.bandNodePosition(*graph.bandAt(2));
        QVERIFY(std::abs(hud.rect.right() - (graph.plotRect().right() - 4)) < 1e-9);
        QCOMPARE(hud.rect.top(), top.y() + 18);
    }

    void clippingFade()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.now = 10000;
        EQGraphWidgetProbe::setClipping(graph, true, 500);
        QCOMPARE(graph.clippingAlpha(), 0.5);
        const ClippingStyle style = EQGraphWidget::clippingStyle(graph.clippingAlpha());
        QCOMPARE(style.topAlpha, 65);
        QCOMPARE(style.lineAlpha, 92);
        EQGraphWidgetProbe::setClipping(graph, true, 1000);
        QCOMPARE(graph.clippingAlpha(), 0.0);
        EQGraphWidgetProbe::setClipping(graph, false, 100);
        QCOMPARE(graph.clippingAlpha(), 0.0);
    }

    void clickMarker_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<double>("opacity");
        QTest::newRow("70 ms") << qint64(70) << false << 0.5;
        QTest::newRow("140 ms") << qint64(140) << false << 1.0;
        QTest::newRow("2499 ms") << qint64(2499) << false << 1.0;
        QTest::newRow("2750 ms") << qint64(2750) << false << 0.5;
        QTest::newRow("3000 ms") << qint64(3000) << false << 0.0;
        QTest::newRow("press pending") << qint64(1000) << true << 0.0;
    }
    void clickMarker()
    {
        QFETCH(qint64, age);
        QFETCH(bool, pending);
        QFETCH(double, opacity);
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.now = 5000;
        QCOMPARE(graph.clickMarkerOpacity(), 0.0); // no click yet
        graph.showClickMarker(QPointF(300, 200), true);
        graph.now += age;
        EQGraphWidgetProbe::setClickPending(graph, pending);
        QCOMPARE(graph.clickMarkerOpacity(), opacity);
    }

    void hoverReadoutFade()
    {
        RecordingGraph graph;
        graph.now = 1000;
        graph.setHoverReadoutShown(true);
        graph.now = 1036; // 0.3 of the way in
        QVERIFY(std::abs(graph.hoverReadoutOpacity() - 0.3) < 1e-9);
        graph.setHoverReadoutShown(false);
        graph.setHoverReadoutShown(true); // back in from 0.3, not from 0
        QVERIFY(std::abs(graph.hoverReadoutOpacity() - 0.3) < 1e-9);
        graph.now += 60;
        QVERIFY(std::abs(graph.hoverReadoutOpacity() - 0.65) < 1e-9);
        QVERIFY(graph.hoverReadoutFading());
        graph.now += 60;
        QCOMPARE(graph.hoverReadoutOpacity(), 1.0);
        QVERIFY(!graph.hoverReadoutFading());
    }

    // The edited band fades out over 1.25 s once let go, a held one stays;
    // the hover glows move at 4 per second; the tick stops the timer when
    // nothing is left.
    void ticks()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(threeBands());
        graph.now = 0;
        EQGraphWidgetProbe::setActiveBand(graph, 1, 1.0, 0);
        EQGraphWidgetProbe::setDragBand(graph, 1);
        graph.now = 500;
        EQGraphWidgetProbe::tick(graph);
        QCOMPARE(EQGraphWidgetProbe::activeStrength(graph), 1.0);
        EQGraphWidgetProbe::setDragBand(graph, -1);
        graph.now = 1125;
        EQGraphWidgetProbe::tick(graph);
        QVERIFY(std::abs(EQGraphWidgetProbe::activeStrength(graph) - 0.5) < 1e-9);
        EQGraphHoverController(&graph).setHoveredBand(2);
        graph.now = 1250;
        EQGraphWidgetProbe::tick(graph);
        QVERIFY(std::abs(EQGraphWidgetProbe::influence(graph, 2) - 0.5) < 1e-9);
        graph.now = 2000;
        EQGraphWidgetProbe::tick(graph);
        QCOMPARE(EQGraphWidgetProbe::activeStrength(graph), 0.0);
        QCOMPARE(EQGraphWidgetProbe::activeCurveBand(graph), -1);
        QCOMPARE(EQGraphWidgetProbe::influence(graph, 2), 1.0);
        EQGraphHoverController(&graph).setHoveredBand(-1);
        graph.startAnimationIfNeeded();
        QVERIFY(EQGraphWidgetProbe::animationRunning(graph));
        graph.now = 2250;
        EQGraphWidgetProbe::tick(graph);
        QCOMPARE(EQGraphWidgetProbe::influence(graph, 2), 0.0);
        QVERIFY(!EQGraphWidgetProbe::animationRunning(graph));
    }

    // After nodes are dragged on the graph as the HiFi page holds it, the
    // window shows what a fresh drawing of the same bands shows, and every
    // region the graph asked to repaint is one a painter clipped to it
    // paints whole: the graph once asked for malformed regions, of which
    // painters left rows out, so the GPU path's window kept black boxes.
    void dragLeavesNothingBehind()
    {
        GraphDragScene scene(true);
        scene.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        scene.dragAsMet();
        scene.finishFades();
        QVERIFY(!EQGraphWidgetProbe::animationRunning(scene.graph));
        const QImage afterDrag = scene.shown();
        const QImage fresh = frame(scene.graph).convertToFormat(QImage::Format_RGB32);
        const int differing = differingPixels(afterDrag, fresh, scene.graph.plotRect().toAlignedRect());
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels of the plot differ").arg(differing)));
        QVERIFY(!scene.graph.requested.isEmpty());
        for (const QRegion& region : std::as_const(scene.graph.requested)) {
            QVERIFY2(unpaintedPixels(region) == 0,
                     qPrintable(QStringLiteral("%1 pixels of a region of %2 rectangles unpainted")
                                    .arg(unpaintedPixels(region))
                                    .arg(region.rectCount())));
        }
    }

    // Out of effect, the plot is darkened by black at alpha 120; the labels,
    // legend and range buttons keep their colours.
    void dimming()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(threeBands());
        const QImage on = frame(graph);
        graph.setEqActive(false);
        const QImage off = frame(graph);
        const QPoint plain(int(graph.xForFrequency(300)) + 3, int(graph.yForGain(-10.5)));
        const QColor lit = on.pixelColor(plain);
        const QColor dim = off.pixelColor(plain);
        const auto darkened = [](int c) { return (c * (255 - 120) + 127) / 255; };
        QVERIFY2(std::abs(dim.red() - darkened(lit.red())) <= 1 && std::abs(dim.blue() - darkened(lit.blue())) <= 1,
                 qPrintable(QString("%1 %2").arg(lit.name(), dim.name())));
        const QRect label = graph.frequencyAxisLabels()[5].rect.toAlignedRect();
        QCOMPARE(off.copy(label), on.copy(label));
        // The legend's source swatch and the plus of the first range button
        // are drawn over the dimmed plot, nearly opaque.
        const LegendLayout legend = graph.legendLayout(graph.plotRect());
        const QPoint swatch(int(legend.items[0].markRect.center().x()), int(legend.rect.center().y()) - 1);
        const QPoint plus(80, int(graph.rangeButtonRect(1).center().y()));
        for (const QPoint& at : {swatch, plus}) {
            const QColor a = on.pixelColor(at);
            const QColor b = off.pixelColor(at);
            QVERIFY2(brightness(a.rgb()) > 300 && std::abs(a.red() - b.red()) <= 12 &&
                         std::abs(a.blue() - b.blue()) <= 12,
                     qPrintable(QString("%1 %2").arg(a.name(), b.name())));
        }
    }
};

ZQ_TEST_MAIN(tst_EQGraphPainting)

#include "tst_EQGraphPainting.moc"
