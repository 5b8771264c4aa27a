// DeviceConnector: the update flow. The check for a newer application at
// start, the offer, the downloads of application and firmware images, the
// installation of a firmware file, and the progress reports of the updaters
// turned into the texts of the connection view.
#include "connect/DeviceConnector.h"

#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/USBAudioAPI.h"
#include "connect/UpdateManifest.h"
#include "connect/UpdaterFirmwareM1.h"
#include "connect/UpdaterFirmwareM2.h"
#include "connect/UpdaterSoftware.h"

#include <QJsonObject>

#include <utility>

namespace {

using View = DeviceConnectorViewS1M1;

// The text of the setting "Language"; null for any other language.
QString byLanguage(const QString& english, const QString& chinese)
{
    // The setting is compared with the exact texts "English" and "Chinese". Any other value gives
    // a null QString, which setProgressText takes as "leave the label as it is".
    const QString language = AppSettingsSubject::readSetting("Language").toString();
    if (language == QLatin1String("English")) {
        return english;
    }
    if (language == QLatin1String("Chinese")) {
        return chinese;
    }
    return QString();
}

// The application entry for this platform, looked up in UpdaterBase::updateData(). Its version
// drives the offer, and its url and sha256 drive the download.
UpdateManifest::Entry softwareEntry()
{
    return UpdateManifest::entry(UpdaterBase::updateData(), QStringLiteral("Software"), UpdaterSoftware::platformKey());
}

// The firmware entry of one model, looked up under "Device"; startFirmwareDownload passes
// mUpdateDeviceName.
UpdateManifest::Entry deviceEntry(const QString& model)
{
    return UpdateManifest::entry(UpdaterBase::updateData(), QStringLiteral("Device"), model);
}

} // namespace

// For kind 1 the result follows gFirmwareUpdaterType: 1 gives the M2 updater, 0 the M1 updater,
// and any other value null. startFirmwareDownload and clearFirmwareVersion check for null.
UpdaterBase* DeviceConnector::getUpdater(int kind)
{
    if (kind == 0) {
        return UpdaterSoftware::instance();
    }
    if (kind == 1 && gFirmwareUpdaterType == 1) {
        return UpdaterFirmwareM2::instance();
    }
    if (kind == 1 && gFirmwareUpdaterType == 0) {
        return UpdaterFirmwareM1::instance();
    }
    return nullptr;
}

// Decides before the window shows whether the start waits on the manifest. If
// "AutoCheckForUpdates" is on or the DFU library is not ready, the view opens on the checking page
// and startAfterExpose fetches and offers. Otherwise it opens on the no-device page and the
// discovery starts at once.
void DeviceConnector::startUpdateCheck()
{
    // Selects the M2 updater, both for getUpdater(1) and for startFirmwareFile.
    gFirmwareUpdaterType = 1;
    mOfferAfterFetch =
        AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool() || !USBAudioAPI::instance().isDfuLibraryReady();
    widgetConnectView->setPage(mOfferAfterFetch ? View::PageCheckingUpdates : View::PageNoDevice);
}

void DeviceConnector::startAfterExpose()
{
    // std::exchange clears the flag while testing it, so only the first call after mStartPending
    // was set does the work; later calls return here.
    if (!std::exchange(mStartPending, false)) {
        return;
    }
    // The updaters start their worker thread when first used.
    connect(UpdaterSoftware::instance(), &UpdaterBase::sigProgress, this, &DeviceConnector::in_Updater_UpdatingSoftware,
            Qt::UniqueConnection);
    // Qt::UniqueConnection keeps a repeated start from connecting a slot twice, which would apply
    // every progress report two times.
    connect(UpdaterFirmwareM1::instance(), &UpdaterBase::sigProgress, this,
            &DeviceConnector::in_Updater_UpdatingFirmware, Qt::UniqueConnection);
    connect(UpdaterFirmwareM2::instance(), &UpdaterBase::sigProgress, this,
            &DeviceConnector::in_Updater_UpdatingFirmware, Qt::UniqueConnection);
    // With an offer pending, the discovery waits; fetchThenOffer restarts it only when there is
    // nothing to offer.
    if (mOfferAfterFetch) {
        fetchThenOffer();
        return;
    }
    restartDiscovery();
    // Only refreshes the manifest for the main window and the about pages.
    UpdaterSoftware::instance()->fetchUpdateDataAsync();
}

void DeviceConnector::fetchThenOffer()
{
    widgetConnectView->setPage(View::PageCheckingUpdates);
    // Qt::SingleShotConnection drops the handler after the first finish signal, so each call,
    // including a retry, adds exactly one handler. On failure the network error page shows and the
    // discovery stays stopped.
    connect(
        UpdaterSoftware::instance(), &UpdaterBase::sigFetchUpdateDataFinish, this,
        [this](bool success) {
            if (!success) {
                widgetConnectView->setPage(View::PageNetworkError);
                return;
            }
            showSoftwareOffer(true);
        },
        Qt::SingleShotConnection);
    UpdaterSoftware::instance()->fetchUpdateDataAsync();
}

