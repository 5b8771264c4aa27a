#pragma once

class QFont;
class QPushButton;

// The Link button of the stereo strips (mixer, loopback and output alike):
// the strip font takes the point size fitted to the button's height, and
// the button shows "Link" in that font or in fewer pixels, whole inside the
// button, so no neighbour covers a clipped caption.
namespace LinkCaption {

void fit(QPushButton& link, QFont& stripFont);

} // namespace LinkCaption
