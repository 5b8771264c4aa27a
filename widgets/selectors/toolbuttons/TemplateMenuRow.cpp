/*
 * Row widget whose "menuActive" property is set on pointer enter and cleared on leave or hide;
 * each change repolishes so the style sheet re-reads it.
 */
#include "widgets/selectors/toolbuttons/TemplateMenuRow.h"

#include <QEvent>
#include <QStyle>

namespace {

constexpr char kActive[] = "menuActive";

} // namespace

TemplateMenuRow::TemplateMenuRow(QWidget* parent) : QWidget(parent)
{
    setObjectName("ActionWidget");
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_MouseTracking);
    // Set from the start so the sheet's property selector matches before the first hover.
    setProperty(kActive, false);
}

bool TemplateMenuRow::isMenuActive() const
{
    return property(kActive).toBool();
}

void TemplateMenuRow::setMenuActive(bool active)
{
    // Skips the costly repolish when nothing changes.
    if (isMenuActive() == active) {
        return;
    }
    setProperty(kActive, active);
    // A style sheet re-evaluates dynamic property selectors only when the widget is repolished.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool TemplateMenuRow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        setMenuActive(true);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        setMenuActive(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
