#pragma once

// The connection tests' fixture: the platform tree of the tests that reach
// the host, and the connection window shown as the program shows it.

#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "support/PlatformTree.h"

#include <QTest>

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
