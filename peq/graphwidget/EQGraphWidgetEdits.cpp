// Band edits of the EQ graph: writing one band or a relative change to a
// group of bands, bypass and removal, the bands under a live (drag) edit,
// the undo record, the selection the card follows, and the band signals.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <algorithm>

namespace {

// Changes in gain, Q or frequency of at most 1e-6 count as no change in emitBandChanges, so
// rounding noise from a drag sends no signal for that value.
constexpr double kSignalTolerance = 1e-6;
// Squared pick radius, 14 px times 14 px, so bandNodeAt compares squared distances without a
// square root: a node 10 px right and 10 px down of the pointer is at 200, which misses.
constexpr double kNodeHitSquared = 196.0; // 14 px

// Cut bands keep their gain when applyAdjustment applies a group gain change, though their gain is
// still passed through clampGainDb.
bool isCut(const EQCurveCalculator::Band& band)
{
    return band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
}

} // namespace

// Sends the full set of values for every visible index that bandAt resolves to a band, skipping
// any index it cannot resolve.
void EQGraphWidget::emitAllBandSignals()
{
    for (int i = 0, count = visibleBandCount(); i < count; ++i) {
        if (const Band* band = bandAt(i)) {
            emitBandValues(i, *band);
        }
    }
}

// Sends all five values whether or not they changed, in the order gain, Q, frequency, type,
// bypass.
void EQGraphWidget::emitBandValues(int index, const Band& band)
{
    emit sigDataGain(index, band.gain);
    emit sigDataQ(index, band.q);
    emit sigDataFreq(index, band.freq);
    emit sigDataType(index, band.type);
    emit sigDataBypass(index, band.bypass);
}

// Sends gain, Q and frequency only when they moved by more than the tolerance, and type only when
// it differs. Bypass is sent on every call, so listeners see it after each edit even when it did
// not change.
void EQGraphWidget::emitBandChanges(int index, const Band& before, const Band& after)
{
    if (std::abs(after.gain - before.gain) > kSignalTolerance) {
        emit sigDataGain(index, after.gain);
    }
    if (std::abs(after.q - before.q) > kSignalTolerance) {
        emit sigDataQ(index, after.q);
    }
    if (std::abs(after.freq - before.freq) > kSignalTolerance) {
        emit sigDataFreq(index, after.freq);
    }
    if (after.type != before.type) {
        emit sigDataType(index, after.type);
    }
    emit sigDataBypass(index, after.bypass);
}

// Writes a band into the shown set and returns the band it replaced in before. It returns false
// and leaves before untouched when bandAt finds no band. Gain is clamped here, so callers can pass
// any gain. In Right mode only the right list is written. In the other modes the left list is
// written, and in Linked mode the right list too. This method neither repaints nor signals.
bool EQGraphWidget::storeBand(int index, const Band& band, Band& before)
{
    const Band* current = bandAt(index);
    if (current == nullptr) {
        return false;
    }
    before = *current;
    Band after = band;
    after.gain = clampGainDb(after.gain);
    if (channelMode == EQCurveCalculator::Right) {
        shownEq->right[index] = after;
        return true;
    }
    shownEq->left[index] = after;
    // Linked lists of unequal length: the right list is skipped where it
    // has no band.
    if (channelMode == EQCurveCalculator::Linked && index < shownEq->right.size()) {
        shownEq->right[index] = after;
    }
    return true;
}

// Bumping visualGeneration and invalidating the band visual caches come first, so the curve layers
// below see the new band values.
void EQGraphWidget::bandsChanged(int highlighted)
{
    // The curve layers rebuild only the visuals of bands that changed.
    ++visualGeneration;
    invalidateBandVisualCaches();
    if (dragging) {
        // The live edit draws its own curves: the cached curve layers go
        // stale only where they show the edited bands.
        if (filteredFrVisible || (eachFilterVisible && editedBands.size() > 1)) {
            curveCacheDirty = true;
        }
    } else {
        curveCacheDirty = true;
        // Outside a drag, the edited band becomes the emphasized curve. During a drag,
        // beginDragEdit has already set the active curve.
        highlightBand(highlighted);
    }
    // Clipping is recomputed after the bands changed, so the indicator follows the new gains.
    updateClippingState();
}

// Makes the band the active curve at full emphasis and stamps the time its animation runs from. An
// index that bandAt cannot resolve is ignored.
void EQGraphWidget::highlightBand(int index)
{
    if (bandAt(index) == nullptr) {
        return;
    }
    activeCurveBand = index;
    activeCurveEmphasis = 1.0;
    activeCurveSinceMs = elapsedMs();
    invalidateBandVisualCaches();
    startAnimationIfNeeded();
}

