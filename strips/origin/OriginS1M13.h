#pragma once

#include "OriginStereoStrip.h"

// The stereo fader strip: the zoned GAIN fader between the left and right
// channel's level, sent as "GAINLeft" and "GAINRight", and the MUTE button;
// the names "Recording" and "HP OUT" show in the language of the program.
class OriginS1M13 : public OriginStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M13(QWidget* parent = nullptr, const QString& name = QString())
        : OriginStereoStrip(kVariant, parent, name)
    {
    }

    // Device reports: taken as sent, shown without signal and stored.
    using OriginStereoStrip::setGain;
    using OriginStereoStrip::setMute;

private:
    static constexpr Variant kVariant{"OriginS1M13",        {67, 220},   Fader::Zoned,
                                      Meters::LevelOrigins, Mute::Group, Layout::Centred,
                                      Sends::GainPair,      0.06,        true};
};
