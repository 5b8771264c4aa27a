/*
 * Turns an attribute's text value into a frame's signed 32-bit value: the text is parsed as a
 * number (0 when it does not parse or is not finite), then offset, scaled or mapped. Integer
 * offsets go through wrap, scaled reals go through truncated, and band names and band attributes
 * are looked up in fixed tables.
 */
#include "device/FrameValue.h"

#include "app/AudioSources.h"
#include "connect/USBAudioAPI.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace FrameValue {
namespace {

constexpr double kGainFloorDb = -90.0;
// Above this the fixed-point factor would not fit 64 bits.
constexpr double kGainCeilingDb = 200.0;

qint32 wrap(qint64 value)
{
    // Keeps the low 32 bits, so toIntMinus1 of "-2147483648" computes -2147483649 in 64 bits and
    // gives 2147483647.
    return static_cast<qint32>(static_cast<quint32>(value));
}

template <typename Real> qint32 truncated(Real value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The bound is converted to Real first; for float it rounds up to 2147483648, so anything at
    // or above it saturates before the cast could overflow. For example, times10 of "1e9" gives
    // the qint32 maximum.
    if (value >= Real(std::numeric_limits<qint32>::max())) {
        return std::numeric_limits<qint32>::max();
    }
    if (value <= Real(std::numeric_limits<qint32>::min())) {
        return std::numeric_limits<qint32>::min();
    }
    return static_cast<qint32>(value);
}

double toDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

float toSingle(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

qint32 toInt(const QString& text)
{
    // Text that is not a base-10 integer, or is out of range, gives 0.
    return text.toInt(nullptr, 10);
}

qint32 toIntMinus1(const QString& text)
{
    return wrap(qint64(toInt(text)) - 1);
}

qint32 toIntPlus1(const QString& text)
{
    return wrap(qint64(toInt(text)) + 1);
}

qint32 toNot0(const QString& text)
{
    // For example, "0" and "abc" give 2, and "-7" gives 1.
    return toInt(text) != 0 ? 1 : 2;
}

qint32 toUInt(const QString& text)
{
    return static_cast<qint32>(text.toUInt(nullptr, 10));
}

qint32 toFixedGain(const QString& text)
{
    // Only the ceiling is applied here; the floor is handed to decibelToFixed.
    const double dB = std::min(toDouble(text), kGainCeilingDb);
    return wrap(USBAudioAPI::decibelToFixed(dB, kGainFloorDb));
}

qint32 timesMinus2(const QString& text)
{
    return truncated(toDouble(text) * -2.0);
}

qint32 times100(const QString& text)
{
    return truncated(toDouble(text) * 100.0);
}

qint32 toFloat(const QString& text)
{
    return truncated(toSingle(text));
}

qint32 times10(const QString& text)
{
    return truncated(toSingle(text) * 10.0f);
}

qint32 times10000(const QString& text)
{
    return truncated(toSingle(text) * 10000.0f);
}

qint32 toSource(const QString& text)
{
    return AudioSources::index(text);
}

int toBand(const QString& text)
{
    static const QHash<QString, int> bands = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5},
                                              {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}};
    // Only exact text matches, so "01" or " 3" give 0.
    return bands.value(text, 0);
}

Convert bandConversion(const QString& attribute)
{
    static const QHash<QString, Convert> conversions = {
        {"Type", &toIntPlus1}, {"Gain", &times10}, {"Freq", &toFloat}, {"Q", &times10000}};
    return conversions.value(attribute, &toInt);
}

} // namespace FrameValue
