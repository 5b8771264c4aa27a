// The EQ data of the graph: the software set and the device sets, which one
// is shown, the channel mode with its unification question, the preamp, and
// when the software set announces a change.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/engine/EqLimits.h"
#include "peq/engine/EqSetNormalization.h"
#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

// Holds the EQ sets behind the graph: one software set and a resizable list of device sets, owned
// through unique_ptr. shownEq points at whichever set activeEqSet selects, with -1 meaning the
// software set. activateEqSet resets selection, drag, card, hover and undo state, then repaints
// and emits preamp, band and active-set signals. Edits to the shown set keep interaction indices
// in range through clampInteractionIndices. Channel mode and preamp changes collect repaint
// regions both before and after the change. softwareEqDataChanged is emitted only when signals are
// not suppressed. notifySoftwareEqChanged also stays silent while a device set is shown, and only
// marks a change as pending during a drag.
void EQGraphWidget::emitSoftwareEqDataChanged()
{
    if (!signalsSuppressed) {
        emit softwareEqDataChanged();
    }
}

void EQGraphWidget::notifySoftwareEqChanged()
{
    if (activeEqSet >= 0 || signalsSuppressed) {
        return;
    }
    if (dragging) {
        // During a drag the change is only marked as pending, and nothing is emitted.
        softwareChangePending = true;
        return;
    }
    softwareChangePending = false;
    emit softwareEqDataChanged();
}

void EQGraphWidget::setSoftwareEqData(const EqSet& set)
{
    // Stored normalized. It is shown only when no device set is active, but the change signal goes
    // out in either case.
    softwareEq = normalizeEqSet(set);
    if (activeEqSet < 0) {
        activateEqSet(&softwareEq, -1);
    }
    emitSoftwareEqDataChanged();
}

void EQGraphWidget::activateEqSet(EqSet* set, int activeIndex)
{
    shownEq = set;
    activeEqSet = activeIndex;
    // Undo and redo are cleared so history never crosses from one set to another.
    undoHistory.clear();
    redoHistory.clear();
    selectedBand = -1;
    selectedBands.clear();
    editedBands.clear();
    cardVisible = false;
    dragTargets.clear();
    dragBand = -1;
    cancelPendingClick();
    EQFloatingBandCardController card(this);
    card.cancelInlineEdit();
    endCardInteraction();
    card.closeTypeDropdown();
    hoveredControl = EQFloatingBandCardController::NoControl;
    activeCurveBand = -1;
    activeCurveEmphasis = 0.0;
    hoveredBand = -1;
    EQGraphHoverController(this).clearCurveHover();
    refreshHoverState();
    clearActiveCurveRegions();
    invalidateBandVisuals();
    // Marks the static layer for re-rendering along with the band visuals.
    backgroundDirty = true;
    updateClippingState();
    update();
    emit preampChanged();
    emitAllBandSignals();
    emit activeEqSetChanged();
}

void EQGraphWidget::setEqSetCount(int count)
{
    // Negative counts are treated as 0. An unchanged size does nothing at all.
    const std::size_t n = std::size_t(std::max(count, 0));
    if (n == deviceEqSets.size()) {
        return;
    }
    // The shown set may go: the software set stands in during the resize.
    const int oldIndex = activeEqSet;
    // Shrinking destroys the trailing sets, so shownEq is moved off them before the resize.
    // Growing keeps the existing sets at their addresses, because they live on the heap.
    shownEq = &softwareEq;
    while (deviceEqSets.size() < n) {
        deviceEqSets.push_back(std::make_unique<EqSet>());
    }
    deviceEqSets.resize(n);
    // An active index past the new end moves to the last set; for example, index 4 with count 3
    // becomes 2. A count of 0, or the software set being shown, gives -1.
    activeEqSet = count <= 0 || oldIndex < 0 ? -1 : std::min(oldIndex, int(n) - 1);
    shownEq = activeEqSet < 0 ? &softwareEq : deviceEqSets[std::size_t(activeEqSet)].get();
    invalidateBandVisuals();
    clampInteractionIndices();
    updateClippingState();
    update();
    emit activeEqSetChanged();
}

