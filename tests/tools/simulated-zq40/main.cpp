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
//              RATE times a second (1 to 1000), with levels that keep moving
// --shots DIR  renders the connection window's pages, the console's pages,
//              floating windows, settings tabs and tours into DIR, checking
//              each as it is taken (ConsoleShots.h); exits 0 when nothing
//              was found, 1 after naming every fault
//
// The unit answers every sync request with a fixed set of reports (device
// settings, versions, the OTG unit present, channel values and the HiFi
// menu), so the pages show a unit's values rather than the workspace's.
//
// While it runs, lines on the standard input change the simulated hardware:
// "plug", "unplug" (the last unit), "quit".
#include "ConsoleShots.h"
#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/StartupProbe.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioManager.h"
#include "device/USBHidDevice.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "support/PeqUploadFrames.h"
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
// The console's request for the unit's whole state.
constexpr quint16 kSyncRequest = 0x1109;

const QHash<QString, QPair<QString, QString>> kDevices = {
    {QStringLiteral("ZQ40"), {QStringLiteral("0x152A"), QStringLiteral("0x875E")}}};

// The unit's three EQ sets: a bass lift and a presence dip, a V shape, a
// gentle treble cut; the left and right bands alike.
std::array<PeqUploadFrames::Set, 3> deviceEqSets()
{
    struct Row
    {
        quint8 type;
        qint8 gainTenths;
        qint32 frequency;
    };
    static const QList<QList<Row>> kSets = {{{4, 40, 80}, {0, -30, 3000}, {0, 15, 8000}},
                                            {{4, 50, 60}, {0, -40, 1000}, {5, 45, 10000}},
                                            {{0, 10, 200}, {5, -35, 6000}}};
    std::array<PeqUploadFrames::Set, 3> sets;
    for (int s = 0; s < 3; ++s) {
        PeqUploadFrames::Set& set = sets[size_t(s)];
        set.preampLeftTenths = set.preampRightTenths = -30;
        for (int b = 0; b < 10; ++b) {
            PeqUploadFrames::Band band;
            band.enabled = b < kSets[s].size();
            band.frequency = 100 * (b + 1);
            if (band.enabled) {
                band.type = kSets[s][b].type;
                band.gainTenths = kSets[s][b].gainTenths;
                band.frequency = kSets[s][b].frequency;
            }
            set.left[size_t(b)] = set.right[size_t(b)] = band;
        }
    }
    return sets;
}

// What the unit reports after a sync request: its settings, versions, an OTG
// unit attached, channel gains and sources, the HiFi EQ sets and menu, then
// "sync done".
QList<SimulatedZQ40::FrameInfo> syncReports()
{
    static const QList<QPair<quint16, qint32>> kReports = {
        {0x1102, 1},    // brightness: normal
        {0x1103, 1},    // level meter style: colour
        {0x1104, 1},    // auto power on
        {0x1106, 1},    // an OTG unit is attached
        {0x1113, 0},    // device language: English
        {0x1201, 105},  // hardware 1.05
        {0x1202, 1},    // firmware 01.00.02.03.04
        {0x1203, 0},    // firmware part
        {0x1204, 2},    // firmware part
        {0x1205, 3},    // firmware part
        {0x1206, 4},    // firmware part
        {0x2105, 30},   // IN 1 gain
        {0x2205, 24},   // IN 2 gain
        {0x2102, 1},    // IN 1 phantom power
        {0x3103, 20},   // main output gain
        {0x3102, 2},    // main output source: Mix B
        {0x1330, 2},    // HiFi output select
        {0x1332, 1},    // PCM filter F2
        {0x1333, 1},    // headphone gain high
        {0x1334, 1500}, // balance 3 steps right
        {0x1340, 1},    // PEQ on
        {0x1389, 138},  // volume -30 dB
        {0x138A, 4},    // PCM 96k
        {0x1387, 1},    // HiFi sync done
        {0x110A, 1},    // sync done
    };
    QList<SimulatedZQ40::FrameInfo> frames;
    const auto add = [&frames](quint16 command, qint32 value) {
        SimulatedZQ40::FrameInfo frame;
        frame.command = command;
        frame.value = value;
        frames << frame;
    };
    // The HiFi EQ sets first, so the graph shows the unit's curves.
    add(PeqUploadFrames::kStartEnd, 1);
    for (qint32 chunk : PeqUploadFrames::chunks(PeqUploadFrames::image(0, false, deviceEqSets()))) {
        add(PeqUploadFrames::kChunk, chunk);
    }
    add(PeqUploadFrames::kStartEnd, 0);
    for (const auto& [command, value] : kReports) {
        add(command, value);
    }
    return frames;
}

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

    StartupProbe::installFromEnvironment();
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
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
    device.setResponder([](const SimulatedZQ40::FrameInfo& written) {
        return written.command == kSyncRequest ? syncReports() : QList<SimulatedZQ40::FrameInfo>();
    });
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
        // The console window of the program, created without a parent as the program does.
        QPointer<MainWindow_ZQ40> console;
        connector.setMainWindowCreator(QStringLiteral("ZQ40"), [&](DeviceConnector*) {
            console = new MainWindow_ZQ40();
            console->installEventFilter(&consoleShown);
            QObject::connect(console, &QObject::destroyed, &app, [meterRounds] { meterRounds(false); });
            return console.data();
        });
        connector.showSeries(QStringLiteral("SeriesZQ"), kDevices);
        if (parser.isSet(shots)) {
            return ConsoleShots::run(connector, console, parser.value(shots));
        }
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
                QCoreApplication::quit();
            }
        });
        result = QApplication::exec();
    }
    USBHidDevice::instance().exit();
    return result;
}
