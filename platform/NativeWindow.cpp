/*
 * Gives the frameless windows their cursor and drag behaviour. On macOS it finds the NSWindow
 * behind a widget through the Objective-C runtime, and each call returns early when none is found.
 * Elsewhere it sets the Qt cursor or does nothing.
 */
#include "platform/NativeWindow.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_MACOS
#include <objc/message.h>
#include <objc/runtime.h>

namespace {

// NSWindowStyleMaskResizable
constexpr unsigned long kResizableMask = 1UL << 3;

id sendId(id receiver, const char* selector)
{
    // objc_msgSend has to be cast to the exact signature of the method it calls. This form fits
    // selectors that take no argument and return an object.
    return reinterpret_cast<id (*)(id, SEL)>(objc_msgSend)(receiver, sel_getUid(selector));
}

// The NSWindow of a widget's window: nil without a window handle or a view.
id nativeWindowOf(QWidget* window)
{
    if (!window || !window->windowHandle())
        return nil;
    const WId view = window->windowHandle()->winId();
    if (!view)
        return nil;
    // The window handle's winId is the native view; asking it for "window" gives the NSWindow that
    // holds it.
    return sendId(reinterpret_cast<id>(view), "window");
}

} // namespace

void NativeWindow::setResizeCursor(QWidget* window, Qt::CursorShape shape)
{
    id nsWindow = nativeWindowOf(window);
    if (!nsWindow)
        return;
    // Only the resizable bit is cleared and every other style bit is written back as it was.
    const unsigned long mask =
        reinterpret_cast<unsigned long (*)(id, SEL)>(objc_msgSend)(nsWindow, sel_getUid("styleMask"));
    reinterpret_cast<void (*)(id, SEL, unsigned long)>(objc_msgSend)(nsWindow, sel_getUid("setStyleMask:"),
                                                                     mask & ~kResizableMask);
    const char* cursorName = "arrowCursor";
    // The vertical and both diagonal shapes share the up-down cursor. Any other shape,
    // SizeAllCursor included, falls back to the arrow.
    if (shape == Qt::SizeVerCursor || shape == Qt::SizeBDiagCursor || shape == Qt::SizeFDiagCursor)
        cursorName = "resizeUpDownCursor";
    else if (shape == Qt::SizeHorCursor)
        cursorName = "resizeLeftRightCursor";
    id cursor = sendId(reinterpret_cast<id>(objc_getClass("NSCursor")), cursorName);
    if (cursor)
        sendId(cursor, "set");
}

void NativeWindow::setMovable(QWidget* window, bool movable)
{
    id nsWindow = nativeWindowOf(window);
    if (!nsWindow)
        return;
    reinterpret_cast<void (*)(id, SEL, BOOL)>(objc_msgSend)(nsWindow, sel_getUid("setMovable:"), movable ? YES : NO);
}

#else

void NativeWindow::setResizeCursor(QWidget* window, Qt::CursorShape shape)
{
    if (window)
        window->setCursor(shape);
}

void NativeWindow::setMovable(QWidget*, bool) {}

#endif
