#pragma once

#include "DspPanel.h"

// The DSP summary panel of another device model, titled "DSP effect": three
// knobs sum up a device's DSP chain, noise reduction (one value), tonal
// texture (EQ low shelf, EQ high shelf and compressor moved together) and
// reverb and echo (moved together), each coloured by how many of its effects
// are switched on, and a bypass button. It sends "NoiseReduction",
// "TonalTexture" (((low + high) / 2 + comp) / 2), "ReverEcho" ((echo +
// reverb) / 2) and "Bypass".
class EffectS1M6 : public DspPanel
{
    Q_OBJECT

public:
    explicit EffectS1M6(QWidget* parent = nullptr, const QString& name = QString());

    enum Knob
    {
        NoiseReductionKnob,
        TonalTextureKnob,
        ReverEchoKnob
    };

    EffectS1M6& setFont(const QFont& font);
    EffectS1M6& setBypass(bool on);
    EffectS1M6& setNoiseReduction(float value, bool keepPending);
    EffectS1M6& setEQLowShelf(float value, bool keepPending);
    EffectS1M6& setEQHighShelf(float value, bool keepPending);
    EffectS1M6& setComp(float value, bool keepPending);
    EffectS1M6& setEcho(float value, bool keepPending);
    EffectS1M6& setRever(float value, bool keepPending);
    EffectS1M6& setSwitchNoiseReduction(bool on);
    EffectS1M6& setSwitchEQ(bool on);
    EffectS1M6& setSwitchComp(bool on);
    EffectS1M6& setSwitchEcho(bool on);
    EffectS1M6& setSwitchRever(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
