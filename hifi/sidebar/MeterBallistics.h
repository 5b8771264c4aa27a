#pragma once

#include <QtGlobal>

// One side of the HiFi sidebar's level meter, without any widget: levels in
// device units (0 is full scale, 1000 and more is silence, 1400 the floor),
// a fast attack and a release of 1 unit per ms in steps of 10, a smoothed
// length in percent and the drawn length, which falls by at most 1 percent
// per tick. The clip latch turns on when the held level reaches 0.
struct MeterBallistics
{
    static constexpr int kFloor = 1400;
    static constexpr int kSilence = 1000;

    int input = kFloor;
    int held = kFloor;
    double smooth = 0.0;
    double shown = 0.0;
    qint64 stamp = 0;
    bool clip = false;

    // Advances the side to the time now (ms); returns whether the drawn
    // length changed by more than 0.001 percent.
    bool tick(qint64 now);
};
