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

// The frequency axis is logarithmic from 20 Hz to 22 kHz, a ratio of 1100, and kLogSpan is the
// natural log of that ratio.
constexpr double kFrequencySpan = 1100.0; // 20 Hz .. 22 kHz
constexpr double kMinFrequency = 20.0;
constexpr double kLogSpan = 7.003065458786462; // ln 1100
// The clipping band is 28% of the plot height, at most 112 px: a 300 px plot gives 84 px, and a
// 500 px plot gives 112 instead of 140.
constexpr double kClipShare = 0.28;
constexpr double kClipMaxHeight = 112.0;
constexpr qint64 kClipFadeMs = 1000;
constexpr double kLegendMargin = 14.0;
constexpr int kLegendPixelSize = 14;
constexpr int kLegendMinPixelSize = 11;

} // namespace

QRectF EQGraphWidget::plotRect() const
{
    return QRectF(kPlotLeft, kPlotTop, width() - kPlotMarginX, height() - kPlotMarginY);
}

// Frequency maps to log position across the plot width. For 1 kHz, ln(50)/ln(1100) is about
// 3.912/7.003, or 0.559 of the width past kPlotLeft. Frequencies outside 20 Hz..22 kHz clamp to
// the edges.
double EQGraphWidget::xForFrequency(double hz) const
{
    return kPlotLeft + clampValue(std::log(hz / kMinFrequency) / kLogSpan, 0.0, 1.0) * (width() - kPlotMarginX);
}

// This is the inverse of xForFrequency. The width is floored at 1 px to avoid dividing by zero.
// Halfway across gives 20 times the square root of 1100, about 663 Hz.
double EQGraphWidget::frequencyAtX(double x) const
{
    const double t = clampValue((x - kPlotLeft) / std::max(double(width() - kPlotMarginX), 1.0), 0.0, 1.0);
    return kMinFrequency * std::pow(kFrequencySpan, t);
}

double EQGraphWidget::yForGain(double db) const
{
    return plotMapping().yForGain(db);
}

// Gain is linear, from -gainRangeDb at the plot bottom to +gainRangeDb at its top, so mid-height
// is 0 dB. Points outside the plot clamp to the range ends.
double EQGraphWidget::gainAtY(double y) const
{
    const QRectF plot = plotRect();
    const double t = clampValue((plot.bottom() - y) / std::max(plot.height(), 1.0), 0.0, 1.0);
    return -gainRangeDb + 2.0 * gainRangeDb * t;
}

double EQGraphWidget::bandResponseDb(const Band& band, double hz)
{
    return EQCurveCalculator::bandResponseDb(band, hz);
}

double EQGraphWidget::bandContributionDb(const Band& band, double hz)
{
    return EQCurveCalculator::effectiveBandResponseDb(band, hz);
}

double EQGraphWidget::clampedResponseDb(ChannelMode mode, int band, double hz) const
{
    return EQCurveCalculator::clampedChannelResponseDb(shownEq->left, shownEq->right, mode, band,
                                                       EQCurveCalculator::channelPreamp(*shownEq, mode), hz);
}

// A cut band's node sits at the filter's own response at its cutoff frequency rather than at its
// gain value.
double EQGraphWidget::nodeGainDb(const Band& band)
{
    const bool cut = band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
    return cut ? EQCurveCalculator::bandResponseDb(band, band.freq) : band.gain;
}

QPointF EQGraphWidget::bandNodePosition(const Band& band) const
{
    return QPointF(xForFrequency(band.freq), yForGain(nodeGainDb(band)));
}

// Steps are 3 dB up to a 12 dB range and 6 dB above it, symmetric around 0. A 12 dB range gives
// -12..12 in nine lines. A 15 dB range gives n = round(2.5) = 3, so lines run -18..18.
std::vector<double> EQGraphWidget::gainGridValues() const
{
    const double step = gainRangeDb <= 12.0 ? 3.0 : 6.0;
    const int n = int(std::round(gainRangeDb / step));
    std::vector<double> values;
    values.reserve(std::size_t(2 * n + 1));
    for (int k = -n; k <= n; ++k) {
        values.push_back(k * step);
    }
    return values;
}

QRectF EQGraphWidget::frequencyAxisRect() const
{
    const QRectF plot = plotRect();
    return QRectF(plot.left() - 8, plot.bottom() + 4, plot.width() + 16, 24) & QRectF(rect());
}

