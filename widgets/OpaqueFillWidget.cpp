#include "widgets/OpaqueFillWidget.h"

#include <QColor>
#include <QEvent>

OpaqueFillWidget::OpaqueFillWidget(QWidget* parent) : QWidget(parent) {}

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
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        followFill();
    }
    return handled;
}
