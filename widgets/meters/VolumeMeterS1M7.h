#pragma once

#include "widgets/meters/VolumeMeterStereo.h"

// A stereo meter with a bar column per side, the scale between them and a
// clip lamp on top of each column; no peak readout. Floor -90 dB, the bottom
// of the scale marked "-∞".
class VolumeMeterS1M7 : public VolumeMeterStereo
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M7(QWidget* parent = nullptr);

    // The row reads column, gap, scale, gap, column.
    void setHorizontalProportions(int gap, int column, int scale);
    void setVerticalProportions(int lamp, int gap, int bar, int bottom);

    // The table of this kind, which VolumeMeterS1M8 derives its own from.
    static const MeterKind::Kind& table();

protected:
    VolumeMeterS1M7(QWidget* parent, const MeterKind::Kind& kind);
};
