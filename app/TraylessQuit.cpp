/*
 * Watches close events across the application, and after a user window closes, checks once control
 * returns to the event loop. If no tray is in use, no user window is visible and the optional busy
 * check is false, the program ends through the quit callback. If the busy check holds, the last
 * closed window is shown again. Several closes before the queued check runs share one check.
 */
#include "app/TraylessQuit.h"

#include "app/SingleInstanceManager.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>

TraylessQuit::TraylessQuit(std::function<void()> quit, Check trayInUse, Check busy)
    : mQuit(std::move(quit)), mTrayInUse(std::move(trayInUse)), mBusy(std::move(busy))
{
    // Installed on the application object, so this filter sees the events of every object.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TraylessQuit::systemTrayInUse()
{
    return SingleInstanceManager::instance().trayIcon() && QSystemTrayIcon::isSystemTrayAvailable();
}

bool TraylessQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !widget->isModal() && isUserWindow(*widget)) {
            mClosed = widget;
            // The window decides in its own handler whether it hides; the
            // check waits until that is done.
            if (!mCheckPending) {
                mCheckPending = true;
                QMetaObject::invokeMethod(this, &TraylessQuit::afterClose, Qt::QueuedConnection);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void TraylessQuit::afterClose()
{
    mCheckPending = false;
    if (mTrayInUse() || anyWindowShown()) {
        return;
    }
    // mBusy may be empty, and calling an empty std::function throws, so it is tested first.
    if (mBusy && mBusy()) {
        qInfo().noquote() << "TraylessQuit::afterClose // work under way must not be cut off: the window stays";
        if (mClosed) {
            mClosed->show();
        }
        return;
    }
    qInfo().noquote() << "TraylessQuit::afterClose // no system tray and no window left: the program ends";
    mQuit();
}

bool TraylessQuit::isUserWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

bool TraylessQuit::anyWindowShown()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* window) { return window->isVisible() && isUserWindow(*window); });
}