// Stores, refreshes visuals, signals, then notifies the software EQ. It requests no repaint
// itself, so applyBandEdit adds the damage around it.
void EQGraphWidget::setBand(int index, const Band& band)
{
    Band before;
    if (!storeBand(index, band, before)) {
        return;
    }
    bandsChanged(index);
    // The signals compare against the stored band rather than the argument, so listeners get the
    // clamped gain.
    emitBandChanges(index, before, *bandAt(index));
    notifySoftwareEqChanged();
}

// Ignored for an unknown index, an index past the visible count, or an unchanged bypass. Unlike
// setBand it skips bandsChanged, so the highlighted curve stays where it was.
void EQGraphWidget::setBandBypass(int index, bool bypass)
{
    const Band* current = bandAt(index);
    if (current == nullptr || index >= visibleBandCount() || current->bypass == bypass) {
        return;
    }
    Band band = *current;
    band.bypass = bypass;
    Band before;
    storeBand(index, band, before);
    invalidateBandVisuals();
    updateClippingState();
    emitBandChanges(index, before, band);
    notifySoftwareEqChanged();
}

// An identical band does nothing. Otherwise the curve regions and the selection, node, hover and
// card regions are taken both before and after setBand, so the repaint covers the old and the new
// drawing, plus the clipping band.
void EQGraphWidget::applyBandEdit(int index, const Band& band)
{
    const Band* current = bandAt(index);
    if (current == nullptr || *current == band) {
        return;
    }
    // These are lambdas so the same set of regions can be measured twice, once on each side of the
    // edit.
    const auto curves = [this] {
        return std::vector<NamedRegion>{{QStringLiteral("post_response"), postResponseRegion()},
                                        {QStringLiteral("filtered_fr"), filteredFrRegion()}};
    };
    const auto selection = [this, index] {
        return selectedInfluenceRegion() + bandNodeRect(index) + hoverInfluenceRegion() + cardRegion();
    };
    std::vector<NamedRegion> list = curves();
    const QRegion selectionBefore = selection();
    setBand(index, band);
    for (NamedRegion& after : curves()) {
        list.push_back(std::move(after));
    }
    list.push_back({QStringLiteral("clipping_visual"), clippingBandRect()});
    requestRepaint(selectionBefore + selection() + mergeLayerRegions(std::move(list)));
}

// When the band is part of a selection of two or more, all selected bands are returned in
// ascending index order with their current values. Otherwise only the band itself is returned. For
// an unknown band the list is empty. The stored values are the base that applyAdjustment works
// from.
QVector<EditTarget> EQGraphWidget::collectEditTargets(int band) const
{
    QVector<EditTarget> targets;
    if (bandAt(band) == nullptr) {
        return targets;
    }
    if (selectedBands.size() >= 2 && selectedBands.contains(band)) {
        QList<int> sorted = selectedBands;
        std::sort(sorted.begin(), sorted.end());
        for (int index : sorted) {
            if (const Band* target = bandAt(index)) {
                targets.push_back({index, *target});
            }
        }
        return targets;
    }
    targets.push_back({band, *bandAt(band)});
    return targets;
}

bool EQGraphWidget::applyAdjustment(const QVector<EditTarget>& targets, const BandAdjustment& adjustment)
{
    struct Change
    {
        int index;
        Band before;
        Band after;
    };
    std::vector<Change> changes;
    for (const EditTarget& target : targets) {
        const Band* current = bandAt(target.index);
        if (current == nullptr) {
            continue;
        }
        // Each target moves from the value it was collected with, so a long
        // drag never accumulates rounding; type and bypass stay that value's.
        Band band = target.band;
        if (adjustment.freqChanged) {
            band.freq = clampValue(band.freq * adjustment.freqRatio, 20.0, 22000.0);
        }
        if (adjustment.gainChanged && !isCut(target.band)) {
            band.gain += adjustment.gainDelta;
        }
        // Gain is clamped on every pass, so a band that moves only in frequency or Q still stores
        // a gain within clampGainDb's range.
        band.gain = clampGainDb(band.gain);
        if (adjustment.qChanged) {
            band.q = clampValue(band.q + adjustment.qDelta, 0.1, 15.0);
        }
        Band before;
        // Only bands that differ from what is stored are written, so the signals and the change
        // list skip targets the adjustment left unchanged.
        if (band != *current && storeBand(target.index, band, before)) {
            changes.push_back({target.index, before, band});
        }
    }
    if (changes.empty()) {
        return false;
    }
    // The visuals are rebuilt once for the whole group. The highlight goes to the first changed
    // target, which is the lowest index when the targets come from collectEditTargets.
    bandsChanged(changes.front().index);
    for (const Change& change : changes) {
        emitBandChanges(change.index, change.before, change.after);
    }
    notifySoftwareEqChanged();
    return true;
}

