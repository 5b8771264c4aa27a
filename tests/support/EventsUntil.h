#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

// Processes events until done() holds, for at most the given time; whether
// it holds. For answers that come from other threads (the simulated unit's
// reports), without sleeping and without waiting out a timer.
inline bool eventsUntil(int milliseconds, const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}
