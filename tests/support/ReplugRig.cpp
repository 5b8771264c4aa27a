/*
 * Runs the connection window against a PlatformTree in a temporary folder and a simulated unit, so
 * tests can plug and unplug a ZQ40 and watch main windows come and go. The creator callback counts
 * windows built and destroyed. discover and runEventLoopOnce trigger discovery by hand, which
 * drivenTimings relies on.
 */
#include "support/ReplugRig.h"

#include "app/AppSettingsSubject.h"
#include "connect/ConnectFixture.h"
#include "connect/DeviceConnector.h"
#include "mainwindow/MainWindow_ZQ40.h"

#include <QEventLoop>

void ReplugRig::prepareProgram()
{
    // Fixed settings keep a run from depending on stored ones: English, scale 1, no update checks,
    // no autostart, no mode prompt.
    AppSettingsSubject::instance().initSettings();
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1"));
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    AppSettingsSubject::writeSetting("AutoStartOnBoot", false);
    AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);
    USBAudioAPI::instance().loadDfuLibrary();
}

ReplugRig::ReplugRig(const ConnectionTimings& timings) : mTree(mRoot.path())
{
    // Set before the connector is created.
    ConnectionTimings::current() = timings;
    mTree.install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
    USBAudioAPI::instance().resetActiveDevice();
    // The unit starts absent until plug.
    mUnit.setPresent(false);
    mConnector = std::make_unique<DeviceConnector>();
    mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector* connector) {
        // The program's creator: a window of its own with the connection
        // window as parent, which reaches it with its style sheet.
        mConsole = MainWindow_ZQ40::create(connector);
        ++mBuilt;
        QObject::connect(mConsole, &QObject::destroyed, [this] { ++mGone; });
        return mConsole.data();
    });
}

ReplugRig::~ReplugRig()
{
    // The connector goes first. Objects scheduled with deleteLater are then deleted now rather
    // than in some later event loop run.
    mConnector.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ConnectionTimings ReplugRig::shortTimings()
{
    useShortTimings();
    ConnectionTimings timings = ConnectionTimings::current();
    // Starts from the short timings, then cuts discovery to 10 ms and the restart delay to 20 ms.
    timings.discoveryMs = 10;
    timings.restartDelayMs = 20;
    return timings;
}

ConnectionTimings ReplugRig::drivenTimings()
{
    // A day in milliseconds, 86,400,000, fits an int. Timers set to it never fire within a test,
    // so discovery waits for discover().
    constexpr int kNever = 24 * 3600 * 1000;
    ConnectionTimings timings;
    timings.discoveryMs = kNever;
    timings.restartDelayMs = 0;
    timings.openRetryMs = 1;
    timings.authenticationMs = kNever;
    timings.heartbeatMs = kNever;
    timings.onlineCheckMs = kNever;
    timings.frameRateMs = kNever;
    return timings;
}

void ReplugRig::discover()
{
    if (mConnector->isDiscoveryRunning()) {
        // Calls the connector's timer slot by name, as a discovery tick would; nothing happens
        // while discovery is stopped.
        QMetaObject::invokeMethod(mConnector.get(), "in_mTimerConnector_timeout");
    }
}

void ReplugRig::runEventLoopOnce()
{
    QEventLoop loop;
    QMetaObject::invokeMethod(
        &loop, [this] { discover(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
}

bool ReplugRig::consoleUp() const
{
    // Up only when the console is shown and its loading window is hidden.
    return mConsole && mConsole->isVisible() && !mConsole->mLoadingWindow->isVisible();
}

bool ReplugRig::consolesGone() const
{
    return consolesAlive() == 0 && mConnector->isVisible();
}

bool ReplugRig::start()
{
    return showZqSeries(*mConnector);
}

void ReplugRig::plug(int mode)
{
    // The mode is set before the tree gains the unit and it turns present, so the first look sees
    // that mode.
    mUnit.setDeviceMode(mode);
    mTree.plugUnit(0);
    mUnit.setPresent(true);
    mPlugged = true;
}

void ReplugRig::unplug()
{
    mTree.unplugUnit(0);
    mUnit.setPresent(false);
    mPlugged = false;
}
