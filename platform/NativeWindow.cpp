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
    return reinterpret_cast<id (*)(id, SEL)>(objc_msgSend)(receiver, sel_getUid(selector));
}

} // namespace

void NativeWindow::setResizeCursor(QWidget* window, Qt::CursorShape shape)
{
    if (!window || !window->windowHandle())
        return;
    const WId view = window->windowHandle()->winId();
    if (!view)
        return;
    id nsWindow = sendId(reinterpret_cast<id>(view), "window");
    if (!nsWindow)
        return;
    const unsigned long mask =
        reinterpret_cast<unsigned long (*)(id, SEL)>(objc_msgSend)(nsWindow, sel_getUid("styleMask"));
    reinterpret_cast<void (*)(id, SEL, unsigned long)>(objc_msgSend)(nsWindow, sel_getUid("setStyleMask:"),
                                                                     mask & ~kResizableMask);
    const char* cursorName = "arrowCursor";
    if (shape == Qt::SizeVerCursor || shape == Qt::SizeBDiagCursor || shape == Qt::SizeFDiagCursor)
        cursorName = "resizeUpDownCursor";
    else if (shape == Qt::SizeHorCursor)
        cursorName = "resizeLeftRightCursor";
    id cursor = sendId(reinterpret_cast<id>(objc_getClass("NSCursor")), cursorName);
    if (cursor)
        sendId(cursor, "set");
}

#else

void NativeWindow::setResizeCursor(QWidget* window, Qt::CursorShape shape)
{
    if (window)
        window->setCursor(shape);
}

#endif
