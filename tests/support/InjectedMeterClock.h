#pragma once

#include "widgets/meters/MeterClock.h"

// The shared meter clock on a time of the test's own for the fixture's life:
// pass() moves the time on and ticks the clock, as its timer would.
struct InjectedMeterClock
{
    InjectedMeterClock()
    {
        MeterClock::instance().setTimeSource([this] { return now; });
    }
    ~InjectedMeterClock() { MeterClock::instance().setTimeSource({}); }
    InjectedMeterClock(const InjectedMeterClock&) = delete;
    InjectedMeterClock& operator=(const InjectedMeterClock&) = delete;

    void pass(qint64 ms)
    {
        now += ms;
        MeterClock::instance().tick();
    }

    qint64 now = 100000;
};
