/*
 * Converts J57 gains between decibels and the 0..99 step scale of its two curves, one formula per
 * segment between knees; decibelA and decibelB undo stepA and stepB on the steps those produce.
 */
#include "device/DeviceJ57GainCurve.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that stays defined for every input: a gain text can
// be as large as a float allows, far beyond any step.
int truncated(double step)
{
    // A NaN or out-of-range double makes the int cast undefined, so NaN gives 0 and values beyond
    // the int range are pinned to its limits.
    if (std::isnan(step))
        return 0;
    if (step >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (step <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(step);
}

} // namespace

int DeviceJ57GainCurve::stepA(float decibel)
{
    if (decibel >= -10.0f) {
        const float fromTop = 9.0f - decibel;
        // Example: +9 dB gives 99, -9.5 dB gives 62, and -10 dB gives 61.
        return truncated(99.0 - 2.0 * static_cast<double>(fromTop));
    }
    if (decibel >= -52.0f)
        return truncated((decibel + 10.0f) + 61.0f);
    // Example: -53 dB gives 18.5, truncated to 18; -88 dB gives 1.
    if (decibel >= -88.0f)
        return truncated((-52.0f - decibel) * -0.5f + 19.0f);
    return 0;
}

int DeviceJ57GainCurve::stepB(float decibel)
{
    if (decibel >= -10.0f)
        return truncated(99.0 - 2.0 * (0.0 - static_cast<double>(decibel)));
    // Example: -10.5 dB gives 78.5, truncated to 78; -88 dB gives 1.
    if (decibel >= -88.0f)
        return truncated((decibel + 10.0f) + 79.0f);
    return 0;
}

float DeviceJ57GainCurve::decibelA(int step)
{
    if (step >= 62)
        return static_cast<float>((step - 62) * 0.5 - 9.5);
    if (step >= 20)
        return static_cast<float>(step - 71);
    if (step >= 1)
        return static_cast<float>(2 * step - 90);
    return -90.0f;
}

float DeviceJ57GainCurve::decibelB(int step)
{
    if (step >= 80)
        return static_cast<float>((step - 80) * 0.5 - 9.5);
    if (step >= 1)
        return static_cast<float>(step - 89);
    return -89.0f;
}
