/*
 * Tests the console window base through a SimulatedConsole subclass against a simulated unit. It
 * covers opening with retries, authentication retries and how they end, heartbeat and online
 * checks, placement on screen, the size helpers, frame-rate counting, menu pictures, and the
 * release path that tears a console down. initTestCase shortens the shared ConnectionTimings so
 * timers fire within the tests' waits. init builds a fresh platform tree for every test with unit
 * 0 plugged. Tests that change a timing put it back before the test ends, because the values are
 * shared by every later test.
 */
#include "ConnectFixture.h"
#include "SimulatedConsole.h"

#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "connect/ConnectionTimings.h"
#include "connect/USBAudioManager.h"
#include "device/USBHidDevice.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/windows/FramelessWindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Refuses the first opens, then hands over to the simulated unit.
class FlakyOpen : public HidBackend
{
public:
    FlakyOpen(SimulatedZQ40& device, int failures) : mDevice(device), mFailures(failures) {}
    // Counts every call to open, the refused ones included; with two failures a successful open
    // leaves it at 3.
    int attempts = 0;

    int init() override { return mDevice.init(); }
    int exit() override { return mDevice.exit(); }
    Handle open(unsigned short vendorId, unsigned short productId) override
    {
        ++attempts;
        // Calls 1 to mFailures return nullptr; each later call goes to the device, so with
        // mFailures = 2 the third call is the first to reach it.
        return attempts <= mFailures ? nullptr : mDevice.open(vendorId, productId);
    }
    int readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds) override
    {
        return mDevice.readTimeout(handle, data, length, milliseconds);
    }
    int write(Handle handle, const unsigned char* data, std::size_t length) override
    {
        return mDevice.write(handle, data, length);
    }
    void close(Handle handle) override { mDevice.close(handle); }

private:
    // A reference only, so the SimulatedZQ40 must outlive this backend and any use of it as
    // USBHidDevice's backend.
    SimulatedZQ40& mDevice;
    int mFailures;
};

class Console : public SimulatedConsole
{
public:
    explicit Console(QWidget* parent = nullptr, bool heartBeat = true) : SimulatedConsole(parent, heartBeat)
    {
        // A report's handler, as a model's: it holds the window while it runs.
        connect(qobject_cast<DeviceType1*>(device()), &DeviceType1::newFrameReceived, this,
                [this](DeviceType1::FrameInfo frame) {
                    // The Busy guard lasts for the whole handler, including onReport;
                    // endUnderTheWindowsOwnHandlerWaitsForIt relies on it to check that the window
                    // outlives a handler that runs an event loop.
                    const Busy busy(*this);
                    ++reports;
                    if (onReport) {
                        onReport(frame);
                    }
                });
    }
    bool authRunning() const { return mTimerAuth.isActive(); }
    bool heartbeatRunning() const { return mTimerHeartBeat.isActive(); }
    bool onlineRunning() const { return mTimerOnline.isActive(); }
    bool anyTimerRunning() const { return authRunning() || heartbeatRunning() || onlineRunning(); }
    int frames() const { return mFrameCount; }

    // Counts each newFrameReceived the window has handled, so a test can compare it before and
    // after a release.
    int reports = 0;
    // Empty by default, in which case a report is only counted.
    std::function<void(DeviceType1::FrameInfo)> onReport;
};

// A console on the heap, connected and authenticated, that releases itself
// when it announces the unit gone, as the connection window does.
Console* connectedConsole()
{
    auto* console = new Console;
    // The lambda runs in the console's own context, so the connection ends with the console.
    QObject::connect(console, &MainWindow_Base::attributeChanged, console,
                     [console](QString, QString attribute, QString) {
                         if (attribute == QLatin1String("Disconnected")) {
                             // The tests watch the console through a QPointer until it is gone
                             // after this release.
                             console->release();
                         }
                     });
    // Starts the open and authentication at once; callers then wait on results to see the
    // connection settle.
    console->openDevice();
    return console;
}

// Counts the polish events a widget gets.
class PolishCount : public QObject
{
public:
    explicit PolishCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds one only for QEvent::Polish, so other events never change the count.
        count += event->type() == QEvent::Polish ? 1 : 0;
        // Returning false passes every event on, so counting never changes how the widget behaves.
        return false;
    }
};

