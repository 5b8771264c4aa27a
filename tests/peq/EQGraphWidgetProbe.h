/*
 * Gives the EQ graph tests direct read and write access to EQGraphWidget's inner state through
 * static members of EQGraphWidgetProbe, and builds band sets whose two channels are the same.
 * RecordingGraph, a graph subclass, logs the repaint requests and paint events it receives and can
 * pin its clock or drop its legend. ShownGraph puts these together: it sizes, fills, selects and
 * focuses a RecordingGraph so that a test can send events to band nodes found with
 * bandNodePosition. Most probe setters just assign fields, so the write itself repaints nothing
 * and emits nothing.
 */
#pragma once

// The EQ graph tests' view of the graph's state, and a graph that records
// what it asks to repaint instead of repainting.
#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QVector>

// Every member is static and takes the graph by reference; the readers of vectors and caches
// return references into that graph, so they are valid only while it lives.
struct EQGraphWidgetProbe
{
    static int selectedBand(const EQGraphWidget& w) { return w.selectedBand; }
    static bool cardVisible(const EQGraphWidget& w) { return w.cardVisible; }
    static bool cpuRendering(const EQGraphWidget& w) { return w.cpuRendering; }
    static bool hasSurface(const EQGraphWidget& w) { return w.glSurface != nullptr; }
    static bool chinese(const EQGraphWidget& w) { return w.chinese; }
    static bool eachFilterVisible(const EQGraphWidget& w) { return w.eachFilterVisible; }
    static int sourceCurveKind(const EQGraphWidget& w) { return w.sourceCurveKind; }
    static int sourcePointCount(const EQGraphWidget& w) { return w.sourcePoints.size(); }
    static QString sourceFileName(const EQGraphWidget& w) { return w.sourceFileName; }
    static quint64 sourceGeneration(const EQGraphWidget& w) { return w.sourceGeneration; }
    static quint64 visualGeneration(const EQGraphWidget& w) { return w.visualGeneration; }
    static int gridPointCount(const EQGraphWidget& w) { return w.gridPositions.size(); }
    static bool curveHoverActive(const EQGraphWidget& w) { return w.curveHoverActive; }
    static void setCurveHover(EQGraphWidget& w, const QPointF& p)
    {
        // The flag is set along with the point, so curveHoverActive reads true afterwards; nothing
        // here clears it.
        w.curveHoverActive = true;
        w.curveHoverPoint = p;
    }
    static void setHoveredBand(EQGraphWidget& w, int band) { w.hoveredBand = band; }
    static int hoveredBand(const EQGraphWidget& w) { return w.hoveredBand; }
    static void setPendingClick(EQGraphWidget& w, int band)
    {
        w.clickPending = true;
        w.clickBand = band;
    }
    // A click counts as pending if either part is set. After setPendingClick(w, 3),
    // setClickPending(w, false) still reads as pending, because clickBand stays 3.
    static bool clickPending(const EQGraphWidget& w) { return w.clickPending || w.clickBand != -1; }
    static void setSignalsSuppressed(EQGraphWidget& w, bool suppressed) { w.signalsSuppressed = suppressed; }
    static void setSelection(EQGraphWidget& w, int band)
    {
        // Makes band the only selected band and shows its card by assigning fields;
        // setSelectedBands goes through the graph's own setSelection instead.
        w.selectedBand = band;
        w.selectedBands = {band};
        w.cardVisible = true;
    }
    static void setClipping(EQGraphWidget& w, bool enabled, qint64 msAgo)
    {
        w.clippingIndicatorEnabled = enabled;
        w.clippingNow = false;
        // A negative msAgo stores -1, meaning no clip was recorded. Otherwise the time is counted
        // back from elapsedMs, so with the clock at 5000 and msAgo 200 the last clip is at 4800.
        // On a RecordingGraph with now set, that clock is the pinned value.
        w.lastClippingMs = msAgo < 0 ? -1 : w.elapsedMs() - msAgo;
    }
    static void setSelectedBands(EQGraphWidget& w, const QList<int>& bands, int primary)
    {
        w.setSelection(bands, primary);
    }
    static int hoveredControl(const EQGraphWidget& w) { return w.hoveredControl; }
    static int editControl(const EQGraphWidget& w) { return w.editControl; }
    static QString editText(const EQGraphWidget& w) { return w.editText; }
    static int cardInteraction(const EQGraphWidget& w) { return w.cardInteraction; }
    static bool dragging(const EQGraphWidget& w) { return w.dragging; }
    static int undoCount(const EQGraphWidget& w) { return int(w.undoHistory.size()); }
    static int undoKind(const EQGraphWidget& w, int fromNewest)
    {
        // fromNewest counts back from the end: 0 is the newest entry and 1 the one before it. It
        // must be below undoCount, because the index goes straight to operator[].
        return w.undoHistory[w.undoHistory.size() - 1 - std::size_t(fromNewest)].kind;
    }
    static int dragBand(const EQGraphWidget& w) { return w.dragBand; }
    static int hoveredLegendItem(const EQGraphWidget& w) { return w.hoveredLegendItem; }
    static int pressedRangeButton(const EQGraphWidget& w) { return w.pressedRangeButton; }
    // data() gives null when no dropdown is held.
    static QFrame* typeDropdown(const EQGraphWidget& w) { return w.typeDropdown.data(); }
    // A pixmap's cacheKey changes when the pixmap is replaced or modified, so comparing two keys
    // shows whether the card was redrawn.
    static qint64 cardCacheKey(const EQGraphWidget& w) { return w.cardPixmapCache.cacheKey(); }
    static bool cardMoved(const EQGraphWidget& w) { return w.cardMoved; }
    static QPointF cardPosition(const EQGraphWidget& w) { return w.cardPosition; }
    // band indexes hoverInfluence directly and must be a valid band index.
    static double influence(const EQGraphWidget& w, int band) { return w.hoverInfluence[std::size_t(band)]; }
    static void setInfluence(EQGraphWidget& w, int band, double value) { w.hoverInfluence[std::size_t(band)] = value; }
    static void setCardInteraction(EQGraphWidget& w, int state) { w.cardInteraction = state; }
    static void setDragBand(EQGraphWidget& w, int band) { w.dragBand = band; }
    static QPointF curveHoverPoint(const EQGraphWidget& w) { return w.curveHoverPoint; }
    static void setEditText(EQGraphWidget& w, const QString& text) { w.editText = text; }
    static QList<int> selectedBands(const EQGraphWidget& w) { return w.selectedBands; }
    static int activeCurveBand(const EQGraphWidget& w) { return w.activeCurveBand; }
    static quint64 targetGeneration(const EQGraphWidget& w) { return w.targetGeneration; }
    static quint64 bandVisualBuilds(const EQGraphWidget& w) { return w.bandVisualBuilds; }
    static const BandVisualCache& selectedVisual(const EQGraphWidget& w) { return w.selectedBandVisual; }
    // Refreshes the selected band's visual cache for band and gives it.
    static const BandVisualCache& refreshSelectedVisual(EQGraphWidget& w, int band)
    {
        // Unlike selectedVisual, this first runs the graph's refreshBandVisual, so the returned
        // reference reflects band's current parameters.
        w.refreshBandVisual(w.selectedBandVisual, band);
        return w.selectedBandVisual;
    }
    static void setVisualRatio(EQGraphWidget& w, double ratio) { w.selectedBandVisual.dpr = ratio; }
    static void beginLiveEdit(EQGraphWidget& w, const QList<int>& bands)
    {
        // Marks a drag in progress over the given bands without any press event, leaving dragBand
        // as it was.
        w.dragging = true;
        w.editedBands = bands;
    }
    // Moving sinceMs back by ms makes the click marker look ms older to the graph's clock.
    static void ageClickMarker(EQGraphWidget& w, qint64 ms) { w.clickMarker.sinceMs -= ms; }
    static void setClickPending(EQGraphWidget& w, bool pending) { w.clickPending = pending; }
    static quint64 staticLayerRenders(const EQGraphWidget& w) { return w.staticLayerRenders; }
    static quint64 curveLayerRebuilds(const EQGraphWidget& w) { return w.curveLayerRebuilds; }
    static void setStaticLayerRatio(EQGraphWidget& w, double ratio) { w.backgroundDpr = ratio; }
    static const std::vector<StrokeLayer>& strokeLayers(const EQGraphWidget& w) { return w.strokeLayers; }
    static const std::vector<BandVisualCache>& bandVisuals(const EQGraphWidget& w) { return w.bandVisuals; }
    static const std::vector<CurveVisual>& preampCurves(const EQGraphWidget& w) { return w.preampCurves; }
    // The software frame's picture of the curve layers, brought up to date.
    static QImage curveLayerPicture(EQGraphWidget& w)
    {
        // The caches are brought up to date first, so the image reflects the latest change even if
        // no paint has happened since.
        w.ensurePaintCaches();
        return w.curveCacheImage;
    }
    static quint64 curveBaseRenders(const EQGraphWidget& w) { return w.curveBaseRenders; }
    // Whether the static layer is held as a picture of its own.
    static bool holdsStaticPicture(const EQGraphWidget& w) { return !w.backgroundPixmap.isNull(); }
    // Whether the software frame holds a window-sized picture of the curve layers.
    static bool holdsCurvePicture(const EQGraphWidget& w)
    {
        // Holding any one of the three images counts, so this is false only when all three are
        // null.
        return !w.curveCacheImage.isNull() || !w.curveFrameImage.isNull() || !w.curveBaseImage.isNull();
    }
    // Whether the picture below the filtered response is held apart.
    static bool holdsCurveBase(const EQGraphWidget& w) { return !w.curveBaseImage.isNull(); }
    static void setHoverReadout(EQGraphWidget& w, const QPointF& pos) { w.hoverReadoutPos = pos; }
    static void setActiveBand(EQGraphWidget& w, int band, double strength, qint64 sinceMs)
    {
        w.activeCurveBand = band;
        w.activeCurveEmphasis = strength;
        w.activeCurveSinceMs = sinceMs;
    }
    static double activeStrength(const EQGraphWidget& w) { return w.activeCurveEmphasis; }
    // animationTimer must exist, because the pointer is dereferenced without a check.
    static bool animationRunning(const EQGraphWidget& w) { return w.animationTimer->isActive(); }
    // Runs one animation step at once, without waiting for the timer.
    static void tick(EQGraphWidget& w) { w.animationStep(); }
    static void setRangeButtons(EQGraphWidget& w, int hovered, int pressed)
    {
        w.hoveredRangeButton = hovered;
        w.pressedRangeButton = pressed;
    }
    static void setHoveredLegendItem(EQGraphWidget& w, int item) { w.hoveredLegendItem = item; }
    // source, target, each filter, combined, filtered, clipping indicator
    static QVector<bool> viewFlags(const EQGraphWidget& w)
    {
        return {w.sourceVisible,         w.targetVisible,     w.eachFilterVisible,
                w.combinedFilterVisible, w.filteredFrVisible, w.clippingIndicatorEnabled};
    }
};

