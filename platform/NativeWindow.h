#pragma once

#include <Qt>

class QWidget;

// Native-window calls of the frameless windows. The frameless windows resize
// themselves; the system's own edge resizing stays off and the resize cursor
// is chosen by the window.
namespace NativeWindow {

// Shows the resize cursor that matches shape while the mouse is over window.
// macOS: clears the resizable bit of the native window's style mask and sets
// the matching NSCursor. Elsewhere: sets the Qt cursor of the window.
void setResizeCursor(QWidget* window, Qt::CursorShape shape);

} // namespace NativeWindow
