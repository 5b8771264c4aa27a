/*
 * Runs the connection window. It shows the view of a registered series and polls the USB device
 * list until exactly one registered model is attached. It then builds that model's main window and
 * passes control between the two windows as the main window reports attribute events. Polling and
 * the start work wait until the window is first exposed, or for one second. A main window is never
 * deleted on the spot: releaseMainWindow disconnects it, keeps a guarded pointer and lets it
 * release itself, and the destructor deletes whatever is left. SingleInstanceManager is told which
 * window is in front at each hand-over.
 */
#include "connect/DeviceConnector.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/SingleInstanceManager.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/USBAudioAPI.h"
#include "widgets/windows/ScreenScale.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QSet>
#include <QWindow>

#include <cmath>

namespace {
const QString kSeriesZQ = QStringLiteral("SeriesZQ");
const QString kSeriesIcon = QStringLiteral(":/Icon/SeriesZQ.ico");
// The typed-letter buffer is emptied when it reaches this many letters, so it never grows without
// bound.
constexpr int kMaxTypedLetters = 31;
// Longest wait for the first expose before startAfterExpose runs anyway.
constexpr int kStartWithoutExposeMs = 1000;
const QString kTypedWord = QStringLiteral("vorniltax");
} // namespace

DeviceConnector::DeviceConnector() : FramelessWindow(nullptr)
{
    // The interval is read once here; timings changed later do not reach this window.
    mTimerConnector.setInterval(ConnectionTimings::current().discoveryMs);
    connect(&mTimerConnector, &QTimer::timeout, this, &DeviceConnector::in_mTimerConnector_timeout,
            Qt::UniqueConnection);

    // The ZQ series view sets the icons, the buttons and a 340 by 260 base size that ScreenScale
    // multiplies by the scale factor, so a factor of 1.5 gives 510 by 390.
    mConnectViewCreators.insert(kSeriesZQ, [](DeviceConnector* window) -> DeviceConnectorViewBase* {
        SingleInstanceManager::instance().setTrayIcon(kSeriesIcon);
        window->setWindowIcon(QIcon(kSeriesIcon));
        window->setButtons(2);
        window->mWindowSize = QSize(340, 260);
        window->setMovable(true);
        window->setResizable(false);
        return new DeviceConnectorViewS1M1(window);
    });

    // The window filters its own events: the filter swallows key releases, and it is later also
    // installed on the native window to catch the expose.
    installEventFilter(this);
    SingleInstanceManager::instance().setWindow(this);
    mScale = new ScreenScale(*this, [this](double factor) {
        resize(int(factor * mWindowSize.width()), int(factor * mWindowSize.height()));
    });
}

DeviceConnector::~DeviceConnector()
{
    // The windows released and not gone yet, whose deletion waits for an
    // event loop that no longer runs, go with the current one.
    releaseMainWindow();
    // Entries for windows already deleted hold null, and deleting null does nothing.
    for (const QPointer<MainWindow_Base>& window : std::as_const(mReleasedWindows)) {
        delete window.data();
    }
    delete widgetConnectView.data();
}

void DeviceConnector::setMainWindowCreator(const QString& model, MainWindowCreator creator)
{
    mMainWindowCreators.insert(model, std::move(creator));
}

void DeviceConnector::showSeries(QString series, QHash<QString, QPair<QString, QString>> devices)
{
    // An unknown series logs and returns before anything is shown or any device ID is registered.
    const auto creator = mConnectViewCreators.constFind(series);
    if (creator == mConnectViewCreators.constEnd()) {
        qWarning() << "DeviceConnector::showSeries // series" << series << "is not registered in mConnectViewCreators";
        return;
    }
    QList<QPair<QString, QString>> ids;
    // Model names and their ID pairs are collected in the same hash order. mDeviceList keeps the
    // names a poll may select, and the pairs go to USBAudioAPI.
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        mDeviceList.append(it.key());
        ids.append(it.value());
    }
    USBAudioAPI::instance().setDeviceIDList(ids);

    widgetConnectView = creator.value()(this);
    widgetConnectView->setFont(GlobalFont::font());
    widgetConnectView->setLanguage(AppSettingsSubject::readSetting("Language").toString());
    setFont(GlobalFont::font());
    setContentWidget(widgetConnectView);
    connect(widgetConnectView, &DeviceConnectorViewBase::attributeChanged, this,
            &DeviceConnector::in_widgetConnectView_attributeChanged, Qt::UniqueConnection);
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
            &DeviceConnector::in_AppSettingsSubject_attributeChanged, Qt::UniqueConnection);

    resizeToScaledSize();
    startUpdateCheck();
    show();
    // The update check brings up the network and TLS, and the discovery
    // reads the USB tree: both wait until the window is on screen, so the
    // first thing a start shows is the window.
    mStartPending = true;
    // An exposed window starts on the next event-loop turn. Otherwise the native window's expose
    // event queues the start (see eventFilter), and the timer starts it after
    // kStartWithoutExposeMs in any case.
    if (windowHandle()->isExposed()) {
        QMetaObject::invokeMethod(this, &DeviceConnector::startAfterExpose, Qt::QueuedConnection);
    } else {
        windowHandle()->installEventFilter(this);
        // A window that is hidden again, or never exposed, must not hold
        // the start back for good.
        QTimer::singleShot(kStartWithoutExposeMs, this, &DeviceConnector::startAfterExpose);
    }
}

