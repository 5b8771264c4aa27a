#pragma once

#include "connect/DeviceConnectorViewBase.h"
#include "connect/MainWindow_Base.h"
#include "connect/UpdaterBase.h"
#include "widgets/windows/FramelessWindow.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>

class ScreenScale;

// The first window of the program and the owner of the device connection. It
// shows the connection view of a device series, polls for attached units of
// the registered models, creates the main window of the one attached model and
// lets it open the device; it hides itself while the connection stands and
// comes back, restarting the discovery, when the connection fails or ends.
// Closing the window (its close button, Escape or the window manager) only
// hides it; the program lives on in the tray.
class DeviceConnector : public FramelessWindow
{
    Q_OBJECT

public:
    using ConnectViewCreator = std::function<DeviceConnectorViewBase*(DeviceConnector*)>;
    using MainWindowCreator = std::function<MainWindow_Base*(DeviceConnector*)>;

    DeviceConnector();
    ~DeviceConnector() override;

    // Registers the models (name to vendor and product ID as hexadecimal
    // texts) and shows the series' view. Once the window is on screen the
    // update check runs, and the discovery starts after it.
    void showSeries(QString series, QHash<QString, QPair<QString, QString>> devices);

    // Adds or replaces the factory of a model's main window.
    void setMainWindowCreator(const QString& model, MainWindowCreator creator);

    DeviceConnectorViewBase* connectView() const { return widgetConnectView; }
    MainWindow_Base* mainWindow() const { return widgetMainWindow; }
    bool isDiscoveryRunning() const { return mTimerConnector.isActive(); }
    // Whether a software or firmware update is on its way (the progress page shows).
    bool isUpdating() const;

    // The updater of a kind: 0 software, 1 the firmware updater that
    // gFirmwareUpdaterType selects; null for anything else.
    static UpdaterBase* getUpdater(int kind);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close result closes the window; other results leave it as it is.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void in_mTimerConnector_timeout();
    void in_widgetConnectView_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetMainWindow_attributeChanged(QString objectName, QString attribute, QString value);
    void in_AppSettingsSubject_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Updater_UpdatingSoftware(QString key, QString value);
    void in_Updater_UpdatingFirmware(QString key, QString value);

private:
    void restartDiscovery();
    // The window size at the stored "ScaleFactor", or at the largest scale
    // step its screen holds (ScreenScale), also when the screen changes.
    void resizeToScaledSize();
    // Ends the main window's connection; the window deletes itself once its
    // code is done (it may still be inside the signal or timer that brought
    // us here).
    void releaseMainWindow();
    void selectDevice(const QString& model);

    // The update flow (DeviceConnectorUpdates.cpp).
    struct ProgressTexts
    {
        QString size = QStringLiteral("0B");
        QString speed = QStringLiteral("0B/s");
    };
    // Shows the page the check starts on.
    void startUpdateCheck();
    // The rest of the start, once the window is on screen: the updaters'
    // reports, the manifest fetch, and the discovery unless an offer may
    // come first.
    void startAfterExpose();
    // Fetches the manifest without blocking, then makes the offer or shows
    // the network error.
    void fetchThenOffer();
    // Offers the manifest's application version when it is newer or the DFU
    // driver is missing; otherwise page 0 (and the discovery when asked).
    bool showSoftwareOffer(bool restartWhenNone);
    void handleUpdateAction(const QString& value);
    void resetProgressPage();
    void startSoftwareDownload();
    void startFirmwareDownload();
    void startFirmwareFile(const QString& path);
    void clearFirmwareVersion();
    void setProgressText(const QString& english, const QString& chinese);
    bool applyDownloadReport(const QString& key, const QString& value, ProgressTexts& texts, int failedPage);
    void startProgress(ProgressTexts& texts, const QString& english, const QString& chinese);
    void showPercent(const QString& value, const QString& english, const QString& chinese);
    void showCompleted(const QString& value, const ProgressTexts& texts);

    QHash<QString, ConnectViewCreator> mConnectViewCreators;
    QHash<QString, MainWindowCreator> mMainWindowCreators;
    QPointer<DeviceConnectorViewBase> widgetConnectView;
    QPointer<MainWindow_Base> widgetMainWindow;
    // Released windows that may not have gone yet.
    QList<QPointer<MainWindow_Base>> mReleasedWindows;
    QTimer mTimerConnector;
    QStringList mDeviceList;
    QString mUpdateDeviceName;
    QSize mWindowSize{-1, -1};
    ScreenScale* mScale = nullptr;
    bool mStartPending = false;
    bool mOfferAfterFetch = false;
    ProgressTexts mSoftwareProgress;
    ProgressTexts mFirmwareProgress;
};