// Removes the band from the lists the channel mode covers, records the undo entry, remaps the
// selection, and resets pointer, hover and card state. When dirty is given, the damage is added to
// it for the caller to repaint; otherwise it is repainted here.
void EQGraphWidget::removeBand(int index, QRegion* dirty)
{
    if (index < 0 || index >= visibleBandCount()) {
        return;
    }
    const BandList leftBefore = shownEq->left;
    const BandList rightBefore = shownEq->right;
    EQFloatingBandCardController card(this);
    // The card region for the removed index is taken before the lists shrink, so the old card is
    // repainted.
    QRegion damage = card.bandChangeRegion(index, EQFloatingBandCardController::RemoveButton);
    const QRegion postBefore = postResponseRegion();
    const QRegion filteredBefore = filteredFrRegion();
    // A running edit ends here (announcing what it owes) before the band goes.
    damage += mergeLayerRegions(liveEditDamage());
    // Right mode leaves the left list alone, Left mode leaves the right list alone, and Linked
    // mode removes from both.
    if (channelMode != EQCurveCalculator::Right) {
        shownEq->left.removeAt(index);
    }
    if (channelMode != EQCurveCalculator::Left) {
        shownEq->right.removeAt(index);
    }
    recordEdit(BandRemoved, leftBefore, rightBefore);
    // Indices above the removed band move down by one; the band that moved
    // into its place (or the new last band) becomes the primary.
    QList<int> kept;
    // For example, with {1, 3, 5} selected, removing 3 keeps {1, 4}.
    for (int band : selectedBands) {
        if (band != index) {
            kept << (band > index ? band - 1 : band);
        }
    }
    const int count = visibleBandCount();
    // With four bands, removing index 3 leaves three, so the primary is 2. Removing index 1 makes
    // the primary 1, the band that moved down. With no bands left the primary is -1.
    const int primary = count > 0 ? std::min(count - 1, index) : -1;
    dropPointerState();
    activeCurveBand = -1;
    activeCurveEmphasis = 0.0;
    clearActiveCurveRegions();
    endCardInteraction();
    card.cancelInlineEdit(&damage);
    selectedBands.clear();
    // The primary is cleared first so setSelection sees a change from -1 and repaints the new
    // selection.
    selectedBand = -1;
    setSelection(kept, primary);
    EQGraphHoverController hover(this);
    hover.resetInfluences();
    // Hover influences are reset and the interaction indices clamped to the shorter list before
    // the hover moves to the new primary.
    clampInteractionIndices();
    hover.setHoveredBand(selectedBand, &damage);
    startAnimationIfNeeded();
    invalidateBandVisuals();
    updateClippingState();
    damage += card.bandChangeRegion(selectedBand, EQFloatingBandCardController::RemoveButton);
    damage += mergeLayerRegions({{QStringLiteral("post_response"), postBefore + postResponseRegion()},
                                 {QStringLiteral("filtered_fr"), filteredBefore + filteredFrRegion()},
                                 {QStringLiteral("clipping_visual"), clippingBandRect()}});
    if (dirty != nullptr) {
        *dirty += damage;
    } else {
        requestRepaint(damage);
    }
    notifySoftwareEqChanged();
    emit bandRemoved();
}

// Nothing is recorded when both lists equal their earlier state. Otherwise the entry keeps the
// before and after lists, the oldest entries are dropped past historyLimit, and the redo list is
// emptied.
void EQGraphWidget::recordEdit(int kind, const BandList& leftBefore, const BandList& rightBefore)
{
    if (leftBefore == shownEq->left && rightBefore == shownEq->right) {
        return;
    }
    undoHistory.push_back({kind, leftBefore, rightBefore, shownEq->left, shownEq->right});
    while (undoHistory.size() > historyLimit) {
        undoHistory.pop_front();
    }
    redoHistory.clear();
}