void EQGraphWidget::setEqSet(int index, const EqSet& set)
{
    // An out-of-range index is ignored.
    if (index < 0 || std::size_t(index) >= deviceEqSets.size()) {
        return;
    }
    *deviceEqSets[std::size_t(index)] = normalizeEqSet(set);
    // Re-activating the shown set brings its new data onto the screen, but it also clears undo,
    // selection and drag state.
    if (index == activeEqSet) {
        activateEqSet(deviceEqSets[std::size_t(index)].get(), index);
    }
}

void EQGraphWidget::setEqSetBandCounts(int index, int leftCount, int rightCount)
{
    if (index < 0 || std::size_t(index) >= deviceEqSets.size()) {
        return;
    }
    EqSet& set = *deviceEqSets[std::size_t(index)];
    // Each channel's count is clamped to 0..kMaxBands. Only the shown set triggers a refresh.
    set.left.resize(std::max(std::min(leftCount, EqLimits::kMaxBands), 0));
    set.right.resize(std::max(std::min(rightCount, EqLimits::kMaxBands), 0));
    if (index == activeEqSet) {
        clampInteractionIndices();
        refreshBands();
    }
}

void EQGraphWidget::refreshBands()
{
    invalidateBandVisuals();
    refreshHoverState();
    updateClippingState();
    update();
}

void EQGraphWidget::clearActiveCurveRegions()
{
    lastDragRegions[0] = QRegion();
    lastDragRegions[1] = QRegion();
}

void EQGraphWidget::endCardInteraction()
{
    EQFloatingBandCardController(this).cancelPointerInteraction();
}

void EQGraphWidget::cancelPendingClick()
{
    clickPending = false;
    clickBand = -1;
}

void EQGraphWidget::refreshHoverState()
{
    EQGraphHoverController(this).resetInfluences();
    startAnimationIfNeeded();
}

double EQGraphWidget::patternGainDb(int row, int column, const Band& band)
{
    static constexpr double kPattern[4][5] = {{0.0, 0.0, 0.0, 0.0, 0.0},
                                              {-0.4, 0.7, -1.0, 1.3, 1.8},
                                              {2.2, 1.3, -0.9, -0.5, 0.4},
                                              {0.6, -0.5, 0.3, -0.7, 2.0}};
    const bool cut = band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
    // Cut filters and rows outside 0..3 get 0 dB.
    if (cut || row < 0 || row > 3) {
        return 0.0;
    }
    // The column wraps modulo 5, negatives included, so column 7 uses 2 and column -1 uses 4. The
    // value is then quartered; for example, row 1, column 4 gives 1.8 × 0.25 = 0.45 dB before
    // clampGainDb. Row 0 sets every gain to 0.
    return clampGainDb(kPattern[row][((column % 5) + 5) % 5] * 0.25);
}

void EQGraphWidget::applyGainPattern(int row)
{
    // The table has rows 0..3; another row is no pattern.
    if (row < 0 || row > 3) {
        return;
    }
    // Both channels are patterned whatever the channel mode. Gain signals go out only for the
    // visible bands.
    for (BandList* list : {&shownEq->left, &shownEq->right}) {
        for (int i = 0; i < list->size(); ++i) {
            (*list)[i].gain = patternGainDb(row, i, (*list)[i]);
        }
    }
    notifySoftwareEqChanged();
    refreshBands();
    for (int i = 0, count = visibleBandCount(); i < count; ++i) {
        if (const Band* band = bandAt(i)) {
            emit sigDataGain(i, band->gain);
        }
    }
}

void EQGraphWidget::setBandCount(int count)
{
    // Left and Right resize only their own list. Linked and other modes resize both, comparing
    // against visibleBandCount. An unchanged count returns before any drag or card state is
    // cleared.
    const int n = std::clamp(count, 0, EqLimits::kMaxBands);
    switch (channelMode) {
    case EQCurveCalculator::Left:
        if (n == shownEq->left.size()) {
            return;
        }
        shownEq->left.resize(n);
        break;
    case EQCurveCalculator::Right:
        if (n == shownEq->right.size()) {
            return;
        }
        shownEq->right.resize(n);
        break;
    default:
        if (n == visibleBandCount()) {
            return;
        }
        shownEq->left.resize(n);
        shownEq->right.resize(n);
        break;
    }
    dragBand = -1;
    dragTargets.clear();
    cancelPendingClick();
    endCardInteraction();
    clampInteractionIndices();
    refreshBands();
    notifySoftwareEqChanged();
}

