#pragma once

#include <QRgb>
#include <QString>

// The style sheets of the push-button rows and of the text selector, in one
// place: boxed toggles (and the boxed members of an exclusive group), and the
// pill and caption of a member of an exclusive group shown by pills.
namespace PushButtonRowStyle {

// A box with the given corner radius: grey text on grey when off, light text
// on the on colour when on; a grey border while hovered.
QString toggle(int radius, bool on, QRgb onColour);
// The pill left of a caption: green for the chosen member, black otherwise.
QString pill(bool chosen);
// For the widget holding the buttons: they draw no platform frame, only what
// their own style sheets give them (a caption, or a box), since a platform
// frame would cover a transparent caption's background.
QString flatButtons();
// A left-aligned caption: white for the chosen member, grey otherwise; white while hovered.
QString caption(bool chosen);

} // namespace PushButtonRowStyle
