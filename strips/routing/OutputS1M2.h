#pragma once

#include "LinkedFaderStrip.h"

// The linked output strip: zoned faders, the veil over the name, and the
// device's reports of gain and mute applied to both sets.
class OutputS1M2 : public LinkedFaderStrip<OutputBase>
{
    Q_OBJECT

public:
    explicit OutputS1M2(QWidget* parent = nullptr, const QString& name = QString())
        : LinkedFaderStrip(Variant{"OutputS1M2", false, false, false, 8}, parent, name)
    {
    }

    // The device's gain in dB to all three faders (shown clamped, never sent back).
    OutputS1M2& setGain(float gain)
    {
        reportGain(gain);
        return *this;
    }
    // The device's mute to all three MUTE groups, stored as the integer.
    OutputS1M2& setMute(int state)
    {
        reportMute(state);
        return *this;
    }
};
