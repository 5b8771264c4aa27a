/*
 * Forwards each side's level, reset and release to the shared level store by channel index, 0 for
 * left and 1 for right. feed's result is passed to refresh, while reset and release always
 * refresh.
 */
#include "widgets/meters/VolumeMeterStereo.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;

} // namespace

void VolumeMeterStereo::setLevelLeft(int level)
{
    refresh(levels().feed(kLeft, level));
}

void VolumeMeterStereo::setLevelRight(int level)
{
    refresh(levels().feed(kRight, level));
}

void VolumeMeterStereo::resetLeft()
{
    levels().reset({kLeft});
    refresh(true);
}

void VolumeMeterStereo::resetRight()
{
    levels().reset({kRight});
    refresh(true);
}

void VolumeMeterStereo::releaseLeftLevel()
{
    levels().release({kLeft});
    refresh(true);
}

void VolumeMeterStereo::releaseRightLevel()
{
    levels().release({kRight});
    refresh(true);
}
