#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <QString>

// How the HiFi page writes EQ values into its attributes: decimal text,
// rounded half away from zero, band values as "<band>@<value>".
namespace HifiEqWire {

// Half away from zero: 2.5 gives 3, -2.5 gives -3, -0.05 x 10 gives -1.
qint64 roundHalfAway(double value);

// Preamp and gain in tenths of a dB, Q in ten-thousandths, frequency in Hz.
QString preampValue(double db);
QString gainValue(int band, double db);
QString qValue(int band, double q);
QString freqValue(int band, double hz);
// Peak 1, High Cut 2, Low Cut 3, Low Shelf 4, High Shelf 5; any other type 1.
int typeCode(EQCurveCalculator::BandType type);
QString typeValue(int band, EQCurveCalculator::BandType type);
// "1" for a band in use, "0" for a bypassed one.
QString bypassValue(int band, bool bypassed);
// The device's packing of a set's band counts: left + right x 256 + (set + 1) x 65536.
QString eqCountValue(int set, int left, int right);

} // namespace HifiEqWire
