/*
 * Renders a menu, and optionally one of its submenus opened beside it, into one transparent pixmap
 * without putting either on screen. grabMenu pops the menu below the anchor with
 * WA_DontShowOnScreen, runs an optional hook, opens the submenu level with its entry and grabs
 * both. It then paints both grabs into a pixmap that covers the union of their global rectangles
 * at the menu's device pixel ratio, and closes them again. logicalSize turns a grab's device
 * pixels back into logical size.
 */
#include "widgets/selectors/GrabMenu.h"

#include <QDebug>
#include <QList>
#include <QMenu>
#include <QPainter>

#include <cmath>

QSize logicalSize(const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    // For example, 200 by 100 device pixels at ratio 2 gives 100 by 50.
    return QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
}

QPixmap grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu, const std::function<void()>& hook)
{
    if (!anchor || !menu) {
        return {};
    }
    // An empty submenu is dropped and the menu is grabbed alone.
    if (submenu && submenu->actions().isEmpty()) {
        submenu = nullptr;
    }
    // A submenu that has no entry in the menu yields a null pixmap.
    if (submenu && !menu->actions().contains(submenu->menuAction())) {
        qWarning() << "grabMenu // the submenu has no entry in the menu:" << submenu->title();
        return {};
    }
    QList<QMenu*> menus{menu};
    if (submenu) {
        menus.append(submenu);
    }
    anchor->ensurePolished();
    for (QMenu* each : menus) {
        each->ensurePolished();
        each->setAttribute(Qt::WA_DontShowOnScreen, true);
    }
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    // The hook runs once the menu is up and before anything is grabbed.
    if (hook) {
        hook();
    }
    QPixmap submenuGrab;
    QRect submenuRect;
    if (submenu) {
        QAction* opener = submenu->menuAction();
        menu->setActiveAction(opener);
        // The submenu opens at the menu's right edge, level with its entry.
        submenu->popup(menu->mapToGlobal(QPoint(menu->width(), menu->actionGeometry(opener).top())));
        submenuGrab = submenu->grab();
        submenuRect = QRect(submenu->mapToGlobal(QPoint(0, 0)), logicalSize(submenuGrab));
    }
    const QPixmap menuGrab = menu->grab();
    const QRect menuRect(menu->mapToGlobal(QPoint(0, 0)), logicalSize(menuGrab));
    const QRect united = submenuGrab.isNull() ? menuRect : menuRect.united(submenuRect);
    const qreal ratio = menuGrab.devicePixelRatio();
    // The canvas is sized in device pixels and rounded up; for example, a 300 by 200 union at
    // ratio 1.5 gives 450 by 300.
    QPixmap picture(int(std::ceil(united.width() * ratio)), int(std::ceil(united.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Each grab is placed relative to the union's top-left corner.
        painter.drawPixmap(menuRect.topLeft() - united.topLeft(), menuGrab);
        if (!submenuGrab.isNull()) {
            painter.drawPixmap(submenuRect.topLeft() - united.topLeft(), submenuGrab);
        }
    }
    // The menus close in reverse order, submenu first, and their attribute is reset.
    for (auto it = menus.crbegin(); it != menus.crend(); ++it) {
        (*it)->close();
        (*it)->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    return picture;
}
