// The console window behind the connection window, as the program and
// zq-simulated start it: discovery finds the simulated ZQ40, the console
// authenticates, shows the page of the unit's mode and keeps a heartbeat;
// unplugging the unit brings the connection window back.

#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/USBAudioAPI.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget8.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Each test gets a new SimulatedHost in init(), and cleanup() ends the connection. One test's unit
// and console therefore never reach the next.
class tst_MainWindowZQ40Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useShortTimings();
        // Fixed language, scale and start-up settings, so every console starts the same way.
        AppSettingsSubject::instance().initSettings();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1"));
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
        AppSettingsSubject::writeSetting("AutoStartOnBoot", false);
        // Loads the DFU library before any connector starts.
        USBAudioAPI::instance().loadDfuLibrary();
    }

    void init()
    {
        // Clears the first-run flag before each test. Only firstRunChoosesTheModeOnce sets it.
        QSettings().remove(QStringLiteral("ZQ40/ShowSelectDefaultMode"));
        mHost = std::make_unique<SimulatedHost>();
    }

    void cleanup() { endConnection(mConnector, mHost); }

    void consoleOpensOnThePageOfTheMode_data()
    {
        // The mode the simulated unit replies with.
        QTest::addColumn<int>("mode");
        // The stacked-widget index expected for it: Prof 1 gives page 2, Game 2 gives page 1, HiFi
        // 3 gives page 3.
        QTest::addColumn<int>("page");
        QTest::newRow("Prof") << 1 << 2;
        QTest::newRow("Game") << 2 << 1;
        QTest::newRow("HiFi") << 3 << 3;
    }

    void consoleOpensOnThePageOfTheMode()
    {
        QFETCH(int, mode);
        QFETCH(int, page);
        // The unit has to be listed before start() lets discovery run.
        mHost->tree.plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(mode);
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        // The connection window hides once the console shows.
        QVERIFY(!mConnector->isVisible());
        QCOMPARE(console->ui->stackedWidget->currentIndex(), page);
        // The page field and the stacked widget must agree.
        QCOMPARE(console->mCurrentPage, page);
        // The heartbeat follows the authentication.
        QVERIFY(mHost->device.waitForFrame(0x110B));
        // The page's sync request comes before the first heartbeat.
        const QList<quint16> commands = commandsWritten();
        // indexOf returns -1 when the sync request is missing, so it is checked for first.
        QVERIFY(commands.indexOf(0x1109) >= 0);
        QVERIFY(commands.indexOf(0x1109) < commands.indexOf(0x110B));
    }

    void firstRunChoosesTheModeOnce()
    {
        // With the flag set, the first console shows the mode chooser.
        AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", true);
        mHost->tree.plugUnit(0);
        // The chooser is closed without a choice whenever it shows.
        int shown = 0;
        // Polls every 5 ms and rejects any chooser that is the active modal widget. This counts
        // how many times one appeared without blocking the test.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&shown] {
            if (auto* chooser = qobject_cast<ZQ40_PrivateWidget8*>(QApplication::activeModalWidget())) {
                ++shown;
                chooser->reject();
            }
        });
        answer.start(5);
        QPointer<MainWindow_ZQ40> first = start(1);
        QVERIFY(first);
        // With the chooser rejected, the first console reports its disconnection to the connection
        // window.
        QVERIFY(QTest::qWaitFor([this] { return mMessages.contains(QStringLiteral("Disconnected=")); }, 5000));
        QVERIFY(mHost->device.waitForFrame(0x1107));
        const QList<SimulatedZQ40::FrameInfo> frames = mHost->device.writtenFrames();
        const auto mode = std::find_if(frames.cbegin(), frames.cend(),
                                       [](const SimulatedZQ40::FrameInfo& frame) { return frame.command == 0x1107; });
        // The first 0x1107 frame carries 2, and the first console sent no 0x1101 authentication
        // frame.
        QCOMPARE(mode->value, 2);
        QVERIFY(std::none_of(frames.cbegin(), frames.cend(),
                             [](const SimulatedZQ40::FrameInfo& frame) { return frame.command == 0x1101; }));
        // The flag is cleared, so the chooser does not return for the second console.
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/ShowSelectDefaultMode").toBool(), false);
        // The connection window finds the unit again; this time it authenticates.
        QTRY_VERIFY_WITH_TIMEOUT(!first, 15000);
        // The new console authenticates from the event loop: wait with events processed.
        QTRY_VERIFY_WITH_TIMEOUT(commandsWritten().contains(0x1101), 15000);
        // mCreated now points at the second console built by the creator, since the first one is
        // gone.
        QTRY_VERIFY_WITH_TIMEOUT(mCreated && mCreated->isVisible(), 15000);
        // Across both consoles the chooser appeared once.
        QCOMPARE(shown, 1);
    }

    void laterRepliesSwitchThePage()
    {
        mHost->tree.plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(3);
        QTRY_VERIFY(console && console->isVisible());
        QCOMPARE(console->ui->stackedWidget->currentIndex(), 3);
        // Kept to prove that page switches reuse the HiFi page instead of rebuilding it.
        HIFI_Widget* hifi = console->mHiFiPage;
        for (const auto& [mode, page] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
            // Mode replies injected after connection switch the page, just as the first reply
            // does.
            mHost->device.injectFrame(0x1101, mode);
            QTRY_COMPARE(console->ui->stackedWidget->currentIndex(), page);
            QCOMPARE(console->mCurrentPage, page);
        }
        QCOMPARE(console->mHiFiPage, hifi);
        // Exactly one HiFi page exists after three switches.
        QCOMPARE(console->findChildren<HIFI_Widget*>().size(), 1);
    }

    void repliesOutsideTheModesEndInFailure_data()
    {
        QTest::addColumn<int>("reply");
        // Replies 0 and 4 fall outside the modes 1 to 3.
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
    }

    void repliesOutsideTheModesEndInFailure()
    {
        QFETCH(int, reply);
        mHost->tree.plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(reply);
        QVERIFY(console);
        QVERIFY(QTest::qWaitFor([this] { return mMessages.contains(QStringLiteral("AuthResult=Failed")); }, 5000));
        QCOMPARE(mConnector->connectView()->currentPage(), int(DeviceConnectorViewS1M1::PageConnectionFailed));
        const QList<SimulatedZQ40::FrameInfo> frames = mHost->device.writtenFrames();
        // Authentication is sent exactly 10 times before the failure is reported.
        QCOMPARE(std::count_if(frames.cbegin(), frames.cend(),
                               [](const SimulatedZQ40::FrameInfo& frame) { return frame.command == 0x1101; }),
                 10);
        QVERIFY(!mMessages.contains(QStringLiteral("AuthResult=Success")));
    }

    void aLinkThatNeverOpensShowsTheFactoryPage()
    {
        // As zq-simulated --no-link: the unit is listed, its HID link never opens.
        const int tries = ConnectionTimings::current().openTries;
        // Fewer open tries shorten the wait before the console gives up on the link. The old count
        // is put back once the console is visible.
        ConnectionTimings::current().openTries = 5;
        // The unit is not present while the tree lists it, so its HID link never opens.
        mHost->device.setPresent(false);
        mHost->tree.plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(1);
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        ConnectionTimings::current().openTries = tries;
        QCOMPARE(console->ui->stackedWidget->currentIndex(), 0);
        QCOMPARE(console->mCurrentPage, 0);
        // With no link, nothing is written, and the console stays on the factory page 0.
        QVERIFY(mHost->device.writtenFrames().isEmpty());
    }

    void unpluggingDeletesTheConsole()
    {
        mHost->tree.plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(1);
        QTRY_VERIFY(console && console->isVisible());
        // Both the listing and the device go away, as with a real unplug.
        mHost->tree.unplugUnit(0);
        mHost->device.setPresent(false);
        // QPointer turns null once the console is deleted, so QTRY_VERIFY waits for the deletion
        // itself.
        QTRY_VERIFY(!console);
        QTRY_VERIFY(mConnector->isVisible());
        // The connection window returns on its first page.
        QCOMPARE(mConnector->connectView()->currentPage(), 0);
    }

