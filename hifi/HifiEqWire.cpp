/*
 * Turns EQ values into the decimal strings the page writes. Each value is scaled, rounded half
 * away from zero by roundHalfAway, and band values are joined as band@value. For example,
 * gainValue(3, -2.45) scales to -24.5, rounds to -25 and gives 3@-25.
 */
#include "hifi/HifiEqWire.h"

#include <cmath>

namespace HifiEqWire {

qint64 roundHalfAway(double value)
{
    // NaN and infinities give 0.
    if (!std::isfinite(value)) {
        return 0;
    }
    // A negative value is mirrored, so -2.5 rounds exactly as 2.5 does, giving -3.
    return qint64(value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

namespace {

QString bandValue(int band, qint64 value)
{
    return QStringLiteral("%1@%2").arg(band).arg(value);
}

} // namespace

QString preampValue(double db)
{
    return QString::number(roundHalfAway(db * 10.0));
}

QString gainValue(int band, double db)
{
    return bandValue(band, roundHalfAway(db * 10.0));
}

QString qValue(int band, double q)
{
    return bandValue(band, roundHalfAway(q * 10000.0));
}

QString freqValue(int band, double hz)
{
    return bandValue(band, roundHalfAway(hz));
}

int typeCode(EQCurveCalculator::BandType type)
{
    switch (type) {
    case EQCurveCalculator::HighCut:
        return 2;
    case EQCurveCalculator::LowCut:
        return 3;
    case EQCurveCalculator::LowShelf:
        return 4;
    case EQCurveCalculator::HighShelf:
        return 5;
    default:
        return 1;
    }
}

QString typeValue(int band, EQCurveCalculator::BandType type)
{
    return bandValue(band, typeCode(type));
}

QString bypassValue(int band, bool bypassed)
{
    return bandValue(band, bypassed ? 0 : 1);
}

QString eqCountValue(int set, int left, int right)
{
    // For example, set 0 with 5 left and 3 right bands gives 5 + 3 × 256 + 1 × 65536 = 66309.
    const quint32 packed = quint32(left) + quint32(right) * 256u + quint32(set + 1) * 65536u;
    return QString::number(packed);
}

} // namespace HifiEqWire
