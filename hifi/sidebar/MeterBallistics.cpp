/*
 * One tick holds any louder input at once, releases the held level, maps it to a target
 * percentage, smooths it, limits the drawn length's fall and sets the clip latch.
 */
#include "hifi/sidebar/MeterBallistics.h"

#include <algorithm>
#include <cmath>

bool MeterBallistics::tick(qint64 now)
{
    if (input < held) {
        held = input;
        stamp = now;
    } else if (now - stamp >= 10) {
        // Release is counted only in whole 10 ms chunks; the leftover time stays in stamp for the
        // next tick.
        const qint64 elapsed = 10 * ((now - stamp) / 10);
        held = int(std::min<qint64>(held + elapsed, kFloor));
        stamp += elapsed;
    }
    double target = 0.0;
    if (held <= 0) {
        target = 100.0;
    } else if (held < kSilence) {
        // For example, held 500 gives a target of 50 percent.
        target = (kSilence - held) / 10.0;
    }
    smooth = 0.75 * smooth + 0.25 * target;
    if (held >= kSilence && smooth < 0.5) {
        smooth = 0.0;
    }
    const double before = shown;
    const double n = std::trunc(smooth);
    // The drawn length rises straight to the truncated smooth value but drops at most 1 percent
    // per tick.
    shown = n >= shown ? n : std::max(n, shown - 1.0);
    shown = std::clamp(shown, 0.0, 100.0);
    // The smoothed length only nears 100, so the latch follows the held
    // level: full scale reached.
    if (held <= 0 || shown >= 100.0) {
        clip = true;
    }
    return std::abs(shown - before) > 0.001;
}
