/*
 * Owner-facing setters of the zoned output strips; each is a thin wrapper that returns the strip
 * so that set-up calls chain.
 */
#include "OutputStrip.h"

OutputStrip& OutputStrip::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    setZonedRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OutputStrip& OutputStrip::setGain(float gain)
{
    reportGain(gain);
    return *this;
}

OutputStrip& OutputStrip::setMute(int state)
{
    reportMute(state);
    return *this;
}
