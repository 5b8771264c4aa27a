// The fades of the EQ graph on one 16 ms tick: the highlight of the band
// just edited, the hover glows, the clipping band, the hover readout and the
// click marker; the readout states the painters read, and when the timer
// runs.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QTimer>

#include <cmath>

namespace {

// The hover readout fades in or out over this many milliseconds; 60 ms into a fade from 0 to 1 the
// opacity is 0.5.
constexpr double kReadoutFadeMs = 120.0;
// The emphasis of the last edited band falls from 1 to 0 over this many seconds, so one 16 ms tick
// removes 0.0128.
constexpr double kActiveFadeSeconds = 1.25;
// While cardInteraction equals this value, the active band's emphasis is held at 1 and its fade
// does not run.
constexpr int kCardValueDrag = 2;

} // namespace

double EQGraphWidget::hoverReadoutOpacity() const
{
    // Settled states return at once without reading the clock.
    if (hoverReadoutShown && hoverReadoutFadeTo >= 1 && hoverReadoutFadeFrom >= 1) {
        return 1.0;
    }
    if (!hoverReadoutShown && hoverReadoutFadeTo <= 0 && hoverReadoutFadeFrom <= 0) {
        return 0.0;
    }
    // A negative start time means no fade is in progress, so the target is already the value.
    if (hoverReadoutFadeStartMs < 0) {
        return hoverReadoutFadeTo;
    }
    // Linear interpolation from fadeFrom to fadeTo. Elapsed time is floored at 0, and after 120 ms
    // t stays at 1, so the result never overshoots.
    const double t = clampValue(std::max<qint64>(elapsedMs() - hoverReadoutFadeStartMs, 0) / kReadoutFadeMs, 0.0, 1.0);
    return hoverReadoutFadeFrom + t * (hoverReadoutFadeTo - hoverReadoutFadeFrom);
}

bool EQGraphWidget::hoverReadoutFading() const
{
    // The start time is left set when a fade finishes, so the 0.001 distance check is what makes
    // this false once the fade has reached its target.
    return hoverReadoutFadeStartMs >= 0 && std::abs(hoverReadoutOpacity() - hoverReadoutFadeTo) > 0.001;
}

void EQGraphWidget::setHoverReadoutShown(bool shown)
{
    // Starting from the current opacity lets a reversal mid-fade continue smoothly: hiding at 0.4
    // fades from 0.4 to 0 over a full 120 ms.
    const double current = hoverReadoutOpacity();
    const double target = shown ? 1.0 : 0.0;
    // Already at the target with the same flag: only the endpoints are settled, and a shown
    // readout drops its start time so its opacity reads fadeTo directly.
    if (std::abs(current - target) < 0.001 && shown == hoverReadoutShown) {
        if (shown) {
            hoverReadoutFadeStartMs = -1;
        }
        hoverReadoutFadeFrom = current;
        hoverReadoutFadeTo = target;
        return;
    }
    hoverReadoutFadeStartMs = elapsedMs();
    hoverReadoutFadeFrom = current;
    hoverReadoutFadeTo = target;
    hoverReadoutShown = shown;
    startAnimationIfNeeded();
}

void EQGraphWidget::showClickMarker(const QPointF& pos, bool emptyClick)
{
    // Frequency and gain are stored at click time, and clickReadoutState reports these stored
    // values rather than re-mapping the position.
    clickMarker = {pos, frequencyAtX(pos.x()), gainAtY(pos.y()), emptyClick, true, elapsedMs()};
    startAnimationIfNeeded();
}

double EQGraphWidget::clickMarkerOpacity() const
{
    if (clickPending || !clickMarker.started) {
        return 0.0;
    }
    const double a = double(elapsedMs() - clickMarker.sinceMs);
    double opacity = 0.0;
    // Fade-in takes the first 140 ms (a = 70 gives 0.5), full opacity holds until 2500 ms, and
    // fade-out ends at 3000 ms (a = 2750 gives 0.5). After that the opacity is 0.
    if (a <= 139) {
        opacity = a / 140;
    } else if (a < 2500) {
        opacity = 1.0;
    } else if (a < 3000) {
        opacity = 1.0 - (a - 2500) / 500;
    }
    return clampValue(opacity, 0.0, 1.0);
}

bool EQGraphWidget::clickMarkerVisible() const
{
    return clickMarkerOpacity() > 0.0;
}

bool EQGraphWidget::readoutAnimating() const
{
    return clickMarkerVisible() || hoverReadoutFading();
}

ReadoutState EQGraphWidget::hoverReadoutState(bool force) const
{
    const double o = hoverReadoutOpacity();
    const QRectF plot = plotRect();
    // Returns a default state when the readout is invisible and not forced, or when the point lies
    // outside the plot. Forcing yields a valid state even at opacity 0.
    if ((o <= 0 && !force) || !plot.contains(hoverReadoutPos)) {
        return ReadoutState();
    }
    ReadoutState state;
    state.pos = hoverReadoutPos;
    state.frequency = frequencyAtX(hoverReadoutPos.x());
    state.gain = gainAtY(hoverReadoutPos.y());
    state.opacity = o;
    state.valid = force || o > 0;
    return state;
}

