#pragma once

#include <QString>

// Where the drawn part of a picture ends. Some pictures (the header logos) are
// wider than what they draw, with transparent room on the right; a layout that
// must not cover the drawing places by its ink instead of the picture's box.
namespace PictureInk {

// The right edge of the last column with any opaque pixel, as a share of the
// picture's width (0 for a picture that draws nothing or cannot be read). The
// picture is read once per path.
double rightFraction(const QString& path);

} // namespace PictureInk
