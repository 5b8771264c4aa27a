#pragma once

#include "OriginStereoStrip.h"

// The whole-dB stereo level strip: origin and gained meters either side of a
// GAIN fader in whole dB from -90 to 0, MUTE below; it takes no device values.
class OriginS1M7 : public OriginStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M7(QWidget* parent = nullptr, const QString& name = QString())
        : OriginStereoStrip(kVariant, parent, name)
    {
    }

private:
    static constexpr Variant kVariant{"OriginS1M7", {60, 220},   Fader::WholeDb, Meters::Level, Mute::Row,
                                      Layout::A,    Sends::Gain, 0.04,           false};
};
