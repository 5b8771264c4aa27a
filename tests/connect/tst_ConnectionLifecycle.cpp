/*
 * Drives DeviceConnector through whole connections on a simulated ZQ40 behind a fixture platform
 * tree: discovery, authentication, heartbeat, failure, unplugging, two units, units without a HID
 * link, and the main window's messages. init gives each test a fresh temporary tree, volume list
 * and device. startConnector registers a creator that makes a SimulatedConsole, counts it in
 * mConsolesCreated, tracks it with the QPointer mConsole, and shows the ZQ series. Tests then plug
 * or unplug units through mTree, steer the device's replies, and compare the connection window's
 * page, visibility and discovery state with the console's records. cleanup removes the connector
 * and flushes deferred deletes before the device goes.
 */
#include "ConnectFixture.h"
#include "SimulatedConsole.h"

#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioManager.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The whole connection, from discovery to unplugging, on the simulated ZQ40
// and fixture platform layers, with every interval a tenth of the program's.
class tst_ConnectionLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsToTheOneAttachedUnit();
    void discoveryFindsAUnitPluggedInLater();
    void modeOfTheReplySelectsThePage_data();
    void modeOfTheReplySelectsThePage();
    void heartbeatEveryIntervalAndMissedReplies();
    void silentDeviceFailsAfterTenRequests();
    void unpluggingReturnsToFirstPage();
    void twoUnitsAreRefused();
    void linkThatNeverOpensRunsOnlineCheck();
    void modelWithoutMainWindowStopsDiscovery();
    void unknownSeriesShowsNothing();
    void startRunsWithoutAnExposedWindow();
    void unregisteredDevicesAreIgnored();
    void volumeEntryWithAtInPathCounts();
    void mainWindowMessages();
    void closeButtonHides();
    void keyReleasesAreConsumed();

private:
    DeviceConnector* startConnector(int mode = 1);
    QString pageText(int page) const;

    ConnectionTimings mDefaults;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    std::shared_ptr<QList<FakeVolumeSource::Volume>> mVolumes;
    std::unique_ptr<SimulatedZQ40> mDevice;
    std::unique_ptr<DeviceConnector> mConnector;
    // A QPointer, so tests can see the console become null once the connector has deleted it.
    QPointer<SimulatedConsole> mConsole;
    // Counts creator calls; a second console shows that discovery ran again and found a unit.
    int mConsolesCreated = 0;
};

void tst_ConnectionLifecycle::initTestCase()
{
    mDefaults = ConnectionTimings::current();
    // Every test's waits and bounds, such as the 50 * 8 ms poll bound, rest on these shortened
    // intervals.
    useShortTimings();
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1.5"));
    // No update check before the discovery: automatic checks off and the platform's DFU library in place.
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    // Puts the platform's DFU library in place, which the existing comment above needs so that no
    // update check runs before discovery.
    USBAudioAPI::instance().loadDfuLibrary();
}

void tst_ConnectionLifecycle::init()
{
    // Each test gets its own folder and tree, so a unit plugged in one test is never seen by the
    // next.
    mDir = std::make_unique<QTemporaryDir>();
    mTree = std::make_unique<PlatformTree>(mDir->path());
    mVolumes = std::make_shared<QList<FakeVolumeSource::Volume>>();
    mTree->install(std::make_shared<FakeSoundServer::State>(), mVolumes);
    // The active device name is held process-wide by USBAudioAPI, so it is cleared before every
    // test.
    USBAudioAPI::instance().resetActiveDevice();
    mDevice = std::make_unique<SimulatedZQ40>();
    mConsolesCreated = 0;
}

void tst_ConnectionLifecycle::cleanup()
{
    // The connector goes first, and flushing deferred deletes removes the console it deleted
    // later; only then does the device go.
    mConnector.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mDevice.reset();
}

