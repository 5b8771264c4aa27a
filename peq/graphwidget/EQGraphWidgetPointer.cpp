// Presses, drags and releases on the EQ graph: what a press arms (a range
// button, a legend entry, the card, a node drag, a click on the empty plot),
// how moves turn it into a drag, what the release and the double click
// finish, and the bands the pointer adds.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QMouseEvent>

#include <cmath>

namespace {

using Card = EQFloatingBandCardController;

// Largest band count addBandAt accepts; once the count it checks reaches this, it returns -1 and
// adds nothing.
constexpr double kClickTravel = 4.0; // Manhattan px before a plot press drags
constexpr int kMaxBands = 10;
// Pointer travel is scaled by this while Shift is held, so 100 px of movement moves the node 22
// px.
constexpr double kFineDrag = 0.22;
// Value of cardInteraction that means a value is being dragged on the card;
// endCardMoveWithoutButton treats it apart from values 3 and 4.
constexpr int kCardValueDrag = 2;

// Cut bands have no gain of their own, so dragDelta moves them only in frequency.
bool isCut(const EQCurveCalculator::Band& band)
{
    return band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
}

// Moves the entries of more onto the end of list in order, so later layers follow the earlier ones
// when the list is merged.
void append(std::vector<NamedRegion>& list, std::vector<NamedRegion>&& more)
{
    for (NamedRegion& entry : more) {
        list.push_back(std::move(entry));
    }
}

} // namespace

void EQGraphWidget::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // Cleared on every press and set only when this press opened the band menu, so it describes
    // the latest press alone.
    pressMenuShown = false;
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
    }
    Card card(this);
    // A left press commits a pending inline edit in pressLeft, and only when it misses the
    // overlays, so the card's own press can still reach its editor.
    if (editControl != Card::NoControl && button != Qt::LeftButton) {
        card.commitInlineEdit();
    }
    if (button == Qt::LeftButton) {
        pressLeft(event);
        return;
    }
    if (button != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF pos = event->position();
    // A right press on the card consumes the press without opening the band menu.
    if (card.cardContains(pos)) {
        EQGraphHoverController(this).clearCurveHover();
        startAnimationIfNeeded();
        event->accept();
        return;
    }
    if (bandNodeAt(pos) < 0) {
        // Left to the context-menu event that may follow.
        event->ignore();
        return;
    }
    event->accept();
    showBandContextMenu(pos.toPoint(), event->globalPosition().toPoint());
    pressMenuShown = true;
}

void EQGraphWidget::pressLeft(QMouseEvent* event)
{
    const QPointF pos = event->position();
    EQGraphHoverController hover(this);
    // Reset first, so a press that hits nothing, or lands outside the plot, leaves the release to
    // releasePlot with no target.
    pressTarget = PointerTarget::None;
    const HitRecord hit = overlayHitTest(pos);
    if (hit.kind != 0) {
        // The cast relies on hit kinds 1, 2 and 3 lining up with ViewRangeButton, LegendEntry and
        // BandCard, the same mapping the double click spells out.
        pressTarget = PointerTarget(hit.kind);
        pressHit = hit;
        hover.clearCurveHover();
        startAnimationIfNeeded();
        if (hit.kind == 1) {
            pressedRangeButton = hit.sub;
            hoveredRangeButton = hit.sub;
            // The button is drawn as both pressed and hovered until the release decides whether
            // the range steps.
            requestRepaint(rangeButtonRegion());
        } else if (hit.kind == 3) {
            // The card's own press: a value, a button, the grab area, or the
            // body, which swallows the press.
            cancelPendingClick();
            Card(this).handlePress(event);
        }
        event->accept();
        return;
    }
    // The press is consumed but sets no pending click, so moves and the release do nothing to the
    // bands.
    if (!eachFilterVisible) {
        // Editing by pointer needs the each-filter view.
        event->accept();
        return;
    }
    Card(this).commitInlineEdit();
    const int node = bandNodeAt(pos);
    if (node >= 0) {
        pressNode(node, event);
        return;
    }
    hover.clearCurveHover();
    startAnimationIfNeeded();
    // A press outside the plot rectangle sets no target and no pending click, so later moves only
    // update hover.
    if (plotRect().contains(pos)) {
        pressTarget = PointerTarget::EmptyPlot;
        clickPos = pos;
        // The band under the curve is recorded at press time; resolvePlotClick acts on this index
        // even if the pointer has moved within the click radius.
        clickBand = curveBandAt(pos);
        clickPending = true;
    }
}

