// The edit history of the EQ graph (two stacks of band-list steps) and the
// selection moves of the keys and modifiers: select all, next and previous,
// toggle, and the range by frequency.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <algorithm>

void EQGraphWidget::undo()
{
    if (undoHistory.empty()) {
        return;
    }
    // The step is moved out before pop_back so the popped element is not read afterwards.
    EditHistoryEntry step = std::move(undoHistory.back());
    undoHistory.pop_back();
    // The push copies the bands as shown now before the moves below overwrite them. The redo entry
    // therefore keeps as its after state exactly what this undo replaces.
    redoHistory.push_back({step.kind, step.afterLeft, step.afterRight, shownEq->left, shownEq->right});
    shownEq->left = std::move(step.beforeLeft);
    shownEq->right = std::move(step.beforeRight);
    resetAfterHistoryStep();
}

void EQGraphWidget::redo()
{
    if (redoHistory.empty()) {
        return;
    }
    EditHistoryEntry step = std::move(redoHistory.back());
    redoHistory.pop_back();
    // This mirrors undo: the bands shown now become the before state of the new undo entry.
    undoHistory.push_back({step.kind, shownEq->left, shownEq->right, step.afterLeft, step.afterRight});
    shownEq->left = std::move(step.afterLeft);
    shownEq->right = std::move(step.afterRight);
    resetAfterHistoryStep();
}

void EQGraphWidget::resetAfterHistoryStep()
{
    // Whatever was under way is dropped without applying anything; the live
    // edit closes silently, as the step announces the whole set below.
    dropPointerState();
    activeCurveBand = -1;
    activeCurveEmphasis = 0.0;
    dragging = false;
    editedBands.clear();
    softwareChangePending = false;
    livePreview = LivePostPreview();
    clearActiveCurveRegions();
    EQFloatingBandCardController card(this);
    endCardInteraction();
    card.cancelInlineEdit();
    card.closeTypeDropdown();

    // With no bands the selection empties. A primary past the end is pulled to the last band and
    // becomes the only selection; with 5 bands a primary of 7 becomes {4}. Any other selection is
    // left as it was.
    const int count = visibleBandCount();
    if (count == 0) {
        selectedBands.clear();
        selectedBand = -1;
    } else if (selectedBand >= count) {
        selectedBand = count - 1;
        selectedBands = {selectedBand};
    }
    clampInteractionIndices();
    // Hover follows the selected band after the step; -1 when none is left.
    EQGraphHoverController(this).setHoveredBand(selectedBand);
    invalidateBandVisuals();
    updateClippingState();
    update();
    emitAllBandSignals();
    // softwareEqDataChanged fires only when activeEqSet is negative and signals are not
    // suppressed.
    if (activeEqSet < 0 && !signalsSuppressed) {
        emit softwareEqDataChanged();
    }
}

void EQGraphWidget::selectAllBands()
{
    const int count = visibleBandCount();
    if (count == 0) {
        return;
    }
    QList<int> all;
    for (int band = 0; band < count; ++band) {
        all << band;
    }
    // The primary is kept when it is above 0, else band 0 leads; -1 and 0 both give 0.
    setSelection(all, selectedBand > 0 ? selectedBand : 0);
    cardVisible = selectedBand >= 0;
    update();
}

void EQGraphWidget::selectNextBand()
{
    const int count = visibleBandCount();
    if (count == 0) {
        return;
    }
    // The index wraps: with 4 bands, 3 goes to 0, and -1 also goes to 0.
    setSelectedBand((selectedBand + 1) % count);
    cardVisible = true;
    update();
}

void EQGraphWidget::selectPreviousBand()
{
    const int count = visibleBandCount();
    if (count == 0) {
        return;
    }
    // A primary of 0 or -1 wraps to the last band.
    setSelectedBand(selectedBand <= 0 ? count - 1 : selectedBand - 1);
    cardVisible = true;
    update();
}

void EQGraphWidget::toggleBandSelection(int band)
{
    if (bandAt(band) == nullptr) {
        return;
    }
    QList<int> bands = selectedBands;
    // lower_bound keeps the list in ascending order, which relies on selectedBands already being
    // sorted. Toggling 3 in {1,4} gives {1,3,4} with primary 3; toggling 4 gives {1}.
    const auto at = std::lower_bound(bands.begin(), bands.end(), band);
    if (at != bands.end() && *at == band) {
        bands.erase(at);
    } else {
        bands.insert(at, band);
    }
    // The toggled band leads when it joined; else the old primary while it
    // stays, else the lowest (setSelection's rule for -1).
    int primary = -1;
    if (bands.contains(band)) {
        primary = band;
    } else if (bands.contains(selectedBand)) {
        primary = selectedBand;
    }
    setSelection(bands, primary);
}

void EQGraphWidget::selectBandRangeTo(int band)
{
    const Band* target = bandAt(band);
    if (target == nullptr) {
        return;
    }
    const Band* primary = bandAt(selectedBand);
    if (primary == nullptr) {
        setSelectedBand(band);
        return;
    }
    // Selection is by frequency, not by index, and both ends are included. With the primary at 100
    // Hz and the target at 1 kHz, every band between 100 and 1000 Hz joins, and the target leads.
    const double lo = std::min(primary->freq, target->freq);
    const double hi = std::max(primary->freq, target->freq);
    QList<int> bands;
    // Every band of the current channel mode is scanned, whatever its position in the list.
    for (int i = 0, count = int(EQCurveCalculator::channelBands(*shownEq, channelMode).size()); i < count; ++i) {
        const double freq = bandAt(i)->freq;
        if (freq >= lo && freq <= hi) {
            bands << i;
        }
    }
    setSelection(bands, band);
}
