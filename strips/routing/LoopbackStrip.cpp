/*
 * Owner-side controls of the loopback strips' whole-dB fader: its range, its shown value and
 * whether it can be dragged.
 */
#include "LoopbackStrip.h"

#include "strips/base/GainFader.h"

LoopbackStrip& LoopbackStrip::setGainRange(float minimum, float maximum)
{
    // The cast holds because a whole-dB variant builds a WholeDbGainFader.
    static_cast<WholeDbGainFader&>(gainFader()).setRange(minimum, maximum);
    return *this;
}

LoopbackStrip& LoopbackStrip::setGain(float gain)
{
    // int() truncates toward zero, so -3.7 shows as -3.
    gainFader().show(float(int(gain)));
    return *this;
}

LoopbackStrip& LoopbackStrip::setFaderLocked(bool locked)
{
    gainFader().setDragEnabled(!locked);
    return *this;
}