ReadoutState EQGraphWidget::clickReadoutState(bool force) const
{
    const double o = clickMarkerOpacity();
    if ((o <= 0 && !force) || !plotRect().contains(clickMarker.pos)) {
        return ReadoutState();
    }
    ReadoutState state;
    state.pos = clickMarker.pos;
    state.frequency = clickMarker.frequency;
    state.gain = clickMarker.gain;
    state.opacity = o;
    state.valid = force || o > 0;
    state.crosshair = state.valid && clickMarker.emptyClick;
    return state;
}

void EQGraphWidget::stepActiveBandFade()
{
    if (activeCurveBand < 0) {
        return;
    }
    const auto reset = [this] {
        clearActiveCurveRegions();
        invalidateBandVisualCaches();
    };
    // If the band no longer exists, its emphasis is dropped at once instead of fading out.
    if (bandAt(activeCurveBand) == nullptr) {
        activeCurveBand = -1;
        activeCurveEmphasis = 0.0;
        reset();
        return;
    }
    refreshActiveBandVisual();
    const qint64 now = elapsedMs();
    const qint64 dt = now - activeCurveSinceMs;
    // The stamp is updated on every call, including held ticks, so the fade that follows a drag
    // counts only from that drag's last tick.
    activeCurveSinceMs = now;
    if (dragBand == activeCurveBand || cardInteraction == kCardValueDrag) {
        activeCurveEmphasis = 1.0;
        return;
    }
    if (dt > 0) {
        // For example, a 16 ms gap at emphasis 1.0 leaves 1 - 0.016/1.25 = 0.9872.
        activeCurveEmphasis = std::max(0.0, activeCurveEmphasis - (dt / 1000.0) / kActiveFadeSeconds);
    }
    if (activeCurveEmphasis > 0.0) {
        return;
    }
    activeCurveBand = -1;
    reset();
}

bool EQGraphWidget::needsAnimation() const
{
    // This check mirrors stepActiveBandFade, so a band held at 1 by a drag keeps no timer running.
    if (activeCurveBand >= 0 && activeCurveEmphasis > 0.0 && dragBand < 0 && cardInteraction != kCardValueDrag) {
        return true;
    }
    if (clippingIndicatorEnabled && lastClippingMs >= 0 && !clippingNow) {
        const qint64 since = elapsedMs() - lastClippingMs;
        // After clipping stops, the indicator fades over one second from lastClippingMs.
        if (since < 1000 && 1.0 - clampValue(since / 1000.0, 0.0, 1.0) > 0.0) {
            return true;
        }
    }
    return EQGraphHoverController(const_cast<EQGraphWidget*>(this)).isInfluenceAnimating() || readoutAnimating();
}

void EQGraphWidget::startAnimationIfNeeded()
{
    // A timer that is already running is left alone, so repeated calls never restart it.
    if (animationTimer != nullptr && !animationTimer->isActive() && needsAnimation()) {
        animationTimer->start();
    }
}

void EQGraphWidget::animationStep()
{
    const bool clipping = clippingVisualShown || clippingAlpha() > 0.0;
    // The flags from the previous tick keep one more repaint after a fade ends, so its last drawn
    // frame is erased.
    const bool readout = readoutWasAnimating || readoutAnimating();
    EQGraphHoverController hover(this);
    const bool hoverRunning = hover.isInfluenceAnimating();
    const auto activeDamage = [this] {
        return activeCurveBand >= 0 && dragBand < 0 && cardInteraction != kCardValueDrag ? activeBandCurveRegion()
                                                                                         : QRegion();
    };
    // Each region is captured before stepping and joined with its region after stepping, so both
    // old and new pixels are repainted.
    const QRegion a1 = activeDamage();
    const QRegion h1 = hoverRunning ? hover.hoverInfluenceRegion() : QRegion();
    const QRegion f1 = hover.fadingInfluenceRegion();
    const QRegion c1 = clipping ? clippingBandRect() : QRegion();
    const QRegion r1 = readout ? axisReadoutRegion(true) : QRegion();

    if (activeCurveBand >= 0) {
        stepActiveBandFade();
    }
    if (hoverRunning) {
        hover.stepInfluences();
    }
    clippingVisualShown = clippingAlpha() > 0.0;
    readoutWasAnimating = readoutAnimating();

    const NamedRegion layers[] = {
        {QStringLiteral("active_curve_release"), a1 + activeDamage()},
        {QStringLiteral("hover_influence"),
         h1 + (hover.isInfluenceAnimating() ? hover.hoverInfluenceRegion() : QRegion())},
        {QStringLiteral("hover_influence_fade"), f1 + hover.fadingInfluenceRegion()},
        {QStringLiteral("clipping_visual"), c1 + (clippingVisualShown ? clippingBandRect() : QRegion())},
        {QStringLiteral("axis_readout"), r1 + (readoutWasAnimating ? axisReadoutRegion(true) : QRegion())}};
    requestRepaint(mergeNamedRegions(layers, 5));
    // The timer stops only after the final regions are queued, so the settled frame is still
    // painted.
    if (!needsAnimation()) {
        animationTimer->stop();
    }
}
