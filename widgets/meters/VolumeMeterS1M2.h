#pragma once

#include "widgets/meters/VolumeMeterStereo.h"

// A stereo meter with a bar column per side and the scale between them; each
// side has its own peak readout above its column and its own clip lamp.
// Floor -60 dB.
class VolumeMeterS1M2 : public VolumeMeterStereo
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M2(QWidget* parent = nullptr);

    // The row reads margin, column, gap, scale, gap, column, margin.
    void setHorizontalProportions(int margin, int gap, int column, int scale);
    void setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom);
};
