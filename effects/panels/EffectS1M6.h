#pragma once

#include "DspPanel.h"

// The DSP summary panel of another device model, titled "DSP effect": three
// knobs sum up a device's DSP chain, noise reduction (one value), tonal
// texture (EQ low shelf, EQ high shelf and compressor moved together) and
// reverb and echo (moved together), each coloured by how many of its effects
// are switched on, and a bypass button. It sends "NoiseReduction",
// "TonalTexture" (((low + high) / 2 + comp) / 2), "ReverEcho" ((echo +
// reverb) / 2) and "Bypass".
class EffectS1M6 : public DspSetters<EffectS1M6>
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

    // Tonal texture's EQ switch (the compressor has its own).
    EffectS1M6& setSwitchEQ(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