void EQGraphWidget::pressNode(int node, QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    EQGraphHoverController hover(this);
    event->accept();
    // Alt removes only a node that is already selected; Alt on any other node falls through to the
    // plain press and starts a drag.
    if (modifiers.testFlag(Qt::AltModifier) && node == selectedBand) {
        removeBand(node);
        return;
    }
    // With Ctrl and Shift both held, Ctrl wins and the node is toggled rather than range-selected.
    const bool toggle = modifiers.testFlag(Qt::ControlModifier);
    if (toggle || modifiers.testFlag(Qt::ShiftModifier)) {
        // Evaluated once before and once after the selection changes, so the repaint covers both
        // the old and the new highlight.
        const auto selection = [this, &hover, node] {
            return selectedInfluenceRegion() + hover.influenceRegionAll() + curveMarkerRegion() + bandNodeRect(node);
        };
        QRegion damage = selection();
        hover.clearCurveHover(&damage);
        if (toggle) {
            toggleBandSelection(node);
        } else {
            selectBandRangeTo(node);
        }
        hover.setHoveredBand(node);
        invalidateBandVisuals();
        damage += selection() + cardRegion();
        requestRepaint(damage);
        return;
    }
    // The old selection, hover and readout regions are gathered before the selection moves, so the
    // repaint clears them as well as drawing the new state.
    QRegion damage = selectedInfluenceRegion() + hover.influenceRegionAll() + axisReadoutRegion(true) +
                     bandNodeRect(node) + cardRegion();
    hover.clearCurveHover(&damage);
    startAnimationIfNeeded();
    hideHoverReadout(&damage);
    pressTarget = PointerTarget::BandNode;
    focusBandInSelection(node);
    cardVisible = true;
    // The drag starts at once on the press; moves within any distance adjust the band, unlike a
    // press on the empty plot.
    beginNodeDrag(node, event->position());
    requestRepaint(damage + nodeDragDamage(node));
}

void EQGraphWidget::beginNodeDrag(int band, const QPointF& pos)
{
    const Band* value = bandAt(band);
    // An index with no band leaves dragBand untouched, so no drag starts and moves fall through to
    // hover.
    if (value == nullptr) {
        return;
    }
    dragBand = band;
    dragAnchor = pos;
    // The band is copied here, and every later delta is measured against this copy and
    // dragOrigins, not against the previous move, so moves never accumulate rounding.
    nodeDragBand = *value;
    dragOrigins = collectEditTargets(band);
    pendingMove = PendingMove();
    pendingMoveQueued = false;
    beginDragEdit(band, dragOrigins);
}

BandAdjustment EQGraphWidget::dragDelta(const QPointF& pos, Qt::KeyboardModifiers modifiers) const
{
    const double k = modifiers.testFlag(Qt::ShiftModifier) ? kFineDrag : 1.0;
    const QPointF node = bandNodePosition(nodeDragBand);
    const QPointF travel = (pos - dragAnchor) * k;
    // No travel on an axis changes nothing on it (the mapping there and back
    // is not exact), so a drag back to its start leaves the band as it was.
    BandAdjustment delta;
    // Frequency is always reported as changed; with no horizontal travel the ratio keeps its
    // default.
    delta.freqChanged = true;
    if (travel.x() != 0.0) {
        // The new frequency is clamped to 20 Hz to 22 kHz before dividing, so a node dragged past
        // either edge stops there instead of overshooting.
        delta.freqRatio = clampValue(frequencyAtX(node.x() + travel.x()), 20.0, 22000.0) / nodeDragBand.freq;
    }
    if (!isCut(nodeDragBand)) {
        delta.gainChanged = true;
        if (travel.y() != 0.0) {
            // The gain is clamped by clampGainDb before taking the difference from the gain at
            // press, giving a delta in dB.
            delta.gainDelta = clampGainDb(gainAtY(node.y() + travel.y())) - nodeDragBand.gain;
        }
    }
    return delta;
}