class Observer : public AppSettingsObserver
{
public:
    // A registered observer with nothing to do, used only to prove that a console's end leaves
    // other observers in place.
    Observer() : AppSettingsObserver(QStringLiteral("probe")) {}
    void appSettingsChanged(QString, QString, QString) override {}
};
} // namespace

class tst_MainWindowBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensOnThirdTry();
    void answerStopsRetries();
    void noHeartbeatWhenDisabled();
    void withoutLinkNoHeartbeatButOnlineCheck();
    void tallWindowSitsAtTop();
    void sizes();
    void frameRateCountsOnlyWhileRunning();
    void grabMenuPictures();
    void endStopsPollingAndKeepsOtherObservers();
    void releaseStopsTheConnectionAtOnce();
    void endUnderTheWindowsOwnHandlerWaitsForIt_data();
    void endUnderTheWindowsOwnHandlerWaitsForIt();
    void releaseWaitsForAModalLoopOverTheWindow();
    void releaseTouchesOnlyTheWindowsOwn();

private:
    // Declared before mTree, so the tree, built on this directory's path, is destroyed first.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
};

void tst_MainWindowBase::initTestCase()
{
    // Short intervals keep the retry, heartbeat, online and FPS ticks within the tests' waits;
    // openRetryMs is left at its value of 10 ms.
    ConnectionTimings::current().authenticationMs = 50;
    ConnectionTimings::current().heartbeatMs = 100;
    ConnectionTimings::current().onlineCheckMs = 50;
    ConnectionTimings::current().frameRateMs = 100;
}

void tst_MainWindowBase::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTree = std::make_unique<PlatformTree>(mDir->path());
    // Fresh empty fake server and volume states for each test, so nothing carries over between
    // tests.
    mTree->install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
    // Each test starts with unit 0 present in the tree; withoutLinkNoHeartbeatButOnlineCheck
    // unplugs it to end a connection.
    mTree->plugUnit(0);
}

void tst_MainWindowBase::opensOnThirdTry()
{
    SimulatedZQ40 device;
    // An unanswered authentication keeps the auth timer active after openDevice returns, so
    // authRunning can be checked.
    device.setAnswersAuthentication(false);
    FlakyOpen flaky(device, 2);
    // All HID traffic now goes through FlakyOpen; the inner block destroys the console before the
    // backend is reset to the device.
    USBHidDevice::instance().setBackend(&flaky);
    {
        Console console;
        QElapsedTimer clock;
        clock.start();
        console.openDevice();
        // Two failed tries, each followed by a 10 ms pause.
        QCOMPARE(flaky.attempts, 3);
        QVERIFY(clock.elapsed() >= 20);
        // openDevice returned after sending exactly one request, which the device must then have
        // received.
        QCOMPARE(console.authRequests, 1);
        QVERIFY(console.authRunning());
        QVERIFY(device.waitForFrame(SimulatedConsole::kAuthentication));
    }
    USBHidDevice::instance().setBackend(&device);
}

void tst_MainWindowBase::answerStopsRetries()
{
    SimulatedZQ40 device;
    device.setAnswersAuthentication(false);
    // Slow ticks, so the answer surely comes before the tenth.
    ConnectionTimings::current().authenticationMs = 200;
    Console console;
    ConnectionTimings::current().authenticationMs = 50;
    QSignalSpy spy(&console, &MainWindow_Base::attributeChanged);
    console.openDevice();
    // Waits for at least one retry before answering, so later ticks are shown to stop.
    QTRY_VERIFY(console.authRequests >= 2);
    device.injectFrame(SimulatedConsole::kAuthentication, 2);
    // Only result 2 is recorded; the request count is frozen from here on.
    QTRY_COMPARE(console.results, QList<int>{2});
    QVERIFY(!console.authRunning());
    // No more requests, and later ticks cannot fail the connection.
    const int requests = console.authRequests;
    QVERIFY(requests < 10);
    // 600 ms is three more 200 ms ticks; neither the request count nor the attribute signals may
    // grow.
    QTest::qWait(600);
    QCOMPARE(console.authRequests, requests);
    QCOMPARE(spy.size(), 1);
    // One announcement with an empty first argument, attribute "AuthResult" and value "Success".
    QCOMPARE(spy.at(0), (QList<QVariant>{QString(), "AuthResult", "Success"}));
    QVERIFY(console.heartbeatRunning());

    // The answer to a retried request comes late: it neither picks the page
    // again nor announces a second connection.
    console.hide();
    // Waiting for the device's own frame signal proves the late answer was delivered before the
    // checks.
    QSignalSpy frames(qobject_cast<DeviceType1*>(console.device()), &DeviceType1::newFrameReceived);
    device.injectFrame(SimulatedConsole::kAuthentication, 1);
    QVERIFY(frames.wait());
    QCOMPARE(console.results, QList<int>{2});
    QCOMPARE(spy.size(), 1);
    QVERIFY(!console.isVisible());
}

