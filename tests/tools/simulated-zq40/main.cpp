// zq-simulated: the program's start-up with a simulated ZQ40 behind the HID
// link and fixture sysfs and procfs trees behind the host-audio layers; once
// the unit answers, its console window opens on the page of the unit's mode.
//
//   zq-simulated [--units N] [--mode 1|2|3] [--silent] [--no-link] [--language English|Chinese]
//                [--check-updates] [--meters RATE] [--shots DIR]
//
// --units N    units attached at start (0 shows "No device connected", 2 shows
//              "Multiple devices detected")
// --mode M     the mode the unit answers the authentication with
// --silent     the unit never answers the authentication ("Connection failed")
// --no-link    the HID link never opens (the console runs without link)
// --check-updates  runs the update check of the start (off by default, so
//              the discovery starts at once)
// --meters RATE  while the console shows, the unit sends every meter report
//              of the page it shows RATE times a second (1 to 1000), with
//              levels that keep moving
// --shots DIR  renders the connection window's pages, the console's pages,
//              floating windows, settings tabs and tours into DIR, checking
//              each as it is taken (ConsoleShots.h); exits 0 when nothing
//              was found, 1 after naming every fault
//
// The unit answers as a unit does (SimulatedZQ40): a sync request with the
// state of a unit in use (device settings, versions, the OTG unit present,
// channel values, the HiFi menu and EQ sets), so the pages show a unit's
// values rather than the workspace's, then the sync end; the end of a
// workspace load with the sync end; a mode chosen in the device settings by
// reporting the new mode, which the console follows. In Game mode it keeps
// the CUSTOM tone's Gain the console sent and reports it back at the sync.
//
// While it runs, lines on the standard input change the simulated hardware:
// "plug", "unplug" (the last unit), "quit".
//
// It keeps its files in a home of its own (SimulatorHome.h) and runs beside
// the real program. Like the program, it lives on in the tray when its windows
// are closed, and ends when the last one is closed where there is no tray.
#include "ConsoleShots.h"
#include "connect/ConnectFixture.h"

#include "SimulatorHome.h"
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/LogFile.h"
#include "app/SingleInstanceManager.h"
#include "app/StartupProbe.h"
#include "app/TerminationSignals.h"
#include "app/TraylessQuit.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioManager.h"
#include "device/USBHidDevice.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "support/SimulatedZQ40.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// While it lives, critical messages go to the log file as in the program,
// and every message on to the terminal as well.
class LogAndTerminal
{
public:
    LogAndTerminal() { sTerminal = qInstallMessageHandler(&LogAndTerminal::handle); }
    ~LogAndTerminal() { qInstallMessageHandler(sTerminal); }
    LogAndTerminal(const LogAndTerminal&) = delete;
    LogAndTerminal& operator=(const LogAndTerminal&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LogFile::global().handle(type, message);
        sTerminal(type, context, message);
    }

    static inline QtMessageHandler sTerminal = nullptr;
};

const QHash<QString, QPair<QString, QString>> kDevices = {
    {QStringLiteral("ZQ40"), {QStringLiteral("0x152A"), QStringLiteral("0x875E")}}};

// Tells each show and hide of the widgets it watches.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(std::function<void(bool shown)> changed) : mChanged(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            mChanged(event->type() == QEvent::Show);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool shown)> mChanged;
};

} // namespace

