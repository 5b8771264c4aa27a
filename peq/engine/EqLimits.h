#pragma once

#include <algorithm>

// The ranges of a PEQ band and set, shared by the model, the file readers and
// writers and the graph.
namespace EqLimits {

constexpr int kMaxBands = 10;       // per channel
constexpr double kMaxGainDb = 12.0; // gain and preamp: -12..+12 dB
constexpr double kMinFreqHz = 20.0;
constexpr double kMaxFreqHz = 22000.0;
constexpr double kMaxFileFreqHz = 20000.0; // EQ files and measured curves end at 20 kHz
constexpr double kMinQ = 0.1;
constexpr double kMaxQ = 15.0;

// Below the lower limit gives the lower limit, else the smaller of the value
// and the upper limit. Infinities land on a limit; NaN passes through (callers
// that may see NaN decide what it becomes).
inline double clamp(double value, double lower, double upper)
{
    return value < lower ? lower : std::min(value, upper);
}

inline double clampDb(double value)
{
    return clamp(value, -kMaxGainDb, kMaxGainDb);
}

} // namespace EqLimits
