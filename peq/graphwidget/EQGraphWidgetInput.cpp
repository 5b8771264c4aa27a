// The EQ graph's wheel, keys, focus loss, leave and context menu: the card
// takes what lands on it first, then the bands.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

using Card = EQFloatingBandCardController;

constexpr double kWheelQStep = 0.08;
constexpr double kWheelFine = 0.35;

} // namespace

void EQGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (Card(this).handleWheel(event)) {
        return;
    }
    if (!wheelOnBand(event)) {
        QWidget::wheelEvent(event);
    }
}

// One notch changes the Q of the dragged band, else the hovered one, else
// the selected one (with its multi-selection): only the sign counts.
bool EQGraphWidget::wheelOnBand(QWheelEvent* event)
{
    const int target = dragBand >= 0 ? dragBand : hoveredBand >= 0 ? hoveredBand : selectedBand;
    if (bandAt(target) == nullptr) {
        return false;
    }
    const bool up = event->angleDelta().y() > 0;
    const bool fine = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool dragged = target == dragBand;
    Card card(this);
    QRegion damage = postResponseRegion() + filteredFrRegion() + card.bandChangeRegion(target, Card::NoControl);
    if (dragged) {
        damage += mergeLayerRegions(dragFrameDamage(target));
    }
    if (isBandSelected(target)) {
        focusBandInSelection(target);
    } else {
        setSelectedBand(target);
        invalidateBandVisuals();
    }
    const BandList leftBefore = shownEq->left;
    const BandList rightBefore = shownEq->right;
    BandAdjustment delta;
    delta.qChanged = true;
    delta.qDelta = (up ? kWheelQStep : -kWheelQStep) * (fine ? kWheelFine : 1.0);
    applyAdjustment(collectEditTargets(target), delta);
    if (dragged) {
        // The rest of the drag keeps the new Q.
        for (EditTarget& origin : dragOrigins) {
            if (const Band* band = bandAt(origin.index)) {
                origin.band.q = band->q;
            }
        }
        nodeDragBand.q = bandAt(dragBand)->q;
    }
    // A notch is a step only when it changed a band; during a live edit it
    // belongs to the gesture's one step at its end.
    if (!dragging) {
        recordEdit(ValueEdit, leftBefore, rightBefore);
    }
    std::vector<NamedRegion> after{{QStringLiteral("post_response"), postResponseRegion()},
                                   {QStringLiteral("filtered_fr"), filteredFrRegion()},
                                   {QStringLiteral("clipping_visual"), clippingBandRect()}};
    if (dragged) {
        for (NamedRegion& entry : dragFrameDamage(target)) {
            after.push_back(std::move(entry));
        }
    }
    damage += mergeLayerRegions(std::move(after)) + card.bandChangeRegion(target, Card::NoControl);
    requestRepaint(damage);
    event->accept();
    return true;
}

void EQGraphWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // History and select-all apply whatever runs, the inline editor too.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_A) {
            selectAllBands();
            event->accept();
            return;
        }
        if (key == Qt::Key_Z) {
            if (event->modifiers().testFlag(Qt::ShiftModifier)) {
                redo();
            } else {
                undo();
            }
            event->accept();
            return;
        }
    }
    if (editControl != Card::NoControl) {
        if (Card(this).handleKey(event)) {
            event->accept();
        } else {
            QWidget::keyPressEvent(event);
        }
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        removeBand(selectedBand);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        selectPreviousBand();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        selectNextBand();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void EQGraphWidget::focusOutEvent(QFocusEvent* event)
{
    Card card(this);
    EQGraphHoverController hover(this);
    if (pendingMoveQueued && dragBand >= 0 && pendingMove.valid) {
        applyDragMove(pendingMove.position, pendingMove.modifiers);
    }
    pendingMoveQueued = false;
    QRegion damage = hoverDamage() + card.bandChangeRegion(selectedBand, pressedControl);
    if (dragBand >= 0) {
        damage += nodeDragDamage(dragBand);
    }
    // The card ends its value drag, commits its editor and its interaction;
    // a node drag's live edit closes here unrecorded, its changes kept.
    card.handleFocusOut();
    damage += mergeLayerRegions(liveEditDamage());
    if (hoveredRangeButton != 0 || pressedRangeButton != 0) {
        damage += rangeButtonRegion();
    }
    dropPointerState();
    hover.clearCurveHover(&damage);
    startAnimationIfNeeded();
    hover.setHoveredBand(-1, &damage);
    startAnimationIfNeeded();
    hideHoverReadout(&damage);
    damage += hoverDamage() + card.bandChangeRegion(selectedBand, Card::NoControl);
    requestRepaint(damage);
    QWidget::focusOutEvent(event);
}

void EQGraphWidget::enterEvent(QEnterEvent* event)
{
    curvePointerInside = true;
    QWidget::enterEvent(event);
}

void EQGraphWidget::leaveEvent(QEvent* event)
{
    // Leaving keeps a drag, a live edit and the inline editor; the pictures
    // of the curve layers go with the next frame that is not a drag's.
    curvePointerInside = false;
    QRegion damage = hoverDamage();
    Card(this).setHoveredControl(Card::NoControl, &damage);
    if (hoveredRangeButton != 0 || pressedRangeButton != 0) {
        damage += rangeButtonRegion();
        hoveredRangeButton = 0;
        pressedRangeButton = 0;
    }
    EQGraphHoverController hover(this);
    hover.setHoveredBand(-1, &damage);
    startAnimationIfNeeded();
    hover.clearCurveHover(&damage);
    startAnimationIfNeeded();
    hideHoverReadout(&damage);
    if (hoveredLegendItem >= 0) {
        hoveredLegendItem = -1;
        damage += legendBoxRegion();
    }
    requestRepaint(damage);
    QWidget::leaveEvent(event);
}

void EQGraphWidget::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (Card(this).cardContains(event->pos())) {
        return;
    }
    // A right press on a node has run the menu already.
    if (event->reason() == QContextMenuEvent::Mouse && pressMenuShown) {
        pressMenuShown = false;
        return;
    }
    showBandContextMenu(event->pos(), event->globalPos());
}
