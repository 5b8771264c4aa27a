#pragma once

#include "SingleFaderStrip.h"

// The single-fader loopback strips: a fader of whole dB (-90..0 until set)
// whose value the owner may set or lock without anything stored or sent.
class LoopbackStrip : public SingleFaderStrip<LoopbackBase>
{
public:
    // Each bound cut toward zero to whole dB.
    LoopbackStrip& setGainRange(float minimum, float maximum);
    // The fader alone, cut to whole dB: nothing is stored, taken as sent or sent.
    LoopbackStrip& setGain(float gain);
    LoopbackStrip& setFaderLocked(bool locked);

protected:
    using SingleFaderStrip::SingleFaderStrip;
};