int main(int argc, char* argv[])
{
    QString homeless;
    if (!SimulatorHome::enter(&homeless)) {
        std::fprintf(stderr, "zq-simulated: no home of its own: %s\n", qPrintable(homeless));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption units(QStringLiteral("units"), QStringLiteral("Units attached at start."),
                                   QStringLiteral("count"), QStringLiteral("1"));
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("Mode of the authentication answer."),
                                  QStringLiteral("mode"), QStringLiteral("1"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer the authentication."));
    const QCommandLineOption noLink(QStringLiteral("no-link"), QStringLiteral("The HID link never opens."));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("English or Chinese."),
                                      QStringLiteral("language"));
    const QCommandLineOption shots(QStringLiteral("shots"), QStringLiteral("Render every page into a folder."),
                                   QStringLiteral("folder"));
    const QCommandLineOption checkUpdates(QStringLiteral("check-updates"),
                                          QStringLiteral("Check for updates before the discovery."));
    const QCommandLineOption meters(QStringLiteral("meters"),
                                    QStringLiteral("Meter reports per second once the console is shown."),
                                    QStringLiteral("rate"));
    parser.addOptions({units, mode, silent, noLink, language, checkUpdates, meters, shots});
    parser.process(app);

    const LogAndTerminal log;
    StartupProbe::installFromEnvironment();
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    // The pictures are made by a process of their own, which no other start hands over to.
    if (!parser.isSet(shots)) {
        SingleInstanceManager::instance().start();
        TerminationSignals::install();
    }
    AppSettingsSubject::instance().initSettings();
    if (parser.isSet(language)) {
        AppSettingsSubject::writeSetting("Language", parser.value(language));
    }
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", parser.isSet(checkUpdates));
    // The first-run mode chooser would wait for a person; the unit's mode is an option here.
    AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);
    if (parser.isSet(shots)) {
        // The pages are pictured without a tour over them; the tours have pictures of their own.
        for (const char* key : {"ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips", "ZQ40/HiFiTeachingTips"}) {
            AppSettingsSubject::writeSetting(key, false);
        }
    }

    // The simulated hardware: a fixture tree for the host layers, a ZQ40 behind the HID link.
    QTemporaryDir root;
    PlatformTree tree(root.path());
    tree.install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
    int attached = qBound(0, parser.value(units).toInt(), 8);
    for (int unit = 0; unit < attached; ++unit) {
        tree.plugUnit(unit);
    }
    SimulatedZQ40 device;
    device.setDeviceMode(parser.value(mode).toInt());
    device.setSyncState(SimulatedZQ40::sampleState());
    device.setAnswersAuthentication(!parser.isSet(silent));
    device.setPresent(!parser.isSet(noLink));
    if (parser.isSet(noLink)) {
        ConnectionTimings::current().openTries = 20;
    }

    USBAudioAPI::instance().loadDfuLibrary();
    USBAudioManager::instance();
    USBHidDevice::instance().init();
    int result = 0;
    {
        DeviceConnector connector;
        // The meters go while the console shows: before it reads them, reports would only queue up.
        const std::chrono::milliseconds meterPeriod(
            parser.isSet(meters) ? 1000 / qBound(1, parser.value(meters).toInt(), 1000) : 0);
        const auto meterRounds = [&device, meterPeriod](bool shown) {
            device.sendMeterRounds(shown ? meterPeriod : std::chrono::milliseconds(0));
        };
        ShowWatch consoleShown(meterRounds);
        // The console window, made by the program's own creator.
        QPointer<MainWindow_ZQ40> console;
        connector.setMainWindowCreator(QStringLiteral("ZQ40"), [&](DeviceConnector* window) {
            console = MainWindow_ZQ40::create(window);
            console->installEventFilter(&consoleShown);
            QObject::connect(console, &QObject::destroyed, &app, [meterRounds] { meterRounds(false); });
            return console.data();
        });
        connector.showSeries(QStringLiteral("SeriesZQ"), kDevices);
        if (parser.isSet(shots)) {
            return ConsoleShots::run(connector, console, device, parser.value(shots));
        }
        TraylessQuit traylessQuit([] { SingleInstanceManager::instance().quitAction()->trigger(); },
                                  TraylessQuit::systemTrayInUse, [&connector] { return connector.isUpdating(); });
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
            char line[64] = {};
            if (!std::fgets(line, sizeof(line), stdin)) {
                input.setEnabled(false);
                return;
            }
            const QString command = QString::fromLatin1(line).trimmed();
            if (command == QLatin1String("plug")) {
                tree.plugUnit(attached++);
                device.setPresent(!parser.isSet(noLink));
            } else if (command == QLatin1String("unplug") && attached > 0) {
                tree.unplugUnit(--attached);
                device.setPresent(attached > 0 && !parser.isSet(noLink));
            } else if (command == QLatin1String("quit")) {
                // As the tray's Quit: quit() would first ask the windows to close, which the console refuses.
                QCoreApplication::exit(0);
            }
        });
        result = TerminationSignals::requested() ? 0 : QApplication::exec();
    }
    USBHidDevice::instance().exit();
    return result;
}
