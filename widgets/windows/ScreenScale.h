#pragma once

#include <QObject>

#include <functional>

class FramelessWindowBase;

// Shows a frameless window at the interface scale asked of it where it fits,
// and smaller where it does not. The owner asks for a factor; the window takes it through
// its own scale operation, and when the window so sized does not fit in the
// room of the screen it opens on (its own, or that of the window it opens
// over), it takes the effective scale there instead
// (ScreenFit::effectiveScale), measured from the size it took. Both are done
// again when the window comes to another screen or that screen's area changes.
class ScreenScale : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(double factor)>;

    // A child of the window; apply sizes the window for a factor.
    ScreenScale(FramelessWindowBase& window, Apply apply);

    // The factor asked for, applied at once (as far as the window fits).
    void setFactor(double requested);
    double requested() const { return mRequested; }
    // The factor the window is shown at; 0 before the first request.
    double factor() const { return mFactor; }

private:
    void refit();

    FramelessWindowBase& mWindow;
    Apply mApply;
    double mRequested = 0.0;
    double mFactor = 0.0;
};
