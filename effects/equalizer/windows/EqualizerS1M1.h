#pragma once

#include "effects/equalizer/windows/EqualizerOutputWindow.h"

// The equalizer window of the main outputs ("EQ_HP", ten bands): input gain 0 to
// -60 dB in whole dB, output gain 9 to -90 dB (the main window narrows it).
class EqualizerS1M1 : public EqualizerOutputWindow
{
public:
    explicit EqualizerS1M1(const QString& name = QString(), QWidget* parent = nullptr);

protected:
    QSvgRenderer& background() const override;
};
