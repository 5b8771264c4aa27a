/*
 * Builds S1M7's table once with a 60 dB floor and look.
 */
#include "widgets/meters/VolumeMeterS1M8.h"

using namespace MeterKind;

namespace {

const Kind& derivedTable()
{
    static const Kind kind = [] {
        Kind kind = VolumeMeterS1M7::table();
        // Floor and initial level are set alike, so the bars start at the floor.
        kind.floor = kind.initial = -60;
        // The whole look is replaced, corner radii included, not just its scale fields.
        kind.look = {60, u"-60", 0.1, 0.2, Radius::Third, Radius::Third, kMarks60, u"-60", 2};
        return kind;
    }();
    return kind;
}

} // namespace

VolumeMeterS1M8::VolumeMeterS1M8(QWidget* parent) : VolumeMeterS1M7(parent, derivedTable()) {}
