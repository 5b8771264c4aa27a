/*
 * Names the operations of the shared-column stereo meter: two model bars, 0 left and 1 right, fed
 * one at a time, with layout percentages passed straight through.
 */
#include "widgets/meters/VolumeMeterS1M1.h"

using namespace MeterKind;

const Kind& VolumeMeterS1M1::table()
{
    // Both channels share the lamp and the readout; the right one is drawn
    // first, at half opacity.
    static const Kind kind{-60,
                           -60,
                           {{0, 0}, {0, 0}},
                           {{{{1, 128}, {0, 255}}, 0, {0}, 0, Tick::Right}},
                           kColumnWidths,
                           kReadoutHeights,
                           kColumnAcross,
                           kReadoutRows,
                           false,
                           {60, u"-60", 0.1, 0.2, Radius::Tenth, Radius::Tenth, kMarks60, u"-60", 4}};
    return kind;
}

// Delegates to the protected constructor so that derived kinds can pass their own tables.
VolumeMeterS1M1::VolumeMeterS1M1(QWidget* parent) : VolumeMeterS1M1(parent, table()) {}

VolumeMeterS1M1::VolumeMeterS1M1(QWidget* parent, const Kind& kind) : VolumeMeter(parent, kind) {}

void VolumeMeterS1M1::setLevelLeft(int level)
{
    refresh(levels().feed(0, level));
}

void VolumeMeterS1M1::setLevelRight(int level)
{
    refresh(levels().feed(1, level));
}

void VolumeMeterS1M1::reset()
{
    levels().reset({0, 1});
    // A repaint is asked for whatever the model's state, since reset returns nothing that is
    // checked here.
    refresh(true);
}

void VolumeMeterS1M1::releaseLevels()
{
    levels().release({0, 1});
    refresh(true);
}

void VolumeMeterS1M1::setHorizontalProportions(int margin, int bar, int gap, int scale)
{
    // Stored unchecked in this order; the table's layout picks each percentage by its index in the
    // list.
    setProportions(Qt::Horizontal, {margin, bar, gap, scale});
}

void VolumeMeterS1M1::setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom)
{
    setProportions(Qt::Vertical, {text, gapAbove, lamp, gapBelow, bar, bottom});
}
