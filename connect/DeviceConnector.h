#pragma once

#include "connect/DeviceConnectorViewBase.h"
#include "connect/MainWindow_Base.h"
#include "widgets/FramelessWindow.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>

// The first window of the program and the owner of the device connection. It
// shows the connection view of a device series, polls for attached units of
// the registered models, creates the main window of the one attached model and
// lets it open the device; it hides itself while the connection stands and
// comes back, restarting the discovery, when the connection fails or ends.
// Closing the window only hides it; the program lives on in the tray.
class DeviceConnector : public FramelessWindow
{
    Q_OBJECT

public:
    using ConnectViewCreator = std::function<DeviceConnectorViewBase*(DeviceConnector*)>;
    using MainWindowCreator = std::function<MainWindow_Base*(DeviceConnector*)>;

    DeviceConnector();
    ~DeviceConnector() override;

    // Registers the models (name to vendor and product ID as hexadecimal
    // texts), shows the series' view and starts the discovery.
    void showSeries(QString series, QHash<QString, QPair<QString, QString>> devices);

    // Adds or replaces the factory of a model's main window.
    void setMainWindowCreator(const QString& model, MainWindowCreator creator);

    DeviceConnectorViewBase* connectView() const { return widgetConnectView; }
    MainWindow_Base* mainWindow() const { return widgetMainWindow; }
    bool isDiscoveryRunning() const { return mTimerConnector.isActive(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private slots:
    void in_mTimerConnector_timeout();
    void in_widgetConnectView_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetMainWindow_attributeChanged(QString objectName, QString attribute, QString value);
    void in_AppSettingsSubject_attributeChanged(QString objectName, QString attribute, QString value);

private:
    void restartDiscovery();
    void resizeToScaledSize();
    // Hides the main window and lets the event loop delete it: it may still be
    // inside the signal or timer that brought us here.
    void releaseMainWindow();
    void selectDevice(const QString& model);

    QHash<QString, ConnectViewCreator> mConnectViewCreators;
    QHash<QString, MainWindowCreator> mMainWindowCreators;
    QPointer<DeviceConnectorViewBase> widgetConnectView;
    QPointer<MainWindow_Base> widgetMainWindow;
    QTimer mTimerConnector;
    QStringList mDeviceList;
    QString mUpdateDeviceName;
    QSize mWindowSize{-1, -1};
};
