#pragma once

#include "connect/ConnectionTimings.h"
#include "support/PlatformTree.h"
#include "support/SimulatedZQ40.h"

#include <QPointer>
#include <QTemporaryDir>

#include <memory>

class DeviceConnector;
class MainWindow_ZQ40;

// The program's connection over the simulated ZQ40, for soaks and benchmarks
// that plug the unit in and pull it out again and again: a connection window
// that builds a real console window for each connection, as the program does,
// the fixture platform tree behind the host layers and the unit behind the
// HID link. It counts the consoles built and those gone.
//
// Each plug answers the authentication with a mode of the caller's choice.
// The connection runs on the timings given (see shortTimings() and
// drivenTimings()).
class ReplugRig
{
public:
    // The settings such a run starts from (English, no scaling, no update
    // check, no start at log-in, no question for the default mode) and the
    // firmware library loaded; once, before the first rig.
    static void prepareProgram();

    explicit ReplugRig(const ConnectionTimings& timings);
    ~ReplugRig();
    ReplugRig(const ReplugRig&) = delete;
    ReplugRig& operator=(const ReplugRig&) = delete;

    // Shows the connection window and lets its start run (false when it did
    // not show); discovery runs from then on.
    bool start();
    // The unit attached and answering with a mode (1 Prof, 2 Game, 3 HiFi).
    void plug(int mode);
    // The unit pulled out: gone from the USB tree and the HID link fails.
    void unplug();
    bool isPlugged() const { return mPlugged; }

    // Every interval short: a new unit is found within a few milliseconds.
    static ConnectionTimings shortTimings();
    // For a test that drives the connection itself: discovery runs only when
    // the test calls discover(), the way back to discovery after an unplug
    // takes the next pass of the event loop, and no timer of the connection
    // fires on its own within the test's run.
    static ConnectionTimings drivenTimings();
    // One poll of the discovery, as its timer would make it; nothing while
    // the discovery does not run.
    void discover();
    // One pass of the program's own event loop: what has come is handled,
    // deferred deletions among it, and the discovery polls once.
    void runEventLoopOnce();

    SimulatedZQ40& unit() { return mUnit; }
    DeviceConnector& connector() { return *mConnector; }
    // The console of the current connection; null when none was built or it is gone.
    MainWindow_ZQ40* console() const { return mConsole.data(); }
    int consolesBuilt() const { return mBuilt; }
    int consolesAlive() const { return mBuilt - mGone; }
    // The console of the connection is up: shown, its loading window gone.
    bool consoleUp() const;
    // Every console built is gone and the connection window is back.
    bool consolesGone() const;

private:
    QTemporaryDir mRoot;
    PlatformTree mTree;
    SimulatedZQ40 mUnit;
    std::unique_ptr<DeviceConnector> mConnector;
    QPointer<MainWindow_ZQ40> mConsole;
    int mBuilt = 0;
    int mGone = 0;
    bool mPlugged = false;
};
