/*
 * Feeds four model bars, two per channel, each pair either together through feedPair under the
 * PlusOneDb rule or one bar at a time; resets and releases act on one channel's pair and leave the
 * other pair as it is.
 */
#include "widgets/meters/VolumeMeterS1M3.h"

using namespace MeterKind;

namespace {

// The model's bar numbers, also used as the table's column numbers; the layout orders them left
// origin, left gained, scale, right gained, right origin.
enum Bar
{
    kLeftOrigin,
    kLeftGained,
    kRightOrigin,
    kRightGained
};

// Only the two gained columns beside the scale give a tick side. Layout indices point into
// {gapOriginGained, gapGainedScale, origin, gained, scale}, so every share but the scale is laid
// out once on each side.
const Kind kKind{-90,
                 -90,
                 {{kLeftOrigin}, {kLeftGained}, {kRightOrigin}, {kRightGained}},
                 {{{{kLeftOrigin, 255}}, kLeftOrigin, {kLeftOrigin}},
                  {{{kLeftGained, 255}}, kLeftGained, {kLeftGained}, -1, Tick::Right},
                  {{{kRightOrigin, 255}}, kRightOrigin, {kRightOrigin}},
                  {{{kRightGained, 255}}, kRightGained, {kRightGained}, -1, Tick::Left}},
                 {7, 8, 12, 8, 30},
                 kLampHeights,
                 {{kLeftOrigin, 2},
                  {kGap, 0},
                  {kLeftGained, 3},
                  {kGap, 1},
                  {kScale, 4},
                  {kGap, 1},
                  {kRightGained, 3},
                  {kGap, 0},
                  {kRightOrigin, 2}},
                 kLampRows,
                 false,
                 {90, u"-90", 0.0666, 0.1333, Radius::Third, Radius::Third, kMarks90, kInfinity, 2}};

} // namespace

VolumeMeterS1M3::VolumeMeterS1M3(QWidget* parent) : VolumeMeter(parent, kKind) {}

void VolumeMeterS1M3::setLevelLeft(int level, int gain)
{
    // Origin and gained of the left channel move together; the right bars are untouched.
    refresh(levels().feedPair(kLeftOrigin, kLeftGained, level, gain, MeterModel::PairClip::PlusOneDb));
}

void VolumeMeterS1M3::setLevelRight(int level, int gain)
{
    refresh(levels().feedPair(kRightOrigin, kRightGained, level, gain, MeterModel::PairClip::PlusOneDb));
}

void VolumeMeterS1M3::setLeftOriginLevel(int level)
{
    // A single feed skips the pair's clip rule and sets just this bar.
    refresh(levels().feed(kLeftOrigin, level));
}

void VolumeMeterS1M3::setLeftGainedLevel(int level)
{
    refresh(levels().feed(kLeftGained, level));
}

void VolumeMeterS1M3::setRightOriginLevel(int level)
{
    refresh(levels().feed(kRightOrigin, level));
}

void VolumeMeterS1M3::setRightGainedLevel(int level)
{
    refresh(levels().feed(kRightGained, level));
}

void VolumeMeterS1M3::resetLeft()
{
    levels().reset({kLeftOrigin, kLeftGained});
    // Forced repaint, since the reset's result is not consulted.
    refresh(true);
}

void VolumeMeterS1M3::resetRight()
{
    levels().reset({kRightOrigin, kRightGained});
    refresh(true);
}

void VolumeMeterS1M3::releaseLeftLevels()
{
    levels().release({kLeftOrigin, kLeftGained});
    refresh(true);
}

void VolumeMeterS1M3::releaseRightLevels()
{
    levels().release({kRightOrigin, kRightGained});
    refresh(true);
}

void VolumeMeterS1M3::setHorizontalProportions(int gapOriginGained, int gapGainedScale, int origin, int gained,
                                               int scale)
{
    // Stored unchecked; each value except scale is used twice, mirrored across the scale.
    setProportions(Qt::Horizontal, {gapOriginGained, gapGainedScale, origin, gained, scale});
}

void VolumeMeterS1M3::setVerticalProportions(int lamp, int gap, int bar, int bottom)
{
    setProportions(Qt::Vertical, {lamp, gap, bar, bottom});
}
