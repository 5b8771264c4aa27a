/*
 * Owner-facing setters of the tall push-button output strip. Most of them pass straight to the
 * shared single-fader helpers, which show, and for source and mute also store, a device value
 * without sending it back.
 */
#include "OutputS1M6.h"

#include "strips/base/GainFader.h"

OutputS1M6::OutputS1M6(QWidget* parent, const QString& name)
    : OutputStrip(Variant{"OutputS1M6", QSize(100, 273), RoutingLayouts::Single::TallButtons, Meters::Peak, false,
                          Mute::Buttons, false, false, true, 5},
                  parent, name)
{
}

OutputS1M6& OutputS1M6::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    OutputStrip::setGainRange(maximum, threshold1, threshold2, minimum);
    // The bottom of the range also becomes the muted gain, so a range down to -99 makes -99 the
    // muted gain.
    setMutedGain(float(minimum));
    return *this;
}

OutputS1M6& OutputS1M6::setFaderValue(float gain)
{
    gainFader().showClamped(gain);
    return *this;
}

OutputS1M6& OutputS1M6::setGainDisabled(bool disabled)
{
    gainFader().setDragEnabled(!disabled);
    return *this;
}

OutputS1M6& OutputS1M6::setAudioSource(const QString& source)
{
    reportSource(source);
    return *this;
}

OutputS1M6& OutputS1M6::setMute(bool on)
{
    reportMute(on);
    return *this;
}

OutputS1M6& OutputS1M6::setEqState(bool on)
{
    showEq(on);
    return *this;
}

OutputS1M6& OutputS1M6::setEqVisible(bool visible)
{
    setEqButtonShown(visible);
    return *this;
}