void DeviceConnector::restartDiscovery()
{
    // The timer restarts and one poll runs at once, without waiting a full interval.
    mTimerConnector.start();
    in_mTimerConnector_timeout();
}

void DeviceConnector::resizeToScaledSize()
{
    bool ok = false;
    float scale = AppSettingsSubject::readSetting("ScaleFactor").toFloat(&ok);
    // For example, "0", "abc", "-2" or an empty setting all fall back to 1.
    if (!ok || !std::isfinite(scale) || scale <= 0.0f) {
        qWarning() << "DeviceConnector::resizeToScaledSize // unusable ScaleFactor, using 1";
        scale = 1.0f;
    }
    mScale->setFactor(scale);
}

void DeviceConnector::in_mTimerConnector_timeout()
{
    USBAudioAPI& api = USBAudioAPI::instance();
    QStringList duplicates;
    // A duplicate of a registered model shows the multiple-devices page and ends this poll. The
    // timer keeps running, so the page stays until the duplicate is gone.
    if (api.getNameOfDuplicateDevice(duplicates)) {
        for (const QString& name : std::as_const(duplicates)) {
            if (mDeviceList.contains(name)) {
                widgetConnectView->setPage(DeviceConnectorViewS1M1::PageMultipleDevices);
                return;
            }
        }
    }
    QSet<QString> attached;
    const QStringList entries = api.getNameOfAllDevice();
    for (const QString& entry : entries) {
        // Entries are reduced to model names and kept only if registered. The set counts one model
        // once, however many entries name it.
        attached.insert(USBAudioAPI::nameOfEntry(entry));
    }
    attached.intersect(QSet<QString>(mDeviceList.cbegin(), mDeviceList.cend()));
    // Only a single attached registered model is selected; none, or two different ones, leaves
    // polling running.
    if (attached.size() == 1) {
        in_widgetConnectView_attributeChanged(QString(), QStringLiteral("SelectDevice"), *attached.cbegin());
    }
}

void DeviceConnector::in_widgetConnectView_attributeChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("SelectDevice")) {
        selectDevice(value);
    } else if (attribute == QLatin1String("Update")) {
        handleUpdateAction(value);
    }
}

void DeviceConnector::selectDevice(const QString& model)
{
    // Polling stops first, so no later poll selects again while this main window connects.
    mTimerConnector.stop();
    const auto creator = mMainWindowCreators.constFind(model);
    if (creator == mMainWindowCreators.constEnd()) {
        qWarning() << "DeviceConnector::in_widgetConnectView_attributeChanged // device" << model
                   << "is not registered in mMainWindowCreators";
        return;
    }
    // Any earlier main window is released before the new one is built.
    releaseMainWindow();
    widgetMainWindow = creator.value()(this);
    widgetConnectView->setPage(DeviceConnectorViewS1M1::PageConnecting);
    connect(widgetMainWindow, &MainWindow_Base::attributeChanged, this,
            &DeviceConnector::in_widgetMainWindow_attributeChanged, Qt::UniqueConnection);
    // The outcome of openDevice comes back as attribute events handled by
    // in_widgetMainWindow_attributeChanged.
    widgetMainWindow->openDevice();
}

void DeviceConnector::releaseMainWindow()
{
    if (!widgetMainWindow) {
        return;
    }
    // The member is cleared and the signals are disconnected before release(), so later signals
    // from the window reach no handler here. Entries whose windows are already gone are dropped
    // before the append, so the list holds only live windows.
    MainWindow_Base* window = widgetMainWindow;
    widgetMainWindow = nullptr;
    disconnect(window, nullptr, this, nullptr);
    mReleasedWindows.removeAll(nullptr);
    mReleasedWindows.append(window);
    window->release();
}

