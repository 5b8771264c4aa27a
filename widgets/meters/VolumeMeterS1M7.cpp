/*
 * Declares the stereo lamp-only meter: its table, shared with S1M8, and the order of its layout
 * percentages; feeding comes from VolumeMeterStereo.
 */
#include "widgets/meters/VolumeMeterS1M7.h"

using namespace MeterKind;

const Kind& VolumeMeterS1M7::table()
{
    // Static because the meter keeps a reference to it. Layout indices point into {gap, column,
    // scale}: {0, 1} and {1, 1} give both columns the column share, and the one gap share is laid
    // out on both sides of the scale.
    static const Kind kind{-90,
                           -90,
                           {{0}, {1}},
                           {{{{0, 255}}, 0, {0}, -1, Tick::Right}, {{{1, 255}}, 1, {1}, -1, Tick::Left}},
                           {15, 20, 30},
                           kLampHeights,
                           {{0, 1}, {kGap, 0}, {kScale, 2}, {kGap, 0}, {1, 1}},
                           kLampRows,
                           false,
                           {90, u"-90", 0.0666, 0.1333, Radius::Tenth, Radius::Tenth, kMarks90, kInfinity, 2}};
    return kind;
}

VolumeMeterS1M7::VolumeMeterS1M7(QWidget* parent) : VolumeMeterS1M7(parent, table()) {}

VolumeMeterS1M7::VolumeMeterS1M7(QWidget* parent, const Kind& kind) : VolumeMeterStereo(parent, kind) {}

void VolumeMeterS1M7::setHorizontalProportions(int gap, int column, int scale)
{
    // Three values, since gap and column are each reused on both sides.
    setProportions(Qt::Horizontal, {gap, column, scale});
}

void VolumeMeterS1M7::setVerticalProportions(int lamp, int gap, int bar, int bottom)
{
    setProportions(Qt::Vertical, {lamp, gap, bar, bottom});
}
