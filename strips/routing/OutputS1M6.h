#pragma once

#include "OutputStrip.h"

// The tall output strip with plain MUTE and EQ push buttons under peak
// meters. A left click on EQ switches it after the double-click wait ("EQ"
// "On"/"Off"), a right click or a left double click asks for the editor ("EQ"
// "Show"), while the strip is enabled; a disabled strip's EQ switches at
// once. The EQ button shows only once its owner asks for it.
class OutputS1M6 : public OutputStrip
{
    Q_OBJECT

public:
    explicit OutputS1M6(QWidget* parent = nullptr, const QString& name = QString());

    // The fader's zones; the minimum also becomes the muted gain.
    OutputS1M6& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // The fader alone: nothing stored, taken as sent or sent.
    OutputS1M6& setFaderValue(float gain);
    OutputS1M6& setGainDisabled(bool disabled);
    OutputS1M6& setAudioSource(const QString& source);
    OutputS1M6& setMute(bool on);
    // The EQ button as the device reports it; nothing stored or sent.
    OutputS1M6& setEqState(bool on);
    // Shows the EQ button beside MUTE (or MUTE alone, centred).
    OutputS1M6& setEqVisible(bool visible);
};
