/*
 * Every zone test checks the value against threshold1, then threshold2, then minimum, from the top
 * down; snap() relies on onGrid() and never leaves minimum..maximum.
 */
#include "widgets/ZonedRange.h"

#include <cmath>

bool ZonedRange::isValid(double maximum, double threshold1, double threshold2, double minimum)
{
    return std::isfinite(maximum) && std::isfinite(minimum) && maximum >= threshold1 && threshold1 >= threshold2 &&
           threshold2 >= minimum;
}

bool ZonedRange::isValid() const
{
    return isValid(maximum, threshold1, threshold2, minimum);
}

double ZonedRange::stepUp(double value) const
{
    if (value >= threshold1) {
        return 0.5;
    }
    if (value >= threshold2) {
        return 1;
    }
    return value >= minimum ? 2 : 0;
}

double ZonedRange::stepDown(double value, Down rule) const
{
    // With Down::Above, a value exactly on threshold 1 (say -10 with the defaults) counts as the
    // middle zone and steps down by 1, not 0.5.
    const auto inZoneOf = [rule, value](double bound) { return rule == Down::Above ? value > bound : value >= bound; };
    if (inZoneOf(threshold1)) {
        return 0.5;
    }
    if (inZoneOf(threshold2)) {
        return 1;
    }
    return inZoneOf(minimum) ? 2 : 0;
}

bool ZonedRange::onGrid(double value) const
{
    if (value >= threshold1 || value < minimum) {
        return true;
    }
    const bool whole = value == std::trunc(value);
    if (value >= threshold2) {
        return whole;
    }
    // fmod keeps the sign, so -21 gives -1 and is off the grid, while -22 gives zero and is on it.
    return whole && std::fmod(std::trunc(value), 2.0) == 0;
}

double ZonedRange::snap(double value) const
{
    if (onGrid(value)) {
        return value;
    }
    // With the defaults, -15.3 rounds to -15, and -23 gives 2 * round(-11.5) = -24.
    const double target = value >= threshold2 ? std::round(value) : 2 * std::round(value / 2);
    return target < minimum || target > maximum ? value : target;
}