DeviceConnector* tst_ConnectionLifecycle::startConnector(int mode)
{
    // The simulated device puts this mode in its authentication reply, and applyAuthResult
    // receives that value.
    mDevice->setDeviceMode(mode);
    mConnector = std::make_unique<DeviceConnector>();
    // The creator runs each time the connector needs a main window, and the console is parented to
    // the connector.
    mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector* parent) {
        ++mConsolesCreated;
        mConsole = new SimulatedConsole(parent);
        return mConsole.data();
    });
    // Returns null when the window is never exposed; every test checks this with QVERIFY before
    // going on.
    return showZqSeries(*mConnector) ? mConnector.get() : nullptr;
}

QString tst_ConnectionLifecycle::pageText(int page) const
{
    // Object names of the five connection pages' first labels, indexed by page number.
    static const char* const labels[] = {"Page0Label1", "Page1Label1", "Page2Label1", "Page3Label1", "Page4Label1"};
    return mConnector->findChild<QLabel*>(QLatin1String(labels[page]))->text();
}

void tst_ConnectionLifecycle::connectsToTheOneAttachedUnit()
{
    // The unit is plugged in before the start, so the first look finds it without any poll.
    mTree->plugUnit(0);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    // Opening and the first request happen at once; the page shows while the reply is on its way.
    QVERIFY(mConsole);
    // Page 1 is the connecting page. The authentication request has already gone out and discovery
    // has stopped.
    QCOMPARE(connector->connectView()->currentPage(), 1);
    QCOMPARE(pageText(1), QStringLiteral("Connecting to device..."));
    QVERIFY(!connector->isDiscoveryRunning());
    QCOMPARE(mConsole->authRequests, 1);
    QVERIFY(mDevice->waitForFrame(SimulatedConsole::kAuthentication));

    // QTRY because the reply and the result arrive through queued events.
    QTRY_VERIFY(!connector->isVisible());
    // The closed window keeps no native window (nor the picture of its pixels).
    QVERIFY(!connector->windowHandle());
    QCOMPARE(mConsole->results, QList<int>{1});
    QVERIFY(mConsole->isVisible());
    QCOMPARE(mConsole->shown, 1);
    // Both the single-instance manager and the settings subject now point at the console rather
    // than the connector.
    QCOMPARE(SingleInstanceManager::instance().window(), mConsole.data());
    QCOMPARE(AppSettingsSubject::instance().mainWindow(), mConsole.data());
    QCOMPARE(USBAudioAPI::instance().activeDeviceName(), QStringLiteral("ZQ40"));
    QVERIFY(USBAudioManager::instance().isRunning());
    // The host-audio attributes arrive asynchronously, so the first one is waited for and the
    // second is checked at once.
    QTRY_VERIFY(mConsole->audio.contains(QStringLiteral("SampleRate=48000")));
    QVERIFY(mConsole->audio.contains(QStringLiteral("BufferSize=256")));
    QCOMPARE(mConsolesCreated, 1);
}

void tst_ConnectionLifecycle::discoveryFindsAUnitPluggedInLater()
{
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QCOMPARE(connector->connectView()->currentPage(), 0);
    QCOMPARE(pageText(0), QStringLiteral("No device connected"));
    QVERIFY(connector->isDiscoveryRunning());
    QCOMPARE(connector->size(), QSize(510, 390));
    // Calling the timer slot directly runs one poll now instead of waiting for the timer; with no
    // unit the view stays on page 0.
    QVERIFY(QMetaObject::invokeMethod(connector, "in_mTimerConnector_timeout")); // a poll that finds nothing
    QCOMPARE(connector->connectView()->currentPage(), 0);
    QVERIFY(!mConsole);

    QElapsedTimer clock;
    clock.start();
    mTree->plugUnit(0);
    QTRY_VERIFY(mConsole);
    // With 50 ms polls, 400 ms leaves room for several polls to find the unit after it is plugged
    // in.
    QVERIFY2(clock.elapsed() < 50 * 8, "found by the next polls");
    QTRY_VERIFY(!connector->isVisible());
}

void tst_ConnectionLifecycle::modeOfTheReplySelectsThePage_data()
{
    QTest::addColumn<int>("mode");
    // The device reports modes 1 to 3, and results must hold exactly the one value sent.
    QTest::newRow("Prof") << 1;
    QTest::newRow("Game") << 2;
    QTest::newRow("HiFi") << 3;
}

