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

// Whether the user may drag the window around. macOS: sends setMovable: to
// the native window of window (a window without a handle, a zero view or no
// native window is left alone). Elsewhere the system decides: nothing.
void setMovable(QWidget* window, bool movable);

} // namespace NativeWindow
