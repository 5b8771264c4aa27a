// How the graph shows its EQ data: language, vertical range, visible curves,
// source and target curves, compensation, clipping indicator, selection and
// grid density, and the pictures of the plot for the guided tour.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// Highest built-in curve kind. Requested kinds are clamped into 0..2; -1, meaning no curve, is set
// only by the clear functions.
constexpr int kMaxBuiltInKind = 2;

} // namespace

// Bumps visualGeneration and marks both curve caches dirty, so every curve is rebuilt on the next
// paint. Called after any change that alters the plotted curves.
void EQGraphWidget::invalidateBandVisuals()
{
    curveCacheDirty = true;
    curveCacheFullDirty = true;
    ++visualGeneration;
    invalidateBandVisualCaches();
}

// Only the exact string "Chinese" selects Chinese; anything else, including an empty string, gives
// English. The dropdown is closed and the cached card picture dropped so no old-language text
// stays on screen.
void EQGraphWidget::setLanguage(const QString& language)
{
    chinese = language == QLatin1String("Chinese");
    closeTypeDropdown();
    cardPixmapCache = QPixmap();
    backgroundDirty = true;
    update();
}

void EQGraphWidget::closeTypeDropdown()
{
    EQFloatingBandCardController(this).closeTypeDropdown();
}

void EQGraphWidget::setGainRange(double db)
{
    // The node and curve mapping divide by twice the range: a range that is
    // not a positive finite number is refused.
    if (!std::isfinite(db) || !(db > 0.0) || qFuzzyCompare(db, gainRangeDb)) {
        return;
    }
    // Regions of the overlays whose position depends on the range. They are collected once before
    // and once after the change, so the repaint covers both the old and the new place.
    const auto collect = [this] {
        return std::vector<NamedRegion>{
            {QStringLiteral("selected_influence"), selectedInfluenceRegion()},
            {QStringLiteral("hover_influence"), hoverInfluenceRegion()},
            {QStringLiteral("hover_influence_fade"), fadingInfluenceRegion()},
            {QStringLiteral("active_band_curve"), activeBandCurveRegion()},
            {QStringLiteral("live_post_preview"), dragging ? livePostPreviewRegion() : QRegion()},
            {QStringLiteral("curve_hover"), curveMarkerRegion()}};
    };
    std::vector<NamedRegion> regions = collect();
    gainRangeDb = db;
    backgroundDirty = true;
    invalidateBandVisuals();
    updateClippingState();
    std::vector<NamedRegion> after = collect();
    // After the change the whole background, grown by 2 px, and the clipping overlay are added.
    // All regions are merged into one repaint request.
    after.insert(after.begin(), NamedRegion{QStringLiteral("view_range_static"), grownRect(backgroundRect(), 2)});
    after.push_back(NamedRegion{QStringLiteral("clipping_overlay"), clippingOverlayRegion()});
    regions.insert(regions.end(), after.begin(), after.end());
    requestRepaint(mergeLayerRegions(std::move(regions)));
    emitSoftwareEqDataChanged();
}

// Shared path of the boolean view setters, and a no-op when the flag already has the value.
// layers() runs once before and once after the flag flips, so the repaint covers both states. The
// lambdas read the flag themselves, so the first call sees the old value. With withLegend, the
// legend is repainted too, because its entries show the flag.
void EQGraphWidget::setViewFlag(bool& flag, bool value, const std::function<std::vector<NamedRegion>()>& layers,
                                bool withLegend)
{
    if (flag == value) {
        return;
    }
    std::vector<NamedRegion> regions = layers();
    flag = value;
    invalidateBandVisuals();
    for (NamedRegion& after : layers()) {
        regions.push_back(std::move(after));
    }
    if (withLegend) {
        regions.push_back({QStringLiteral("curve_legend"), grownRect(legendLayout(plotRect()).rect, 2)});
    }
    requestRepaint(mergeLayerRegions(std::move(regions)));
    emitSoftwareEqDataChanged();
}

void EQGraphWidget::setEachFilterVisible(bool visible)
{
    // Only when hiding curves that are shown: clears the curve hover, the hovered band and the
    // influences, and hides the card before the flag changes.
    if (!visible && eachFilterVisible) {
        EQGraphHoverController hover(this);
        hover.clearCurveHover();
        hover.setHoveredBand(-1);
        hover.resetInfluences();
        cardVisible = false;
    }
    setViewFlag(
        eachFilterVisible, visible,
        [this] {
            return std::vector<NamedRegion>{{QStringLiteral("each_filter"), eachFilterRegion()}};
        },
        true);
}

