#pragma once

#include "SingleFaderStrip.h"

// The single-fader output strips (OTG OUT and its forms): a zoned fader and
// the device's reports of gain and mute, which are taken as sent, shown and
// stored. The set-up of OTG OUT: the fader from -99 dB (-∞) to 0 dB, the name
// fixed, the fader unmuting, the veil until the device reports a phone.
class OutputStrip : public SingleFaderStrip<OutputBase>
{
public:
    // The fader's zones (maximum, thresholds, minimum).
    OutputStrip& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // The device's gain in dB (shown clamped into the fader, sent back never).
    OutputStrip& setGain(float gain);
    // The device's mute (non-zero: on), stored as the integer.
    OutputStrip& setMute(int state);

protected:
    using SingleFaderStrip::SingleFaderStrip;
};
