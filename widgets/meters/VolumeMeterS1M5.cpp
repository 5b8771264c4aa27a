#include "widgets/meters/VolumeMeterS1M5.h"

using namespace MeterKind;

const Kind& VolumeMeterS1M5::table()
{
    // The remainder of the layout still goes on the left.
    static const Kind kind = mirrored(VolumeMeterS1M4::table(), false, Radius::Third, Radius::Third);
    return kind;
}

VolumeMeterS1M5::VolumeMeterS1M5(QWidget* parent) : VolumeMeterS1M4(parent, table()) {}
