#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Closing a window only hides it: the tray icon's Show brings it back and its
// Quit ends the program. On a desktop without a system tray neither exists,
// so there this watcher ends the program, as the tray's Quit does, once the
// user has closed the last window left on screen. Where a tray is in use it
// does nothing.
//
// A window counts as closed by the user when it gets a close request (its
// close button or the window manager's). The program's own hand-overs hide
// and show windows without one and never count, and neither does the close
// of a modal dialog, which only answers the dialog's question. Windows the
// user minimised are still open.
//
// While work runs that must not be cut off (a firmware update), the program
// does not end: the closed window comes back at once.
class TraylessQuit : public QObject
{
public:
    using Check = std::function<bool()>;

    // quit ends the program; trayInUse tells whether a tray icon can bring a
    // window back, asked at each close; busy, when given, tells whether work
    // under way must not be cut off. Watches every window of the application
    // from now on.
    TraylessQuit(std::function<void()> quit, Check trayInUse, Check busy = {});

    // The program's tray: its icon exists and the desktop shows a system tray.
    static bool systemTrayInUse();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs once the close has taken effect.
    void afterClose();
    // A window of the kind a user opens and closes: not a menu, a tooltip or a splash.
    static bool isUserWindow(const QWidget& widget);
    static bool anyWindowShown();

    std::function<void()> mQuit;
    Check mTrayInUse;
    Check mBusy;
    QPointer<QWidget> mClosed;
    bool mCheckPending = false;
};
