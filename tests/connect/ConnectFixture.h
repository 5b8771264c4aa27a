#pragma once

// The connection tests' fixture: the platform tree of the tests that reach
// the host, and the connection window shown as the program shows it.

#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioAPI.h"
#include "support/PlatformTree.h"
#include "support/SimulatedZQ40.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every interval of the connection a tenth of the program's.
inline void useShortTimings()
{
    ConnectionTimings& timings = ConnectionTimings::current();
    timings.discoveryMs = 50;
    timings.restartDelayMs = 200;
    timings.openRetryMs = 1;
    timings.authenticationMs = 50;
    timings.heartbeatMs = 200;
    timings.onlineCheckMs = 50;
}

// Shows the ZQ series with its one model, as the program does.
inline void showZqSeriesWindow(DeviceConnector& connector)
{
    connector.showSeries(QStringLiteral("SeriesZQ"),
                         {{QStringLiteral("ZQ40"), {QStringLiteral("0x152A"), QStringLiteral("0x875E")}}});
}

// Shows the ZQ series and lets the rest of the start run: the update check
// and the discovery wait until the window is on screen.
inline bool showZqSeries(DeviceConnector& connector)
{
    showZqSeriesWindow(connector);
    if (!QTest::qWaitForWindowExposed(&connector)) {
        return false;
    }
    QCoreApplication::sendPostedEvents(&connector, QEvent::MetaCall);
    return true;
}

// The host of a test that connects: the platform tree in a folder of its own,
// no active host-audio device, and a simulated ZQ40 behind the HID link.
struct SimulatedHost
{
    SimulatedHost() : tree(dir.path())
    {
        tree.install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
        USBAudioAPI::instance().resetActiveDevice();
    }

    QTemporaryDir dir;
    PlatformTree tree;
    SimulatedZQ40 device;
};

// Ends a test's connection before its host: the connection window goes with
// the console it deleted later, whose device threads end before the unit.
inline void endConnection(std::unique_ptr<DeviceConnector>& connector, std::unique_ptr<SimulatedHost>& host)
{
    connector.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.reset();
}