void tst_MainWindowBase::noHeartbeatWhenDisabled()
{
    SimulatedZQ40 device;
    // The second argument turns the heartbeat off.
    Console console(nullptr, false);
    console.openDevice();
    QTRY_COMPARE(console.results.size(), 1);
    // 250 ms is two and a half heartbeat periods of 100 ms, time enough for at least two beats had
    // it been on.
    QTest::qWait(250);
    QCOMPARE(console.heartbeats, 0);
    QVERIFY(!console.heartbeatRunning());
    // The audio manager still starts without the heartbeat.
    QVERIFY(USBAudioManager::instance().isRunning());
}

void tst_MainWindowBase::withoutLinkNoHeartbeatButOnlineCheck()
{
    SimulatedZQ40 device;
    device.setPresent(false);
    // With no unit, every open fails; a retry delay of 0 avoids the pauses, and the 10 ms value is
    // put back for later tests.
    ConnectionTimings::current().openRetryMs = 0;
    Console console;
    QSignalSpy spy(&console, &MainWindow_Base::attributeChanged);
    console.openDevice();
    ConnectionTimings::current().openRetryMs = 10;
    // Result -1 for a failed link still announces "Success" and keeps the window shown, with the
    // online check running in place of the heartbeat.
    QCOMPARE(console.results, QList<int>{-1});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("Success"));
    QVERIFY(console.isVisible());
    QVERIFY(console.onlineRunning());
    QVERIFY(!console.heartbeatRunning());
    QCOMPARE(console.heartbeats, 0);

    // The check keeps running until the connection window releases the window.
    mTree->unplugUnit(0);
    QTRY_VERIFY(spy.size() >= 2);
    QCOMPARE(spy.at(1), (QList<QVariant>{QString(), "Disconnected", "1"}));
    QVERIFY(console.detached >= 1);
}

void tst_MainWindowBase::tallWindowSitsAtTop()
{
    SimulatedZQ40 device;
    Console console;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // 500 px taller than the available area, so it cannot be centred vertically.
    console.resize(400, area.height() + 500);
    console.finishAuth(1, true);
    // Too tall: the top is pinned to the area's top and only the horizontal position is centred,
    // e.g. an area spanning x 0 to 1919 gives 959 minus half the frame width.
    QCOMPARE(console.frameGeometry().top(), area.top());
    QCOMPARE(console.frameGeometry().left(), (area.left() + area.right()) / 2 - console.frameGeometry().width() / 2);
    console.resize(400, 300);
    console.finishAuth(1, true);
    // Once it fits, the same call centres it vertically as well.
    QCOMPARE(console.frameGeometry().top(), (area.top() + area.bottom()) / 2 - console.frameGeometry().height() / 2);
}

void tst_MainWindowBase::sizes()
{
    QPixmap picture(301, 201);
    picture.setDevicePixelRatio(2.0);
    // The logical size is the pixel size divided by the ratio, rounded up: 301/2 = 150.5 gives 151
    // and 201/2 = 100.5 gives 101.
    QCOMPARE(MainWindow_Base::logicalSize(picture), QSize(151, 101));
    picture.setDevicePixelRatio(1.0);
    QCOMPARE(MainWindow_Base::logicalSize(picture), QSize(301, 201));
    QCOMPARE(MainWindow_Base::scaledSize(QSize(100, 33), 1.5), QSize(150, 50));
    // Scaling rounds up: 101 × 1.01 = 102.01 gives 103 and 10 × 1.01 = 10.1 gives 11.
    QCOMPARE(MainWindow_Base::scaledSize(QSize(101, 10), 1.01), QSize(103, 11));
}

void tst_MainWindowBase::frameRateCountsOnlyWhileRunning()
{
    SimulatedZQ40 device;
    Console console;
    console.countFrame();
    // Frames counted before startFrameRate are dropped.
    QCOMPARE(console.frames(), 0);
    console.startFrameRate();
    console.countFrame();
    console.countFrame();
    QCOMPARE(console.frames(), 2);
    // After one 100 ms tick the two frames are logged as "FPS:  2" and the count goes back to 0;
    // ignoreMessage also makes that log line expected.
    QTest::ignoreMessage(QtInfoMsg, "FPS:  2");
    QTRY_COMPARE(console.frames(), 0);
}

