/*
 * Paints the frame first, then lets QMenu draw its items on top.
 */
#include "widgets/selectors/toolbuttons/Menu.h"

#include <QPainter>

Menu::Menu(QWidget* parent) : QMenu(parent) {}

void Menu::setFrameThemeColor(const QColor& color)
{
    mWindow.setThemeColor(color);
    update();
}

void Menu::paintEvent(QPaintEvent* event)
{
    {
        // Scoped so this painter ends before QMenu starts its own painter on the same widget.
        QPainter painter(this);
        mWindow.paint(painter, size());
    }
    QMenu::paintEvent(event);
}
