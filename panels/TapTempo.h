#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// Tap tempo: two taps less than the window apart give the time between them;
// the tap after that, or a tap after the window ran out, starts a new
// measurement. The time comes from a clock that tests can set.
class TapTempo
{
public:
    using Clock = std::function<qint64()>; // milliseconds, never decreasing

    static constexpr int kWindowMs = 1500;

    // A monotonic clock by default.
    TapTempo();
    void setClock(Clock clock) { mClock = std::move(clock); }

    // The milliseconds since the measurement's first tap when this tap ends
    // one (more than 0, less than the window), or nothing.
    std::optional<int> tap();

private:
    Clock mClock;
    std::optional<qint64> mStart;
};
