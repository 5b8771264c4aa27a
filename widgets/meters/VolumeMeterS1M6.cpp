/*
 * Builds S1M1's table mirrored once, with Third and Quarter corner radii, and hands it to S1M1's
 * protected constructor.
 */
#include "widgets/meters/VolumeMeterS1M6.h"

using namespace MeterKind;

namespace {

const Kind& derivedTable()
{
    static const Kind kind = mirrored(VolumeMeterS1M1::table(), true, Radius::Third, Radius::Quarter);
    return kind;
}

} // namespace

VolumeMeterS1M6::VolumeMeterS1M6(QWidget* parent) : VolumeMeterS1M1(parent, derivedTable()) {}
