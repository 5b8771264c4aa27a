#pragma once

#include "OriginStereoStrip.h"

// The stereo peak strip: two -60 dB stereo meters with peak text either side
// of the zoned GAIN fader, MUTE below; it takes the device's gain and mute.
class OriginS1M9 : public OriginStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M9(QWidget* parent = nullptr, const QString& name = QString())
        : OriginStereoStrip(kVariant, parent, name)
    {
    }

    // Device reports: taken as sent, shown without signal and stored.
    using OriginStereoStrip::setGain;
    using OriginStereoStrip::setMute;

private:
    static constexpr Variant kVariant{"OriginS1M9", {60, 220},   Fader::Zoned, Meters::Peak, Mute::Row,
                                      Layout::B,    Sends::Gain, 0.04,         false};
};
