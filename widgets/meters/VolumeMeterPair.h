#pragma once

#include "widgets/meters/VolumeMeter.h"

// The common operations of the meters that show one channel's level before
// (origin) and after (gained) the strip's gain (VolumeMeterS1M4, S1M5, S1M9,
// S1M10, S1M11). The strip passes the device's level with the gain it
// applies; a gain change alone moves nothing until the next level.
class VolumeMeterPair : public VolumeMeter
{
    Q_OBJECT

public:
    // The level in tenths of a dB as the device reports it (1 is the clip
    // code) and the gain in whole dB.
    void setLevel(int level, int gain);
    void setOriginLevel(int level);
    void setGainedLevel(int level);
    void reset();
    void releaseLevels();

protected:
    enum Bar
    {
        kOrigin,
        kGained
    };

    VolumeMeterPair(QWidget* parent, const MeterKind::Kind& kind, MeterModel::PairClip rule);

private:
    MeterModel::PairClip mRule;
};
