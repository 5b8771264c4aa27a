#pragma once

class DesignSize;
class DialS1M9;
class FramelessWindowBase;
class QColor;
class QWidget;

// What the small floating dialogs of the Game page (the CUSTOM tone knobs and
// the ducking dialog) and the ducking windows share: their window, the theme tint of their knobs and
// the scale rule of their size.
namespace GameDialog {

// A frameless window (splash-type with splash) without the built-in title
// bar (the dialog draws its own top row), a shadow of 5, a fixed size that
// keeps its aspect ratio, and the body as its content.
void setUpWindow(FramelessWindowBase& window, QWidget* body, bool splash);

// The knob in the theme colour: text and lit segments in the colour, unlit
// segments at alpha 0.2, pointer and outline at 0.5, the knob at 0.3.
void tintDial(DialS1M9& dial, const QColor& color);

// Minimum size = the design size (with the shadow of the first window that
// asks, fixed then for the process) times the factor, and the window resized
// to it. A factor that cannot size a window is ignored with a log line;
// returns whether the factor was taken.
bool applyScaleFactor(FramelessWindowBase& window, DesignSize& design, double factor);

} // namespace GameDialog
