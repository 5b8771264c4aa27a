/*
 * Computes the scale a top-level window is shown at, and where it goes. effectiveScale tries the
 * requested factor, then the scale steps below it, then the exact fitting factor, each against the
 * room that screenOf and availableGeometry derive for the window. A window not yet shown and never
 * moved is measured on its owner's screen, so a dialog is sized for the window it opens over.
 * centredInside and keptInside clamp a top-left corner one axis at a time through keptIn.
 */
#include "widgets/windows/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// One side of a window that starts at position and is length long, moved into
// [low, high]: the far edge first, then the near one, so that a window larger
// than the range keeps its near edge in it.
int keptIn(int position, int length, int low, int high)
{
    // A QRect's right() is left + width - 1, so high - length + 1 is the last start that keeps the
    // far edge at high; for example, low 0, high 1919 and length 500 allow at most 1420.
    position = std::min(position, high - length + 1);
    // This is applied last, so a window longer than the range ends at low: with length 2500 the
    // first step gives min(p, -580), and this step gives 0.
    return std::max(position, low);
}

} // namespace

const QList<double>& ScreenFit::scaleSteps()
{
    static const QList<double> steps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25};
    return steps;
}

bool ScreenFit::fits(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

double ScreenFit::effectiveScale(double requested, QSizeF sizeAtOne, QSize room)
{
    // Without a screen or a known size, no factor can be checked, and the division further down
    // would divide by an empty side.
    if (room.isEmpty() || sizeAtOne.isEmpty()) {
        return requested;
    }
    const auto fitsAt = [&](double factor) {
        return fits(QSize(int(sizeAtOne.width() * factor), int(sizeAtOne.height() * factor)), room);
    };
    if (fitsAt(requested)) {
        return requested;
    }
    const QList<double>& steps = scaleSteps();
    // Steps are tried largest first, and only those below the request: a requested 2.0 that does
    // not fit tries 1.75, 1.5, 1.25 and 1.0 in turn.
    for (auto step = steps.crbegin(); step != steps.crend(); ++step) {
        if (*step < requested && fitsAt(*step)) {
            return *step;
        }
    }
    // No step below the request fits, so this takes the factor at which the tighter side just
    // fills room, capped at the request; for example, 600 x 400 at one in a 480 x 500 room gives
    // min(0.8, 1.25) = 0.8.
    const double fitting = std::min(room.width() / sizeAtOne.width(), room.height() / sizeAtOne.height());
    return std::min(requested, fitting);
}

const QWidget* ScreenFit::ownerOf(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    return parent ? parent->window() : nullptr;
}

QScreen* ScreenFit::screenOf(const QWidget& window, const QWidget* owner)
{
    // An unshown window that was never moved takes its owner's screen, and through this recursion
    // that owner may defer to its own owner in turn.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved) && owner) {
        return screenOf(*owner);
    }
    if (QScreen* screen = window.screen()) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

QScreen* ScreenFit::screenOf(const QWidget& window)
{
    return screenOf(window, ownerOf(window));
}

QRect ScreenFit::availableGeometry(const QWidget& window, const QWidget* owner)
{
    const QScreen* screen = screenOf(window, owner);
    return screen ? screen->availableGeometry() : QRect();
}

QRect ScreenFit::availableGeometry(const QWidget& window)
{
    return availableGeometry(window, ownerOf(window));
}

QSize ScreenFit::room(const QWidget& window)
{
    return room(window, ownerOf(window));
}

QSize ScreenFit::room(const QWidget& window, const QWidget* owner)
{
    QSize room = availableGeometry(window, owner).size();
    // Both margins of each axis are taken off, so a window whose outer size fits in room also fits
    // with its decorations.
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins frame = handle->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return room;
}

QPoint ScreenFit::centredInside(QSize frame, const QRect& anchor, const QRect& area)
{
    // The anchor's centre comes from its inclusive edges, less half the frame: an anchor spanning
    // 0..1919 and a 500-wide frame start at 959 - 250 = 709.
    const QPoint centred((anchor.left() + anchor.right()) / 2 - frame.width() / 2,
                         (anchor.top() + anchor.bottom()) / 2 - frame.height() / 2);
    return keptInside(QRect(centred, frame), area);
}

QPoint ScreenFit::keptInside(const QRect& frame, const QRect& area)
{
    // An empty area (no screen) gives nothing to clamp against, so the corner stays where it is.
    if (area.isEmpty()) {
        return frame.topLeft();
    }
    return QPoint(keptIn(frame.left(), frame.width(), area.left(), area.right()),
                  keptIn(frame.top(), frame.height(), area.top(), area.bottom()));
}
