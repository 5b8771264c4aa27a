/*
 * Places a picture group at its aspect-true height, or scales it down and centres it when that
 * height would overrun the strip.
 */
#include "strips/base/GroupPlace.h"

#include <algorithm>

QRect groupPlace(double x, int y, double width, QSize minimum, int stripHeight)
{
    const int w = int(width);
    const int h = int(minimum.height() * width / minimum.width());
    if (y + h <= stripHeight + 1) {
        return QRect(int(x), y, w, h);
    }
    // A y at or below the strip's bottom gives a 0 x 0 rectangle, not a negative size.
    const int fitH = std::max(0, stripHeight - y);
    const int fitW = int(double(fitH) * minimum.width() / minimum.height());
    return QRect(int(x) + (w - fitW) / 2, y, fitW, fitH);
}
