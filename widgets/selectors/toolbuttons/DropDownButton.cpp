/*
 * Sets up the shared tool button to open the menu on press, sends every menu choice to the
 * subclass's slot and installs the selector menu style.
 */
#include "widgets/selectors/toolbuttons/DropDownButton.h"

#include "widgets/selectors/toolbuttons/MacMenuStyle.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>

DropDownButton::DropDownButton(QWidget* parent) : QWidget(parent), mToolButton(this)
{
    mToolButton.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mToolButton.setPopupMode(QToolButton::InstantPopup);
    mToolButton.setMenu(&mMenu);
    // The menu's signal also reports entries chosen in its submenus.
    connect(&mMenu, &QMenu::triggered, this, &DropDownButton::in_mMenu_triggered);
    MacMenuStyle::install(&mMenu, this);
    markWhileOpen(&mMenu, &mToolButton);
}

void DropDownButton::markWhileOpen(QMenu* menu, QWidget* button)
{
    QObject::connect(menu, &QMenu::aboutToShow, button, [button] {
        QTimer::singleShot(0, button, [button] { button->setAttribute(Qt::WA_UnderMouse, true); });
    });
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] { button->setAttribute(Qt::WA_UnderMouse, false); });
}

void DropDownButton::storeTextColor(const QColor& color)
{
    // Kept as a style-sheet colour string without alpha; relayout then lets the subclass apply it.
    mTextColor = QString("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    relayout();
}

void DropDownButton::relayout()
{
    // Reuses the subclass's resizeEvent as its layout routine: the event carries the unchanged
    // size as both old and new size.
    QResizeEvent event(size(), size());
    QCoreApplication::sendEvent(this, &event);
    update();
}