void tst_MainWindowBase::grabMenuPictures()
{
    SimulatedZQ40 device;
    Console console;
    QPushButton anchor(QStringLiteral("Menu"), &console);
    console.show();
    QMenu menu;
    menu.addAction(QStringLiteral("First entry"));
    QMenu empty(QStringLiteral("Empty"));
    QMenu submenu(QStringLiteral("More"));
    submenu.addAction(QStringLiteral("A longer entry of the submenu"));
    menu.addMenu(&empty);
    menu.addMenu(&submenu);

    // A null menu or a null anchor gives a null picture.
    QVERIFY(console.grabMenu(nullptr, &menu).isNull());
    QVERIFY(console.grabMenu(&anchor, nullptr).isNull());
    bool hookCalled = false;
    // The last argument is a hook that runs during the grab.
    const QPixmap plain = console.grabMenu(&anchor, &menu, nullptr, [&] { hookCalled = true; });
    QVERIFY(hookCalled);
    QVERIFY(!plain.isNull());
    QVERIFY(!menu.isVisible());
    // After the grab the menu is hidden again and WA_DontShowOnScreen is cleared, so a later real
    // popup shows normally.
    QVERIFY(!menu.testAttribute(Qt::WA_DontShowOnScreen));
    // An empty submenu adds nothing to the picture, so its size matches the plain one.
    QCOMPARE(console.grabMenu(&anchor, &menu, &empty).size(), plain.size());
    const QPixmap opened = console.grabMenu(&anchor, &menu, &submenu);
    // An opened submenu sits beside the menu, so the picture is wider; the submenu is hidden
    // afterwards as well.
    QVERIFY(opened.width() > plain.width());
    QVERIFY(!submenu.isVisible());
}

void tst_MainWindowBase::endStopsPollingAndKeepsOtherObservers()
{
    SimulatedZQ40 device;
    Observer observer;
    // Registered before the console is built, so it is one of the other windows' observers that
    // must survive.
    AppSettingsSubject::instance().addObserver(&observer);
    {
        Console console;
        console.openDevice();
        QTRY_VERIFY(USBAudioManager::instance().isRunning());
    }
    // The observers of other windows (a console built meanwhile among them) stay.
    QCOMPARE(AppSettingsSubject::instance().observers(), QList<AppSettingsObserver*>{&observer});
    QVERIFY(!USBAudioManager::instance().isRunning());
}

void tst_MainWindowBase::releaseStopsTheConnectionAtOnce()
{
    SimulatedZQ40 device;
    const QPointer<Console> console = connectedConsole();
    QTRY_COMPARE(console->results, QList<int>{1});
    QVERIFY(console->heartbeatRunning());
    const int reports = console->reports;
    // Reports read and not delivered yet when the window is let go.
    device.injectFrames({SimulatedZQ40::FrameInfo{0x2104, -300}, SimulatedZQ40::FrameInfo{0x2204, -310}});
    QVERIFY(device.waitForReaderIdle());
    // release works at once: the window is hidden and the device, timers and audio manager are
    // stopped before it returns.
    console->release();
    // The object itself is still alive after release and goes later; QTRY_VERIFY below waits for
    // that.
    QVERIFY(console);
    QVERIFY(console->isReleased());
    QVERIFY(!console->isVisible());
    QVERIFY(!console->device()->isRunning());
    QVERIFY(!console->anyTimerRunning());
    QVERIFY(!USBAudioManager::instance().isRunning());
    QTRY_VERIFY(!console);
    // Every handle the test opened has been closed.
    QCOMPARE(device.closeCount(), device.openCount());
}

// The unit goes while a report's handler waits in an event loop (a busy
// window painted, a message box): the window is released, or deleted by
// whoever holds it, in that loop, and goes only once the handler is done.
void tst_MainWindowBase::endUnderTheWindowsOwnHandlerWaitsForIt_data()
{
    QTest::addColumn<bool>("released");
    QTest::newRow("released") << true;
    QTest::newRow("deleted later") << false;
}

