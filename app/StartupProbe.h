#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Start-up measurement for the benchmark harness, chosen by the environment
// variable ZQ_STARTUP_PROBE; unset, nothing is installed and nothing changes.
//
// Set to any value but "console", the program writes one line
// "first-window-shown <steady clock in ns> <peak resident kB>" to standard
// output once its first window has been exposed and painted, then leaves the
// event loop with 0.
//
// Set to "console", the program keeps running and writes
// "console-created <steady clock in ns>" when the device's console window is
// constructed, then "console-shown <steady clock in ns> <peak resident kB>"
// once that window has been exposed and painted for the first time (after
// the unit answered the authentication).
class StartupProbe : public QObject
{
public:
    static void installFromEnvironment();
    // Called by a console window's constructor; nothing outside console mode.
    static void consoleCreated(QWidget* console);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartupProbe(QObject* parent, bool consoleMode);
    void report();

    bool mConsoleMode = false;
    bool mExposed = false;
    QPointer<QWidget> mConsole;
};
