#pragma once

#include "widgets/meters/VolumeMeterPair.h"

// One channel's origin and gained bars with a clip lamp each, the scale on
// their left: scale, origin bar, gained bar. Floor -90 dB.
class VolumeMeterS1M4 : public VolumeMeterPair
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M4(QWidget* parent = nullptr);

    void setHorizontalProportions(int scale, int gapScaleOrigin, int origin, int gapOriginGained, int gained);
    void setVerticalProportions(int lamp, int gap, int bar, int bottom);
    void setScaleLabelsHidden(bool hidden);
    // A hidden bar loses its lamp, track and fill; the ticks stay.
    void setOriginBarHidden(bool hidden);
    void setGainedBarHidden(bool hidden);

    // The table of this kind, which its variants derive theirs from.
    static const MeterKind::Kind& table();

protected:
    VolumeMeterS1M4(QWidget* parent, const MeterKind::Kind& kind);
};
