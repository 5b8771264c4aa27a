#pragma once

#include "peq/engine/EQCurveCalculator.h"

// The normalised copy of a set, as the graph stores every set it is given:
// preamps -12..+12 dB; at most 10 bands per channel; an empty channel copied
// from the other and the shorter one padded with default bands, so both hold
// the same number; every band's frequency 20..22000 Hz, Q 0.1..15 and gain
// -12..+12 dB (cut types too), type and bypass untouched. A NaN value takes
// the default band's value (1000 Hz, 0 dB, Q 1), a NaN preamp 0 dB; an
// infinity is clamped like any value out of range.
EQCurveCalculator::EqSet normalizeEqSet(const EQCurveCalculator::EqSet& in);