void EQGraphWidget::setCombinedFilterVisible(bool visible)
{
    setViewFlag(
        combinedFilterVisible, visible,
        [this] {
            return std::vector<NamedRegion>{
                {QStringLiteral("post_response"), combinedFilterVisible ? postResponseRegion() : QRegion()},
                {QStringLiteral("live_post_preview"), dragging ? livePostPreviewRegion() : QRegion()}};
        },
        true);
}

void EQGraphWidget::setFilteredFrVisible(bool visible)
{
    setViewFlag(
        filteredFrVisible, visible,
        [this] {
            return std::vector<NamedRegion>{{QStringLiteral("filtered_fr"), filteredFrRegion()}};
        },
        true);
}

void EQGraphWidget::setFilteredFrAffectedByPreamp(bool affected)
{
    setViewFlag(
        filteredFrAffectedByPreamp, affected,
        [this] {
            return std::vector<NamedRegion>{{QStringLiteral("filtered_fr"), filteredFrRegion()}};
        },
        false);
}

// Does not go through setViewFlag. Only the overlay, before and after, is repainted, the shown
// state is reset, and no data change is emitted.
void EQGraphWidget::setClippingIndicatorEnabled(bool enabled)
{
    if (enabled == clippingIndicatorEnabled) {
        return;
    }
    const QRegion before = clippingOverlayRegion();
    clippingIndicatorEnabled = enabled;
    clippingVisualShown = false;
    requestRepaint(before + clippingOverlayRegion());
}

// The mode is stored as given, without clamping. Both generation counters are bumped, so the
// cached source and target curves are rebuilt.
void EQGraphWidget::setCompensationMode(int mode)
{
    if (mode == compensationMode) {
        return;
    }
    compensationMode = mode;
    ++targetGeneration;
    ++sourceGeneration;
    invalidateBandVisuals();
    update();
    emitSoftwareEqDataChanged();
}

// Of the visibility setters, only this one and the source curve setters also update the clipping
// state.
void EQGraphWidget::setSourceVisible(bool visible)
{
    if (visible == sourceVisible) {
        return;
    }
    sourceVisible = visible;
    invalidateBandVisuals();
    updateClippingState();
    update();
    emitSoftwareEqDataChanged();
    emit sourceVisibilityChanged();
}

void EQGraphWidget::setTargetVisible(bool visible)
{
    if (visible == targetVisible) {
        return;
    }
    targetVisible = visible;
    // Compensation follows the target: both displayed curves change.
    ++sourceGeneration;
    ++targetGeneration;
    invalidateBandVisuals();
    update();
    emitSoftwareEqDataChanged();
    emit targetVisibilityChanged();
}

// The early return needs both the same kind and no loaded points. Example: kind 1 while a file's
// points are loaded still clears the points and file name, which brings back built-in curve 1.
void EQGraphWidget::setSourceCurveKind(int kind)
{
    kind = std::clamp(kind, 0, kMaxBuiltInKind);
    if (kind == sourceCurveKind && sourcePoints.isEmpty()) {
        return;
    }
    sourceCurveKind = kind;
    sourcePoints.clear();
    sourceFileName.clear();
    ++sourceGeneration;
    invalidateBandVisuals();
    updateClippingState();
    update();
}

void EQGraphWidget::setTargetCurveKind(int kind)
{
    kind = std::clamp(kind, 0, kMaxBuiltInKind);
    if (kind == targetCurveKind && targetPoints.isEmpty()) {
        return;
    }
    targetCurveKind = kind;
    targetPoints.clear();
    targetFileName.clear();
    ++targetGeneration;
    invalidateBandVisuals();
    update();
}

// Sets kind -1 with no early return, so the generation is bumped even if the curve was already
// cleared.
void EQGraphWidget::clearSourceCurve()
{
    sourceCurveKind = -1;
    sourcePoints.clear();
    sourceFileName.clear();
    ++sourceGeneration;
    invalidateBandVisuals();
    updateClippingState();
    update();
}

