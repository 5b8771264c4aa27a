#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QScreen;
class QWidget;

// How large and where the program's top-level windows open: the interface
// scale a window is shown at on its screen, and the place that keeps it in
// the screen's available area. The console, the connection window, the
// settings windows and the floating dialogs all follow these rules.
namespace ScreenFit {

// The factors of the interface scale that the system page offers, smallest
// first: 1 to 2.25 in steps of a quarter (shown as 75 % to 200 %).
const QList<double>& scaleSteps();

// The factor a window is shown at in room (the space its screen leaves it):
// the requested factor when the window fits at it; otherwise the largest step
// below it at which the window fits; when even the smallest step is too
// large, the factor at which the window just fits. sizeAtOne is the window's
// outer size at factor 1; a side at factor f is that side times f, truncated.
// An empty room (no screen) leaves the requested factor.
double effectiveScale(double requested, QSizeF sizeAtOne, QSize room);

// Whether a window of the size lies within room.
bool fits(QSize size, QSize room);

// The window a window opens over: its parent's window, or none.
const QWidget* ownerOf(const QWidget& window);
// The screen a window opens on: its own once it is shown or was placed;
// before that the screen of the window it opens over (owner), and its own
// (or the primary screen) when there is none.
QScreen* screenOf(const QWidget& window, const QWidget* owner);
QScreen* screenOf(const QWidget& window);
// The available geometry of that screen; empty without a screen.
QRect availableGeometry(const QWidget& window, const QWidget* owner);
QRect availableGeometry(const QWidget& window);
// What that area leaves the window itself: the available size less the frame
// the window system draws around it (none for frameless windows, and none
// known before a window was first shown).
QSize room(const QWidget& window, const QWidget* owner);
QSize room(const QWidget& window);

// The top-left corner of a window (frame size) centred on anchor, moved into
// area where it would leave it; a window larger than the area keeps its
// top-left corner in it.
QPoint centredInside(QSize frame, const QRect& anchor, const QRect& area);
// The top-left corner of a window (frame geometry) moved the least distance
// that brings it into area, with the same rule for windows larger than it.
QPoint keptInside(const QRect& frame, const QRect& area);

} // namespace ScreenFit