double& EQGraphWidget::preampRef(ChannelMode mode)
{
    // Any mode other than Right, Linked included, uses the left preamp.
    return mode == EQCurveCalculator::Right ? shownEq->preampRight : shownEq->preampLeft;
}

void EQGraphWidget::setEqActive(bool active)
{
    if (active != eqActive) {
        eqActive = active;
        update();
    }
}

void EQGraphWidget::showEqSet(int index)
{
    if (index >= 0 && std::size_t(index) < deviceEqSets.size()) {
        activateEqSet(deviceEqSets[std::size_t(index)].get(), index);
    }
}

void EQGraphWidget::showSoftwareEq()
{
    activateEqSet(&softwareEq, -1);
}

EQGraphWidget::EqSet EQGraphWidget::currentEqData() const
{
    return *shownEq;
}

double EQGraphWidget::currentPreamp() const
{
    return EQCurveCalculator::channelPreamp(*shownEq, channelMode);
}

void EQGraphWidget::clampInteractionIndices()
{
    const int count = visibleBandCount();
    // An index past the end snaps to the last band, and a negative index or an empty list gives
    // -1. For example, with count 3 a selectedBand of 5 becomes 2.
    const auto bounded = [count](int index) { return count == 0 || index < 0 ? -1 : std::min(index, count - 1); };
    selectedBand = bounded(selectedBand);
    hoveredBand = bounded(hoveredBand);
    dragBand = bounded(dragBand);
    activeCurveBand = bounded(activeCurveBand);
    revalidateSelection();
    invalidateBandVisualCaches();
    clearActiveCurveRegions();
    if (activeCurveBand == -1) {
        activeCurveEmphasis = 0.0;
    }
    if (hoveredBand == -1) {
        influenceClock = elapsedMs();
    }
    // Hover influence is zeroed for bands that no longer exist.
    for (int band = std::max(count, 0); band < int(hoverInfluence.size()); ++band) {
        hoverInfluence[std::size_t(band)] = 0.0;
    }
    // The card shows exactly when a band is selected.
    cardVisible = selectedBand >= 0;
}

bool EQGraphWidget::askChannelUnification()
{
    QMessageBox box(window());
    box.setFont(font());
    box.setWindowTitle(chinese ? QStringLiteral("声道统一") : QStringLiteral("Channel Unification"));
    box.setText(chinese
                    ? QStringLiteral("是否统一调节左右声道频响（默认以左声道曲线为准）？")
                    : QStringLiteral("Unify left and right channel frequency response (using left channel curve)?"));
    box.setStyleSheet(QStringLiteral("QMessageBox { background-color: #f0f0f0; }"
                                     "QLabel { color: black; background-color: transparent; }"
                                     "QPushButton { padding: 6px 20px; border-radius: 4px; border: 1px solid #ccc; }"));
    QPushButton* reject =
        box.addButton(chinese ? QStringLiteral("返回") : QStringLiteral("Cancel"), QMessageBox::RejectRole);
    reject->setStyleSheet(QStringLiteral("QPushButton { background-color: #e0e0e0; color: black; } "
                                         "QPushButton:hover { background-color: #d0d0d0; }"));
    QPushButton* accept =
        box.addButton(chinese ? QStringLiteral("确认") : QStringLiteral("OK"), QMessageBox::AcceptRole);
    accept->setStyleSheet(QStringLiteral("QPushButton { background-color: #90EE90; color: black; } "
                                         "QPushButton:hover { background-color: #7CCD7C; }"));
    // Escape or closing the dialog picks Cancel, so only a click on OK returns true.
    box.setEscapeButton(reject);
    box.exec();
    return box.clickedButton() == accept;
}

