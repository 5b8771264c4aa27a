/*
 * Applies the requested factor to the window. While the window so sized does not fit its screen's
 * room, a smaller factor is derived from the size it took and applied, for up to eight rounds. A
 * ScreenWatch runs the same refit when the screen or its area changes.
 */
#include "widgets/windows/ScreenScale.h"

#include "widgets/windows/FramelessWindowBase.h"
#include "widgets/windows/ScreenFit.h"
#include "widgets/windows/ScreenWatch.h"

namespace {
// Each round measures the window at a smaller factor; the truncated sizes
// settle after one or two.
constexpr int kMaxRounds = 8;
} // namespace

ScreenScale::ScreenScale(FramelessWindowBase& window, Apply apply)
    : QObject(&window), mWindow(window), mApply(std::move(apply))
{
    new ScreenWatch(
        window,
        [this](ScreenWatch::Change) {
            // Screen changes before the first setFactor leave the window as it is, since there is
            // no request to refit yet.
            if (mRequested > 0) {
                refit();
            }
        },
        this);
}

void ScreenScale::setFactor(double requested)
{
    mRequested = requested;
    refit();
}

void ScreenScale::refit()
{
    const QSize room = ScreenFit::room(mWindow, mWindow.opensOver());
    double factor = mRequested;
    mApply(factor);
    for (int round = 0; round < kMaxRounds && !ScreenFit::fits(mWindow.size(), room); ++round) {
        // The size at factor one is taken back from the size just applied, so each round works
        // from what the window actually became.
        const double smaller = ScreenFit::effectiveScale(factor, QSizeF(mWindow.size()) / factor, room);
        // A factor that does not shrink (or is NaN) stops the loop, which would otherwise apply
        // the same factor again on each round.
        if (!(smaller < factor)) {
            break;
        }
        factor = smaller;
        mApply(factor);
    }
    mFactor = factor;
}