QRectF EQGraphWidget::frequencyLabelRect(double centerX, double width) const
{
    const QRectF strip = frequencyAxisRect();
    // The label is centered on centerX but kept inside the strip. A label wider than the strip is
    // left-aligned and cut off by the intersection.
    const double x = clampValue(centerX - width / 2, strip.left(), std::max(strip.right() - width, strip.left()));
    return QRectF(x, strip.top() + 4, width, std::max(strip.height() - 6, 0.0)) & strip;
}

QRectF EQGraphWidget::frequencyReadoutRect(double centerX, double width, double height) const
{
    const QRectF strip = frequencyAxisRect();
    const double x = clampValue(centerX - width / 2, strip.left(), std::max(strip.right() - width, strip.left()));
    // The readout is also centered vertically in the strip and clamped to it.
    const double y = clampValue(strip.top() + strip.height() / 2 - height / 2, strip.top(),
                                std::max(strip.bottom() - height, strip.top()));
    return QRectF(x, y, width, height) & strip;
}

QRectF EQGraphWidget::gainAxisRect() const
{
    return QRectF(0, 20, 44, plotRect().height() + 16) & QRectF(rect());
}

QRectF EQGraphWidget::gainLabelRect(double y) const
{
    const QRectF column = gainAxisRect();
    return QRectF(column.left(), y - 9, column.width() - 5, 18) & column;
}

QRectF EQGraphWidget::rightColumnRect() const
{
    const QRectF plot = plotRect();
    return QRectF(plot.right(), 4, 65, plot.bottom()) & QRectF(rect());
}

QRectF EQGraphWidget::rightColumnHeaderRect() const
{
    const QRectF column = rightColumnRect();
    return QRectF(column.left() + 4, column.top(), std::max(column.width() - 9, 0.0), 16) & QRectF(rect());
}

QRectF EQGraphWidget::rightColumnLabelRect(double y) const
{
    const QRectF column = rightColumnRect();
    return QRectF(column.left() + 5, y - 9, std::max(column.width() - 6, 0.0), 18) & QRectF(rect());
}

// The readout starts 5 px into the right column and shifts left if it would pass 1 px short of the
// column's right edge. Its y is centered on centerY and clamped between 26 and the plot bottom. It
// is clipped to the column below the 22 px header.
QRectF EQGraphWidget::gainReadoutRect(double centerY, double width, double height) const
{
    const QRectF column = rightColumnRect();
    double x = column.left() + 5;
    const double limit = std::max(column.right() - 1, x);
    if (x + width > limit) {
        x = limit - width;
    }
    const double y = clampValue(centerY - height / 2, 26.0, std::max(plotRect().bottom() - height + 2, 26.0));
    const QRectF below(column.left(), column.top() + 22, column.width(), column.height() - 22);
    return QRectF(x, y, width, height) & below;
}

// Buttons 1 and 2 are 32 px squares, 42 px above the plot bottom, at x 64 and 104. Any other
// number gives an empty rect.
QRectF EQGraphWidget::rangeButtonRect(int button) const
{
    const double bottom = plotRect().bottom();
    switch (button) {
    case 1:
        return QRectF(64, bottom - 42, 32, 32);
    case 2:
        return QRectF(104, bottom - 42, 32, 32);
    default:
        return QRectF();
    }
}

HitRecord EQGraphWidget::rangeButtonAt(const QPointF& point) const
{
    for (int button = 1; button <= 2; ++button) {
        if (rangeButtonRect(button).contains(point)) {
            // Returns the first button containing the point, or an empty record when there is
            // none.
            return HitRecord{1, button, -1, 0, 0};
        }
    }
    return HitRecord();
}

HitRecord EQGraphWidget::cardHitAt(const QPointF& point) const
{
    EQFloatingBandCardController card(const_cast<EQGraphWidget*>(this));
    // The card counts only while a band is selected and the card is shown. The control under the
    // point goes in the record's last field.
    if (selectedBand < 0 || !cardVisible || !card.cardRect().contains(point)) {
        return HitRecord();
    }
    return HitRecord{3, 0, -1, 0, int(card.controlAt(point))};
}

QRectF EQGraphWidget::cardBounds() const
{
    return EQFloatingBandCardController(const_cast<EQGraphWidget*>(this)).cardBounds();
}

QRectF EQGraphWidget::defaultCardRect() const
{
    return EQFloatingBandCardController(const_cast<EQGraphWidget*>(this)).defaultCardRect();
}

