/*
 * Declares the stereo meter with readouts: its table and the order of its layout percentages;
 * feeding comes from VolumeMeterStereo.
 */
#include "widgets/meters/VolumeMeterS1M2.h"

using namespace MeterKind;

namespace {

// The second number of each layout entry indexes the horizontal list {margin, gap, column, scale},
// so {0, 2} gives column 0 the column share, and margin, gap and column are each used twice.
const Kind kKind{-60,
                 -60,
                 {{0, 0}, {1, 1}},
                 {{{{0, 255}}, 0, {0}, 0, Tick::Right}, {{{1, 255}}, 1, {1}, 1, Tick::Left}},
                 {5, 16, 18, 22},
                 kReadoutHeights,
                 {{kGap, 0}, {0, 2}, {kGap, 1}, {kScale, 3}, {kGap, 1}, {1, 2}, {kGap, 0}},
                 kReadoutRows,
                 false,
                 {60, u"-60", 0.1, 0.2, Radius::Third, Radius::Tenth, kMarks60, u"-60", 4}};

} // namespace

VolumeMeterS1M2::VolumeMeterS1M2(QWidget* parent) : VolumeMeterStereo(parent, kKind) {}

void VolumeMeterS1M2::setHorizontalProportions(int margin, int gap, int column, int scale)
{
    setProportions(Qt::Horizontal, {margin, gap, column, scale});
}

void VolumeMeterS1M2::setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom)
{
    setProportions(Qt::Vertical, {text, gapAbove, lamp, gapBelow, bar, bottom});
}