void tst_ConnectionLifecycle::modeOfTheReplySelectsThePage()
{
    QFETCH(int, mode);
    mTree->plugUnit(0);
    DeviceConnector* connector = startConnector(mode);
    QVERIFY(connector);
    QTRY_VERIFY(!connector->isVisible());
    QCOMPARE(mConsole->results, QList<int>{mode});
}

void tst_ConnectionLifecycle::heartbeatEveryIntervalAndMissedReplies()
{
    mTree->plugUnit(0);
    QVERIFY(startConnector());
    // Waits for the single authentication result; the heartbeat starts with it.
    QTRY_VERIFY(mConsole && mConsole->results.size() == 1);
    // The first heartbeat goes out with the authentication result.
    QCOMPARE(mConsole->heartbeats, 1);
    // With the 200 ms heartbeat, two more heartbeats take roughly another 400 ms.
    QTRY_VERIFY(mConsole->heartbeats >= 3);
    QCOMPARE(mConsole->missed, 0);

    // From here the device ignores heartbeats while the console keeps sending them.
    mDevice->setAnswersHeartbeat(false);
    const int before = mConsole->heartbeats;
    QTRY_VERIFY(mConsole->heartbeats >= before + 3);
    // At least two of the three new heartbeats were counted as missed.
    QVERIFY(mConsole->missed >= 2);
    // Missed replies never end the connection.
    QVERIFY(mConsole->isVisible());
    QCOMPARE(mConsole->detached, 0);
}

// What the connection window looks like right after it has handled a message
// of the main window (this receiver is connected after the window's own).
struct StateAtMessage
{
    // Every default differs from the value some test expects, so a receiver that never ran leaves
    // checks failing.
    bool seen = false;
    int page = -1;
    bool visible = false;
    bool discovery = true;
    bool mainWindowKept = true;
    bool senderAlive = false;
    bool senderHidden = false;
    int senderDetached = 0;
};

// Connected after the connector's own receiver, so with a direct signal it samples the state once
// the connector has handled the message. The QPointer sender shows whether that handling deleted
// the console outright. The test object is the connection's context, so the connection ends when
// it does.
static void watchMessages(QObject* context, SimulatedConsole* console, DeviceConnector* connector,
                          StateAtMessage* state)
{
    QPointer<SimulatedConsole> sender = console;
    QObject::connect(console, &MainWindow_Base::attributeChanged, context, [=] {
        state->seen = true;
        state->page = connector->connectView()->currentPage();
        state->visible = connector->isVisible();
        state->discovery = connector->isDiscoveryRunning();
        state->mainWindowKept = connector->mainWindow() != nullptr;
        state->senderAlive = !sender.isNull();
        state->senderHidden = sender && !sender->isVisible();
        state->senderDetached = sender ? sender->detached : 0;
    });
}

void tst_ConnectionLifecycle::silentDeviceFailsAfterTenRequests()
{
    mTree->plugUnit(0);
    // The device never answers authentication, so every request times out.
    mDevice->setAnswersAuthentication(false);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QPointer<SimulatedConsole> first = mConsole;
    QSignalSpy spy(first.data(), &MainWindow_Base::attributeChanged);
    StateAtMessage state;
    watchMessages(this, first, connector, &state);

    // Ten unanswered requests produce only one message.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{QString(), "AuthResult", "Failed"}));
    // Page 3 is the failure page, already shown when the message is handled.
    QCOMPARE(state.page, 3);
    QCOMPARE(pageText(3), QStringLiteral("Connection failed"));
    QVERIFY(state.visible);
    QVERIFY(!state.discovery);
    // The failed window is hidden and released only after its own timer slot has returned.
    QVERIFY(!state.mainWindowKept);
    QVERIFY(state.senderAlive);
    QVERIFY(state.senderHidden);
    // The console is deleted later, after the message handling has returned.
    QTRY_VERIFY(first.isNull());
    // Ten requests, 50 ms apart here (500 ms in the program), then the failure.
    const QList<SimulatedZQ40::FrameInfo> frames = mDevice->writtenFrames();
    const auto requests = std::count_if(frames.cbegin(), frames.cend(), [](const SimulatedZQ40::FrameInfo& frame) {
        return frame.command == SimulatedConsole::kAuthentication;
    });
    // Only authentication frames count; without a result, no heartbeat frames were expected.
    QCOMPARE(requests, 10);

    // After the pause the discovery starts again and finds the same unit.
    QTRY_VERIFY(mConsolesCreated >= 2);
}