bool EQGraphWidget::isCardControlEnabled(int control) const
{
    // The control number is range-checked before it is cast and passed to the card controller.
    return control >= EQFloatingBandCardController::TypeSelector &&
           control <= EQFloatingBandCardController::CloseButton &&
           EQFloatingBandCardController(const_cast<EQGraphWidget*>(this)).isControlAvailable(CardControl(control));
}

// The union of the gain column, the plot and the right column, grown 6 px to each side, 8 px above
// and 12 px below, then clipped to the widget.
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
    const QList<LegendEntry> entries = legendEntries();
    // The box keeps 14 px to the plot's edges on both sides: labels that do
    // not fit at 14 px are drawn a pixel smaller at a time down to 11 px, and
    // at 11 px shortened, each in proportion to its length.
    double fixed = 20.0;
    for (const LegendEntry& entry : entries) {
        fixed += entry.iconOnly ? 33.0 : 45.0;
    }
    if (!entries.isEmpty()) {
        fixed += 3.0 * (entries.size() - 1);
    }
    const double room = plot.width() - 2 * kLegendMargin - fixed;
    LegendLayout layout;
    QList<double> advances;
    for (int size = kLegendPixelSize; size >= kLegendMinPixelSize; --size) {
        layout.font = uiFont(size, QFont::Normal);
        const QFontMetricsF metrics(layout.font);
        advances.clear();
        double labels = 0.0;
        for (const LegendEntry& entry : entries) {
            advances << (entry.iconOnly ? 0.0 : metrics.horizontalAdvance(entry.label));
            labels += advances.back();
        }
        // The largest size whose labels fit is used. At 11 px, labels that still do not fit are
        // elided to their width times room/labels, e.g. to 80% each when the labels need 25% more
        // than room.
        if (labels <= room || size == kLegendMinPixelSize) {
            const double scale = labels > room && labels > 0.0 ? std::max(room, 0.0) / labels : 1.0;
            for (int i = 0; i < entries.size(); ++i) {
                LegendItem item;
                item.id = entries[i].id;
                item.text = entries[i].label;
                if (scale < 1.0 && !entries[i].iconOnly) {
                    item.text = metrics.elidedText(item.text, Qt::ElideRight, advances[i] * scale);
                    advances[i] = metrics.horizontalAdvance(item.text);
                }
                layout.items << item;
            }
            break;
        }
    }
    // The total uses the advances after elision, so the box shrinks to the shortened text. It is
    // right-aligned 14 px in from the plot's right edge, 12 px below its top, and 30 px tall.
    double total = fixed;
    for (const double advance : advances) {
        total += advance;
    }
    layout.rect = QRectF(plot.x() + plot.width() - total - kLegendMargin, plot.y() + 12, total, 30);
    // Items run left to right from 11 px inside the box, with 3 px between them.
    double x = layout.rect.x() + 11;
    const double y = layout.rect.y();
    for (int i = 0; i < layout.items.size(); ++i) {
        LegendItem& item = layout.items[i];
        if (entries[i].iconOnly) {
            item.itemRect = QRectF(x, y, 33, 30);
            item.markRect = QRectF(x - 3, y + 7, 22, 16);
        } else {
            item.itemRect = QRectF(x, y, advances[i] + 45, 30);
            item.markRect = QRectF(x, y + 13.9, 22, 2.2);
            item.textRect = QRectF(x + 28, y, advances[i] + 4, 30);
        }
        x += item.itemRect.width() + 3;
    }
    return layout;
}

QRectF EQGraphWidget::clippingBandRect(const QRectF& area)
{
    // Written as negations, so a NaN size also gives the empty rect.
    if (!(area.width() > 0.0) || !(area.height() > 0.0)) {
        return QRectF(0, 0, 0, 0);
    }
    return QRectF(area.x(), area.y(), area.width(), std::min(kClipShare * area.height(), kClipMaxHeight));
}

QRegion EQGraphWidget::clippingBandRect() const
{
    const QRectF plot = plotRect();
    // A plot under 1 px in either dimension has no clipping band.
    if (plot.width() < 1 || plot.height() < 1) {
        return QRegion();
    }
    return QRegion(clippingBandRect(plot).toAlignedRect());
}

QRegion EQGraphWidget::grownRect(const QRectF& area, int grow) const
{
    // The rect is aligned to whole pixels, grown by grow px on each side, and clipped to the
    // widget.
    return QRegion(area.toAlignedRect().adjusted(-grow, -grow, grow, grow) & rect());
}

