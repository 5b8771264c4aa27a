/*
 * Push button that keeps its own hover flag from enter, move and leave events, paints its hover
 * look from that flag, and counts clicks anywhere in its rectangle.
 */
#include "widgets/selectors/toolbuttons/TemplateDeleteButton.h"

#include <QEvent>
#include <QPainter>
#include <QSinglePointEvent>
#include <QStyleOptionButton>

TemplateDeleteButton::TemplateDeleteButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setObjectName("ActionDeleteButton");
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

bool TemplateDeleteButton::event(QEvent* event)
{
    bool hovered = mHovered;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Enter, mouse-move and hover events all carry a position; the flag is set only while that
        // point lies inside the button.
        hovered = rect().contains(static_cast<QSinglePointEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::HoverLeave:
        hovered = false;
        break;
    default:
        break;
    }
    // Repaints only when the flag actually changes, not on every move.
    if (hovered != mHovered) {
        mHovered = hovered;
        update();
    }
    // Every event still reaches QPushButton, so pressing and clicking work as usual.
    return QPushButton::event(event);
}

void TemplateDeleteButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Overrides whatever hover state initStyleOption took; a disabled button never shows hover.
    option.state.setFlag(QStyle::State_MouseOver, mHovered && isEnabled());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

bool TemplateDeleteButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle counts, whatever shape the style gives the button.
    return rect().contains(pos);
}
