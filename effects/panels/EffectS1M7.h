#pragma once

#include "DspPanel.h"

// The DSP effects panel of another device model, titled "DSP Effects": six
// knobs in two columns (ducking and noise reduction, equalizer and
// compressor, echo and reverb), each coloured by its effect's switch, a
// settings button beside five of the captions that asks for that effect's
// settings window ((effect, "Show", "1")), and a bypass button. The
// equalizer knob moves the EQ low and high shelf together. It sends
// "Ducking", "NoiseReduction", "EQ" ((low + high) / 2), "Comp", "Echo",
// "Rever" and "Bypass"; the YW3 acts on them under "Effect_DSP_Expand" and
// "Effect_DSP_Close".
class EffectS1M7 : public DspPanel
{
    Q_OBJECT

public:
    explicit EffectS1M7(QWidget* parent = nullptr, const QString& name = QString());

    enum Knob
    {
        DuckingKnob,
        NoiseReductionKnob,
        EQKnob,
        CompKnob,
        EchoKnob,
        ReverKnob
    };

    EffectS1M7& setFont(const QFont& font);
    EffectS1M7& setBypass(bool on);
    EffectS1M7& setDucking(float value, bool keepPending);
    EffectS1M7& setNoiseReduction(float value, bool keepPending);
    EffectS1M7& setEQLowShelf(float value, bool keepPending);
    EffectS1M7& setEQHighShelf(float value, bool keepPending);
    EffectS1M7& setComp(float value, bool keepPending);
    EffectS1M7& setEcho(float value, bool keepPending);
    EffectS1M7& setRever(float value, bool keepPending);
    EffectS1M7& setSwitchDucking(bool on);
    EffectS1M7& setSwitchNoiseReduction(bool on);
    EffectS1M7& setSwitchEQ(bool low, bool high);
    EffectS1M7& setSwitchComp(bool on);
    EffectS1M7& setSwitchEcho(bool on);
    EffectS1M7& setSwitchRever(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