void tst_ConnectionLifecycle::unpluggingReturnsToFirstPage()
{
    mTree->plugUnit(0);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QTRY_VERIFY(!connector->isVisible());
    QPointer<SimulatedConsole> console = mConsole;
    StateAtMessage state;
    watchMessages(this, console, connector, &state);

    // Both the tree and the HID link lose the unit, as a real unplug would.
    mTree->unplugUnit(0);
    mDevice->setPresent(false);
    QTRY_VERIFY(state.seen);
    QCOMPARE(state.page, 0);
    QVERIFY(state.visible);
    // Shown again, the window is made again and reaches the screen.
    QVERIFY(QTest::qWaitForWindowExposed(connector));
    QCOMPARE(connector->size(), QSize(510, 390));
    // Discovery resumes after the pause, not at once.
    QVERIFY(!state.discovery);
    QVERIFY(!state.mainWindowKept);
    QVERIFY(state.senderAlive && state.senderHidden);
    // detachDevice ran exactly once, before the message was sent.
    QCOMPARE(state.senderDetached, 1);
    QTRY_VERIFY(console.isNull());
    QCOMPARE(SingleInstanceManager::instance().window(), connector);
    // Host-audio monitoring stops together with the connection.
    QVERIFY(!USBAudioManager::instance().isRunning());
    // Discovery resumes only after the pause, hence the QTRY.
    QTRY_VERIFY(connector->isDiscoveryRunning());

    mDevice->setPresent(true);
    mTree->plugUnit(0);
    // A second console shows the creator running again for the replugged unit.
    QTRY_COMPARE(mConsolesCreated, 2);
    QTRY_VERIFY(!connector->isVisible());
}

void tst_ConnectionLifecycle::twoUnitsAreRefused()
{
    mTree->plugUnit(0, QStringLiteral("A"));
    mTree->plugUnit(1, QStringLiteral("B"));
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    // Page 4 is the multiple-devices page, and discovery keeps running so that removing one unit
    // can end it.
    QCOMPARE(connector->connectView()->currentPage(), 4);
    QCOMPARE(pageText(4), QStringLiteral("Multiple devices detected. Please disconnect extra devices."));
    QCOMPARE(mConsolesCreated, 0);
    QVERIFY(connector->isDiscoveryRunning());

    // All units gone: the page stays until a unit comes back.
    mTree->unplugUnit(0);
    mTree->unplugUnit(1);
    // A poll that finds no unit does not switch back to page 0.
    QVERIFY(QMetaObject::invokeMethod(connector, "in_mTimerConnector_timeout"));
    QCOMPARE(connector->connectView()->currentPage(), 4);
    mTree->plugUnit(1, QStringLiteral("B"));
    // A single unit left is enough to connect.
    QTRY_COMPARE(mConsolesCreated, 1);
    QTRY_VERIFY(!connector->isVisible());
}

void tst_ConnectionLifecycle::linkThatNeverOpensRunsOnlineCheck()
{
    mTree->plugUnit(0);
    // The unit appears in the tree, but its HID link never opens.
    mDevice->setPresent(false);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    // 201 failed tries, then the window runs without HID link.
    QCOMPARE(mDevice->openCount(), 0);
    QVERIFY(mConsole);
    // A result of -1 means no answer, so the console runs with no authentication requests, no
    // heartbeat and no host-audio monitoring.
    QCOMPARE(mConsole->results, QList<int>{-1});
    QCOMPARE(mConsole->authRequests, 0);
    QVERIFY(!connector->isVisible());
    QVERIFY(mConsole->isVisible());
    QCOMPARE(mConsole->heartbeats, 0);
    QVERIFY(!USBAudioManager::instance().isRunning());

    // Removing the unit from the tree alone ends the connection without a link.
    mTree->unplugUnit(0);
    QTRY_VERIFY(connector->isVisible());
    QCOMPARE(connector->connectView()->currentPage(), 0);
    QTRY_VERIFY(!mConsole);
}

