// The plot geometry of the EQ graph, the repaint regions of its named
// layers, their merge, and the clipping state with its one-second fade.
#include "peq/graphwidget/EQGraphWidget.h"

#include "app/UiFontFamilies.h"
#include "peq/graph/GraphMath.h"
#include "peq/graph/StripRegions.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QFontMetricsF>
#include <QTimer>

#include <cmath>

namespace {

constexpr double kFrequencySpan = 1100.0; // 20 Hz .. 22 kHz
constexpr double kMinFrequency = 20.0;
constexpr double kClipShare = 0.28;
constexpr double kClipMaxHeight = 112.0;
constexpr qint64 kClipFadeMs = 1000;

} // namespace

QRectF EQGraphWidget::plotRect() const
{
    return QRectF(kPlotLeft, kPlotTop, width() - kPlotMarginX, height() - kPlotMarginY);
}

double EQGraphWidget::frequencyAtX(double x) const
{
    const double t = clampValue((x - kPlotLeft) / std::max(double(width() - kPlotMarginX), 1.0), 0.0, 1.0);
    return kMinFrequency * std::pow(kFrequencySpan, t);
}

double EQGraphWidget::yForDb(double db) const
{
    const QRectF plot = plotRect();
    return plot.top() + plot.height() - clampValue((db + gainRangeDb) / (2.0 * gainRangeDb), 0.0, 1.0) * plot.height();
}

QPointF EQGraphWidget::bandNodePosition(const Band& band) const
{
    const QRectF plot = plotRect();
    const double u = clampValue(std::log(band.freq / kMinFrequency) / std::log(kFrequencySpan), 0.0, 1.0);
    const bool cut = band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
    const double level = cut ? EQCurveCalculator::bandResponseDb(band, band.freq) : band.gain;
    return QPointF(plot.left() + u * plot.width(), yForDb(level));
}

QRectF EQGraphWidget::backgroundRect() const
{
    const QRectF plot = plotRect();
    const QRectF widget = rect();
    const QRectF left = QRectF(0, 20, 44, plot.height() + 16) & widget;
    const QRectF right = QRectF(plot.left() + plot.width(), 4, 65, plot.height() + 28) & widget;
    const QRectF all = left.united(plot).united(right);
    return QRectF(all.x() - 6, all.y() - 8, all.width() + 12, all.height() + 20) & widget;
}

LegendLayout EQGraphWidget::legendLayout(const QRectF& plot) const
{
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    const QFontMetricsF metrics(font);
    const QList<LegendEntry> entries = legendEntries();
    QList<double> advances;
    double total = 20.0;
    for (const LegendEntry& entry : entries) {
        advances << (entry.iconOnly ? 0.0 : metrics.horizontalAdvance(entry.label));
        total += entry.iconOnly ? 33.0 : advances.back() + 45.0;
    }
    if (!entries.isEmpty()) {
        total += 3.0 * (entries.size() - 1);
    }
    LegendLayout layout;
    layout.rect = QRectF(plot.x() + plot.width() - total - 14, plot.y() + 12, total, 30);
    double x = layout.rect.x() + 11;
    const double y = layout.rect.y();
    for (int i = 0; i < entries.size(); ++i) {
        LegendItem item;
        item.id = entries[i].id;
        if (entries[i].iconOnly) {
            item.itemRect = QRectF(x, y, 33, 30);
            item.markRect = QRectF(x - 3, y + 7, 22, 16);
        } else {
            item.itemRect = QRectF(x, y, advances[i] + 45, 30);
            item.markRect = QRectF(x, y + 13.9, 22, 2.2);
            item.textRect = QRectF(x + 28, y, advances[i] + 4, 30);
        }
        layout.items << item;
        x += item.itemRect.width() + 3;
    }
    return layout;
}

QRegion EQGraphWidget::clippingBandRect() const
{
    const QRectF plot = plotRect();
    if (plot.width() < 1 || plot.height() < 1) {
        return QRegion();
    }
    return QRegion(
        QRectF(plot.x(), plot.y(), plot.width(), std::min(kClipShare * plot.height(), kClipMaxHeight)).toAlignedRect());
}

QRegion EQGraphWidget::grownRect(const QRectF& area, int grow) const
{
    return QRegion(area.toAlignedRect().adjusted(-grow, -grow, grow, grow) & rect());
}

QRegion EQGraphWidget::selectedInfluenceRegion()
{
    ensureBandLayer(selectedBandLayer, selectedBand);
    return selectedBandLayer.valid ? selectedBandLayer.influenceRegions[0] + selectedBandLayer.influenceRegions[1]
                                   : QRegion();
}

QRegion EQGraphWidget::activeBandCurveRegion()
{
    if (!dragging || activeCurveBand == -1) {
        ensureBandLayer(hoverBandLayer, activeCurveBand);
    } else if (!dragVisualsCurrent()) {
        rebuildDragVisuals();
    }
    return hoverBandLayer.valid ? hoverBandLayer.curveRegion : QRegion();
}

