// ZQ Control Center: the entry point. It prepares the process-wide services,
// lets the single-instance guard decide whether this process runs, shows the
// connection window of the ZQ series and runs the event loop until the tray
// menu's Quit (or the updater, or a termination signal) ends it. Without a
// system tray, closing the last window on screen ends it as that Quit does.
#include "app/AppSettingsSubject.h"
#include "app/DefaultSurfaceFormat.h"
#include "app/GlobalFont.h"
#include "app/LogFile.h"
#include "app/SingleInstanceManager.h"
#include "app/StartupProbe.h"
#include "app/TerminationSignals.h"
#include "app/TraylessQuit.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioAPI.h"
#include "connect/USBAudioManager.h"
#include "device/USBHidDevice.h"
#include "effects/autogain/AutoGainS1M1Adapter.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPair>
#include <QSurfaceFormat>

int main(int argc, char* argv[])
{
    QSurfaceFormat::setDefaultFormat(defaultSurfaceFormat());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    LogFile::global().install();
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }

    SingleInstanceManager::instance().start();
    TerminationSignals::install();
    StartupProbe::installFromEnvironment();
    AppSettingsSubject::instance().initSettings();
    USBAudioAPI::instance().loadDfuLibrary();
    USBAudioManager::instance();
    USBHidDevice::instance().init();
    // The input strips built from here on own their auto-gain wizard.
    AutoGainS1M1Adapter::install();

    int result = 0;
    {
        DeviceConnector connector;
        connector.setMainWindowCreator(QStringLiteral("ZQ40"), &MainWindow_ZQ40::create);
        const QHash<QString, QPair<QString, QString>> devices = {
            {QStringLiteral("ZQ40"), {QStringLiteral("0x152A"), QStringLiteral("0x875E")}}};
        TraylessQuit traylessQuit([] { SingleInstanceManager::instance().quitAction()->trigger(); },
                                  TraylessQuit::systemTrayInUse, [&connector] { return connector.isUpdating(); });
        connector.showSeries(QStringLiteral("SeriesZQ"), devices);
        result = TerminationSignals::requested() ? 0 : QApplication::exec();
        // The connection window goes first: it deletes the main window,
        // which stops the device threads and closes the device handle while
        // the HID library is still initialised.
    }
    USBHidDevice::instance().exit();
    return result;
}
