/*
 * Sends the strip's levels to the model's origin and gained bars, and passes each feed's report of
 * a change to refresh, which repaints at the clock's next tick.
 */
#include "widgets/meters/VolumeMeterPair.h"

VolumeMeterPair::VolumeMeterPair(QWidget* parent, const MeterKind::Kind& kind, MeterModel::PairClip rule)
    : VolumeMeter(parent, kind), mRule(rule)
{
}

void VolumeMeterPair::setLevel(int level, int gain)
{
    // Level and gain reach the model together under the clip rule fixed at construction; the
    // pair's single-bar setters bypass that rule.
    refresh(levels().feedPair(kOrigin, kGained, level, gain, mRule));
}

void VolumeMeterPair::setOriginLevel(int level)
{
    refresh(levels().feed(kOrigin, level));
}

void VolumeMeterPair::setGainedLevel(int level)
{
    refresh(levels().feed(kGained, level));
}

void VolumeMeterPair::reset()
{
    levels().reset({kOrigin, kGained});
    refresh(true);
}

void VolumeMeterPair::releaseLevels()
{
    levels().release({kOrigin, kGained});
    refresh(true);
}