void DeviceConnector::in_widgetMainWindow_attributeChanged(QString objectName, QString attribute, QString value)
{
    SingleInstanceManager& single = SingleInstanceManager::instance();
    const int restartDelay = ConnectionTimings::current().restartDelayMs;
    if (attribute == QLatin1String("Disconnected")) {
        clearFirmwareVersion();
        widgetConnectView->setPage(DeviceConnectorViewS1M1::PageNoDevice);
        resizeToScaledSize();
        show();
        // The no-device page shows for restartDelayMs (2000 by default) before polling restarts.
        QTimer::singleShot(restartDelay, Qt::CoarseTimer, this, &DeviceConnector::restartDiscovery);
        releaseMainWindow();
        single.setWindow(this);
    } else if (attribute == QLatin1String("AuthResult")) {
        if (value == QLatin1String("Success")) {
            // On success the main window takes over: the connection window hides and
            // SingleInstanceManager is pointed at the main window.
            hide();
            // The window stays closed while the console runs: its native
            // window and the picture of its pixels go, and the next show
            // makes them again.
            destroy(true, false);
            single.setWindow(widgetMainWindow);
        } else if (value == QLatin1String("Failed")) {
            widgetConnectView->setPage(DeviceConnectorViewS1M1::PageConnectionFailed);
            // The failure page stays for restartDelayMs; then the no-device page returns and
            // polling restarts.
            QTimer::singleShot(restartDelay, Qt::CoarseTimer, this, [this] {
                widgetConnectView->setPage(DeviceConnectorViewS1M1::PageNoDevice);
                restartDiscovery();
            });
            releaseMainWindow();
            single.setWindow(this);
        }
    } else if (attribute == QLatin1String("UpdateSoftware")) {
        resizeToScaledSize();
        show();
        releaseMainWindow();
        startSoftwareDownload();
        single.setWindow(this);
    } else if (attribute == QLatin1String("UpdateFirmware")) {
        clearFirmwareVersion();
        // The model comes from the event's object name. A non-empty value names a firmware file to
        // use, and an empty value starts a download.
        mUpdateDeviceName = objectName;
        resizeToScaledSize();
        show();
        releaseMainWindow();
        if (value.isEmpty()) {
            startFirmwareDownload();
        } else {
            startFirmwareFile(value);
        }
        single.setWindow(this);
    } else if (attribute == QLatin1String("Visible")) {
        bool ok = false;
        // Only a base-10 integer other than 0 shows the window: "1" shows it, while "0" or "yes"
        // hides it.
        const int visible = value.toInt(&ok, 10);
        setVisible(ok && visible != 0);
    } else if (attribute == QLatin1String("resetWindow")) {
        single.setWindow(nullptr);
    }
}

void DeviceConnector::in_AppSettingsSubject_attributeChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("ModifyLanguage") && widgetConnectView) {
        widgetConnectView->setLanguage(value);
    }
}

bool DeviceConnector::eventFilter(QObject* watched, QEvent* event)
{
    // Only the native window's expose is handled here, and the event is passed on. The filter
    // removes itself at the first real exposure, so that path queues the start once.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &DeviceConnector::startAfterExpose, Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() != QEvent::KeyRelease) {
        return FramelessWindow::eventFilter(watched, event);
    }
    // One static buffer is shared by every DeviceConnector. Every key release is swallowed by
    // returning true, letter or not, and a case-insensitive match of kTypedWord empties the
    // buffer.
    static QString typed;
    // Only the key code's low 16 bits are kept; for letter keys, Qt's key code equals the
    // upper-case letter's character code.
    const QChar character(char16_t(static_cast<QKeyEvent*>(event)->key() & 0xFFFF));
    if (character.isLetter()) {
        typed.append(character);
    }
    if (typed.size() >= kMaxTypedLetters) {
        typed.clear();
    }
    if (typed.toLower().contains(kTypedWord)) {
        typed.clear();
    }
    return true;
}

void DeviceConnector::done(int result)
{
    // Only the close result closes the window; any other result does nothing.
    if (result == closeResult()) {
        close();
    }
}

void DeviceConnector::closeEvent(QCloseEvent* event)
{
    // Closing hides the window and nothing more: no result, no question.
    event->accept();
}

bool DeviceConnector::isUpdating() const
{
    // With no view, nothing counts as updating; only the progress page does.
    return widgetConnectView && widgetConnectView->currentPage() == DeviceConnectorViewS1M1::PageProgress;
}