void EQGraphWidget::beginDragEdit(int band, const QVector<EditTarget>& targets)
{
    if (bandAt(band) == nullptr) {
        return;
    }
    // The damage is measured before any drag state is set, so it covers what was drawn before the
    // drag began.
    QRegion damage = postResponseRegion() + activeBandCurveRegion() + selectedInfluenceRegion() +
                     EQGraphHoverController(this).influenceRegionAll() + curveMarkerRegion();
    // Only targets that resolve to bands are kept, sorted and without duplicates, so
    // bandNodesRegion visits each node once.
    editedBands.clear();
    for (const EditTarget& target : targets) {
        if (bandAt(target.index) != nullptr) {
            editedBands << target.index;
        }
    }
    std::sort(editedBands.begin(), editedBands.end());
    editedBands.erase(std::unique(editedBands.begin(), editedBands.end()), editedBands.end());
    // The lists are copied as they stood when the drag began.
    dragLeftBefore = shownEq->left;
    dragRightBefore = shownEq->right;
    dragging = true;
    activeCurveBand = band;
    activeCurveEmphasis = 1.0;
    activeCurveSinceMs = elapsedMs();
    livePreview = LivePostPreview();
    // The curve layers leave the edited bands to the live-edit visuals.
    curveCacheDirty = true;
    ++visualGeneration;
    invalidateBandVisualCaches();
    requestRepaint(damage + bandNodesRegion(band) + activeBandCurveRegion());
}

void EQGraphWidget::endDragEdit()
{
    if (!dragging) {
        return;
    }
    // The released region is read before editedBands is cleared, because bandNodesRegion walks
    // editedBands.
    const QRegion released = lastDragRegions[0] + bandNodesRegion(activeCurveBand);
    dragging = false;
    editedBands.clear();
    livePreview = LivePostPreview();
    lastDragRegions[0] = QRegion();
    invalidateBandVisualCaches();
    curveCacheDirty = true;
    ++visualGeneration;
    requestRepaint(released + activeBandCurveRegion());
    // A software EQ change held back during the drag is flushed once here, and only while
    // activeEqSet is negative, the index importEqToSoftware activates the software set with.
    if (softwareChangePending) {
        softwareChangePending = false;
        if (activeEqSet < 0) {
            emitSoftwareEqDataChanged();
        }
    }
    startAnimationIfNeeded();
}

bool EQGraphWidget::isBandSelected(int index) const
{
    return selectedBands.contains(index);
}

// Keeps only bands that bandAt resolves, adds a valid primary, then sorts and drops duplicates. A
// valid primary becomes selectedBand; otherwise the lowest selected band does, or -1. For example,
// bands {4, 2} with an unknown primary give {2, 4} and selectedBand 2. The card shows exactly when
// something is selected. A repaint is requested only when the primary changes.
void EQGraphWidget::setSelection(const QList<int>& bands, int primary)
{
    const int oldPrimary = selectedBand;
    const QRegion before = selectedInfluenceRegion();
    selectedBands.clear();
    for (int band : bands) {
        if (bandAt(band) != nullptr) {
            selectedBands << band;
        }
    }
    const bool primaryValid = bandAt(primary) != nullptr;
    if (primaryValid) {
        selectedBands << primary;
    }
    std::sort(selectedBands.begin(), selectedBands.end());
    selectedBands.erase(std::unique(selectedBands.begin(), selectedBands.end()), selectedBands.end());
    const int first = selectedBands.isEmpty() ? -1 : selectedBands.front();
    selectedBand =
        primaryValid && std::binary_search(selectedBands.begin(), selectedBands.end(), primary) ? primary : first;
    cardVisible = selectedBand >= 0;
    if (selectedBand == oldPrimary) {
        return;
    }
    invalidateBandVisualCaches();
    requestRepaint(before + selectedInfluenceRegion());
}

// An unselected band goes through setSelectedBand. A selected band that is not the primary becomes
// the primary without changing the set, and the old and new nodes are repainted. In each case the
// card is shown.
void EQGraphWidget::focusBandInSelection(int index)
{
    if (bandAt(index) == nullptr) {
        return;
    }
    if (!isBandSelected(index)) {
        setSelectedBand(index);
        cardVisible = true;
        return;
    }
    if (index == selectedBand) {
        cardVisible = true;
        return;
    }
    const QRegion before = selectedInfluenceRegion() + bandNodeRect(selectedBand);
    selectedBand = index;
    cardVisible = true;
    invalidateBandVisualCaches();
    requestRepaint(before + selectedInfluenceRegion() + bandNodeRect(index));
}

// Returns the nearest node strictly within 14 px, or -1 when each-filter curves are hidden or no
// node is that close. Because the comparison is strict, the lower index wins a tie.
int EQGraphWidget::bandNodeAt(const QPointF& point) const
{
    if (!eachFilterVisible) {
        return -1;
    }
    int found = -1;
    double best = kNodeHitSquared;
    for (int i = 0, count = visibleBandCount(); i < count; ++i) {
        const QPointF d = bandNodePosition(*bandAt(i)) - point;
        const double squared = QPointF::dotProduct(d, d);
        if (squared < best) {
            best = squared;
            found = i;
        }
    }
    return found;
}