QRegion EQGraphWidget::selectedInfluenceRegion()
{
    // The cached visual of the selected band is refreshed first, so this may rebuild it. An
    // invalid visual yields an empty region.
    refreshBandVisual(selectedBandVisual, selectedBand);
    return selectedBandVisual.valid ? selectedBandVisual.influenceRegion + selectedBandVisual.nodeRegion : QRegion();
}

QRegion EQGraphWidget::activeBandCurveRegion()
{
    // Outside a drag, the cache follows the active band. During a drag, the drag visuals are used
    // and rebuilt when stale.
    if (!dragging || activeCurveBand == -1) {
        refreshBandVisual(activeBandVisual, activeCurveBand);
    } else if (!dragVisualsCurrent()) {
        rebuildDragVisuals();
    }
    return activeBandVisual.valid ? activeBandVisual.totalRegion : QRegion();
}

QRegion EQGraphWidget::livePostPreviewRegion()
{
    // Leaving a drag discards any stale preview.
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
    // Covers the nodes of the edited bands. The fallback node is used only when no band is being
    // edited.
    for (int band : editedBands) {
        region += bandNodeRect(band);
    }
    if (editedBands.isEmpty() && fallback >= 0) {
        region += bandNodeRect(fallback);
    }
    return region;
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
        // A temporary cache per band measures its influence without touching the selected or
        // active caches.
        BandVisualCache layer;
        refreshBandVisual(layer, band);
        if (layer.valid) {
            region += layer.influenceRegion;
        }
    }
    return region;
}

QRegion EQGraphWidget::postResponseRegion() const
{
    QRegion region;
    for (const CurveVisual& visual : buildPostResponseVisuals()) {
        region += visual.region;
    }
    return region;
}

QRegion EQGraphWidget::filteredFrRegion() const
{
    return filteredFrVisible ? buildFilteredFrCurveVisual().region : QRegion();
}

QRegion EQGraphWidget::curveDamageRegion(const QPainterPath& path) const
{
    // The damage is bounded to the plot grown by 9 px on each side.
    return pathDamage(path, plotRect().adjusted(-9, -9, 9, 9), 9, 112);
}

QRegion EQGraphWidget::bandCreationDamage(int band, const QRegion& postResponse, const QRegion& filteredFr)
{
    // The selection and active curve regions are read before clearActiveCurveRegions, so they
    // cover what was drawn before the new band.
    std::vector<NamedRegion> list{{QStringLiteral("post_response"), postResponse},
                                  {QStringLiteral("filtered_fr"), filteredFr},
                                  {QStringLiteral("selected_influence"), selectedInfluenceRegion()},
                                  {QStringLiteral("active_band_curve"), activeBandCurveRegion()}};
    clearActiveCurveRegions();
    list.push_back({QStringLiteral("band_card"), cardRegion()});
    list.push_back({QStringLiteral("band_nodes"), band >= 0 ? QRegion(bandNodeRect(band)) : QRegion()});
    list.push_back({QStringLiteral("hover_influence"), EQGraphHoverController(this).influenceRegionOf(band)});
    list.push_back({QStringLiteral("curve_hover"), curveMarkerRegion()});
    list.push_back({QStringLiteral("axis_readout"), axisReadoutRegion(true)});
    list.push_back({QStringLiteral("clipping_visual"), clippingOverlayRegion()});
    return mergeLayerRegions(std::move(list));
}

bool EQGraphWidget::clippingVisualVisible() const
{
    // False when the indicator is off or no clipping was ever seen, and true while clipping.
    // Afterwards it stays true for 999 ms: at 400 ms the fade is 0.6, and at 1000 ms it is hidden.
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
    // The overlay is used when it is flagged as shown or is still fading.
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
    // The band's height is capped by the full-plot rect, so it never reaches past the plot height
    // plus 5 px.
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
    // With CPU rendering, any damage repaints the whole widget; otherwise only the region is
    // repainted.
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
        // The timestamp is refreshed on every call while clipping, so the fade counts from the
        // last call that saw clipping.
        lastClippingMs = elapsedMs();
    }
    if (clipping != clippingNow) {
        clippingNow = clipping;
        // The timer is started only when clipping starts or stops, and only if animation is needed
        // and the timer is idle.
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
    // The fade is linear: 250 ms after clipping ends gives 0.75, 999 ms gives 0.001, and 1000 ms
    // or more gives 0.
    return elapsed <= kClipFadeMs - 1 ? 1.0 - clampValue(elapsed / double(kClipFadeMs), 0.0, 1.0) : 0.0;
}
