#include "connect/MainWindow_Base.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "connect/ConnectionTimings.h"
#include "connect/USBAudioAPI.h"
#include "connect/USBAudioManager.h"
#include "device/DeviceBase.h"
#include "device/USBHidDevice.h"
#include "widgets/StyleSheetCache.h"
#include "widgets/selectors/GrabMenu.h"
#include "widgets/windows/FramelessWindowBase.h"
#include "widgets/windows/ScreenFit.h"
#include "widgets/windows/ScreenWatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include <cmath>

MainWindow_Base::MainWindow_Base(QWidget* parent) : QMainWindow(parent)
{
    const ConnectionTimings& timings = ConnectionTimings::current();
    mTimerFrameRate.setInterval(timings.frameRateMs);
    mTimerAuth.setInterval(timings.authenticationMs);
    mTimerHeartBeat.setInterval(timings.heartbeatMs);
    mTimerOnline.setInterval(timings.onlineCheckMs);
    connect(&mTimerFrameRate, &QTimer::timeout, this, &MainWindow_Base::in_mTimerFrameRate_timeout,
            Qt::UniqueConnection);
    connect(&mTimerAuth, &QTimer::timeout, this, &MainWindow_Base::in_mTimerAuth_timeout, Qt::UniqueConnection);
    connect(&mTimerHeartBeat, &QTimer::timeout, this, &MainWindow_Base::in_mTimerHeartBeat_timeout,
            Qt::UniqueConnection);
    connect(&mTimerOnline, &QTimer::timeout, this, &MainWindow_Base::in_mTimerOnline_timeout, Qt::UniqueConnection);
    connect(&USBAudioManager::instance(), &USBAudioManager::attributeChanged, this,
            &MainWindow_Base::in_USBAudio_attributeChanged, Qt::UniqueConnection);
    new ScreenWatch(*this, [this](ScreenWatch::Change change) {
        screenSpaceChanged();
        if (change == ScreenWatch::Change::AreaChanged) {
            keepOnScreen();
        }
    });
    mTimerRelease.setSingleShot(true);
    mTimerRelease.setInterval(kReleaseRetryMs);
    connect(&mTimerRelease, &QTimer::timeout, this, &MainWindow_Base::deleteWhenIdle);
    mLoopLevel = QThread::currentThread()->loopLevel();
}

MainWindow_Base::~MainWindow_Base()
{
    // The model's destructor stopped the connection before its members went;
    // this covers the base's own part of a model that did not.
    stopConnection();
}

MainWindow_Base::Busy::Busy(MainWindow_Base& window) : mWindow(&window)
{
    ++window.mBusy;
}

MainWindow_Base::Busy::~Busy()
{
    if (mWindow && --mWindow->mBusy == 0 && mWindow->mDeletePending) {
        mWindow->deleteWhenIdle();
    }
}

bool MainWindow_Base::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete) {
        if (mBusy > 0) {
            // A deletion that a nested event loop under the window's own
            // code reached: the window goes once that code is done.
            mDeletePending = true;
            return true;
        }
        return QMainWindow::event(event);
    }
    const Busy busy(*this);
    return QMainWindow::event(event);
}

void MainWindow_Base::stopConnection()
{
    if (mConnectionStopped) {
        return;
    }
    mConnectionStopped = true;
    if (mDevice) {
        mDevice->stop();
        disconnect(mDevice, nullptr, this, nullptr);
    }
    for (QTimer* timer : {&mTimerFrameRate, &mTimerAuth, &mTimerHeartBeat, &mTimerOnline}) {
        timer->stop();
    }
    disconnect(&USBAudioManager::instance(), nullptr, this, nullptr);
    disconnect(&AppSettingsSubject::instance(), nullptr, this, nullptr);
    disconnect(&WorkspaceSubject::instance(), nullptr, this, nullptr);
    // The host audio layer polls for the connected unit only.
    USBAudioManager::instance().stop();
    connectionStopped();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    polishUnshownWindows();
    StyleSheetCache::forgetPartsWhenGone(*this);
}

void MainWindow_Base::polishUnshownWindows()
{
    // A widget with a style sheet keeps its parsed sheet in the style's
    // cache, keyed by its address, and only a polished widget has the cache
    // entry dropped when it goes. The model's windows that were never shown
    // (effect windows, pop-ups) would leave their sheets behind at each
    // connection, and a later widget built at the same address would find a
    // stranger's sheet. Only the window's own: the connection window and a
    // console built meanwhile are styled when they show.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (ownsWindow(*window)) {
            window->ensurePolished();
        }
    }
}

bool MainWindow_Base::ownsWindow(const QWidget& window) const
{
    // A floating window never opened has no parent yet: it becomes a window
    // of the one it opens over at its first show.
    for (const QWidget* widget = &window; widget;) {
        if (widget == this) {
            return true;
        }
        const auto* floating = qobject_cast<const FramelessWindowBase*>(widget);
        widget = floating ? floating->opensOver() : widget->parentWidget();
    }
    return false;
}

void MainWindow_Base::release()
{
    if (mReleased) {
        return;
    }
    mReleased = true;
    stopConnection();
    hide();
    mDeletePending = true;
    deleteWhenIdle();
}

