#pragma once

#include "device/DeviceBase.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSizeF>
#include <QTimer>

#include <functional>

class QMenu;

// The base of every model's main window. It runs one device connection, from
// the moment the connection window has created the window until the device
// goes away: it opens the HID link and starts the device threads, repeats the
// authentication, then keeps a heartbeat and makes the device the active host
// audio device, and tells the connection window about every step through
// attribute triples ("AuthResult" "Success" or "Failed", "Disconnected").
//
// The connection window owns the window and the model subclass owns the device
// object. Each triple is the last thing its emitting function does, since the
// receiver may release the window.
//
// A connection ends in two steps. release() stops it at once: the device stops
// delivering, the timers stop and queued calls to the window are dropped.
// The window then deletes itself once none of its code runs any more (a
// report's handler may be waiting in a nested event loop when the unit goes)
// and no modal loop runs over it. Each model's destructor stops the connection
// first as well, so that nothing reaches the window while its members go.
class MainWindow_Base : public QMainWindow
{
    Q_OBJECT

public:
    // Authentication results: -1 no HID link, 0 no answer, 1 to 3 the device's mode.
    static constexpr int kResultNoLink = -1;
    static constexpr int kResultNoAnswer = 0;
    // How often a released window that cannot go yet looks again.
    static constexpr int kReleaseRetryMs = 50;

    // Held by the window's code while it runs (a device report's handler,
    // the start of the authentication, the window's own events): a window
    // released meanwhile stays until the last guard is gone. A window its
    // owner deletes outright in a nested event loop under that code is
    // gone when the guard ends, and the guard leaves it alone.
    class Busy
    {
    public:
        explicit Busy(MainWindow_Base& window);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        QPointer<MainWindow_Base> mWindow;
    };

    explicit MainWindow_Base(QWidget* parent = nullptr);
    ~MainWindow_Base() override;

    // Called once by the subclass constructor.
    void setDevice(DeviceBase* device, QString name);
    DeviceBase* device() const { return mDevice; }
    QString deviceName() const { return mDeviceName; }

    // Opens the link (blocking, up to 201 tries 10 ms apart) and starts the authentication.
    void openDevice();
    // Ends the connection for good and hides the window, which deletes itself
    // as soon as it is safe; the connection window's way to let it go.
    void release();
    bool isReleased() const { return mReleased; }
    // Ends the authentication.
    void finishAuth(int result, bool show);
    // The device's authentication answer, taken only while the authentication
    // runs: a retried request may be answered twice, and a late answer must not
    // show the window or pick its page again.
    void takeAuthAnswer(int answer);
    void setHeartBeatReceived() { mHeartBeatReceived = true; }
    void countFrame();
    void startFrameRate() { mTimerFrameRate.start(); }

    // The interface scale the window is shown at: the stored "ScaleFactor",
    // or a smaller factor where the window's screen does not hold the window
    // at it. The model's size rules set it; its floating windows and its
    // system pages follow it.
    double scaleInEffect() const { return mScaleInEffect; }

    // Picture helpers of the guided tours.
    static QSize logicalSize(const QPixmap& pixmap);
    static QSize scaledSize(const QSize& size, double factor);
    QPixmap grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu, const std::function<void()>& hook);
    QPixmap grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu = nullptr);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected slots:
    void in_mTimerFrameRate_timeout();
    void in_mTimerAuth_timeout();
    void in_mTimerHeartBeat_timeout();
    void in_mTimerOnline_timeout();
    void in_USBAudio_attributeChanged(QString attribute, QString value);
    void in_mDevice_deviceDisconnected();

    // The model's steps.
    virtual void startAuth() = 0;
    virtual void sendHeartBeat() = 0;
    virtual void applyAuthResult(int result) = 0;
    virtual void detachDevice() = 0;
    virtual void heartBeatMissed() = 0;
    virtual void onUSBAudioAttribute(QString attribute, QString value) = 0;
    virtual void afterShow() {}
    // Called once when the connection stops; models stop what they run themselves.
    virtual void connectionStopped() {}

protected:
    bool event(QEvent* event) override;
    // The first step of the end: the device stops and its undelivered reports
    // are dropped, nothing of the device, the host audio layer or the
    // settings subjects reaches the window any more, the timers stop and
    // calls queued to the window are dropped. Safe more than once.
    void stopConnection();
    // Centres the window on its screen's available area (at its top when it
    // is higher than the area).
    void centreOnScreen();
    // Moves a shown window the least that brings its frame inside its
    // screen's available area; its top-left corner stays where it fits.
    void keepOnScreen();
    // The factor at which the window, sizeAtOne large at scale 1 (without the
    // frame the window system adds), fits the room its screen leaves it, for
    // the requested factor (ScreenFit::effectiveScale).
    double scaleForScreen(double requested, QSizeF sizeAtOne) const;
    void setScaleInEffect(double factor) { mScaleInEffect = factor; }
    // The screen's space changed under the window (it came to another screen,
    // or that screen's available area changed): the model applies its size
    // rules again. The base then keeps a shown window inside a changed area.
    virtual void screenSpaceChanged() {}

    QPointer<DeviceBase> mDevice;
    QString mDeviceName;
    QTimer mTimerFrameRate;
    QTimer mTimerAuth;
    QTimer mTimerHeartBeat;
    QTimer mTimerOnline;
    bool mHeartBeatEnabled = false;
    bool mHeartBeatReceived = false;
    int mFrameCount = 0;
    int mAuthCount = 0;

private:
    // Polishes every window of its own not polished yet, so that its style
    // sheets leave the style's cache when it goes.
    void polishUnshownWindows();
    // Whether a window is this one, one of its widgets' windows or a
    // floating window of its own that was never opened.
    bool ownsWindow(const QWidget& window) const;
    // Deletes the released window unless its code runs or a modal loop runs
    // over it; then it tries again later.
    void deleteWhenIdle();

    QTimer mTimerRelease;
    int mBusy = 0;
    // The event loop level the window was built in: a deeper one is a modal loop over it.
    int mLoopLevel = 0;
    bool mConnectionStopped = false;
    bool mReleased = false;
    // Released, or deleted under its own code: to delete once idle.
    bool mDeletePending = false;
    double mScaleInEffect = 1.0;
};
