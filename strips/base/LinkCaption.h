#pragma once

class QFont;
class QPushButton;

// The Link button of the stereo strips (mixer, loopback and output alike):
// the strip font takes the point size fitted to the button's height, and
// the button shows "Link" in that font or in fewer pixels, whole inside the
// button, so no neighbour covers a clipped caption. Where the button
// reaches over a neighbour (the mixer strips' dials start inside it), the
// caption fits the button's top roomHeight rows, and the strip pads the
// button's bottom so the caption is centred in those rows.
namespace LinkCaption {

void fit(QPushButton& link, QFont& stripFont);
void fit(QPushButton& link, QFont& stripFont, int roomHeight);

} // namespace LinkCaption
