#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (session logout, Ctrl+C, a closed
// terminal) into an orderly end of the event loop with result 0, so that
// shut-down runs as it does after the tray menu's Quit: the device is closed
// and the single-instance marker and server are released. The signal
// handler only writes one byte into a socket pair; the rest runs on the GUI
// thread.
class TerminationSignals : public QObject
{
public:
    static void install();
    // Whether a signal asked the program to end. One that arrives before the
    // main event loop runs (during start-up's own waits) must still end it.
    static bool requested();

private:
    explicit TerminationSignals(int readFd, QObject* parent);
    void in_mSocketNotifier_activated();

    int mReadFd;
    QSocketNotifier* mSocketNotifier;
};
