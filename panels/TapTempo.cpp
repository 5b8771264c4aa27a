/*
 * Measures the gap between two taps with a clock that defaults to one process-wide timer, started
 * at its first reading.
 */
#include "panels/TapTempo.h"

#include <QElapsedTimer>

TapTempo::TapTempo()
{
    mClock = [] {
        static QElapsedTimer timer = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return timer.elapsed();
    };
}

std::optional<int> TapTempo::tap()
{
    const qint64 now = mClock();
    if (!mStart || now - *mStart >= kWindowMs) {
        mStart = now;
        return std::nullopt;
    }
    const qint64 elapsed = now - *mStart;
    mStart.reset();
    // Equal timestamps give nothing yet still end the measurement.
    return elapsed > 0 ? std::optional<int>(int(elapsed)) : std::nullopt;
}
