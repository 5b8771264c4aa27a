#include "widgets/meters/VolumeMeterS1M11.h"

using namespace MeterKind;

namespace {

// On a 60 dB bar; the bars start below the floor, empty. The gradient keeps
// the stops of the 90 dB members, so amber and green begin near -4 and -8 dB.
const Kind& derivedTable()
{
    static const Kind kind = [] {
        Kind kind = VolumeMeterS1M5::table();
        kind.floor = -60;
        kind.look.span = 60;
        kind.look.fitText = u"-60";
        kind.look.marks = kMarks60;
        kind.look.bottomMark = u"-60";
        return kind;
    }();
    return kind;
}

} // namespace

VolumeMeterS1M11::VolumeMeterS1M11(QWidget* parent) : VolumeMeterS1M5(parent, derivedTable()) {}