bool DeviceConnector::showSoftwareOffer(bool restartWhenNone)
{
    const QString latest = softwareEntry().version;
    const QString current = UpdaterSoftware::applicationVersion();
    // The offer also shows whenever the DFU library is not ready, even if latest is not newer.
    // Cancel on it then leads to the driver page in handleUpdateAction.
    if (UpdaterBase::isNewerVersion(latest, current) || !USBAudioAPI::instance().isDfuLibraryReady()) {
        widgetConnectView->setVersion(current, latest);
        widgetConnectView->setPage(View::PageSoftwareOffer);
        return true;
    }
    // Returns false with the no-device page showing. restartWhenNone = false lets a caller that
    // does not want the discovery yet skip the restart.
    widgetConnectView->setPage(View::PageNoDevice);
    if (restartWhenNone) {
        restartDiscovery();
    }
    return false;
}

void DeviceConnector::handleUpdateAction(const QString& value)
{
    if (value == QLatin1String("Cancel")) {
        // Without the DFU library, a cancelled update leaves the driver page up and the discovery
        // stopped. Values that match no branch are ignored.
        if (USBAudioAPI::instance().isDfuLibraryReady()) {
            widgetConnectView->setPage(View::PageNoDevice);
            restartDiscovery();
        } else {
            widgetConnectView->setPage(View::PageDriverMissing);
        }
    } else if (value == QLatin1String("RetryFetch")) {
        fetchThenOffer();
    } else if (value == QLatin1String("UpdateSoftware") || value == QLatin1String("RetryDownloadSoftware")) {
        startSoftwareDownload();
    } else if (value == QLatin1String("RetryDownloadFirmware")) {
        startFirmwareDownload();
    } else if (value == QLatin1String("AutoCheckON")) {
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", true);
    } else if (value == QLatin1String("AutoCheckOFF")) {
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    }
}

void DeviceConnector::resetProgressPage()
{
    // Clears the text, bar and message a previous run left, before the updater's first report
    // arrives.
    widgetConnectView->setPage(View::PageProgress);
    widgetConnectView->setProgressText(QString());
    widgetConnectView->setProgressValue(0);
    widgetConnectView->setProgressMessage(QString());
}

void DeviceConnector::startSoftwareDownload()
{
    resetProgressPage();
    const UpdateManifest::Entry entry = softwareEntry();
    UpdaterSoftware::instance()->downloadFile(entry.url, entry.sha256);
}

void DeviceConnector::startFirmwareDownload()
{
    resetProgressPage();
    const UpdateManifest::Entry entry = deviceEntry(mUpdateDeviceName);
    // If no firmware updater matches gFirmwareUpdaterType, nothing is downloaded and the cleared
    // progress page stays.
    if (UpdaterBase* updater = getUpdater(1)) {
        updater->downloadFile(entry.url, entry.sha256);
    }
}

void DeviceConnector::startFirmwareFile(const QString& path)
{
    resetProgressPage();
    // Here any nonzero gFirmwareUpdaterType goes to the M2 updater, whereas getUpdater(1) gives
    // null for values other than 0 and 1.
    if (gFirmwareUpdaterType != 0) {
        UpdaterFirmwareM2::instance()->startUpdate(path);
    } else {
        UpdaterFirmwareM1::instance()->startUpdate(path);
    }
}

void DeviceConnector::clearFirmwareVersion()
{
    if (UpdaterBase* updater = getUpdater(1)) {
        updater->setVersion(QString());
    }
}

void DeviceConnector::setProgressText(const QString& english, const QString& chinese)
{
    const QString text = byLanguage(english, chinese);
    if (!text.isNull()) {
        widgetConnectView->setProgressText(text);
    }
}

// Handles the download keys that the software and firmware updaters share, writing size and speed
// into the given ProgressTexts. failedPage is the page a failed download shows. Returns false for
// any other key, so the caller can go on to its own keys.
bool DeviceConnector::applyDownloadReport(const QString& key, const QString& value, ProgressTexts& texts,
                                          int failedPage)
{
    if (key == QLatin1String("DownloadState")) {
        if (value == QLatin1String("Start")) {
            // Start also resets size and speed to "0B" and "0B/s", so a retry does not show the
            // last run's figures.
            startProgress(texts, QStringLiteral("Downloading  0%"), QStringLiteral("下载中  0%"));
        } else if (value == QLatin1String("Success")) {
            setProgressText(QStringLiteral("Download Success"), QStringLiteral("完成下载"));
        } else if (value == QLatin1String("Failed")) {
            widgetConnectView->setPage(failedPage);
        }
    } else if (key == QLatin1String("DownloadProgress")) {
        showPercent(value, QStringLiteral("Downloading  %1%"), QStringLiteral("下载中  %1%"));
    } else if (key == QLatin1String("DownloadFileSize")) {
        texts.size = value;
    } else if (key == QLatin1String("DownloadSpeed")) {
        texts.speed = value;
    } else if (key == QLatin1String("DownloadCompleted")) {
        showCompleted(value, texts);
    } else {
        return false;
    }
    return true;
}

