/*
 * On a left press on a vertical bar's track, outside the handle, sets the slider so that the
 * handle's centre lands under the press. Every other press goes to QScrollBar unchanged.
 */
#include "hifi/sidebar/JumpScrollBar.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

JumpScrollBar::JumpScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void JumpScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || orientation() != Qt::Vertical) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (handle.contains(event->position().toPoint())) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    // Travel is at least 1, which keeps the division defined. For example, height 114, handle 30,
    // range 0 to 200 and a press at y 57 give p = 42 / 84 = 0.5 and position 100.
    const double travel = std::max(height() - handle.height(), 1);
    const double p = std::clamp((event->position().y() - handle.height() / 2.0) / travel, 0.0, 1.0);
    const double offset = (maximum() - minimum()) * p;
    setSliderPosition(minimum() + int(std::floor(offset + 0.5)));
    event->accept();
}