void EQGraphWidget::setChannelMode(ChannelMode mode, bool ask)
{
    if (mode == channelMode) {
        return;
    }
    // Switching to Linked after confirmation copies the left channel, preamp included, over the
    // right. A rejection emits channelModeChangeRejected and leaves the mode as it was.
    if (mode == EQCurveCalculator::Linked && ask) {
        if (!askChannelUnification()) {
            emit channelModeChangeRejected();
            return;
        }
        shownEq->right = shownEq->left;
        shownEq->preampRight = shownEq->preampLeft;
        notifySoftwareEqChanged();
    }
    const auto collect = [this] {
        return std::vector<NamedRegion>{{QStringLiteral("live_post_preview"), livePostPreviewRegion()},
                                        {QStringLiteral("selected_influence"), selectedInfluenceRegion()},
                                        {QStringLiteral("hover_influence"), hoverInfluenceRegion()},
                                        {QStringLiteral("hover_influence_fade"), fadingInfluenceRegion()},
                                        {QStringLiteral("active_band_curve"), activeBandCurveRegion()},
                                        {QStringLiteral("curve_hover"), curveMarkerRegion()},
                                        {QStringLiteral("band_nodes"), bandNodesRegion(selectedBand)},
                                        {QStringLiteral("band_card"), cardRegion()},
                                        {QStringLiteral("axis_readout"), axisReadoutRegion(true)},
                                        {QStringLiteral("clipping_visual"), clippingBandRect()}};
    };
    // Regions are taken once under the old mode and once under the new one, then merged with the
    // whole plot. This way both the old and the new drawings get repainted.
    std::vector<NamedRegion> regions = collect();
    channelMode = mode;
    clampInteractionIndices();
    curveCacheDirty = true;
    curveCacheFullDirty = true;
    ++visualGeneration;
    invalidateBandVisualCaches();
    updateClippingState();
    for (NamedRegion& after : collect()) {
        regions.push_back(std::move(after));
    }
    regions.push_back({QStringLiteral("curve_layer"), grownRect(plotRect(), 1)});
    requestRepaint(mergeLayerRegions(std::move(regions)));
    emit preampChanged();
    emit channelModeChanged();
}

void EQGraphWidget::setPreamp(double db)
{
    const double value = clampGainDb(db);
    const bool leftDiffers = !qFuzzyCompare(shownEq->preampLeft, value);
    const bool rightDiffers = !qFuzzyCompare(shownEq->preampRight, value);
    // The change test looks only at the channels this mode writes; Linked writes both. For
    // example, in Linked mode with left at 0, right at -2 and value 0, the right channel differs,
    // so both are set to 0.
    const bool changed = channelMode == EQCurveCalculator::Right  ? rightDiffers
                         : channelMode == EQCurveCalculator::Left ? leftDiffers
                                                                  : leftDiffers || rightDiffers;
    if (!changed) {
        return;
    }
    // The clipping band is counted as damage before the change only if it was shown or visible
    // then.
    const QRegion clippingBefore = clippingVisualShown || clippingVisualVisible() ? clippingBandRect() : QRegion();
    std::vector<NamedRegion> regions{{QStringLiteral("post_response"), postResponseRegion()},
                                     {QStringLiteral("filtered_fr"), filteredFrRegion()},
                                     {QStringLiteral("clipping_visual"), clippingBefore}};
    if (channelMode != EQCurveCalculator::Right) {
        shownEq->preampLeft = value;
    }
    if (channelMode != EQCurveCalculator::Left) {
        shownEq->preampRight = value;
    }
    curveCacheFullDirty = true;
    emitSoftwareEqDataChanged();
    updateClippingState();
    // The band stays shown while clipping and for under 1000 ms after the last clip; for example,
    // 400 ms after still shows. It never shows when the indicator is off or no clip has happened
    // yet.
    if (!clippingIndicatorEnabled || lastClippingMs < 0) {
        clippingVisualShown = false;
    } else if (clippingNow) {
        clippingVisualShown = true;
    } else {
        const qint64 elapsed = elapsedMs() - lastClippingMs;
        clippingVisualShown = elapsed < 1000 && 1.0 - elapsed / 1000.0 > 0.0;
    }
    regions.push_back({QStringLiteral("post_response"), postResponseRegion()});
    regions.push_back({QStringLiteral("filtered_fr"), filteredFrRegion()});
    regions.push_back({QStringLiteral("clipping_visual"), clippingVisualShown ? clippingBandRect() : QRegion()});
    requestRepaint(mergeLayerRegions(std::move(regions)));
    emit preampChanged();
}