private:
    // Commands of every frame the unit received, in order. The order tests compare positions with
    // indexOf.
    QList<quint16> commandsWritten() const
    {
        QList<quint16> commands;
        for (const SimulatedZQ40::FrameInfo& frame : mHost->device.writtenFrames()) {
            commands << frame.command;
        }
        return commands;
    }

    MainWindow_ZQ40* start(int mode)
    {
        // The mode the simulated unit will reply to the console's mode query.
        mHost->device.setDeviceMode(mode);
        mConnector = std::make_unique<DeviceConnector>();
        // Cleared so the wait below sees only a console made by this connector.
        mCreated = nullptr;
        mMessages.clear();
        // The creator builds the console and records each attributeChanged as "attribute=value" in
        // mMessages, for example "AuthResult=Failed".
        mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector* window) {
            mCreated = MainWindow_ZQ40::create(window);
            connect(mCreated, &MainWindow_Base::attributeChanged, this,
                    [this](QString, QString attribute, QString value) { mMessages << attribute + '=' + value; });
            return mCreated.data();
        });
        // Returns nullptr if the ZQ series cannot be shown or no console is created within 5 s.
        if (!showZqSeries(*mConnector) || !QTest::qWaitFor([this] { return !mCreated.isNull(); }, 5000)) {
            return nullptr;
        }
        return mCreated;
    }

    // Null while no console exists and again after the console is deleted.
    QPointer<MainWindow_ZQ40> mCreated;
    // The consoles' messages to the connection window, as attribute=value.
    QStringList mMessages;

    // Declared before mConnector, so the connector is destroyed first when the class is destroyed.
    std::unique_ptr<SimulatedHost> mHost;
    std::unique_ptr<DeviceConnector> mConnector;
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Connection)
#include "tst_MainWindowZQ40Connection.moc"
