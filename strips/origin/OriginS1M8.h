#pragma once

#include "OriginStereoStrip.h"

// The stereo gain-matrix strip: laid out as the whole-dB stereo level strip
// with a fader up to +12 dB; it sends its pair's 2x2 gain matrix, each channel
// to its own side, as fixed-point factors, and no GAIN or MUTE of its own.
class OriginS1M8 : public OriginStereoStrip
{
    Q_OBJECT

public:
    explicit OriginS1M8(QWidget* parent = nullptr, const QString& name = QString())
        : OriginStereoStrip(kVariant, parent, name)
    {
    }

private:
    static constexpr Variant kVariant{
        "OriginS1M8", {60, 220}, Fader::WholeDbUp, Meters::Level, Mute::Row, Layout::A, Sends::Matrix, 0.04, false};
};