// A set with the same bands in both channels and 0 dB preamps.
inline EQCurveCalculator::EqSet sameInBoth(const EQCurveCalculator::BandList& bands)
{
    EQCurveCalculator::EqSet set;
    set.left = bands;
    set.right = bands;
    return set;
}

// A graph that keeps the regions it is asked to repaint.
class RecordingGraph : public EQGraphWidget
{
public:
    // The one-argument constructor passes true for the flag that the two-argument one names
    // forceCpu, so by default the graph takes the CPU path.
    explicit RecordingGraph(QWidget* parent = nullptr) : EQGraphWidget(parent, true) {}
    RecordingGraph(QWidget* parent, bool forceCpu) : EQGraphWidget(parent, forceCpu) {}

    // A fixed clock when now >= 0.
    qint64 elapsedMs() const override { return now >= 0 ? now : EQGraphWidget::elapsedMs(); }

    void requestRepaint(const QRegion& region) override
    {
        // Each region is recorded and then forwarded, so the repaint still happens; requested
        // keeps every call in order, repeats included.
        requested << region;
        EQGraphWidget::requestRepaint(region);
    }

    QRegion requestedUnion() const
    {
        // Merges every recorded region into one; with nothing recorded, the result is an empty
        // region.
        QRegion all;
        for (const QRegion& region : requested) {
            all += region;
        }
        return all;
    }

