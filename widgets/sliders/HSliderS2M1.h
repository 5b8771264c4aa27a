#pragma once

#include "widgets/sliders/WholeDbFader.h"

// The horizontal twin of the whole-dB gain fader: the slider across 90 % of
// the width, the entry to its right; 0 shows as "-0". Its layout is fixed, so
// the section percentages do not apply.
class HSliderS2M1 : public WholeDbFader
{
    Q_OBJECT

public:
    explicit HSliderS2M1(QWidget* parent = nullptr);

    // The slider style of a horizontal slider of the given height.
    static QString sliderStyle(int sliderHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
