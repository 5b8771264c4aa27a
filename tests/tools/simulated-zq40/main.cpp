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
// --shots DIR  renders every page of the connection window in English and
//              Chinese into DIR, checks that each page shows its texts in the
//              application font fitted to the window and that no text is cut;
//              then the console's factory, Prof, Game and HiFi pages after a
//              device sync at scale 1 and 1.5, its floating effect windows (EQ,
//              dynamics, denoise, ducking, CUSTOM tone) and each tab of its three settings windows, naming
//              the texts cut there ("console:" lines, which do not change the
//              result), and each step of the Prof, Game and HiFi tours over
//              its page, naming a bubble that leaves the window ("tour:"
//              lines, which do not change it either); exits 0 when every
//              connection page passed, 1 after naming the faults
//
// The unit answers every sync request with a fixed set of reports (device
// settings, versions, the OTG unit present, channel values and the HiFi
// menu), so the pages show a unit's values rather than the workspace's.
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
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/guide/GuideStepBaseWidget.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "resources/ResourceBundle.h"
#include "support/ClippedTexts.h"
#include "support/PeqUploadFrames.h"
#include "support/SimulatedZQ40.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStackedWidget>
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

// Runs the event loop until done() holds or the time is up.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets the reports of a sync arrive and the widgets repaint.
void settle()
{
    waitUntil([] { return false; }, 400);
}

bool saveShot(QWidget& widget, const QString& path)
{
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    for (const QString& text : clippedTexts(widget)) {
        std::fprintf(stderr, "console: %s: cut: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(text));
    }
    return true;
}

// Renders the console's pages after a sync, then each tab of its settings
// windows, in both languages.
int renderConsole(MainWindow_ZQ40& console, const QString& folder)
{
    static const QList<QPair<int, QString>> kPages = {{0, QStringLiteral("factory")},
                                                      {2, QStringLiteral("prof")},
                                                      {1, QStringLiteral("game")},
                                                      {3, QStringLiteral("hifi")}};
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        const QString prefix = QStringLiteral("%1/%2-console-").arg(folder, language.toLower());
        // The pages and the windows at the smallest scale and at one and a half times it.
        for (const QString& scale : {QStringLiteral("1"), QStringLiteral("1.5")}) {
            AppSettingsSubject::instance().modifyScaleFactor(scale);
            const QString suffix = QStringLiteral("-x%1").arg(scale);
            for (const auto& [page, name] : kPages) {
                console.switchMode(page);
                settle();
                if (!saveShot(console, prefix + name + suffix + QStringLiteral(".png"))) {
                    return 1;
                }
            }
            // The floating windows over their page, each opened alone.
            const struct
            {
                int page;
                QWidget* window;
                const char* name;
            } floating[] = {{2, console.mEqIN1.get(), "eq-in1"},
                            {2, console.mEqHP.get(), "eq-hp"},
                            {2, console.mCompressorIN1.get(), "compressor-in1"},
                            {2, console.mExpanderIN2.get(), "expander-in2"},
                            {2, console.mDenoiseIN1.get(), "denoise-in1"},
                            {2, console.mDucking.get(), "ducking"},
                            {1, console.mCustomToneDialog.get(), "custom-tone"}};
            for (const auto& entry : floating) {
                if (console.mCurrentPage != entry.page) {
                    console.switchMode(entry.page);
                    settle();
                }
                entry.window->show();
                settle();
                const bool saved = saveShot(*entry.window, prefix + QLatin1String(entry.name) + suffix + ".png");
                entry.window->hide();
                if (!saved) {
                    return 1;
                }
            }
            console.ensureProfSettings();
            console.ensureGameSettings();
            console.ensureHiFiSettings();
            const QList<QPair<QWidget*, QString>> windows = {
                {console.mProfSettingsWindow.get(), QStringLiteral("prof-settings")},
                {console.mGameSettingsWindow.get(), QStringLiteral("game-settings")},
                {console.mHiFiSettingsWindow.get(), QStringLiteral("hifi-settings")}};
            for (const auto& [window, name] : windows) {
                window->show();
                const QList<QPushButton*> tabs = window->findChild<CustomTabBar*>()->findChildren<QPushButton*>();
                for (int tab = 0; tab < tabs.size(); ++tab) {
                    tabs[tab]->click();
                    settle();
                    if (!saveShot(*window, prefix + name + suffix + QStringLiteral("-tab%1.png").arg(tab))) {
                        return 1;
                    }
                }
                window->hide();
            }
            // The Game page's palette and the loading window.
            console.switchMode(1);
            console.mPaletteWindow->show();
            settle();
            const bool palette =
                saveShot(*console.mPaletteWindow, prefix + QStringLiteral("palette") + suffix + ".png");
            console.mPaletteWindow->hide();
            console.showLoading();
            settle();
            const bool loading =
                saveShot(*console.mLoadingWindow, prefix + QStringLiteral("loading") + suffix + ".png");
            console.mLoadingWindow->hide();
            if (!palette || !loading) {
                return 1;
            }
        }
    }
    return 0;
}

// Each step of the three tours over its page, in both languages.
int renderTours(MainWindow_ZQ40& console, const QString& folder)
{
    static const struct
    {
        int page;
        const char* name;
        const char* key;
    } kTours[] = {{2, "prof", "ZQ40/ProfTeachingTips"},
                  {1, "game", "ZQ40/GameTeachingTips"},
                  {3, "hifi", "ZQ40/HiFiTeachingTips"}};
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        for (const auto& tour : kTours) {
            console.switchMode(tour.page);
            settle();
            AppSettingsSubject::writeSetting(tour.key, true);
            console.showPageGuide();
            ZQ40_PrivateWidget9* guide = console.mGuide.get();
            if (!guide || guide->mSteps.isEmpty()) {
                std::fprintf(stderr, "the %s tour did not start\n", tour.name);
                return 1;
            }
            for (int step = 0; guide->mCurrentIndex >= 0; ++step) {
                QCoreApplication::processEvents();
                const QString file = QStringLiteral("%1-tour-%2-step%3.png")
                                         .arg(language.toLower(), QLatin1String(tour.name))
                                         .arg(step + 1);
                if (!saveShot(console, folder + QLatin1Char('/') + file)) {
                    return 1;
                }
                if (!guide->rect().contains(guide->mGuideStepWidget->geometry())) {
                    std::fprintf(stderr, "tour: %s: the bubble leaves the window\n", qPrintable(file));
                }
                guide->onGuideNextClicked();
            }
        }
    }
    return 0;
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
            const int pages = renderPages(connector, parser.value(shots));
            if (!waitUntil([&console] { return console && console->isVisible(); }, 15000)) {
                std::fprintf(stderr, "the console did not open\n");
                return 1;
            }
            return renderConsole(*console, parser.value(shots)) | renderTours(*console, parser.value(shots)) | pages;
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
