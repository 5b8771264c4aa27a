#pragma once

#include "widgets/sliders/WholeDbFader.h"

// The gain fader of the console strips: a vertical slider in whole dB with
// its entry above it, laid out by the section percentages.
class VSliderS1M1 : public WholeDbFader
{
    Q_OBJECT

public:
    explicit VSliderS1M1(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
