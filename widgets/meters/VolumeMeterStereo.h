#pragma once

#include "widgets/meters/VolumeMeter.h"

// The common operations of the stereo meters with a bar column per side and
// the scale between them (VolumeMeterS1M2, S1M7, S1M8): each side is fed,
// reset and released on its own.
class VolumeMeterStereo : public VolumeMeter
{
    Q_OBJECT

public:
    // Levels in tenths of a dB as the device reports them (1 is the clip code).
    void setLevelLeft(int level);
    void setLevelRight(int level);
    void resetLeft();
    void resetRight();
    void releaseLeftLevel();
    void releaseRightLevel();

protected:
    using VolumeMeter::VolumeMeter;
};
