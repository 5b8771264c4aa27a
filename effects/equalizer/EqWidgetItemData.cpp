#include "effects/equalizer/EqWidgetItemData.h"

#include "effects/equalizer/EqualizerBand.h"

EqualizerBand EqWidgetItemData::toEqualizerBand() const
{
    return EqualizerBand{QString::number(index), switchOn, type.toInt(), double(freq), double(gain), double(q)};
}

EqWidgetItemData EqWidgetItemData::fromEqualizerBand(const EqualizerBand& band)
{
    return EqWidgetItemData(band.name.toInt(), QString::number(band.type), float(band.gain), float(band.freq),
                            float(band.q), band.enabled);
}
