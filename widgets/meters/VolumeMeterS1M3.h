#pragma once

#include "widgets/meters/VolumeMeter.h"

// Four bars for a stereo pair, each channel's level before (origin) and after
// (gained) the strip's gain: left origin, left gained, scale, right gained,
// right origin, a clip lamp over each bar. Floor -90 dB.
class VolumeMeterS1M3 : public VolumeMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M3(QWidget* parent = nullptr);

    // The level in tenths of a dB as the device reports it (1 is the clip
    // code) and the gain in whole dB that the strip applies to the channel.
    void setLevelLeft(int level, int gain);
    void setLevelRight(int level, int gain);
    void setLeftOriginLevel(int level);
    void setLeftGainedLevel(int level);
    void setRightOriginLevel(int level);
    void setRightGainedLevel(int level);
    void resetLeft();
    void resetRight();
    void releaseLeftLevels();
    void releaseRightLevels();
    void setHorizontalProportions(int gapOriginGained, int gapGainedScale, int origin, int gained, int scale);
    void setVerticalProportions(int lamp, int gap, int bar, int bottom);
};
