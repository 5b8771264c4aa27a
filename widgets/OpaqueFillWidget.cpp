/*
 * Tracks whether the fill colour is fully opaque and mirrors that in Qt::WA_OpaquePaintEvent,
 * after every setFillColor and after each polish or style change. redraw sends areas to the target
 * function when one is set, and to update otherwise.
 */
#include "widgets/OpaqueFillWidget.h"

#include <QColor>
#include <QEvent>

OpaqueFillWidget::OpaqueFillWidget(QWidget* parent) : QWidget(parent) {}

void OpaqueFillWidget::setRepaintTarget(std::function<void(const QRect&)> target)
{
    mRepaintTarget = std::move(target);
}

void OpaqueFillWidget::redraw(const QRect& area)
{
    if (mRepaintTarget) {
        mRepaintTarget(area);
    } else {
        update(area);
    }
}

void OpaqueFillWidget::setFillColor(const QColor& color)
{
    mFillOpaque = color.isValid() && color.alpha() == 255;
    followFill();
}

void OpaqueFillWidget::followFill()
{
    setAttribute(Qt::WA_OpaquePaintEvent, mFillOpaque);
}

bool OpaqueFillWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // This runs after QWidget::event has handled the polish or style change, so the attribute is
    // set again once that handling has cleared it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        followFill();
    }
    return handled;
}