void EQGraphWidget::clearTargetCurve()
{
    targetCurveKind = -1;
    targetPoints.clear();
    targetFileName.clear();
    ++targetGeneration;
    invalidateBandVisuals();
    update();
}

// An index outside the shown set's bands for the current channel mode, such as -1, clears the
// selection. The card is shown exactly when a band ends up selected. The before region is taken
// ahead of the change, and a repaint happens only when the selected index changes.
void EQGraphWidget::setSelectedBand(int index)
{
    const int old = selectedBand;
    const QRegion before = selectedInfluenceRegion() + bandNodeRect(old);
    selectedBands.clear();
    int selected = -1;
    if (index >= 0 && index < EQCurveCalculator::channelBands(*shownEq, channelMode).size()) {
        selectedBands = {index};
        selected = index;
    }
    selectedBand = selected;
    cardVisible = selected >= 0;
    if (selected != old) {
        invalidateBandVisualCaches();
        requestRepaint(before + selectedInfluenceRegion() + bandNodeRect(selected));
    }
}

// Clamped into 256..4096, so 100 becomes 256 and 10000 becomes 4096. The frequency grid arrays are
// rebuilt at once.
void EQGraphWidget::setGridPointCount(int n)
{
    gridPointCount = std::clamp(n, 256, 4096);
    EQCurveCalculator::buildFrequencyGrid(gridPointCount, gridPositions, gridFrequencies);
}

// The pixmap size rounds up in device pixels: ratio 1.5 and width 101 give ceil(151.5) = 152. The
// translation puts the area's top-left at the pixmap origin, and painting is limited to that area.
QPixmap EQGraphWidget::renderPlotPixmap(const QRect& area)
{
    const double ratio = devicePixelRatioF();
    QPixmap pixmap(int(std::ceil(ratio * area.width())), int(std::ceil(ratio * area.height())));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate(-area.x(), -area.y());
    paintSoftwareFrame(painter, QRegion(area));
    return pixmap;
}

// Joins the demonstration pictures with a picture of this widget's current plot.
GraphGuidePreview EQGraphWidget::renderGuidePreview()
{
    GraphGuidePreview preview = renderGuideDemo();
    preview.currentPlot = renderPlotPixmap(plotRect().toAlignedRect());
    return preview;
}

namespace {
// The single band placed in both channels of the demonstration.
const EQCurveCalculator::Band kGuideDemoBand{EQCurveCalculator::Peak, 1000.0, 6.0, 1.0, false};

// The demonstration band's node from the top-left of the demonstration plot, and the plot's size.
GraphGuidePreview guideDemoPlace(const EQGraphWidget& demo)
{
    const QRect plot = demo.plotRect().toAlignedRect();
    GraphGuidePreview preview;
    preview.demoBandAnchor = demo.bandNodePosition(kGuideDemoBand) - QPointF(plot.topLeft());
    preview.demoSize = plot.size();
    return preview;
}
} // namespace

// The demo has the same parent, size, font, language and range as this widget. Both filter layers
// are on, and band 0 is selected, which also makes its card visible. The caller owns the returned
// widget.
std::unique_ptr<EQGraphWidget> EQGraphWidget::makeGuideDemo()
{
    auto demo = std::make_unique<EQGraphWidget>(parentWidget(), true);
    demo->resize(size());
    demo->setFont(font());
    demo->setLanguage(chinese ? QStringLiteral("Chinese") : QStringLiteral("English"));
    demo->setGainRange(gainRangeDb);
    demo->setEachFilterVisible(true);
    demo->setCombinedFilterVisible(true);
    EqSet set;
    set.left = {kGuideDemoBand};
    set.right = {kGuideDemoBand};
    demo->setSoftwareEqData(set);
    demo->setSelectedBand(0);
    demo->ensurePolished();
    return demo;
}

// The demo exists only to measure positions and is destroyed at the end of this statement.
GraphGuidePreview EQGraphWidget::guideDemoLayout()
{
    return guideDemoPlace(*makeGuideDemo());
}

// Building the demo once keeps the anchor, size and picture consistent with one another.
GraphGuidePreview EQGraphWidget::renderGuideDemo()
{
    const std::unique_ptr<EQGraphWidget> demo = makeGuideDemo();
    GraphGuidePreview preview = guideDemoPlace(*demo);
    preview.demoPlot = demo->renderPlotPixmap(demo->plotRect().toAlignedRect());
    return preview;
}
