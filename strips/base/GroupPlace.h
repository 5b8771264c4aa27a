#pragma once

#include <QRect>
#include <QSize>

// Where a picture group of that minimum size goes when placed at x, y and
// width: as tall as its aspect asks. Where that would run more than a pixel
// past the strip's bottom (wide strips), it keeps its aspect at the height
// left and stays centred on its place, so no key is cut off.
QRect groupPlace(double x, int y, double width, QSize minimum, int stripHeight);