void tst_ConnectionLifecycle::modelWithoutMainWindowStopsDiscovery()
{
    mTree->plugUnit(0);
    mConnector = std::make_unique<DeviceConnector>();
    // ignoreMessage silences this exact warning and fails the test if the warning is never
    // printed.
    QTest::ignoreMessage(QtWarningMsg, "DeviceConnector::in_widgetConnectView_attributeChanged // device \"ZQ40\" is "
                                       "not registered in mMainWindowCreators");
    QVERIFY(showZqSeries(*mConnector));
    // With no creator for ZQ40, discovery stops instead of polling forever.
    QVERIFY(!mConnector->isDiscoveryRunning());
    QCOMPARE(mConnector->connectView()->currentPage(), 0);
}

void tst_ConnectionLifecycle::unknownSeriesShowsNothing()
{
    mConnector = std::make_unique<DeviceConnector>();
    QTest::ignoreMessage(
        QtWarningMsg, "DeviceConnector::showSeries // series \"SeriesXY\" is not registered in mConnectViewCreators");
    // An unregistered series creates no connect view and shows no window.
    mConnector->showSeries(QStringLiteral("SeriesXY"), {});
    QVERIFY(!mConnector->isVisible());
    QVERIFY(!mConnector->connectView());
    QVERIFY(!mConnector->isDiscoveryRunning());
}

void tst_ConnectionLifecycle::startRunsWithoutAnExposedWindow()
{
    // A window that never gets on screen (another workspace, a locked
    // session): its expose events never come, and the discovery still starts.
    struct SwallowExpose : QObject
    {
        int swallowed = 0;
        // Swallows every expose event across the application, which is why qWaitForWindowExposed
        // cannot be used in this test.
        bool eventFilter(QObject*, QEvent* event) override
        {
            const bool expose = event->type() == QEvent::Expose;
            swallowed += expose ? 1 : 0;
            return expose;
        }
    } swallow;
    qApp->installEventFilter(&swallow);
    mConnector = std::make_unique<DeviceConnector>();
    showZqSeriesWindow(*mConnector);
    // The window's expose came and went unseen, and what it would have started has had its turn.
    QTRY_VERIFY(swallow.swallowed > 0);
    // Lets queued calls run, so the next check shows that nothing was started by the missing
    // expose.
    QCoreApplication::processEvents();
    QVERIFY(!mConnector->isDiscoveryRunning());
    // Discovery still starts within 3 s, by a path that does not depend on the expose.
    QTRY_VERIFY_WITH_TIMEOUT(mConnector->isDiscoveryRunning(), 3000);
    qApp->removeEventFilter(&swallow);
}

void tst_ConnectionLifecycle::unregisteredDevicesAreIgnored()
{
    // A J57 of the same maker (not registered in this build) beside the ZQ40.
    mTree->addUsbDevice(QStringLiteral("1-7"), {{QStringLiteral("idVendor"), QStringLiteral("152a")},
                                                {QStringLiteral("idProduct"), QStringLiteral("875c")},
                                                {QStringLiteral("manufacturer"), QStringLiteral("Quorlan")},
                                                {QStringLiteral("product"), QStringLiteral("J57")}});
    mTree->addCard(7, {QStringLiteral("J57"), QString(), QString()});
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    // The poll sees only the J57 and stays on page 0.
    QVERIFY(QMetaObject::invokeMethod(connector, "in_mTimerConnector_timeout")); // a poll that finds the J57 only
    QCOMPARE(connector->connectView()->currentPage(), 0);
    QVERIFY(!mConsole);
    mTree->plugUnit(0);
    QTRY_COMPARE(mConsolesCreated, 1);
}

