#pragma once

#include <QObject>

// Start-up measurement for the benchmark harness. When the environment
// variable ZQ_STARTUP_PROBE is set, the program writes one line
// "first-window-shown <steady clock in ns> <peak resident kB>" to standard
// output once its first window has been exposed and painted, then leaves the
// event loop with 0. Unset, nothing is installed and nothing changes.
class StartupProbe : public QObject
{
public:
    static void installFromEnvironment();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StartupProbe(QObject* parent);
    void report();

    bool mExposed = false;
};
