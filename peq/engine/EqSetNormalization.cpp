/*
 * Builds the normalised copy of an EQ set. Preamps are clamped to ±12 dB, and a NaN preamp becomes
 * 0. Each channel is cut to kMaxBands, an empty channel is copied from the other, and the shorter
 * one is padded to the longer one's length. Then every band's frequency, Q and gain go through
 * limited. All work is done on a copy, so the input is never changed.
 */
#include "peq/engine/EqSetNormalization.h"

#include "peq/engine/EqLimits.h"

#include <cmath>

namespace {

using Band = EQCurveCalculator::Band;
using BandList = EQCurveCalculator::BandList;

// NaN would pass every comparison, reach every curve and the device's integer
// conversions: it takes the fallback instead.
double limited(double value, double lower, double upper, double fallback)
{
    return std::isnan(value) ? fallback : EqLimits::clamp(value, lower, upper);
}

void normalizeBands(BandList& bands)
{
    // A default-constructed band gives the value that a NaN frequency, Q or gain takes.
    const Band standard;
    for (Band& band : bands) {
        band.freq = limited(band.freq, EqLimits::kMinFreqHz, EqLimits::kMaxFreqHz, standard.freq);
        band.q = limited(band.q, EqLimits::kMinQ, EqLimits::kMaxQ, standard.q);
        band.gain = limited(band.gain, -EqLimits::kMaxGainDb, EqLimits::kMaxGainDb, standard.gain);
    }
}

} // namespace

EQCurveCalculator::EqSet normalizeEqSet(const EQCurveCalculator::EqSet& in)
{
    EQCurveCalculator::EqSet out = in;
    out.preampLeft = limited(out.preampLeft, -EqLimits::kMaxGainDb, EqLimits::kMaxGainDb, 0.0);
    out.preampRight = limited(out.preampRight, -EqLimits::kMaxGainDb, EqLimits::kMaxGainDb, 0.0);

    if (out.left.size() > EqLimits::kMaxBands) {
        out.left.resize(EqLimits::kMaxBands);
    }
    if (out.right.size() > EqLimits::kMaxBands) {
        out.right.resize(EqLimits::kMaxBands);
    }
    if (out.left.isEmpty()) {
        out.left = out.right;
    } else if (out.right.isEmpty()) {
        out.right = out.left;
    }
    // With 3 left and 5 right bands, left gets two default bands, which are then normalised like
    // the rest. When both channels are empty, both stay empty.
    const qsizetype count = std::max(out.left.size(), out.right.size());
    out.left.resize(count); // new entries are default bands
    out.right.resize(count);

    normalizeBands(out.left);
    normalizeBands(out.right);
    return out;
}