void DeviceConnector::startProgress(ProgressTexts& texts, const QString& english, const QString& chinese)
{
    setProgressText(english, chinese);
    widgetConnectView->setProgressValue(0);
    widgetConnectView->setProgressMessage(QString());
    texts = ProgressTexts();
}

void DeviceConnector::showPercent(const QString& value, const QString& english, const QString& chinese)
{
    // toInt gives 0 for a value that is not a whole number. For example, "42" sets the bar to 42
    // and the English text to "Downloading  42%".
    const int percent = value.toInt();
    widgetConnectView->setProgressValue(percent);
    setProgressText(english.arg(percent), chinese.arg(percent));
}

void DeviceConnector::showCompleted(const QString& value, const ProgressTexts& texts)
{
    // For example, value "3MB", size "10MB" and speed "1MB/s" give "3MB / 10MB  ( 1MB/s )".
    widgetConnectView->setProgressMessage(value + QStringLiteral(" / ") + texts.size + QStringLiteral("  ( ") +
                                          texts.speed + QStringLiteral(" )"));
}

void DeviceConnector::in_Updater_UpdatingSoftware(QString key, QString value)
{
    if (applyDownloadReport(key, value, mSoftwareProgress, View::PageSoftwareDownloadFailed)) {
        return;
    }
    if (key == QLatin1String("UpdateState") && value == QLatin1String("Failed")) {
        // The installation failed: offer Retry (a fresh download) and Cancel.
        widgetConnectView->setPage(View::PageSoftwareDownloadFailed);
    } else if (key == QLatin1String("UpdateSaved")) {
        // No installer on this platform: the verified download waits in its opened folder.
        widgetConnectView->setProgressValue(100);
        setProgressText(QStringLiteral("Update downloaded, please install it"),
                        QStringLiteral("更新已下载，请手动安装"));
        widgetConnectView->setProgressMessage(value);
        // The saved-file message stays for savedDownloadShownMs. The view returns to the no-device
        // page and the discovery restarts only if the progress page is still showing, so a page
        // chosen in the meantime is left alone. With this as context, the timer's lambda is
        // dropped if the window is destroyed first.
        QTimer::singleShot(ConnectionTimings::current().savedDownloadShownMs, Qt::CoarseTimer, this, [this] {
            if (widgetConnectView->currentPage() == View::PageProgress) {
                widgetConnectView->setPage(View::PageNoDevice);
                restartDiscovery();
            }
        });
    }
}

void DeviceConnector::in_Updater_UpdatingFirmware(QString key, QString value)
{
    if (applyDownloadReport(key, value, mFirmwareProgress, View::PageFirmwareDownloadFailed)) {
        return;
    }
    if (key == QLatin1String("UpdateState")) {
        if (value == QLatin1String("Ready")) {
            // Ready and Start both clear the bar, the message and the firmware size and speed,
            // each with its own opening text.
            startProgress(mFirmwareProgress, QStringLiteral("Preparing"), QStringLiteral("准备中"));
        } else if (value == QLatin1String("Start")) {
            startProgress(mFirmwareProgress, QStringLiteral("Updating  0%"), QStringLiteral("更新中  0%"));
        } else if (value == QLatin1String("Success")) {
            setProgressText(QStringLiteral("Complete update"), QStringLiteral("完成更新"));
            // The completion text shows for firmwareSucceededMs before the success page replaces
            // it.
            QTimer::singleShot(ConnectionTimings::current().firmwareSucceededMs, Qt::CoarseTimer, this,
                               [this] { widgetConnectView->setPage(View::PageFirmwareSucceeded); });
        } else if (value == QLatin1String("Failed")) {
            widgetConnectView->setPage(View::PageFirmwareFailed);
        }
    } else if (key == QLatin1String("UpdateProgress")) {
        showPercent(value, QStringLiteral("Updating  %1%"), QStringLiteral("更新中  %1%"));
    } else if (key == QLatin1String("UpdateFileSize")) {
        mFirmwareProgress.size = value;
    } else if (key == QLatin1String("UpdateSpeed")) {
        mFirmwareProgress.speed = value;
    } else if (key == QLatin1String("UpdateCompleted")) {
        showCompleted(value, mFirmwareProgress);
    } else if (key == QLatin1String("UDiskUpdateSuccess")) {
        // Shows the window again at its scaled size on the no-device page and restarts the
        // discovery after volumeUpdateRestartMs. The window is then handed to
        // SingleInstanceManager.
        widgetConnectView->setPage(View::PageNoDevice);
        resizeToScaledSize();
        show();
        QTimer::singleShot(ConnectionTimings::current().volumeUpdateRestartMs, Qt::CoarseTimer, this,
                           &DeviceConnector::restartDiscovery);
        SingleInstanceManager::instance().setWindow(this);
    }
}