void tst_MainWindowBase::endUnderTheWindowsOwnHandlerWaitsForIt()
{
    QFETCH(bool, released);
    SimulatedZQ40 device;
    const QPointer<Console> console = connectedConsole();
    QTRY_COMPARE(console->results, QList<int>{1});
    bool handled = false;
    bool endReachedTheLoop = false;
    bool aliveAfterTheLoop = false;
    console->onReport = [&](DeviceType1::FrameInfo frame) {
        // Only the marked frame starts the scenario; other frames, such as heartbeat answers, pass
        // through untouched.
        if (frame.command != SimulatedZQ40::kMarkCommand) {
            return;
        }
        if (released) {
            // The unit vanishes, so the online path ends the connection and releases the window
            // inside the nested loop below.
            device.setPresent(false);
            // qWaitFor runs events for up to 2000 ms; the release must happen inside this loop.
            endReachedTheLoop = QTest::qWaitFor([&] { return console->isReleased(); }, 2000);
        } else {
            // A deletion posted beside the window's own reaches the loop with it.
            auto* witness = new QObject;
            const QPointer<QObject> gone(witness);
            // The witness's deletion is posted after the console's, so once the witness is gone
            // the console's deletion has also been processed in this loop.
            console->deleteLater();
            witness->deleteLater();
            endReachedTheLoop = QTest::qWaitFor([&] { return gone.isNull(); }, 2000);
        }
        // The window must still exist here, because its handler has not yet returned.
        aliveAfterTheLoop = !console.isNull();
        handled = true;
    };
    device.injectFrame(SimulatedZQ40::kMarkCommand, 1);
    QTRY_VERIFY(handled);
    QVERIFY(endReachedTheLoop);
    QVERIFY(aliveAfterTheLoop);
    // Once the handler returns, the deferred end goes ahead and the window is deleted.
    QTRY_VERIFY(!console);
}

void tst_MainWindowBase::releaseWaitsForAModalLoopOverTheWindow()
{
    SimulatedZQ40 device;
    const QPointer<Console> console = connectedConsole();
    QTRY_COMPARE(console->results, QList<int>{1});
    QDialog dialog;
    bool aliveWhileTheDialogRuns = false;
    // A zero timeout runs inside dialog.exec's loop, so the release is requested while a modal
    // loop is running over the window.
    QTimer::singleShot(0, [&] {
        console->release();
        // Four retry periods later the window must still exist; rejecting the dialog then ends the
        // modal loop.
        QTimer::singleShot(4 * MainWindow_Base::kReleaseRetryMs, [&] {
            aliveWhileTheDialogRuns = !console.isNull();
            dialog.reject();
        });
    });
    dialog.exec();
    QVERIFY(aliveWhileTheDialogRuns);
    QTRY_VERIFY(!console);
}

// The end of a console styles the windows of its own that were never shown
// (so their sheets leave the style's caches with them) and no other window,
// and takes no picture of another window from the picture cache.
void tst_MainWindowBase::releaseTouchesOnlyTheWindowsOwn()
{
    // Never shown: its end must still style its own windows that were never shown.
    const QPointer<Console> console = new Console;
    // A floating window of the console never opened, which waits for its
    // first show to become the console's, and another window never shown.
    FramelessWindow floating;
    // The parent is taken only at first show; floating is never shown, yet it counts as the
    // console's.
    floating.setParentAtFirstShow(console);
    QWidget other;
    other.setStyleSheet(QStringLiteral("QWidget { color: rgb(216, 216, 216); }"));
    // Drops the polish request queued by setStyleSheet, so any later polish of other could only
    // come from the console's end.
    QCoreApplication::removePostedEvents(&other, QEvent::PolishRequest);
    PolishCount floatingPolished(floating);
    PolishCount otherPolished(other);
    const QString otherPicture = QStringLiteral("tst_MainWindowBase:another window's picture");
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGray);
    // A picture the console does not own, inserted under its own key.
    QVERIFY(QPixmapCache::insert(otherPicture, picture));

    console->release();
    QTRY_VERIFY(!console);
    // floating is polished exactly once and other never; the cached picture survives with the same
    // cache key.
    QCOMPARE(floatingPolished.count, 1);
    QCOMPARE(otherPolished.count, 0);
    QPixmap kept;
    QVERIFY(QPixmapCache::find(otherPicture, &kept));
    QCOMPARE(kept.cacheKey(), picture.cacheKey());
}

ZQ_TEST_MAIN(tst_MainWindowBase)
#include "tst_MainWindowBase.moc"
