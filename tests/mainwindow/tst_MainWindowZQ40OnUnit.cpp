// The console connected to a simulated unit that answers as a unit does: the
// loading window of a workspace switch from the header bar ends with the
// unit's sync end, well before its guard; a mode chosen in the device
// settings is reported back by the unit and brings the mode's page, and the
// windows of the page left close. On the Game page the unit's meters leave
// the CUSTOM tone's Gain and its workspace alone, and the Gain the console
// sent comes back with the unit's state at the next sync; on the Prof page
// shown after the Game page they leave the Prof workspace alone. The HiFi
// input of a unit's state shows on the HiFi page and in its settings alike.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "device/CommandId.h"
#include "device/ZQ40Command.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "strips/routing/LoopbackS1M3.h"
#include "support/EventsUntil.h"
#include "support/FileBytes.h"
#include "support/InjectedMeterClock.h"
#include "support/MeterReports.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/selectors/ComboBoxWorkspaceBase.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/PaletteWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// How long the answers of a unit may take to show: far below the loading window's guard of 10 s.
constexpr int kAnswerMs = 1000;
// The connection itself builds the page of the mode first.
constexpr int kConnectMs = 10000;

// A console that opened the simulated unit and authenticates it, as the
// connection window has it do; the unit answers a sync with the state.
class UnitConsole
{
public:
    explicit UnitConsole(int mode, const QList<SimulatedZQ40::FrameInfo>& state = {})
    {
        mSim.setDeviceMode(mode);
        mSim.setSyncState(state);
        window = std::make_unique<MainWindow_ZQ40>();
        window->openDevice();
    }
    ~UnitConsole() { window.reset(); }

    SimulatedZQ40& sim() { return mSim; }
    bool loading() const { return window->mLoadingWindow->isVisible(); }
    // Shown on the page of the unit's mode, with the loading window of the connection ended.
    bool connected() const
    {
        return eventsUntil(kConnectMs, [this] { return window->isVisible() && !loading(); });
    }

    std::unique_ptr<MainWindow_ZQ40> window;

private:
    SimulatedZQ40 mSim;
};

// The Mode Select list of the current page's settings window, built.
QComboBox* modeSelector(MainWindow_ZQ40& window)
{
    QWidget* tree = nullptr;
    if (window.mCurrentPage == 2) {
        window.ensureProfSettings();
        tree = window.mProfDevicePage.get();
    } else if (window.mCurrentPage == 1) {
        window.ensureGameSettings();
        tree = window.mGameDevicePage.get();
    } else {
        window.ensureHiFiSettings();
        tree = window.mHiFiDevicePage.get();
    }
    return tree->findChild<QComboBox*>(QStringLiteral("ModeSelect"));
}

// The reports the console's device object delivered, in order.
class DeliveredReports : public QObject
{
public:
    explicit DeliveredReports(DeviceType1& device)
    {
        connect(&device, &DeviceType1::newFrameReceived, this,
                [this](DeviceType1::FrameInfo frame) { frames << frame; });
    }

    int count(quint16 command) const
    {
        return int(std::count_if(frames.cbegin(), frames.cend(),
                                 [command](const DeviceType1::FrameInfo& frame) { return frame.command == command; }));
    }
    // Where the first report of the command from the index on is, -1 without one.
    int indexOf(quint16 command, int from = 0) const
    {
        const auto found =
            std::find_if(frames.cbegin() + from, frames.cend(),
                         [command](const DeviceType1::FrameInfo& frame) { return frame.command == command; });
        return found == frames.cend() ? -1 : int(found - frames.cbegin());
    }

    QList<DeviceType1::FrameInfo> frames;
};

// A file as it lies on disk: a rewrite gives it other bytes, another node or
// another time, even with the same keys.
struct FileState
{
    explicit FileState(const QString& path) : bytes(FileBytes::readBytes(path))
    {
        struct stat info = {};
        if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
            node = info.st_ino;
            modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        }
    }
    bool operator==(const FileState& other) const
    {
        return bytes == other.bytes && node == other.node && modifiedNs == other.modifiedNs;
    }

    QByteArray bytes;
    quint64 node = 0;
    qint64 modifiedNs = 0;
};

