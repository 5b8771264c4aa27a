#pragma once

#include "OriginStereoStrip.h"

// The stereo level strip: origin and gained meters either side of the zoned
// GAIN fader (-30 to 0 dB), MUTE below; it takes the device's gain and mute.
class OriginS1M6 : public OriginStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M6(QWidget* parent = nullptr, const QString& name = QString())
        : OriginStereoStrip(kVariant, parent, name)
    {
    }

    // Device reports: taken as sent, shown without signal and stored.
    using OriginStereoStrip::setGain;
    using OriginStereoStrip::setMute;

private:
    static constexpr Variant kVariant{"OriginS1M6", {60, 220},   Fader::Zoned, Meters::Level, Mute::Row,
                                      Layout::A,    Sends::Gain, 0.04,         false};
};
