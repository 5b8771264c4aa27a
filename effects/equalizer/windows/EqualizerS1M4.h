#pragma once

#include "effects/equalizer/windows/EqualizerOutputWindow.h"

// An output equalizer window with an input gain of +12 to -12 dB and an output
// gain of 0 to -80 dB ("-∞" at the bottom); nothing in the program makes one.
class EqualizerS1M4 : public EqualizerOutputWindow
{
public:
    explicit EqualizerS1M4(const QString& name = QString(), QWidget* parent = nullptr);

protected:
    QSvgRenderer& background() const override;
};
