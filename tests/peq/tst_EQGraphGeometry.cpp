// The EQ graph's plot geometry, legend, clipping band and named repaint
// regions with their merge.
#include "EQGraphWidgetProbe.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include "app/UiFontFamilies.h"

#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

} // namespace

// Each slot builds its own RecordingGraph and resizes it before it measures anything, so no layout
// carries from one test to the next; the expected numbers are pixel positions at those fixed
// widget sizes.
class tst_EQGraphGeometry : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

private slots:
    void plotAndNodes()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        // At 800x500 the plot keeps 54 px on the left, 28 on top, 65 on the right (800 - 735) and
        // 42 at the bottom (500 - 458).
        QCOMPARE(graph.plotRect(), QRectF(54, 28, 681, 430));
        const QPointF node = graph.bandNodePosition(makeBand(Calc::Peak, 1000, 6, 1));
        QVERIFY(std::abs(node.x() - 434.417) < 1e-3);
        // 135.5 is 28 + 107.5, a quarter of the 430 px plot height below the top, for a band of +6
        // dB.
        QCOMPARE(node.y(), 135.5);
        // Beyond the axis: on the plot's edges.
        QCOMPARE(graph.bandNodePosition(makeBand(Calc::Peak, 10, 30, 1)), QPointF(54, 28));
        QCOMPARE(graph.bandNodePosition(makeBand(Calc::Peak, 30000, -30, 1)), QPointF(735, 458));
        // A cut sits on its own response at its corner, not at its gain.
        const Calc::Band cut = makeBand(Calc::LowCut, 200, 9, 0.7071);
        // The expected height comes from the calculator's own response at the corner frequency, so
        // the test still holds if the filter shape changes.
        const double level = Calc::bandResponseDb(cut, 200);
        QCOMPARE(graph.bandNodePosition(cut).y(), graph.yForGain(level));
        QVERIFY(graph.bandNodePosition(cut).y() != graph.yForGain(9));

        // With the same margins, 200x100 leaves 200 - 54 - 65 = 81 by 100 - 28 - 42 = 30. The 8.4
        // px clipping band spans y 28 to 36.4, and toAlignedRect rounds it outward to 9 px, the
        // height the "small" row below expects.
        graph.resize(200, 100);
        QCOMPARE(graph.plotRect(), QRectF(54, 28, 81, 30));
        QCOMPARE(graph.clippingBandRect(), QRegion(QRectF(54, 28, 81, 8.4).toAlignedRect()));
    }

    void clippingBandAndOverlay_data()
    {
        QTest::addColumn<QSize>("size");
        // With the margins above, height 69 leaves a plot of -1 px and width 119 leaves 0 px. Both
        // rows expect an empty band and an empty overlay.
        QTest::addColumn<int>("bandHeight"); // -1: empty
        QTest::newRow("small") << QSize(200, 100) << 9;
        QTest::newRow("height 69") << QSize(400, 69) << -1;
        QTest::newRow("width 119") << QSize(119, 400) << -1;
        QTest::newRow("tall") << QSize(600, 900) << 112;
    }
    void clippingBandAndOverlay()
    {
        QFETCH(QSize, size);
        QFETCH(int, bandHeight);
        RecordingGraph graph;
        graph.resize(size);
        graph.now = 5000;
        EQGraphWidgetProbe::setClipping(graph, true, 100);
        const QRegion band = graph.clippingBandRect();
        const QRegion overlay = graph.clippingOverlayRegion();
        if (bandHeight < 0) {
            QVERIFY(band.isEmpty());
            QVERIFY(overlay.isEmpty());
            return;
        }
        QCOMPARE(band.boundingRect().height(), bandHeight);
        // The overlay has to cover at least the band's bounding box. Once clipping is switched
        // off, the overlay disappears even though the size is unchanged.
        QVERIFY(overlay.contains(band.boundingRect()));
        EQGraphWidgetProbe::setClipping(graph, false, 100);
        QVERIFY(graph.clippingOverlayRegion().isEmpty());
    }

    void clippingFade()
    {
        RecordingGraph graph;
        graph.now = 5000;
        EQGraphWidgetProbe::setClipping(graph, true, 500);
        // The third argument sets the fade: 500 gives half alpha, 999 still shows a little, and at
        // 1000 the fade is over.
        QCOMPARE(graph.clippingAlpha(), 0.5);
        EQGraphWidgetProbe::setClipping(graph, true, 999);
        QVERIFY(graph.clippingAlpha() > 0.0);
        EQGraphWidgetProbe::setClipping(graph, true, 1000);
        QCOMPARE(graph.clippingAlpha(), 0.0);
        // Negative times also give no alpha, and so does clipping switched off, whatever the time.
        graph.now = -1;
        EQGraphWidgetProbe::setClipping(graph, true, -1);
        QCOMPARE(graph.clippingAlpha(), 0.0);
        EQGraphWidgetProbe::setClipping(graph, false, 0);
        QCOMPARE(graph.clippingAlpha(), 0.0);

        // A preamp that lifts a boosted band above 0 dB clips.
        graph.resize(800, 500);
        Calc::EqSet set;
        set.left = set.right = {makeBand(Calc::Peak, 1000, 6, 1)};
        // With a preamp of -7, the +6 dB peak tops out at -1 dB and nothing clips. Raising the
        // preamp to -5 puts it at +1 dB.
        set.preampLeft = set.preampRight = -7;
        graph.setSoftwareEqData(set);
        QVERIFY(!graph.isClipping());
        graph.setPreamp(-5);
        QVERIFY(graph.isClipping());
    }

    void legend()
    {
        RecordingGraph graph;
        graph.resize(1200, 500);
        const QRectF plot = graph.plotRect();
        // With no entries, the box is a bare 20x30, kept 14 px inside the plot's right edge and 12
        // px below its top, and it holds no items.
        graph.withoutLegend = true;
        const LegendLayout empty = graph.legendLayout(plot);
        QCOMPARE(empty.rect, QRectF(plot.right() - 20 - 14, plot.y() + 12, 20, 30));
        QVERIFY(empty.items.isEmpty());

        graph.withoutLegend = false;
        // This font has to match the one the graph lays out with, or the advances computed below
        // will differ.
        QFont font;
        font.setFamilies(uiFontFamilies());
        font.setPixelSize(14);
        font.setWeight(QFont::Normal);
        const QFontMetricsF metrics(font);
        const LegendLayout layout = graph.legendLayout(plot);
        const QList<LegendEntry> entries = graph.legendEntries();
        QCOMPARE(layout.items.size(), entries.size());
        // The expected width is 20 px of padding plus a 3 px gap between neighbours. Each
        // icon-only entry adds 33 px, and each text entry adds its advance plus 45.
        double width = 20 + 3 * (entries.size() - 1);
        for (const LegendEntry& entry : entries) {
            width += entry.iconOnly ? 33 : metrics.horizontalAdvance(entry.label) + 45;
        }
        QVERIFY(std::abs(layout.rect.width() - width) < 1e-9);
        // The first item sits 11 px inside the box. Item 1 has no text rect; its 22x16 mark sits 3
        // px left of the item and 19 px below the plot's top.
        QCOMPARE(layout.items[0].itemRect.x(), layout.rect.x() + 11);
        QCOMPARE(layout.items[1].markRect, QRectF(layout.items[1].itemRect.x() - 3, plot.y() + 19, 22, 16));
        QVERIFY(layout.items[1].textRect.isNull());
        // Each item starts 3 px after the previous one ends.
        QCOMPARE(layout.items[2].itemRect.x(), layout.items[1].itemRect.right() + 3);
        QCOMPARE(layout.font.pixelSize(), 14);
        QCOMPARE(layout.items[0].text, entries[0].label);
    }

    // Where the labels at 14 px would carry the box past the plot's left
    // edge (and over the gain labels), the box keeps 14 px to both edges: a
    // smaller font first, then shortened labels.
    void legendFitsThePlot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("shortened");
        // At 800 px the English labels need 12 px to fit, while the Chinese ones fit at the full
        // 14 px. At 500 and 450 px the font drops to 11 and the labels are shortened as well.
        QTest::newRow("800 English") << 800 << "English" << 12 << false;
        QTest::newRow("800 Chinese") << 800 << "Chinese" << 14 << false;
        QTest::newRow("1400 English") << 1400 << "English" << 14 << false;
        QTest::newRow("500 English") << 500 << "English" << 11 << true;
        QTest::newRow("450 Chinese") << 450 << "Chinese" << 11 << true;
    }

    void legendFitsThePlot()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        QFETCH(int, pixelSize);
        QFETCH(bool, shortened);
        RecordingGraph graph;
        graph.resize(width, 500);
        graph.setLanguage(language);
        const QRectF plot = graph.plotRect();
        const LegendLayout layout = graph.legendLayout(plot);
        QCOMPARE(layout.font.pixelSize(), pixelSize);
        // The left edge only has to keep at least 14 px, but the right edge sits exactly 14 px
        // inside the plot.
        QVERIFY(layout.rect.left() >= plot.left() + 14 - 1e-9);
        QVERIFY(std::abs(layout.rect.right() - (plot.right() - 14)) < 1e-9);
        const QFontMetricsF metrics(layout.font);
        const QList<LegendEntry> entries = graph.legendEntries();
        bool anyShortened = false;
        for (int i = 0; i < entries.size(); ++i) {
            const LegendItem& item = layout.items[i];
            anyShortened = anyShortened || item.text != entries[i].label;
            if (!entries[i].iconOnly) {
                // Every text rect is its possibly shortened text's advance plus 4 px, measured in
                // the font the layout chose.
                QVERIFY(std::abs(item.textRect.width() - metrics.horizontalAdvance(item.text) - 4) < 1e-9);
            }
        }
        QCOMPARE(anyShortened, shortened);
        // The last item ends 9 px before the box's right edge.
        QVERIFY(std::abs(layout.items.back().itemRect.right() + 9 - layout.rect.right()) < 1e-9);
    }

    void backgroundRect()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        // Left strip from y 20, the plot, the right strip from y 4 to the
        // plot's bottom, moved out by 6, 8, 6 and 12, cut to the widget.
        QCOMPARE(graph.backgroundRect(), QRectF(0, 0, 800, 478));
    }

    void requestRepaint()
    {
        RecordingGraph graph;
        graph.resize(300, 200);
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        // The first paints after exposure are drained before the counter is reset, so only the
        // paints requested below are counted.
        QCoreApplication::processEvents();
        graph.paints = 0;
        // An empty region must schedule no paint at all.
        graph.requestRepaint(QRegion());
        QCoreApplication::processEvents();
        QCOMPARE(graph.paints, 0);
        graph.requestRepaint(QRegion(10, 10, 5, 5));
        // The paint arrives through the event loop, so the test waits for it instead of checking
        // at once.
        QTRY_COMPARE(graph.paints, 1);
    }

    void merge()
    {
        RecordingGraph graph;
        graph.resize(1119, 570);
        // Two regions share the name "a" and "b" is empty: the merge is simply the union of both
        // "a" regions, and the empty one adds nothing.
        const NamedRegion same[] = {{"a", QRegion(0, 0, 10, 10)}, {"b", QRegion()}, {"a", QRegion(50, 0, 10, 10)}};
        QCOMPARE(graph.mergeNamedRegions(same, 3), QRegion(0, 0, 10, 10) + QRegion(50, 0, 10, 10));

        // The card floats above the plot: what touches it repaints it all.
        Calc::EqSet set;
        set.left = set.right = {makeBand(Calc::Peak, 1000, 3, 1)};
        graph.setSoftwareEqData(set);
        graph.setSelectedBand(0);
        const QRegion card = graph.cardRegion();
        // Selecting band 0 at 1119x570 places the card at (451, 349), 206x163.
        QCOMPARE(card, QRegion(QRect(451, 349, 206, 163)));
        const NamedRegion touching[] = {{"curve", QRegion(400, 400, 60, 4)}};
        // This curve strip overlaps the card, so the whole card joins the merged region. The strip
        // away from it, tested next, merges alone.
        QCOMPARE(graph.mergeNamedRegions(touching, 1), QRegion(400, 400, 60, 4) + card);
        const NamedRegion away[] = {{"curve", QRegion(60, 40, 20, 4)}};
        QCOMPARE(graph.mergeNamedRegions(away, 1), QRegion(60, 40, 20, 4));

        // More than 24 rectangles: the closest ones join.
        QRegion strips;
        // 40 rectangles of 12x8, 20 px apart in three rows 30 px apart, which is more than the
        // 24-rectangle limit.
        for (int i = 0; i < 40; ++i) {
            strips += QRect(60 + i * 20, 40 + (i % 3) * 30, 12, 8);
        }
        const NamedRegion many[] = {{"strips", strips}};
        const QRegion merged = graph.mergeNamedRegions(many, 1);
        QVERIFY(merged.rectCount() <= 24);
        QVERIFY(merged.contains(strips.boundingRect().topLeft()));
        // Joining may add pixels between strips but must keep every strip pixel: the intersection
        // gives back all of strips.
        QCOMPARE(merged & strips, strips);
    }

    // The regions of a band's visual cache cover its curve and area, and the selected
    // band's influence follows a mode change.
    void bandRegions()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        Calc::EqSet set;
        // The two channels hold bands at different frequencies and gains, so their influence
        // regions lie in different places.
        set.left = {makeBand(Calc::Peak, 1000, 9, 2)};
        set.right = {makeBand(Calc::Peak, 100, -9, 2)};
        graph.setSoftwareEqData(set);
        graph.setChannelMode(Calc::Left, false);
        graph.setSelectedBand(0);
        const QRegion left = graph.selectedInfluenceRegion();
        QVERIFY(left.contains(graph.bandNodePosition(set.left[0]).toPoint()));
        // Cleared so that requestedUnion holds only what the mode change asks for: both the old
        // and the new influence regions must be repainted.
        graph.requested.clear();
        graph.setChannelMode(Calc::Right, false);
        const QRegion right = graph.selectedInfluenceRegion();
        QVERIFY(right.contains(graph.bandNodePosition(set.right[0]).toPoint()));
        QVERIFY(graph.requestedUnion().contains(left.boundingRect().center()));
        QVERIFY(graph.requestedUnion().contains(right.boundingRect().center()));
        QCOMPARE(graph.eachFilterRegion().isEmpty(), false);
    }
};

ZQ_TEST_MAIN(tst_EQGraphGeometry)

#include "tst_EQGraphGeometry.moc"
