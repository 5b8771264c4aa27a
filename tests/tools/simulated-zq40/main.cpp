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
// --meters RATE  once the console is shown, the unit sends every meter report
//              RATE times a second (1 to 1000), with levels that keep moving
// --shots DIR  renders every page of the connection window in English and
//              Chinese into DIR, checks that each page shows its texts in the
//              application font fitted to the window and that no text is cut,
//              and exits: 0 when every page passed, 1 after naming the faults
//
// While it runs, lines on the standard input change the simulated hardware:
// "plug", "unplug" (the last unit), "quit".
#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/StartupProbe.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/USBAudioManager.h"
#include "device/USBHidDevice.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "support/ClippedTexts.h"
#include "support/SimulatedZQ40.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSocketNotifier>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
const QHash<QString, QPair<QString, QString>> kDevices = {
    {QStringLiteral("ZQ40"), {QStringLiteral("0x152A"), QStringLiteral("0x875E")}}};

// Every level the unit reports: inputs, outputs, mix buses, playbacks, the
// EQ, noise-reduction and dynamics meters, the effects unit and the HiFi meters.
const quint16 kMeterReports[] = {0x2104, 0x2204, 0x2304, 0x2404, 0x3101, 0x3201, 0x3301, 0x3401, 0x4111, 0x4211,
                                 0x4311, 0x4411, 0x4511, 0x4611, 0x4711, 0x4811, 0x4901, 0x4902, 0x4903, 0x4904,
                                 0x4905, 0x4906, 0x4907, 0x4908, 0xA101, 0xA201, 0xA301, 0xA401, 0xA501, 0xA601,
                                 0x5B08, 0x5B10, 0x6B08, 0x6B10, 0x7101, 0x7201, 0x7309, 0x730A, 0x730B, 0x730C,
                                 0x7409, 0x740A, 0x740B, 0x740C, 0x7509, 0x750A, 0x750B, 0x750C, 0x7609, 0x760A,
                                 0x760B, 0x760C, 0x8102, 0x8202, 0x8302, 0x8402, 0x1382, 0x1383};

// One round of meter reports; the levels (-20 to -50 dB) move from round to round.
void sendMeterReports(SimulatedZQ40& device, int round)
{
    int index = 0;
    for (const quint16 command : kMeterReports) {
        device.injectFrame(command, -200 - (round * 37 + index++ * 13) % 300);
    }
}

// What is wrong with the page on show: texts not in the application font or
// not fitted to the view (main texts take the font fitted to a twelfth of its
// height, smaller ones down to four points less), a check box without its
// style, and texts that do not fit their widgets.
QStringList pageFaults(const DeviceConnector& connector, const QWidget& view)
{
    const QWidget* page = view.findChild<QStackedWidget*>()->currentWidget();
    const QFont font = GlobalFont::font();
    const int fitted = GlobalFont::fitPointSizeToHeight(font, view.height() / 12);
    QStringList faults;
    int largest = 0;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        const bool withText = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
        if (!withText || !widget->isVisibleTo(&connector)) {
            continue;
        }
        const QFont shown = widget->font();
        largest = qMax(largest, shown.pointSize());
        if (shown.family() != font.family() || shown.pointSize() > fitted || shown.pointSize() < fitted - 4) {
            faults << QStringLiteral("%1 in %2 %3 pt, not %4 %5 pt")
                          .arg(widget->objectName(), shown.family())
                          .arg(shown.pointSize())
                          .arg(font.family())
                          .arg(fitted);
        }
        if (qobject_cast<const QCheckBox*>(widget) && !widget->styleSheet().contains(QLatin1String("indicator"))) {
            faults << widget->objectName() + QStringLiteral(" has no indicator style");
        }
    }
    if (largest != fitted) {
        faults << QStringLiteral("largest text %1 pt, not %2 pt").arg(largest).arg(fitted);
    }
    for (const QString& text : clippedTexts(connector)) {
        faults << QStringLiteral("cut: ") + text;
    }
    return faults;
}

// Renders each page of the connection view in both languages and checks it.
int renderPages(DeviceConnector& connector, const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    DeviceConnectorViewBase* view = connector.connectView();
    int result = 0;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        view->setVersion(QStringLiteral("1.3.0"), QStringLiteral("1.4.0"));
        view->setProgressText(language == QLatin1String("English") ? QStringLiteral("Downloading...")
                                                                   : QStringLiteral("下载中..."));
        view->setProgressMessage(QStringLiteral("12.5MB / 48.0MB    2.1MB/s"));
        view->setProgressValue(26);
        for (int page = 0; page < DeviceConnectorViewS1M1::PageCount; ++page) {
            view->setPage(page);
            QCoreApplication::processEvents();
            const QString path =
                QStringLiteral("%1/%2-page%3.png").arg(folder, language.toLower()).arg(page, 2, 10, QLatin1Char('0'));
            if (!connector.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            for (const QString& fault : pageFaults(connector, *view)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(fault));
                result = 1;
            }
        }
    }
    return result;
}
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
    if (!GlobalFont::load(ResourceBundle::applicationFonts())) {
        return 1;
    }
    // As the program does: widgets without a font of their own take the application font.
    QApplication::setFont(GlobalFont::font());
    AppSettingsSubject::instance().initSettings();
    if (parser.isSet(language)) {
        AppSettingsSubject::writeSetting("Language", parser.value(language));
    }
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", parser.isSet(checkUpdates));
    // The first-run mode chooser would wait for a person; the unit's mode is an option here.
    AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);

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
        // The console window of the program, created without a parent as the program does.
        connector.setMainWindowCreator(QStringLiteral("ZQ40"), [](DeviceConnector*) { return new MainWindow_ZQ40(); });
        connector.showSeries(QStringLiteral("SeriesZQ"), kDevices);
        if (parser.isSet(shots)) {
            return renderPages(connector, parser.value(shots));
        }
        // The meters start with the console: before it reads them, reports would only queue up.
        QTimer meterTimer;
        QPointer<MainWindow_ZQ40> console;
        int round = 0;
        QObject::connect(&meterTimer, &QTimer::timeout, &app, [&] {
            if (!console) {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* window = qobject_cast<MainWindow_ZQ40*>(widget);
                    if (window && window->isVisible()) {
                        console = window;
                    }
                }
            }
            if (console) {
                sendMeterReports(device, round++);
            }
        });
        if (parser.isSet(meters)) {
            meterTimer.setTimerType(Qt::PreciseTimer);
            meterTimer.start(1000 / qBound(1, parser.value(meters).toInt(), 1000));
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
