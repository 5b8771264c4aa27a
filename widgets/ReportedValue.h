#pragma once

#include <QString>

// A value a control takes from the unit is held to the control's range
// before the control shows or stores it: the unit reports values no control
// can take (a level where a setting is expected, a register out of step), and
// a workspace that stored one refused it at its next load. The first value
// outside the range of each control is logged; the rest are held quietly,
// since the unit repeats its reports.
namespace ReportedValue {

// The value within minimum..maximum; one that is not a number takes the
// minimum. where names the setter ("Class::method") and what the control.
double hold(double value, double minimum, double maximum, const char* where, const QString& what);

// The same for a control that tells its range (minimum(), maximum()).
template <typename Control> double hold(double value, const Control& control, const char* where, const QString& what)
{
    return hold(value, double(control.minimum()), double(control.maximum()), where, what);
}

} // namespace ReportedValue
