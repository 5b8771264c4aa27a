/*
 * Keeps two connections current, one to the native window's screenChanged and one to its screen's
 * availableGeometryChanged, and turns their signals into a Change for the callback. The handle is
 * taken at construction and again on each Show or WinIdChange of the widget, because the native
 * window can be created or replaced later.
 */
#include "widgets/windows/ScreenWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenWatch::ScreenWatch(QWidget& window, Changed changed, QObject* parent)
    : QObject(parent ? parent : &window), mWindow(window), mChanged(std::move(changed))
{
    window.installEventFilter(this);
    follow(window.windowHandle());
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mWindow && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
        follow(mWindow.windowHandle());
    }
    // Events always pass on unchanged; the filter only observes Show and WinIdChange.
    return QObject::eventFilter(watched, event);
}

void ScreenWatch::follow(QWindow* handle)
{
    // When the same handle is already connected, both connections are kept, so a repeated Show
    // does not hook the screen again.
    if (handle == mHandle && mHandleConnection) {
        return;
    }
    // Disconnecting an empty connection does nothing, which covers the first call.
    disconnect(mHandleConnection);
    mHandle = handle;
    if (handle) {
        mHandleConnection = connect(handle, &QWindow::screenChanged, this, &ScreenWatch::in_mHandle_screenChanged);
    }
    // Taking a new handle reports nothing to the callback; only a later screen or area signal
    // does.
    followScreen(handle ? handle->screen() : nullptr);
}

void ScreenWatch::followScreen(QScreen* screen)
{
    disconnect(mScreenConnection);
    mScreen = screen;
    if (screen) {
        mScreenConnection = connect(screen, &QScreen::availableGeometryChanged, this,
                                    &ScreenWatch::in_mScreen_availableGeometryChanged);
    }
}

void ScreenWatch::in_mHandle_screenChanged(QScreen* screen)
{
    // The area signal is moved to the new screen before the owner is told, so a refit inside the
    // callback and later area changes refer to that screen.
    followScreen(screen);
    mChanged(Change::OtherScreen);
}

void ScreenWatch::in_mScreen_availableGeometryChanged()
{
    mChanged(Change::AreaChanged);
}
