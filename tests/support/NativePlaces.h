#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <QWindow>

// Where a window's native window is made and where it stands each time the
// window system is asked to show it: a window moved once it was shown was on
// screen somewhere else first. Watches from the window's first making on.
class NativePlaces : public QObject
{
public:
    explicit NativePlaces(QWidget& window) : mWindow(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mWindow && event->type() == QEvent::WinIdChange && mWindow.windowHandle()) {
            QWindow* handle = mWindow.windowHandle();
            made << handle->geometry();
            connect(handle, &QWindow::visibleChanged, this, [this, handle](bool visible) {
                if (visible) {
                    shown << handle->geometry();
                }
            });
        }
        return false;
    }

    QList<QRect> made;
    QList<QRect> shown;

private:
    QWidget& mWindow;
};