// Writes the changes the observer's workspace holds to its file now, as the
// workspace's write timer would a moment later.
bool writeWorkspace(const WorkspaceObserver& observer)
{
    QCoreApplication::processEvents();
    return QMetaObject::invokeMethod(observer.settings(), "in_mWrite_timeout");
}

// The CUSTOM tone's Gain as the current workspace file holds it.
QVariant storedCustomGain()
{
    return QSettings(WorkspaceSubject::instance().currentFile(), QSettings::IniFormat).value("Custom/Gain");
}

} // namespace

class tst_MainWindowZQ40OnUnit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetConsoleStoreAtScaleOne();
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
        AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);
        for (const char* key : {"ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips", "ZQ40/HiFiTeachingTips"}) {
            AppSettingsSubject::writeSetting(key, false);
        }
    }

    void workspaceSwitchEndsWithTheUnitsSyncEnd()
    {
        UnitConsole console(1);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QCOMPARE(window.mCurrentPage, 2);
        FieldHeadS1M3& head = *window.ui->PageProfFieldHead;
        ComboBoxWorkspaceBase& selector = *head.workspaceSelector();
        const QString first = selector.currentText();
        QVERIFY(!first.isEmpty());
        WorkspaceSubject::instance().createWorkspace(QStringLiteral("Second"));
        head.setWorkspaceList(WorkspaceSubject::instance().workspaceList(), first);
        QVERIFY(eventsUntil(kAnswerMs, [&console] { return !console.loading(); }));

        // The user picks the other workspace in the header bar.
        selector.setCurrentText(QStringLiteral("Second"));
        QVERIFY(WorkspaceSubject::instance().currentFile().endsWith(QStringLiteral("Second.ini")));
        QVERIFY(console.loading());
        QVERIFY(eventsUntil(kAnswerMs, [&console] { return !console.loading(); }));
        // The unit's answer ended it, not the guard.
        QVERIFY(window.mTimerLoading.isActive());
    }

    void modeChosenInTheDeviceSettingsBringsItsPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("modeAfter");
        // Choices: 0 HiFi, 1 Game, 2 Pro audio; pages: 1 Game, 2 Prof, 3 HiFi.
        QTest::newRow("Prof to Game") << 1 << 1 << 1 << 2;
        QTest::newRow("Prof to HiFi") << 1 << 0 << 3 << 3;
        QTest::newRow("Game to Prof") << 2 << 2 << 2 << 1;
        QTest::newRow("HiFi to Game") << 3 << 1 << 1 << 2;
    }

    void modeChosenInTheDeviceSettingsBringsItsPage()
    {
        QFETCH(int, mode);
        QFETCH(int, choice);
        QFETCH(int, page);
        QFETCH(int, modeAfter);
        UnitConsole console(mode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QComboBox* selector = modeSelector(window);
        QVERIFY(selector);
        selector->setCurrentIndex(choice);
        QVERIFY(eventsUntil(kAnswerMs, [&] { return window.mCurrentPage == page && !console.loading(); }));
        QCOMPARE(window.ui->stackedWidget->currentIndex(), page);
        QVERIFY(window.isVisible());
        QCOMPARE(console.sim().deviceMode(), modeAfter);
    }

    // The console leaves a page: the settings window the mode was chosen in,
    // the page's other floating windows, a window opened from the page and
    // the list open in the settings window close, and stay closed when the
    // console moves.
    void leavingAPageClosesItsWindows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("page");
        QTest::newRow("Game to HiFi") << 2 << 0 << 3;
        QTest::newRow("HiFi to Prof") << 3 << 2 << 2;
        QTest::newRow("Prof to Game") << 1 << 1 << 1;
    }

    void leavingAPageClosesItsWindows()
    {
        QFETCH(int, mode);
        QFETCH(int, choice);
        QFETCH(int, page);
        UnitConsole console(mode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QComboBox* selector = modeSelector(window);
        QVERIFY(selector);
        // The settings window, the page's other floating windows and one
        // opened from a widget of the page.
        const QHash<int, QList<QWidget*>> floating = {
            {1, {window.mCustomToneDialog.get(), window.mPaletteWindow.get()}},
            {2, {window.mEqIN1.get(), window.mCompressorIN2.get(), window.mEqHP.get()}}};
        QList<QWidget*> windows = floating.value(window.mCurrentPage);
        QWidget opened(window.ui->stackedWidget->currentWidget()->findChild<QWidget*>(), Qt::Tool);
        opened.resize(100, 100);
        windows << selector->window() << &opened;
        for (QWidget* each : windows) {
            each->show();
        }
        selector->showPopup();
        QVERIFY(QApplication::activePopupWidget());

        selector->setCurrentIndex(choice);
        QVERIFY(eventsUntil(kAnswerMs, [&] { return window.mCurrentPage == page && !console.loading(); }));
        QCOMPARE(window.ui->stackedWidget->currentIndex(), page);
        QVERIFY(!QApplication::activePopupWidget());
        window.move(window.pos() + QPoint(40, 30));
        QCoreApplication::processEvents();
        for (QWidget* each : windows) {
            QVERIFY2(!each->isVisible(), each->metaObject()->className());
        }
        QVERIFY(window.isVisible());
    }

    // The unit's meters run while the Game page shows: IN 1's compressor
    // input level, which shares its register with the CUSTOM tone's Gain, is
    // not among them there, so the Gain the user set stays and the Game
    // workspace is not rewritten while nobody touches anything.
    void meterRoundsOnTheGamePageLeaveTheCustomGain()
    {
        InjectedMeterClock clock;
        UnitConsole console(MeterReports::kGameMode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QCOMPARE(window.mCurrentPage, 1);
        ZQ40_PrivateWidget6& tone = *window.mCustomToneDialog;
        tone.dial(ZQ40_PrivateWidget6::Gain)->setValue(12, true);
        QVERIFY(console.sim().waitForFrame(MeterReports::kCompressorInputIn1));
        QVERIFY(writeWorkspace(tone));
        QCOMPARE(storedCustomGain().toDouble(), 12.0);
        const QString file = WorkspaceSubject::instance().currentFile();
        const FileState before(file);
        QVERIFY(!before.bytes.isEmpty());

        DeliveredReports delivered(*window.mDevice);
        console.sim().sendMeterRounds(std::chrono::milliseconds(2));
        constexpr int kRounds = 20;
        QVERIFY(eventsUntil(kConnectMs, [&] {
            clock.pass(MeterClock::kPeriodMs);
            return delivered.count(MeterReports::kCommands[0]) >= kRounds;
        }));
        console.sim().sendMeterRounds(std::chrono::milliseconds(0));
        QVERIFY(console.sim().waitForReaderIdle());
        QVERIFY(writeWorkspace(tone));

        QVERIFY2(FileState(file) == before, qPrintable(file));
        QCOMPARE(storedCustomGain().toDouble(), 12.0);
        QCOMPARE(tone.knobValue(ZQ40_PrivateWidget6::Gain), 12.0f);
        QCOMPARE(tone.dial(ZQ40_PrivateWidget6::Gain)->value(), 12.0);
        QCOMPARE(delivered.count(MeterReports::kCompressorInputIn1), 0);
    }

    // The user takes the unit from Game to Pro audio while its meters run:
    // the compressor's input level comes once the console shows the Prof
    // page, never to the Game page it leaves, so the Game workspace keeps
    // the CUSTOM tone's Gain.
    void leavingTheGamePageWithMetersRunningKeepsTheCustomGain()
    {
        InjectedMeterClock clock;
        UnitConsole console(MeterReports::kGameMode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        ZQ40_PrivateWidget6& tone = *window.mCustomToneDialog;
        tone.dial(ZQ40_PrivateWidget6::Gain)->setValue(12, true);
        QVERIFY(console.sim().waitForFrame(MeterReports::kCompressorInputIn1));
        QVERIFY(writeWorkspace(tone));
        const QString game = WorkspaceSubject::instance().currentFile();
        QCOMPARE(storedCustomGain().toDouble(), 12.0);

        DeliveredReports delivered(*window.mDevice);
        console.sim().sendMeterRounds(std::chrono::milliseconds(2));
        // Choice 2: Pro audio.
        modeSelector(window)->setCurrentIndex(2);
        QVERIFY(eventsUntil(kConnectMs, [&] {
            clock.pass(MeterClock::kPeriodMs);
            return window.mCurrentPage == 2 && !console.loading() &&
                   delivered.count(MeterReports::kCompressorInputIn1) >= 10;
        }));
        console.sim().sendMeterRounds(std::chrono::milliseconds(0));
        QVERIFY(console.sim().waitForReaderIdle());
        QCoreApplication::processEvents();

        QVERIFY(WorkspaceSubject::instance().currentFile() != game);
        QCOMPARE(QSettings(game, QSettings::IniFormat).value("Custom/Gain").toDouble(), 12.0);
    }

    // The user takes the unit from Game to Pro audio and touches nothing:
    // there register 12 of IN 1's compressor is the compressor's input level,
    // which the unit streams with its meters. It moves the compressor's meter
    // and nothing else, so the Prof workspace stays as its loading left it,
    // however long the meters run and whatever waited to be written.
    void metersOnTheProfPageLeaveItsWorkspaceAfterTheGamePage()
    {
        InjectedMeterClock clock;
        UnitConsole console(MeterReports::kGameMode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QCOMPARE(window.mCurrentPage, 1);
        ZQ40_PrivateWidget6& tone = *window.mCustomToneDialog;
        const QString game = WorkspaceSubject::instance().currentFile();

        DeliveredReports delivered(*window.mDevice);
        console.sim().sendMeterRounds(std::chrono::milliseconds(2));
        const auto meterRound = [&] {
            clock.pass(MeterClock::kPeriodMs);
            return delivered.count(MeterReports::kCommands[0]);
        };
        QVERIFY(eventsUntil(kConnectMs, [&] { return meterRound() >= 3; }));
        // Choice 2: Pro audio.
        modeSelector(window)->setCurrentIndex(2);
        QVERIFY(eventsUntil(kConnectMs, [&] {
            meterRound();
            return window.mCurrentPage == 2 && !console.loading();
        }));
        const QString file = WorkspaceSubject::instance().currentFile();
        QVERIFY(file != game);
        // What the loading left to write reaches the file first.
        QVERIFY(writeWorkspace(tone));
        const FileState before(file);
        QVERIFY(!before.bytes.isEmpty());
        QVERIFY(!storedCustomGain().isValid());

        const int levels = delivered.count(MeterReports::kCompressorInputIn1);
        constexpr int kRounds = 20;
        QVERIFY(eventsUntil(kConnectMs, [&] {
            meterRound();
            return delivered.count(MeterReports::kCompressorInputIn1) >= levels + kRounds;
        }));
        console.sim().sendMeterRounds(std::chrono::milliseconds(0));
        QVERIFY(console.sim().waitForReaderIdle());
        // The tone window's once-a-second store and the workspace's write
        // come due, as they would over the next seconds.
        tone.in_mStoreTimer_timeout();
        QVERIFY(writeWorkspace(tone));

        const FileState after(file);
        QVERIFY2(after == before, after.bytes.constData());
        QVERIFY(!storedCustomGain().isValid());
        QCOMPARE(window.mCurrentPage, 2);
    }

    // The unit keeps the CUSTOM tone's Gain the console sent and reports it
    // with its state when the console asks for it again: the user takes the
    // unit to Pro audio, where it reports no Gain, and back to Game.
    void customGainSentComesBackAtTheNextSync()
    {
        UnitConsole console(MeterReports::kGameMode);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        ZQ40_PrivateWidget6& tone = *window.mCustomToneDialog;
        console.sim().clearWritten();
        tone.dial(ZQ40_PrivateWidget6::Gain)->setValue(21, true);
        QVERIFY(console.sim().waitForFrame(MeterReports::kCompressorInputIn1));
        const QList<SimulatedZQ40::FrameInfo> written = console.sim().writtenFrames();
        const auto sent = std::find_if(written.cbegin(), written.cend(), [](const SimulatedZQ40::FrameInfo& frame) {
            return frame.command == MeterReports::kCompressorInputIn1;
        });
        QCOMPARE(sent->value, 21);

        constexpr quint16 kSyncEnd = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_SyncOK);
        DeliveredReports delivered(*window.mDevice);
        // The mode chosen, its page shown, and every answer to what the
        // console sent meanwhile delivered.
        const auto choose = [&](int choice, int page) {
            delivered.frames.clear();
            modeSelector(window)->setCurrentIndex(choice);
            const bool shown =
                eventsUntil(kAnswerMs, [&] { return window.mCurrentPage == page && !console.loading(); });
            console.sim().reportsBeforeMark(*window.mDevice);
            const bool idle = console.sim().waitForReaderIdle();
            QCoreApplication::processEvents();
            return shown && idle;
        };
        // Choices: 1 Game, 2 Pro audio.
        QVERIFY(choose(2, 2));
        QVERIFY(delivered.indexOf(kSyncEnd) >= 0);
        QCOMPARE(delivered.count(MeterReports::kCompressorInputIn1), 0);

        QVERIFY(choose(1, 1));
        const int gainAt = delivered.indexOf(MeterReports::kCompressorInputIn1);
        QVERIFY(gainAt >= 0);
        QCOMPARE(delivered.frames.at(gainAt).value, 21);
        // The Gain is part of the state reported before the sync end.
        QVERIFY(delivered.indexOf(kSyncEnd, gainAt) > gainAt);
        QCOMPARE(tone.knobValue(ZQ40_PrivateWidget6::Gain), 21.0f);
        QVERIFY(writeWorkspace(tone));
        QCOMPARE(storedCustomGain().toDouble(), 21.0);
    }

    // A unit in use answers the console's sync with its state, the HiFi input
    // among it: the HiFi page's sidebar and its settings window show that input.
    void hifiInputOfTheUnitsStateShowsOnBothControls()
    {
        constexpr quint16 kInputSelect =
            CommandId::make(ZQ40::cmdS, ZQ40::Sc_hifi_infomation, ZQ40::Sa_hifi_Menu_Input_Select);
        const QList<SimulatedZQ40::FrameInfo> state = SimulatedZQ40::sampleState();
        const auto input = std::find_if(state.cbegin(), state.cend(), [](const SimulatedZQ40::FrameInfo& frame) {
            return frame.command == kInputSelect;
        });
        QVERIFY(input != state.cend());
        UnitConsole console(MeterReports::kHiFiMode, state);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        QCOMPARE(window.mCurrentPage, 3);

        window.ensureHiFiSettings();
        const auto* selection = window.mHiFiDevicePage->findChild<QComboBox*>(QStringLiteral("InputSelection"));
        QVERIFY(selection);
        QCOMPARE(selection->currentIndex(), input->value);
        // Entries: 0 OTG, 1 USB-C.
        const bool usb = input->value == 1;
        const HIFI_Widget& page = *window.mHiFiPage;
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("sidebar.device.usb"))->isChecked(), usb);
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("sidebar.device.otg"))->isChecked(), !usb);
    }

    // The unit changes its mode while a list of the page is open, one without
    // a parent (a loopback strip's source list): it closes with the page.
    void listWithoutParentClosesWhenTheUnitChangesTheMode()
    {
        UnitConsole console(1);
        QVERIFY(console.connected());
        MainWindow_ZQ40& window = *console.window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QMenu* list = nullptr;
        QToolButton* opener = nullptr;
        for (QToolButton* button : window.mLoopbackLB12->findChildren<QToolButton*>()) {
            if (button->menu() && !button->menu()->parentWidget()) {
                opener = button;
                list = button->menu();
            }
        }
        QVERIFY(list);
        list->popup(opener->mapToGlobal(QPoint(0, opener->height())));
        QVERIFY(list->isVisible());

        console.sim().setDeviceMode(2);
        console.sim().injectFrame(CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_connect_state), 2);
        QVERIFY(eventsUntil(kAnswerMs, [&] { return window.mCurrentPage == 1 && !console.loading(); }));
        QVERIFY(!list->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40OnUnit)
#include "tst_MainWindowZQ40OnUnit.moc"