bool EQGraphWidget::applyDragMove(const QPointF& pos, Qt::KeyboardModifiers modifiers)
{
    pendingMove = {pos, modifiers, Qt::LeftButton, true};
    pendingMoveQueued = true;
    ++queuedMoves;
    pendingMoveQueued = false;
    ++appliedMoves;
    // Returns true only when applyAdjustment reports a change, and then only the widget-wide
    // update is requested here; callers add their own damage regions.
    if (applyAdjustment(dragOrigins, dragDelta(pos, modifiers))) {
        update();
        return true;
    }
    // A move that changes nothing (a cut type moved only vertically, a node
    // held at 20 Hz or 22 kHz) leaves the drag armed while its band exists.
    if (bandAt(dragBand) == nullptr) {
        // The drag is dropped only when its band has disappeared, so a later move can resume once
        // the band can change again.
        clearNodeDrag();
    }
    return false;
}

void EQGraphWidget::clearNodeDrag()
{
    // dragBand at -1 is the no-drag state that moveOnPlot and releasePlot test.
    dragBand = -1;
    dragOrigins.clear();
    pendingMove = PendingMove();
    pendingMoveQueued = false;
}

// Returns every piece of press, drag and click state to rest, including the range button
// highlight.
void EQGraphWidget::dropPointerState()
{
    clearNodeDrag();
    dragCreatedBand = false;
    cancelPendingClick();
    pressTarget = PointerTarget::None;
    pressHit = HitRecord();
    hoveredRangeButton = 0;
    pressedRangeButton = 0;
}

std::vector<NamedRegion> EQGraphWidget::dragFrameDamage(int band)
{
    const DragHudLayout hud = dragHudLayout();
    // Each layer is named so mergeLayerRegions can combine them; the drag HUD rectangle is grown
    // by 3 px on each side.
    return {{QStringLiteral("selected_influence"), selectedInfluenceRegion()},
            {QStringLiteral("band_nodes"), bandNodesRegion(band)},
            {QStringLiteral("drag_guides"), dragGuideRegion(band)},
            {QStringLiteral("drag_hud"), hud.visible ? grownRect(hud.rect, 3) : QRegion()},
            {QStringLiteral("band_card"), cardRegion()},
            {QStringLiteral("curve_hover"), curveMarkerRegion()},
            {QStringLiteral("hover_influence"), hoverInfluenceRegion()},
            {QStringLiteral("hover_influence_fade"), fadingInfluenceRegion()},
            {QStringLiteral("axis_readout"), axisReadoutRegion(true)}};
}

QRegion EQGraphWidget::nodeDragDamage(int band)
{
    const DragHudLayout hud = dragHudLayout();
    // Unlike dragFrameDamage, this includes the curves that the drag redraws (the active band
    // curve with the two regions it last covered, the preview, the filtered response and each
    // filter), and it returns one merged region.
    return mergeLayerRegions(
        {{QStringLiteral("selected_influence"), selectedInfluenceRegion()},
         {QStringLiteral("active_band_curve"), lastDragRegions[0] + lastDragRegions[1] + activeBandCurveRegion()},
         {QStringLiteral("live_post_preview"), livePostPreviewRegion()},
         {QStringLiteral("filtered_fr"), filteredFrRegion()},
         {QStringLiteral("each_filter"), eachFilterRegion()},
         {QStringLiteral("band_nodes"), bandNodesRegion(band)},
         {QStringLiteral("drag_guides"), dragGuideRegion(band)},
         {QStringLiteral("drag_hud"), hud.visible ? grownRect(hud.rect, 3) : QRegion()},
         {QStringLiteral("band_card"), cardRegion()}});
}

std::vector<NamedRegion> EQGraphWidget::liveEditDamage()
{
    // Returns nothing when no live edit is running, so callers can add its result unconditionally.
    if (!dragging) {
        return {};
    }
    // Both regions are captured before endDragEdit and clearActiveCurveRegions, because the areas
    // that must be repainted are the ones the live edit last drew.
    const QRegion preview = livePostPreviewRegion();
    const QRegion owed = lastDragRegions[0] + lastDragRegions[1];
    endDragEdit();
    activeCurveSinceMs = elapsedMs();
    std::vector<NamedRegion> list{{QStringLiteral("live_post_preview"), preview},
                                  {QStringLiteral("active_curve_release"), owed + activeBandCurveRegion()}};
    clearActiveCurveRegions();
    return list;
}

void EQGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    // While cardInteraction is 1 to 4, moves belong to the card, not to the plot.
    if (cardInteraction >= 1 && cardInteraction <= 4) {
        // The move arrives with the left button up, meaning the release was never seen; only
        // values 2, 3 and 4 are ended here, and 1 still goes on to handleMove.
        if (!event->buttons().testFlag(Qt::LeftButton) && endCardMoveWithoutButton(event)) {
            return;
        }
        Card(this).handleMove(event);
        event->accept();
        return;
    }
    moveOnPlot(event);
}

// A card drag or move whose release never arrived ends cleanly.
bool EQGraphWidget::endCardMoveWithoutButton(QMouseEvent* event)
{
    Card card(this);
    EQGraphHoverController hover(this);
    QRegion damage;
    if (cardInteraction == kCardValueDrag) {
        // The regions are taken both before and after endCardInteraction, so the repaint removes
        // the pressed-control look and draws the control's rest state.
        damage = card.bandChangeRegion(selectedBand, pressedControl);
        damage += mergeLayerRegions(liveEditDamage());
        hover.clearCurveHover(&damage);
        startAnimationIfNeeded();
        endCardInteraction();
        damage += card.bandChangeRegion(selectedBand, Card::NoControl);
    } else if (cardInteraction == 3 || cardInteraction == 4) {
        damage = hoverDamage();
        hover.clearCurveHover(&damage);
        startAnimationIfNeeded();
        endCardInteraction();
        damage += hoverDamage();
    } else {
        return false;
    }
    requestRepaint(damage);
    event->accept();
    return true;
}

void EQGraphWidget::moveOnPlot(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (clickPending) {
        const QPointF travel = pos - clickPos;
        // Manhattan distance: a travel of (3, 2) is 5 px and turns the press into a drag, while
        // (2, 2) is 4 px and stays a click.
        if (std::abs(travel.x()) + std::abs(travel.y()) <= kClickTravel) {
            // Inside the radius, a move is swallowed unless a drag is already running.
            if (dragBand < 0) {
                return;
            }
        } else {
            // The band goes where the press was and then follows the pointer.
            cancelPendingClick();
            const int band = addBandAt(frequencyAtX(clickPos.x()), gainAtY(clickPos.y()));
            // addBandAt gives -1 at the band limit; then no drag starts and the move is swallowed.
            if (band >= 0) {
                dragCreatedBand = true;
                // The drag is anchored at the press point, so the pointer's travel so far is
                // applied on this same move.
                beginNodeDrag(band, clickPos);
            }
            event->accept();
            if (dragBand < 0) {
                return;
            }
        }
    }
    if (dragBand < 0) {
        hoverMove(pos);
        return;
    }
    event->accept();
    if (event->buttons().testFlag(Qt::LeftButton)) {
        applyDragMove(pos, event->modifiers());
        return;
    }
    // The release was not delivered: the drag ends where it is, unrecorded.
    const int band = dragBand;
    // Damage is collected before and after the drag is cleared, so the guides, HUD and highlights
    // of the abandoned drag are erased.
    std::vector<NamedRegion> list = dragFrameDamage(band);
    clearNodeDrag();
    append(list, liveEditDamage());
    append(list, dragFrameDamage(band));
    requestRepaint(mergeLayerRegions(std::move(list)));
}

void EQGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    switch (pressTarget) {
    case PointerTarget::ViewRangeButton:
        releaseRangeButton(event);
        break;
    case PointerTarget::LegendEntry:
        releaseLegendEntry(event);
        break;
    case PointerTarget::BandCard:
        releaseCard(event);
        break;
    // None, EmptyPlot and BandNode all end on the plot.
    default:
        releasePlot(event);
        break;
    }
    event->accept();
}