    QList<LegendEntry> legendEntries() const override
    {
        // withoutLegend empties only the legend list; all else is left to the base class.
        return withoutLegend ? QList<LegendEntry>() : EQGraphWidget::legendEntries();
    }

    QVector<QRegion> requested;
    bool withoutLegend = false;
    // Tests can set this back to -1 to read the real clock and then pin it from there, as
    // GraphDragScene::finishFades does.
    qint64 now = -1;
    // paints counts every paint event, while paintedRegion keeps only the latest event's region;
    // the graph resets neither.
    int paints = 0;
    QRegion paintedRegion;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        paintedRegion = event->region();
        EQGraphWidget::paintEvent(event);
    }
};

// A shown 800 x 500 graph (plot 681 x 430, 12 dB) with the bands in both
// channels, band `selected` selected and the keyboard focus.
struct ShownGraph
{
    explicit ShownGraph(const EQCurveCalculator::BandList& bands, int selected = -1)
    {
        graph.resize(800, 500);
        // The data is set before the selection so that the selected index names a band that
        // exists; the default of -1 selects nothing.
        graph.setSoftwareEqData(sameInBoth(bands));
        if (selected >= 0) {
            graph.setSelectedBand(selected);
        }
        graph.show();
        // The window is made active and the graph given focus so that key events sent in the tests
        // reach the graph.
        QApplication::setActiveWindow(&graph);
        graph.setFocus();
    }
    // band, count and node read only the left channel; sameInBoth makes the right channel
    // identical.
    const EQCurveCalculator::Band& band(int index) const { return graph.softwareEqData().left[index]; }
    int count() const { return int(graph.softwareEqData().left.size()); }
    // Gives the band's node position in graph coordinates, where a press can be sent to grab that
    // band.
    QPointF node(int index) const { return graph.bandNodePosition(band(index)); }

    RecordingGraph graph;
};
