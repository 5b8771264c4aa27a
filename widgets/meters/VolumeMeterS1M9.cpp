/*
 * Builds the table mirrored from VolumeMeterS1M10's once, with third and quarter radii, for the
 * base constructor.
 */
#include "widgets/meters/VolumeMeterS1M9.h"

using namespace MeterKind;

namespace {

const Kind& derivedTable()
{
    static const Kind kind = mirrored(VolumeMeterS1M10::table(), true, Radius::Third, Radius::Quarter);
    return kind;
}

} // namespace

VolumeMeterS1M9::VolumeMeterS1M9(QWidget* parent) : VolumeMeterS1M10(parent, derivedTable()) {}