void EQGraphWidget::releaseRangeButton(QMouseEvent* event)
{
    const HitRecord hit = overlayHitTest(event->position());
    // The range steps only when press and release land on the same non-zero range button, so
    // sliding off the button cancels it.
    if (event->button() == Qt::LeftButton && pressHit.kind == 1 && hit.kind == 1 && hit.sub == pressHit.sub &&
        hit.sub != 0) {
        // Button 1 zooms in (30, 12, 6 dB), button 2 out (6, 12, 30 dB).
        const double range = hit.sub == 2 ? (gainRangeDb <= 6.0 ? 12.0 : 30.0) : (gainRangeDb >= 30.0 ? 12.0 : 6.0);
        // At the end of the range the step gives back the current value (6 dB zooming in, 30 dB
        // zooming out), and nothing is set.
        if (!qFuzzyCompare(range, gainRangeDb)) {
            setGainRange(range);
        }
    }
    pressedRangeButton = 0;
    // The hover highlight follows wherever the release landed, which may be off the button.
    hoveredRangeButton = hit.kind == 1 ? hit.sub : 0;
    requestRepaint(rangeButtonRegion());
    pressHit = HitRecord();
}

void EQGraphWidget::releaseLegendEntry(QMouseEvent* event)
{
    const HitRecord hit = overlayHitTest(event->position());
    // Only a release over the same legend entry type that was pressed toggles it; no other change
    // is made.
    if (event->button() == Qt::LeftButton && hit.kind == 2 && hit.index >= 0 && pressHit.kind == 2 &&
        pressHit.index >= 0 && hit.type == pressHit.type) {
        switch (hit.type) {
        case 0:
            setSourceVisible(!sourceVisible);
            break;
        case 1:
            setTargetVisible(!targetVisible);
            break;
        case 2:
            setEachFilterVisible(!eachFilterVisible);
            break;
        case 3:
            setCombinedFilterVisible(!combinedFilterVisible);
            break;
        case 4:
            setFilteredFrVisible(!filteredFrVisible);
            break;
        case 5:
            // The mode flips between 0 and 1; any other value becomes 0.
            setCompensationMode(compensationMode == 0 ? 1 : 0);
            break;
        default:
            break;
        }
    }
    pressHit = HitRecord();
}

void EQGraphWidget::releaseCard(QMouseEvent* event)
{
    Card card(this);
    // The regions are read before handleRelease, because the release may change the selection and
    // the pressed control.
    QRegion damage = hoverDamage() + card.bandChangeRegion(selectedBand, pressedControl);
    // The card opens its editor, records a changed drag, ends the live edit
    // and activates a released button.
    card.handleRelease(event);
    damage += mergeLayerRegions(liveEditDamage());
    requestRepaint(damage);
}

void EQGraphWidget::releasePlot(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    // Read before the final move and before the drag is cleared, so the edit is recorded only if a
    // live edit ran for the whole gesture.
    const bool liveEdit = dragging;
    std::vector<NamedRegion> list;
    if (left && dragBand >= 0) {
        const int band = dragBand;
        // The release position is applied as a last move, so where the button comes up is where
        // the band ends.
        applyDragMove(event->position(), event->modifiers());
        list = dragFrameDamage(band);
    } else {
        list.push_back({QStringLiteral("hover"), hoverDamage()});
    }
    dragCreatedBand = false;
    clearNodeDrag();
    // recordEdit must come before liveEditDamage, which ends the live edit.
    if (liveEdit && dragging) {
        // One step for the whole gesture, when it changed the bands.
        recordEdit(ValueEdit, dragLeftBefore, dragRightBefore);
    }
    QRegion damage = mergeLayerRegions(std::move(list));
    // A pending click survives only when the pointer stayed within kClickTravel, so a press that
    // became a drag never also selects.
    if (clickPending && left) {
        resolvePlotClick(damage);
    }
    damage += mergeLayerRegions(liveEditDamage());
    requestRepaint(damage);
}

