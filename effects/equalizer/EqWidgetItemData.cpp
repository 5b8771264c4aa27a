/*
 * Converts band data between text attributes and the response model's EqualizerBand. Numeric
 * fields are parsed by numberOf, which turns unparsable, infinite or NaN text into 0. The type
 * stays as text until toEqualizerBand reads it and the index as numbers.
 */
#include "effects/equalizer/EqWidgetItemData.h"

#include "effects/equalizer/EqualizerBand.h"

#include <cmath>

namespace {

float numberOf(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

} // namespace

void EqWidgetItemData::setField(const QString& attribute, const QString& value)
{
    if (attribute == QLatin1String("Type")) {
        type = value;
    } else if (attribute == QLatin1String("Gain")) {
        gain = numberOf(value);
    } else if (attribute == QLatin1String("Freq")) {
        freq = numberOf(value);
    } else if (attribute == QLatin1String("Q")) {
        q = numberOf(value);
    } else if (attribute == QLatin1String("Switch")) {
        // Any nonzero integer text, such as "2", turns the switch on; text that is no integer,
        // such as "1.0", reads as 0 and turns it off.
        switchOn = value.toInt() != 0;
    }
}

EqualizerBand EqWidgetItemData::toEqualizerBand() const
{
    return EqualizerBand{QString::number(index), switchOn, type.toInt(), double(freq), double(gain), double(q)};
}

EqWidgetItemData EqWidgetItemData::fromEqualizerBand(const EqualizerBand& band)
{
    return EqWidgetItemData(band.name.toInt(), QString::number(band.type), float(band.gain), float(band.freq),
                            float(band.q), band.enabled);
}
