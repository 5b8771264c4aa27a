#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class QScreen;
class QWidget;
class QWindow;

// Tells a top-level window's owner when the space of the window's screen
// changes under it: the window came to another screen, or its screen's
// available area changed (another resolution, a panel added or removed). It
// follows the window's native window from each show, since a window that is
// closed for good may get a new one when it opens again.
class ScreenWatch : public QObject
{
    Q_OBJECT

public:
    enum class Change
    {
        // The window is on another screen (moved there, or its screen went away).
        OtherScreen,
        // The screen it is on has a new available area.
        AreaChanged
    };
    using Changed = std::function<void(Change change)>;

    // A child of parent (the window when none is given), watching the window
    // until either is destroyed.
    ScreenWatch(QWidget& window, Changed changed, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWindow* handle);
    void followScreen(QScreen* screen);
    void in_mHandle_screenChanged(QScreen* screen);
    void in_mScreen_availableGeometryChanged();

    QWidget& mWindow;
    Changed mChanged;
    QPointer<QWindow> mHandle;
    QPointer<QScreen> mScreen;
    QMetaObject::Connection mHandleConnection;
    QMetaObject::Connection mScreenConnection;
};