void tst_ConnectionLifecycle::volumeEntryWithAtInPathCounts()
{
    // A unit that shows only its update volume, mounted under a path with "@".
    const QString root = mDir->path() + QStringLiteral("/media/user@host/ZQ40");
    QVERIFY(QDir().mkpath(root));
    PlatformTree::writeFile(root + QStringLiteral("/DeviceInfo.json"), QStringLiteral(R"({"Name":"ZQ40"})"));
    FakeVolumeSource::Volume volume;
    volume.info = {root, QStringLiteral("ZQ40"), QStringLiteral("msdos"), 4 << 20, true, true, "/dev/sdb1"};
    // The vendor id matches the one the series lists (0x152A).
    volume.usbVendorId = 0x152A;
    mVolumes->append(volume);
    // With no HID link, only the volume can lead to a console, which gets result -1.
    mDevice->setPresent(false);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QCOMPARE(mConsolesCreated, 1);
    QCOMPARE(mConsole->results, QList<int>{-1});
    QCOMPARE(USBAudioAPI::instance().activeDeviceName(), QStringLiteral("ZQ40@") + root);
    QVERIFY(!connector->isVisible());
    // The volume goes away: the connection without link ends.
    mVolumes->clear();
    QTRY_VERIFY(connector->isVisible());
}

void tst_ConnectionLifecycle::mainWindowMessages()
{
    mTree->plugUnit(0);
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QTRY_VERIFY(!connector->isVisible());
    struct Case
    {
        const char* attribute;
        const char* value;
        bool visible;
    };
    // The expected visibility after each message in turn. "Visible" with "1", "7" or "-2" shows
    // the window, while "0", an empty value or "x1" hides it. The last two attributes leave the
    // window hidden.
    const Case cases[] = {{"Visible", "1", true},         {"Visible", "0", false}, {"Visible", "7", true},
                          {"Visible", "", false},         {"Visible", "-2", true}, {"Visible", "x1", false},
                          {"AuthResult", "Maybe", false}, {"Unknown", "1", false}};
    for (const Case& c : cases) {
        emit mConsole->attributeChanged(QString(), QLatin1String(c.attribute), QLatin1String(c.value));
        // The value doubles as the failure message, so a mismatch names its case.
        QVERIFY2(connector->isVisible() == c.visible, c.value);
    }
    // resetWindow clears the window held by the single-instance manager.
    emit mConsole->attributeChanged(QString(), QStringLiteral("resetWindow"), QString());
    QVERIFY(!SingleInstanceManager::instance().window());

    // An update request brings the connection window back and releases the main window.
    QPointer<SimulatedConsole> console = mConsole;
    emit mConsole->attributeChanged(QStringLiteral("ZQ40"), QStringLiteral("UpdateFirmware"), QString());
    QVERIFY(connector->isVisible());
    // The window comes back at its fixed 510 x 390 size.
    QCOMPARE(connector->size(), QSize(510, 390));
    QVERIFY(!connector->mainWindow());
    QCOMPARE(SingleInstanceManager::instance().window(), connector);
    QTRY_VERIFY(console.isNull());
}

void tst_ConnectionLifecycle::closeButtonHides()
{
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QVERIFY(connector->isVisible());
    // done with any code other than closeResult leaves the window shown.
    connector->done(connector->closeResult() + 1);
    QVERIFY(connector->isVisible());
    connector->done(connector->closeResult());
    QVERIFY(!connector->isVisible());
    // Closing gives result 0 and leaves discovery running.
    QCOMPARE(connector->result(), 0);
    QVERIFY(connector->isDiscoveryRunning());
}

void tst_ConnectionLifecycle::keyReleasesAreConsumed()
{
    DeviceConnector* connector = startConnector();
    QVERIFY(connector);
    QKeyEvent letter(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    QKeyEvent digit(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    // eventFilter is called directly: releases of letters and digits are consumed (true), while a
    // press passes through.
    QVERIFY(connector->eventFilter(connector, &letter));
    QVERIFY(connector->eventFilter(connector, &digit));
    QVERIFY(!connector->eventFilter(connector, &press));
}

ZQ_TEST_MAIN(tst_ConnectionLifecycle)
#include "tst_ConnectionLifecycle.moc"
