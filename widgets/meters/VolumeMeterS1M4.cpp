/*
 * Names the operations of the one-channel origin-and-gained meter with the scale on the left;
 * VolumeMeterPair feeds it, and S1M5 and S1M11 build their tables from this one.
 */
#include "widgets/meters/VolumeMeterS1M4.h"

using namespace MeterKind;

const Kind& VolumeMeterS1M4::table()
{
    // Static since the meter holds it by reference. The layout indices follow {scale,
    // gapScaleOrigin, origin, gapOriginGained, gained}, so each share is laid out once.
    static const Kind kind{
        -90,
        -90,
        {{kOrigin}, {kGained}},
        {{{{kOrigin, 255}}, kOrigin, {kOrigin}, -1, Tick::Left}, {{{kGained, 255}}, kGained, {kGained}}},
        {50, 6, 20, 12, 12},
        kLampHeights,
        {{kScale, 0}, {kGap, 1}, {kOrigin, 2}, {kGap, 3}, {kGained, 4}},
        kLampRows,
        false,
        {90, u"-90", 0.0666, 0.1333, Radius::Third, Radius::Third, kMarks90, kInfinity, 2}};
    return kind;
}

VolumeMeterS1M4::VolumeMeterS1M4(QWidget* parent) : VolumeMeterS1M4(parent, table()) {}

VolumeMeterS1M4::VolumeMeterS1M4(QWidget* parent, const Kind& kind)
    : VolumeMeterPair(parent, kind, MeterModel::PairClip::PlusOneDb)
{
}

void VolumeMeterS1M4::setHorizontalProportions(int scale, int gapScaleOrigin, int origin, int gapOriginGained,
                                               int gained)
{
    setProportions(Qt::Horizontal, {scale, gapScaleOrigin, origin, gapOriginGained, gained});
}

void VolumeMeterS1M4::setVerticalProportions(int lamp, int gap, int bar, int bottom)
{
    setProportions(Qt::Vertical, {lamp, gap, bar, bottom});
}

void VolumeMeterS1M4::setScaleLabelsHidden(bool hidden)
{
    setLabelsHidden(hidden);
}

void VolumeMeterS1M4::setOriginBarHidden(bool hidden)
{
    // kOrigin and kGained serve as both the model's bar numbers and the column numbers, matching
    // the order of the table's columns.
    setColumnHidden(kOrigin, hidden);
}

void VolumeMeterS1M4::setGainedBarHidden(bool hidden)
{
    setColumnHidden(kGained, hidden);
}