void MainWindow_Base::deleteWhenIdle()
{
    if (mBusy > 0) {
        // The last guard calls again.
        return;
    }
    if (QThread::currentThread()->loopLevel() > mLoopLevel) {
        mTimerRelease.start();
        return;
    }
    deleteLater();
}

void MainWindow_Base::setDevice(DeviceBase* device, QString name)
{
    mDevice = device;
    mDeviceName = name;
    if (device) {
        connect(device, &DeviceBase::deviceDisconnected, this, &MainWindow_Base::in_mDevice_deviceDisconnected,
                Qt::UniqueConnection);
    }
}

void MainWindow_Base::openDevice()
{
    // The first-run mode chooser runs a modal loop.
    const Busy busy(*this);
    const ConnectionTimings& timings = ConnectionTimings::current();
    if (mDevice) {
        for (int attempt = 0; attempt < timings.openTries; ++attempt) {
            if (USBHidDevice::instance().open(mDevice->vendorId(), mDevice->productId())) {
                mDevice->start();
                startAuth();
                if (!mReleased) {
                    mTimerAuth.start();
                }
                return;
            }
            QThread::msleep(timings.openRetryMs);
        }
    } else {
        qWarning() << "MainWindow_Base::openDevice // no device object for" << mDeviceName;
    }
    finishAuth(kResultNoLink, true);
    // finishAuth emitted "AuthResult"; the connection window only hides and
    // releases this window later, so the presence check may still start.
    mTimerOnline.start();
}

void MainWindow_Base::in_mTimerAuth_timeout()
{
    ++mAuthCount;
    if (mAuthCount >= ConnectionTimings::current().authenticationTicks) {
        finishAuth(kResultNoAnswer, true);
        return;
    }
    startAuth();
}

void MainWindow_Base::takeAuthAnswer(int answer)
{
    if (!mTimerAuth.isActive()) {
        qInfo() << "MainWindow_Base::takeAuthAnswer // answer" << answer << "outside the authentication ignored";
        return;
    }
    finishAuth(answer, true);
}

void MainWindow_Base::finishAuth(int result, bool show)
{
    mTimerAuth.stop();
    mAuthCount = 0;
    applyAuthResult(result);
    if (result == kResultNoAnswer) {
        emit attributeChanged(QString(), QStringLiteral("AuthResult"), QStringLiteral("Failed"));
        return;
    }
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    settings.modifyLanguage(AppSettingsSubject::readSetting("Language").toString());
    settings.modifyScaleFactor(AppSettingsSubject::readSetting("ScaleFactor").toString());
    settings.setMainWindow(this);
    USBAudioAPI::instance().setDeviceToActiveByName(mDeviceName);
    if (result != kResultNoLink) {
        USBAudioManager::instance().start();
        if (mHeartBeatEnabled) {
            sendHeartBeat();
            mTimerHeartBeat.start();
        }
    }
    if (show) {
        this->show();
        centreOnScreen();
        afterShow();
    }
    emit attributeChanged(QString(), QStringLiteral("AuthResult"), QStringLiteral("Success"));
}

void MainWindow_Base::centreOnScreen()
{
    const QRect area = ScreenFit::availableGeometry(*this);
    move(ScreenFit::centredInside(frameGeometry().size(), area, area));
}

void MainWindow_Base::keepOnScreen()
{
    if (isVisible()) {
        move(ScreenFit::keptInside(frameGeometry(), ScreenFit::availableGeometry(*this)));
    }
}

double MainWindow_Base::scaleForScreen(double requested, QSizeF sizeAtOne) const
{
    return ScreenFit::effectiveScale(requested, sizeAtOne, ScreenFit::room(*this));
}

void MainWindow_Base::in_mTimerHeartBeat_timeout()
{
    if (!mHeartBeatReceived) {
        heartBeatMissed();
    }
    sendHeartBeat();
    mHeartBeatReceived = false;
}

void MainWindow_Base::in_mTimerOnline_timeout()
{
    if (!USBAudioAPI::instance().isActiveDeviceOnline()) {
        in_mDevice_deviceDisconnected();
    }
}

void MainWindow_Base::in_USBAudio_attributeChanged(QString attribute, QString value)
{
    onUSBAudioAttribute(attribute, value);
}

void MainWindow_Base::in_mDevice_deviceDisconnected()
{
    detachDevice();
    emit attributeChanged(QString(), QStringLiteral("Disconnected"), QStringLiteral("1"));
}

void MainWindow_Base::countFrame()
{
    if (mTimerFrameRate.isActive()) {
        ++mFrameCount;
    }
}

void MainWindow_Base::in_mTimerFrameRate_timeout()
{
    qInfo() << "FPS: " << mFrameCount;
    mFrameCount = 0;
}

QSize MainWindow_Base::logicalSize(const QPixmap& pixmap)
{
    return ::logicalSize(pixmap);
}

QSize MainWindow_Base::scaledSize(const QSize& size, double factor)
{
    return QSize(int(std::ceil(size.width() * factor)), int(std::ceil(size.height() * factor)));
}

QPixmap MainWindow_Base::grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu)
{
    return ::grabMenu(anchor, menu, submenu);
}

QPixmap MainWindow_Base::grabMenu(QWidget* anchor, QMenu* menu, QMenu* submenu, const std::function<void()>& hook)
{
    return ::grabMenu(anchor, menu, submenu, hook);
}
