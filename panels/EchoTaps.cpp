/*
 * Turns an echo's delay and feedback into the vertical lines of its repeats. feedbackFactor maps
 * feedback 1..6 linearly onto 0..1. taps places one line at each multiple of the delay across the
 * 2000 ms axis, and each line is shorter than the last by that factor.
 */
#include "panels/EchoTaps.h"

#include <algorithm>
#include <cmath>

namespace EchoTaps {

double feedbackFactor(double feedback)
{
    // Feedback 1 gives 0, 3.5 gives 0.5 and 6 gives 1.
    return (feedback - 1) / 5;
}

QList<Tap> taps(const QSize& plot, int delayMs, double factor, bool pingPong, bool directionLeft)
{
    const int w = plot.width();
    const int h = plot.height();
    if (w <= 0 || h <= 0 || delayMs <= 0 || !std::isfinite(factor) || factor <= 0) {
        return {};
    }
    const double q = std::min(factor, 1.0);
    const double centre = h * 0.5;
    const double amplitude = 0.85 * centre;
    const int centreLine = int(std::lround(centre));
    bool up = directionLeft;
    double g = 1;
    QList<Tap> list;
    for (int i = 0; i < kMaxTaps && qint64(i) * delayMs <= kAxisMs; ++i) {
        // With a delay of 500 and a width of 400, the repeats sit at x 0, 100, 200, 300 and 400,
        // because the repeat at exactly 2000 ms is still drawn.
        const int x = int(std::lround(double(i) * delayMs / kAxisMs * w));
        if (pingPong) {
            const double reach = (up ? -1 : 1) * amplitude * g;
            // Screen y grows downward, so a negative reach draws from the centre line upward; odd
            // repeats are flagged for the second colour.
            list.append({QLine(x, centreLine, x, int(std::lround(centre + reach))), i % 2 == 1});
            up = !up;
        } else {
            list.append(
                {QLine(x, int(std::lround(centre - amplitude * g)), x, int(std::lround(centre + amplitude * g))),
                 false});
        }
        g *= q;
        // The check is skipped after the first line, so a second line, however small, is drawn
        // whenever the axis has room for it; after that the list ends as soon as the next repeat
        // would fall below kQuietest.
        if (g < kQuietest && i > 0) {
            break;
        }
    }
    return list;
}

} // namespace EchoTaps
