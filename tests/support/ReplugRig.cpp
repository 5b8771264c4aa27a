#include "support/ReplugRig.h"

#include "connect/ConnectFixture.h"
#include "connect/DeviceConnector.h"
#include "mainwindow/MainWindow_ZQ40.h"

ReplugRig::ReplugRig(const ConnectionTimings& timings) : mTree(mRoot.path())
{
    ConnectionTimings::current() = timings;
    mTree.install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
    USBAudioAPI::instance().resetActiveDevice();
    mUnit.setPresent(false);
    mConnector = std::make_unique<DeviceConnector>();
    mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector*) {
        // Without a parent, as the program builds it.
        mConsole = new MainWindow_ZQ40();
        ++mBuilt;
        QObject::connect(mConsole, &QObject::destroyed, [this] { ++mGone; });
        return mConsole.data();
    });
}

ReplugRig::~ReplugRig()
{
    mConnector.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ConnectionTimings ReplugRig::shortTimings()
{
    useShortTimings();
    ConnectionTimings timings = ConnectionTimings::current();
    timings.discoveryMs = 10;
    timings.restartDelayMs = 20;
    return timings;
}

ConnectionTimings ReplugRig::drivenTimings()
{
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
        QMetaObject::invokeMethod(mConnector.get(), "in_mTimerConnector_timeout");
    }
}

bool ReplugRig::start()
{
    return showZqSeries(*mConnector);
}

void ReplugRig::plug(int mode)
{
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