void EQGraphWidget::resolvePlotClick(QRegion& damage)
{
    // The band and position are read before cancelPendingClick, so the values from the press are
    // the ones used.
    const int band = clickBand;
    const QPointF pos = clickPos;
    cancelPendingClick();
    EQGraphHoverController hover(this);
    const auto selection = [this, band] {
        return selectedInfluenceRegion() + bandNodeRect(selectedBand) + bandNodeRect(band) + cardRegion() +
               axisReadoutRegion(true);
    };
    damage += selection();
    // A click on a band's curve selects that band and shows its card; a click on no band clears
    // the selection and hides the card.
    if (bandAt(band) != nullptr) {
        hover.clearCurveHover(&damage);
        startAnimationIfNeeded();
        hideHoverReadout(&damage);
        showClickMarker(pos, false);
        focusBandInSelection(band);
        cardVisible = true;
        hover.setHoveredBand(band, &damage);
        startAnimationIfNeeded();
    } else {
        showClickMarker(pos, true);
        setSelection({}, -1);
        cardVisible = false;
    }
    damage += selection();
}

void EQGraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Any pending click from the first press of the pair is cancelled, so the double click does
    // not also select.
    event->accept();
    cancelPendingClick();
    const QPointF pos = event->position();
    const HitRecord hit = overlayHitTest(pos);
    if (hit.kind == 1) {
        // The release that follows steps the range once more.
        pressTarget = PointerTarget::ViewRangeButton;
        pressHit = hit;
        pressedRangeButton = hit.sub;
        return;
    }
    if (hit.kind == 2) {
        pressTarget = PointerTarget::LegendEntry;
        pressHit = hit;
        return;
    }
    // Also covers a double click whose first press armed an overlay and whose second press now
    // misses it; the card interaction is ended and nothing else happens.
    if (hit.kind == 3 || pressTarget == PointerTarget::ViewRangeButton || pressTarget == PointerTarget::LegendEntry ||
        pressTarget == PointerTarget::BandCard) {
        endCardInteraction();
        pressHit = HitRecord();
        return;
    }
    const int node = bandNodeAt(pos);
    if (node >= 0) {
        // The first press already selected the node, so a double click on it normally removes it;
        // an unselected node is left as it is.
        if (node == selectedBand) {
            removeBand(node);
        }
        return;
    }
    if (plotRect().contains(pos)) {
        addBandAt(frequencyAtX(pos.x()), gainAtY(pos.y()));
    }
}

int EQGraphWidget::addBandAt(double frequency, double gain)
{
    // In linked mode the new band goes after the visible bands, otherwise after the shown
    // channel's bands, so the index is always the end of the list.
    const int index = channelMode == EQCurveCalculator::Linked ? visibleBandCount()
                      : channelMode == EQCurveCalculator::Left ? int(shownEq->left.size())
                                                               : int(shownEq->right.size());
    if (index >= kMaxBands) {
        return -1;
    }
    // The band lists and response regions are copied before the insert, so the undo step and the
    // repaint cover both the old and the new curve.
    const BandList leftBefore = shownEq->left;
    const BandList rightBefore = shownEq->right;
    const QRegion postBefore = postResponseRegion();
    const QRegion filteredBefore = filteredFrRegion();
    Band band;
    band.freq = clampValue(frequency, 20.0, 22000.0);
    // The type follows the frequency: 150 Hz gives a low shelf, 1 kHz a peak, 12 kHz a high shelf;
    // exactly 200 Hz or 10 kHz gives a peak.
    band.type = band.freq < 200.0     ? EQCurveCalculator::LowShelf
                : band.freq > 10000.0 ? EQCurveCalculator::HighShelf
                                      : EQCurveCalculator::Peak;
    band.gain = clampGainDb(gain);
    band.q = 1.0;
    band.bypass = false;
    // Linked mode inserts into both channels; Left or Right inserts only into that one.
    if (channelMode != EQCurveCalculator::Right) {
        shownEq->left.insert(index, band);
    }
    if (channelMode != EQCurveCalculator::Left) {
        shownEq->right.insert(index, band);
    }
    recordEdit(BandAdded, leftBefore, rightBefore);
    setSelectedBand(index);
    EQGraphHoverController(this).setHoveredBand(index);
    startAnimationIfNeeded();
    cardVisible = true;
    invalidateBandVisuals();
    highlightBand(index);
    updateClippingState();
    requestRepaint(bandCreationDamage(index, postBefore + postResponseRegion(), filteredBefore + filteredFrRegion()));
    emitBandValues(index, band);
    notifySoftwareEqChanged();
    return index;
}
