#pragma once

#include "widgets/meters/VolumeMeter.h"

// One bar column for a left and a right level: the right level is drawn
// first at half opacity and the left one over it, so the column shows the
// louder of the two and the part of the right level above the left one dimmed.
// One peak readout above the column, one clip lamp, the scale to the right.
// Floor -60 dB.
class VolumeMeterS1M1 : public VolumeMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M1(QWidget* parent = nullptr);

    // Levels in tenths of a dB as the device reports them (1 is the clip code).
    void setLevelLeft(int level);
    void setLevelRight(int level);
    void reset();
    void releaseLevels();
    void setHorizontalProportions(int margin, int bar, int gap, int scale);
    void setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom);

    // The table of this kind, which its variants derive theirs from.
    static const MeterKind::Kind& table();

protected:
    VolumeMeterS1M1(QWidget* parent, const MeterKind::Kind& kind);
};
