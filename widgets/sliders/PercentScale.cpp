/*
 * Converts between a PercentScale's slider range and percentages of its travel, and reads a
 * committed percentage; both conversions check for an empty range before dividing by it.
 */
#include "widgets/sliders/PercentScale.h"

#include <algorithm>
#include <cmath>

int PercentScale::percentOf(int value) const
{
    if (minimum == maximum) {
        return 0;
    }
    // Range 0..200 and value 90 give 90 * 100 / 200 = 45. A value outside the range is clamped to
    // 0 or 100 below.
    const double share = (double(value) - minimum) * 100 / (double(maximum) - minimum);
    return std::clamp(int(std::round(share)), 0, 100);
}

int PercentScale::valueOf(int percent) const
{
    if (minimum == maximum) {
        return minimum;
    }
    // Range 0..200 and percent 45 give 200 * 45 / 100 = 90. A percent outside 0..100 gives a value
    // outside the range.
    return minimum + int(std::round((double(maximum) - minimum) * percent / 100));
}

QString PercentScale::text(int value) const
{
    return QString::number(percentOf(value)) + QLatin1Char('%');
}

int PercentScale::committedPercent(const QString& digits)
{
    // toInt gives 0 for unreadable digits, so that case ends at 0 here.
    const int number = digits.toInt();
    if (number >= 100) {
        return 100;
    }
    return number > 0 ? number : 0;
}
