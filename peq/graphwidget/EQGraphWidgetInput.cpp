// The graph's pointer, wheel, key and focus handling where the floating band
// card and the hover overlays take part: the card first, then the plot.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graphwidget/EQGraphHoverController.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

void EQGraphWidget::mousePressEvent(QMouseEvent* event)
{
    EQFloatingBandCardController card(this);
    if (card.handlePress(event)) {
        event->accept();
        return;
    }
    card.commitInlineEdit();
    EQGraphHoverController(this).clearCurveHover();
    QWidget::mousePressEvent(event);
}

void EQGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    EQFloatingBandCardController card(this);
    if (card.handleMove(event)) {
        return;
    }
    const QPointF point = event->position();
    card.setHoveredControl(card.controlAt(point));
    EQGraphHoverController(this).updateHover(point, bandNodeAt(point));
    startAnimationIfNeeded();
}

void EQGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!EQFloatingBandCardController(this).handleRelease(event)) {
        QWidget::mouseReleaseEvent(event);
    }
}

void EQGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (!EQFloatingBandCardController(this).handleWheel(event)) {
        QWidget::wheelEvent(event);
    }
}

void EQGraphWidget::keyPressEvent(QKeyEvent* event)
{
    if (!EQFloatingBandCardController(this).handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

void EQGraphWidget::focusOutEvent(QFocusEvent* event)
{
    EQFloatingBandCardController(this).handleFocusOut();
    EQGraphHoverController(this).clearCurveHover();
    QWidget::focusOutEvent(event);
}

void EQGraphWidget::leaveEvent(QEvent* event)
{
    EQFloatingBandCardController(this).setHoveredControl(EQFloatingBandCardController::NoControl);
    EQGraphHoverController hover(this);
    hover.setHoveredBand(-1);
    hover.clearCurveHover();
    startAnimationIfNeeded();
    QWidget::leaveEvent(event);
}
