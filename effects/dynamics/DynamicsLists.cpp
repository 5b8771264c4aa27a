/*
 * Builds the knob value lists. skewed bends an even spread between two bounds so that a chosen
 * midpoint sits halfway. ratios joins a run of tenths to geometric steps. attack and release are
 * fixed calls to skewed.
 */
#include "effects/dynamics/DynamicsLists.h"

#include <algorithm>
#include <cmath>

namespace {

// Qt's fuzzy equality of two floats, shifted by one so that values near
// zero compare too.
bool sameRatio(float a, float b)
{
    const float x = a + 1;
    const float y = b + 1;
    return std::fabs(x - y) * 100000.f <= std::min(std::fabs(x), std::fabs(y));
}

} // namespace

QList<float> DynamicsLists::skewed(double minimum, double maximum, double midpoint, int count)
{
    QList<float> values;
    // count - 1 divides below, so fewer than two entries give an empty list.
    if (count < 2) {
        return values;
    }
    // -log2 of the ratio of the two logarithms puts the midpoint halfway.
    const double skew = std::log(std::log(midpoint / minimum) / std::log(maximum / minimum)) / -0.6931471805599453;
    for (int i = 0; i < count; ++i) {
        // For attack (1, 500, midpoint 100) the skew is about 0.432. Halfway along the travel, 0.5
        // to that power is about 0.741, and 500 to the 0.741 is 100.
        const double position = std::pow(double(i) / (count - 1), skew);
        values.append(float(std::round(minimum * std::pow(maximum / minimum, position))));
    }
    for (int i = 0; i + 1 < count; ++i) {
        if (values[i] > values[i + 1]) {
            values[i + 1] = values[i];
        }
    }
    // With an even count this is the upper one of the two middle entries: index 50 of 100.
    values[count / 2] = float(midpoint);
    return values;
}

QList<float> DynamicsLists::ratios()
{
    QList<float> values;
    float a = 1.0f;
    do {
        const float b = float(std::round(a * 10.0f)) / 10.0f;
        values.append(b);
        a = b + 0.1f;
    } while (a <= 4.0f);

    const int linear = int(values.size());
    const double base = std::pow(12.749968125079688, 1.0 / (linear - 1));
    float last = 4.0f;
    for (int k = 0; k < linear; ++k) {
        // k = 0 gives 4.0, which sameRatio drops as equal to last. The final step is pinned to
        // 51.0 so rounding cannot miss the end.
        const double x = k == linear - 1 ? 510.0 : 4.00001 * std::pow(base, k) * 10;
        const float f = float(std::round(x) / 10);
        if (!sameRatio(f, last)) {
            values.append(f);
            last = f;
        }
    }
    return values;
}

QList<float> DynamicsLists::attack()
{
    return skewed(1, 500, 100, 100);
}

QList<float> DynamicsLists::release()
{
    return skewed(1, 2000, 400, 100);
}
