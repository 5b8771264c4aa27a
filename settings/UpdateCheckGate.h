#pragma once

#include <QObject>

// The one update check of the About pages that may run at a time. A check
// waits in local event loops, where clicks on any About page still arrive;
// the pages share the updaters, so while a check runs every page's update
// and "Manual" buttons ignore clicks and its update buttons are disabled.
class UpdateCheckGate : public QObject
{
    Q_OBJECT

public:
    static UpdateCheckGate& instance();

    bool isRunning() const { return mChecks > 0; }

    // Holds the gate for the life of a check.
    class Check
    {
    public:
        Check();
        ~Check();
        Check(const Check&) = delete;
        Check& operator=(const Check&) = delete;
    };

signals:
    void runningChanged(bool running);

private:
    UpdateCheckGate() = default;
    void add(int checks);

    int mChecks = 0;
};
