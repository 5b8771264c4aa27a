#pragma once

#include <QPixmap>

#include <functional>

class QMenu;
class QSize;
class QWidget;

// A picture of a widget's menu popped up below the widget's bottom-left
// corner (and, when given and not empty, a submenu opened beside its entry),
// rendered off screen into one transparent picture of their joint rectangle
// at the device pixel ratio, for guided-tour pictures. The menus are closed
// again before it returns; hook runs while the menu is up. Null without an
// anchor or a menu, or with a submenu (not empty) that has no entry in the menu.
QPixmap grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu = nullptr, const std::function<void()>& hook = {});

// A picture's size in device-independent pixels.
QSize logicalSize(const QPixmap& pixmap);
