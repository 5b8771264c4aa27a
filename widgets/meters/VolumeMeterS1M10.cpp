/*
 * Names the operations of the single gained-bar meter on top of VolumeMeterPair, which does the
 * feeding; this file adds only the table, layout percentages and a solid fill.
 */
#include "widgets/meters/VolumeMeterS1M10.h"

using namespace MeterKind;

const Kind& VolumeMeterS1M10::table()
{
    // The origin bar (with its own lamp) is kept but not drawn; the one lamp
    // shows the gained bar's clip and a double-click puts out both.
    static const Kind kind{-60,
                           -60,
                           {{kOrigin}, {kGained, 0}},
                           {{{{kGained, 255}}, kGained, {kOrigin, kGained}, 0, Tick::Right}},
                           kColumnWidths,
                           kReadoutHeights,
                           kColumnAcross,
                           kReadoutRows,
                           false,
                           {60, u"-60", 0.1, 0.2, Radius::Tenth, Radius::Tenth, kMarks60, u"-60", 4}};
    return kind;
}

VolumeMeterS1M10::VolumeMeterS1M10(QWidget* parent) : VolumeMeterS1M10(parent, table()) {}

VolumeMeterS1M10::VolumeMeterS1M10(QWidget* parent, const Kind& kind)
    : VolumeMeterPair(parent, kind, MeterModel::PairClip::ClipsGained)
{
}

void VolumeMeterS1M10::setHorizontalProportions(int margin, int bar, int gap, int scale)
{
    setProportions(Qt::Horizontal, {margin, bar, gap, scale});
}

void VolumeMeterS1M10::setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom)
{
    setProportions(Qt::Vertical, {text, gapAbove, lamp, gapBelow, bar, bottom});
}

void VolumeMeterS1M10::setSolidBarColor(bool on, const QColor& color)
{
    // Turning it off passes an invalid colour, which brings back the gradient and drops the given
    // colour.
    setSolidFill(on ? color : QColor());
}