QRegion EQGraphWidget::livePostPreviewRegion()
{
    if (!dragging) {
        livePreview = LivePostPreview();
        return QRegion();
    }
    if (!dragVisualsCurrent()) {
        rebuildDragVisuals();
    }
    return livePreview.valid ? livePreview.region : QRegion();
}

QRegion EQGraphWidget::hoverInfluenceRegion()
{
    return EQGraphHoverController(this).hoverInfluenceRegion();
}

QRegion EQGraphWidget::fadingInfluenceRegion()
{
    return EQGraphHoverController(this).fadingInfluenceRegion();
}

QRegion EQGraphWidget::curveMarkerRegion() const
{
    return EQGraphHoverController(const_cast<EQGraphWidget*>(this)).curveMarkerRegion();
}

QRegion EQGraphWidget::cardRegion() const
{
    return EQFloatingBandCardController(const_cast<EQGraphWidget*>(this)).cardRegion();
}

QRegion EQGraphWidget::bandNodesRegion(int fallback) const
{
    QRegion region;
    for (int band : editedBands) {
        region += bandNodeRect(band);
    }
    if (editedBands.isEmpty() && fallback >= 0) {
        region += bandNodeRect(fallback);
    }
    return region;
}

QRegion EQGraphWidget::axisReadoutRegion(bool withGain) const
{
    // The readouts (their boxes and markers) are laid out by the painting
    // half of the graph; until it lays them out there is none to repaint.
    Q_UNUSED(withGain);
    return QRegion();
}

QRegion EQGraphWidget::eachFilterRegion()
{
    if (!eachFilterVisible) {
        return QRegion();
    }
    QRegion region;
    for (int band = 0, count = visibleBandCount(); band < count; ++band) {
        if (bandAt(band) == nullptr) {
            continue;
        }
        BandLayer layer;
        ensureBandLayer(layer, band);
        if (layer.valid) {
            region += layer.influenceRegions[0];
        }
    }
    return region;
}

QRegion EQGraphWidget::postResponseRegion() const
{
    const QRectF bounds = plotRect().adjusted(-9, -9, 9, 9);
    return strokeStripRegion(makeResponsePath(channelMode, -1), bounds, rect(), 9, 112);
}

QRegion EQGraphWidget::filteredFrRegion() const
{
    if (!filteredFrVisible) {
        return QRegion();
    }
    return strokeStripRegion(buildFilteredFrCurvePath(), plotRect(), rect(), 9, 112);
}

bool EQGraphWidget::clippingVisualVisible() const
{
    if (!clippingIndicatorEnabled || lastClippingMs < 0) {
        return false;
    }
    if (clippingNow) {
        return true;
    }
    const qint64 elapsed = elapsedMs() - lastClippingMs;
    return elapsed <= kClipFadeMs - 1 && 1.0 - clampValue(elapsed / double(kClipFadeMs), 0.0, 1.0) > 0.0;
}

QRegion EQGraphWidget::clippingOverlayRegion() const
{
    if (!clippingVisualShown && !clippingVisualVisible()) {
        return QRegion();
    }
    const QRectF plot = plotRect();
    const double h = std::min(kClipShare * plot.height(), kClipMaxHeight);
    if (plot.width() < 1 || plot.height() < 1 || !(h > 0.0)) {
        return QRegion();
    }
    const QRect band = QRectF(52, 26, plot.width() + 4, h + 5).toAlignedRect();
    const QRect all = QRectF(52, 26, plot.width() + 4, plot.height() + 5).toAlignedRect();
    return QRegion(band & all);
}

QRegion EQGraphWidget::mergeNamedRegions(const NamedRegion* list, int count) const
{
    return mergeLayerRegions(std::vector<NamedRegion>(list, list + std::max(count, 0)));
}

void EQGraphWidget::requestRepaint(const QRegion& region)
{
    if (region.isEmpty()) {
        return;
    }
    if (cpuRendering) {
        update();
    } else {
        update(region);
    }
}

void EQGraphWidget::updateClippingState()
{
    const bool clipping = isClipping();
    if (clipping) {
        lastClippingMs = elapsedMs();
    }
    if (clipping != clippingNow) {
        clippingNow = clipping;
        if (animationTimer != nullptr && needsAnimation() && !animationTimer->isActive()) {
            animationTimer->start();
        }
    }
}

double EQGraphWidget::clippingAlpha() const
{
    if (!clippingIndicatorEnabled || lastClippingMs < 0) {
        return 0.0;
    }
    if (clippingNow) {
        return 1.0;
    }
    const qint64 elapsed = elapsedMs() - lastClippingMs;
    return elapsed <= kClipFadeMs - 1 ? 1.0 - clampValue(elapsed / double(kClipFadeMs), 0.0, 1.0) : 0.0;
}
