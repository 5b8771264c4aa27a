/*
 * Works out which band and which point on the response curve lie under the pointer and keeps a
 * hover influence value for each band. The hovered band's value rises toward 1 and all others fall
 * toward 0. It stores all of its state on the graph widget: hoveredBand, the influence array and
 * its clock, curveHoverActive and curveHoverPoint, and one band visual cache that each region or
 * paint call refreshes for the band it is working on. updateHover sets the state and collects
 * regions to repaint, stepInfluences advances the fades on each tick, and paintInfluences and
 * paintCurveMarker draw the result.
 */
#include "peq/graphwidget/EQGraphHoverController.h"

#include "peq/graph/GraphMath.h"
#include "peq/graph/SlicedPainting.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Only the first ten bands take part in hover influence, matching the size of the influence array
// that is indexed here.
constexpr int kInfluenceBands = 10;
constexpr double kMarkerHalf = 14.0;
constexpr int kMarkerPlotGrowth = 8;

} // namespace

bool EQGraphHoverController::isEligible(int band) const
{
    // A band qualifies only if it has a glow to show: per-filter display is on, the band is
    // visible and among the first ten, it is not the selected band, and its influence is still
    // above zero.
    return mGraph->eachFilterVisible && band >= 0 && band < mGraph->visibleBandCount() && band < kInfluenceBands &&
           band != mGraph->selectedBand && mGraph->hoverInfluence[std::size_t(band)] > 0.0;
}

QRegion EQGraphHoverController::influenceRegionOf(int band)
{
    // probeBandVisual is one cache shared by every band, so each call overwrites it. The QRegion
    // result is taken before the next refresh.
    BandVisualCache& layer = mGraph->probeBandVisual;
    mGraph->refreshBandVisual(layer, band);
    return layer.valid ? layer.influenceRegion + layer.nodeRegion : QRegion();
}

QRegion EQGraphHoverController::hoverInfluenceRegion()
{
    return isEligible(mGraph->hoveredBand) ? influenceRegionOf(mGraph->hoveredBand) : QRegion();
}

QRegion EQGraphHoverController::fadingInfluenceRegion()
{
    QRegion region;
    for (int band = 0; band < kInfluenceBands; ++band) {
        if (band != mGraph->hoveredBand && isEligible(band)) {
            region += influenceRegionOf(band);
        }
    }
    return region;
}

QRegion EQGraphHoverController::influenceRegionAll()
{
    QRegion region;
    for (int band = 0; band < kInfluenceBands; ++band) {
        if (isEligible(band)) {
            region += influenceRegionOf(band);
        }
    }
    return region;
}

QRect EQGraphHoverController::curveMarkerRect() const
{
    if (!mGraph->curveHoverActive) {
        return QRect();
    }
    // A 28 × 28 box centred on the marker point.
    const QRectF marker(mGraph->curveHoverPoint - QPointF(kMarkerHalf, kMarkerHalf),
                        QSizeF(2 * kMarkerHalf, 2 * kMarkerHalf));
    // The plot is grown by 8 px, the same margin paintCurveMarker clips to, so the marker is never
    // drawn outside the area this rect covers.
    const QRect plot = mGraph->plotRect().toAlignedRect().adjusted(-kMarkerPlotGrowth, -kMarkerPlotGrowth,
                                                                   kMarkerPlotGrowth, kMarkerPlotGrowth);
    return marker.toAlignedRect() & plot;
}

QRegion EQGraphHoverController::curveMarkerRegion() const
{
    return QRegion(curveMarkerRect());
}

// With a dirty accumulator the region is only collected, so several changes can be merged into one
// repaint request.
void EQGraphHoverController::repaint(const QRegion& region, QRegion* dirty)
{
    if (dirty != nullptr) {
        *dirty += region;
    } else {
        mGraph->requestRepaint(region);
    }
}

// The old regions are captured before hoveredBand changes and the new ones after, so both the glow
// that is fading out and the one fading in get repainted. Resetting influenceClock means the next
// stepInfluences measures time from this change.
void EQGraphHoverController::setHoveredBand(int band, QRegion* dirty)
{
    if (band == mGraph->hoveredBand) {
        return;
    }
    const QRegion oldHover = hoverInfluenceRegion();
    const QRegion oldFading = fadingInfluenceRegion();
    const QRegion nodes = QRegion(mGraph->bandNodeRect(mGraph->hoveredBand)) + mGraph->bandNodeRect(band);
    mGraph->hoveredBand = band;
    mGraph->influenceClock = mGraph->elapsedMs();
    const NamedRegion layers[] = {{QStringLiteral("hover_influence"), oldHover + hoverInfluenceRegion()},
                                  {QStringLiteral("hover_influence_fade"), oldFading + fadingInfluenceRegion()},
                                  {QStringLiteral("band_nodes"), nodes}};
    repaint(mGraph->mergeNamedRegions(layers, 3), dirty);
}

void EQGraphHoverController::clearCurveHover(QRegion* dirty)
{
    if (!mGraph->curveHoverActive) {
        return;
    }
    const QRegion old = curveMarkerRegion();
    mGraph->curveHoverActive = false;
    repaint(old, dirty);
}

void EQGraphHoverController::resetInfluences()
{
    mGraph->hoverInfluence.fill(0.0);
    mGraph->influenceClock = mGraph->elapsedMs();
    mGraph->probeBandVisual.valid = false;
}

// Among bands whose filled area contains the point, picks the one with the largest absolute
// response in dB at the frequency under the point's x. A tie keeps the lower index, and -1 means
// no band's fill contains the point.
int EQGraphHoverController::bandUnderPoint(const QPointF& point)
{
    const double f = mGraph->frequencyAtX(point.x());
    int found = -1;
    double best = -1.0;
    for (int band = 0, count = mGraph->visibleBandCount(); band < count; ++band) {
        const EQCurveCalculator::Band* shown = mGraph->bandAt(band);
        if (shown == nullptr) {
            continue;
        }
        BandVisualCache& layer = mGraph->probeBandVisual;
        mGraph->refreshBandVisual(layer, band);
        if (!layer.valid || !layer.fill.contains(point)) {
            continue;
        }
        const double level = std::abs(EQCurveCalculator::effectiveBandResponseDb(*shown, f));
        if (level > best) {
            best = level;
            found = band;
        }
    }
    return found;
}

// Projects the point onto each segment of the response path and keeps the closest projection
// within maxDistance. It returns found = false when the point is outside the plot or nothing is
// that close.
EQGraphHoverController::CurvePoint EQGraphHoverController::nearestCurvePoint(const QPointF& point,
                                                                             double maxDistance) const
{
    CurvePoint result;
    if (!mGraph->plotRect().contains(point)) {
        return result;
    }
    const QPainterPath path = mGraph->makeResponsePath(mGraph->channelMode, -1);
    if (path.isEmpty()) {
        return result;
    }
    // Comparing squared distances avoids square roots. The search starts at the limit, so with
    // maxDistance 10 only points up to 100 squared units away qualify.
    double best = maxDistance * maxDistance;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (int i = 1; i < polygon.size(); ++i) {
            const QPointF e = polygon[i - 1];
            const QPointF edge = polygon[i] - e;
            const double length = QPointF::dotProduct(edge, edge);
            // Skips zero-length and NaN segments, whose projection would divide by zero.
            if (!(length > 0.0)) {
                continue;
            }
            // Clamping t keeps the projection on the segment: t = 0 gives the start, and t = 1
            // gives the end.
            const double t = clampValue(QPointF::dotProduct(point - e, edge) / length, 0.0, 1.0);
            const QPointF q = e + t * edge;
            const QPointF d = point - q;
            const double squared = QPointF::dotProduct(d, d);
            if (squared <= best) {
                best = squared;
                result = {q, squared, true};
            }
        }
    }
    return result;
}

void EQGraphHoverController::updateHover(const QPointF& point, int bandHint, QRegion* dirty)
{
    if (!mGraph->eachFilterVisible) {
        clearCurveHover(dirty);
        setHoveredBand(-1, dirty);
        return;
    }
    const QRegion oldMarker = curveMarkerRegion();
    // Hit testing runs only when nothing is being dragged, the card is idle and the point is
    // inside the plot. A non-negative bandHint is used as given, even when these checks fail.
    const bool free = mGraph->dragBand < 0 && mGraph->cardInteraction == 0 && mGraph->plotRect().contains(point);
    int band = bandHint;
    if (bandHint < 0 && free) {
        band = bandUnderPoint(point);
    }
    setHoveredBand(band, dirty);
    // The curve marker appears only when no band is hovered, so a band's glow and the marker never
    // show together from one update.
    if (bandHint < 0 && band < 0 && free) {
        const CurvePoint nearest = nearestCurvePoint(point, 10.0);
        if (nearest.found) {
            mGraph->curveHoverActive = true;
            mGraph->curveHoverPoint = nearest.point;
            repaint(oldMarker + curveMarkerRegion(), dirty);
            return;
        }
    }
    if (mGraph->curveHoverActive) {
        mGraph->curveHoverActive = false;
        repaint(oldMarker, dirty);
    }
}

void EQGraphHoverController::stepInfluences()
{
    const qint64 now = mGraph->elapsedMs();
    const double dt = (now - mGraph->influenceClock) / 1000.0;
    mGraph->influenceClock = now;
    const double step = dt > 0.0 ? 4.0 * dt : 0.0;
    const int count = std::min(mGraph->visibleBandCount(), kInfluenceBands);
    for (int band = 0; band < kInfluenceBands; ++band) {
        double& value = mGraph->hoverInfluence[std::size_t(band)];
        if (band >= count) {
            value = 0.0;
        } else if (band == mGraph->hoveredBand) {
            value = std::min(value + step, 1.0);
        } else {
            value = std::max(value - step, 0.0);
        }
    }
}

// Reports whether stepInfluences would still change any value: the hovered band below 1, or
// another visible band above 0.
bool EQGraphHoverController::isInfluenceAnimating() const
{
    const int count = std::min(mGraph->visibleBandCount(), kInfluenceBands);
    const int hovered = mGraph->hoveredBand;
    if (hovered >= 0 && hovered < count && mGraph->hoverInfluence[std::size_t(hovered)] < 1.0) {
        return true;
    }
    for (int band = 0; band < count; ++band) {
        if (band != hovered && mGraph->hoverInfluence[std::size_t(band)] > 0.0) {
            return true;
        }
    }
    return false;
}

void EQGraphHoverController::paintInfluences(QPainter* painter)
{
    for (int band = 0; band < kInfluenceBands; ++band) {
        if (isEligible(band)) {
            paintBandInfluence(painter, band, mGraph->hoverInfluence[std::size_t(band)]);
        }
    }
}

void EQGraphHoverController::paintBandInfluence(QPainter* painter, int band, double value)
{
    BandVisualCache& layer = mGraph->probeBandVisual;
    mGraph->refreshBandVisual(layer, band);
    const EQCurveCalculator::Band* shown = mGraph->bandAt(band);
    if (!layer.valid || shown == nullptr) {
        return;
    }
    // The fade value sets the glow's opacity, and a bypassed band is shown at 40%. For example, a
    // = 0.5 gives a top fill alpha of int(24 × 0.5) = 12.
    double a = clampValue(value, 0.0, 1.0);
    if (!(a > 0.0)) {
        return;
    }
    a *= shown->bypass ? 0.4 : 1.0;
    const QColor colour = EQGraphWidget::bandColor(band);
    const QColor glow = colour.lighter(138);
    const QRectF plot = mGraph->plotRect();
    painter->save();
    painter->setClipRect(plot.adjusted(-8, -8, 8, 8), Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);

    // The fill gradient runs from the top of the gain range down to the bottom, so the glow fades
    // toward negative gain.
    QLinearGradient area(0, mGraph->yForGain(mGraph->gainRangeDb), 0, mGraph->yForGain(-mGraph->gainRangeDb));
    area.setColorAt(0, colorWithAlpha(glow, int(24 * a)));
    area.setColorAt(0.5, colorWithAlpha(glow, int(12 * a)));
    area.setColorAt(1, colorWithAlpha(glow, int(2 * a)));
    painter->setPen(Qt::NoPen);
    painter->fillPath(layer.fill, area);

    // A wide faint stroke under a narrow brighter one gives the curve a soft glow.
    strokePathSliced(painter, layer.curve,
                     QPen(colorWithAlpha(glow, int(15 * a)), 2.65, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    strokePathSliced(painter, layer.curve,
                     QPen(colorWithAlpha(glow, int(78 * a)), 1.42, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const QPointF node = mGraph->bandNodePosition(*shown);
    QRadialGradient halo(node, 13.5);
    halo.setColorAt(0, colorWithAlpha(glow, int(15 * a)));
    halo.setColorAt(0.36, colorWithAlpha(colour, int(6 * a)));
    halo.setColorAt(1, colorWithAlpha(colour, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(halo);
    painter->drawEllipse(node, 13.5, 13.5);
    painter->restore();
}

void EQGraphHoverController::paintCurveMarker(QPainter* painter) const
{
    if (!mGraph->curveHoverActive) {
        return;
    }
    const QPointF p = mGraph->curveHoverPoint;
    const QColor amber(255, 200, 72);
    const QColor gold(245, 186, 48);
    const QColor pale(255, 238, 160);
    painter->save();
    painter->setClipRect(mGraph->plotRect().adjusted(-8, -8, 8, 8), Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);

    // The halo, the ring and the core highlight are offset up and to the left, so the marker looks
    // lit from that side. The largest of them, with radius 8.9, fits inside the 14-unit half-size
    // used by curveMarkerRect.
    QRadialGradient halo(p - QPointF(1.15, 1.45), 9.6);
    halo.setColorAt(0, colorWithAlpha(pale, 84));
    halo.setColorAt(0.42, colorWithAlpha(amber, 46));
    halo.setColorAt(1, colorWithAlpha(amber, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(halo);
    painter->drawEllipse(p, 8.9, 8.9);

    painter->setPen(QPen(QColor(18, 12, 2, 174), 1.55));
    painter->setBrush(gold);
    painter->drawEllipse(p, 5.35, 5.35);

    QRadialGradient core(p - QPointF(1.3, 1.6), 6);
    core.setColorAt(0, pale);
    core.setColorAt(0.42, amber);
    core.setColorAt(1, gold.darker(112));
    painter->setPen(QPen(QColor(255, 229, 126, 212), 1.18));
    painter->setBrush(core);
    painter->drawEllipse(p, 4.45, 4.45);

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 252, 210, 168));
    painter->drawEllipse(QRectF(p - QPointF(2.6, 2.63), QSizeF(2.3, 1.96)));
    painter->restore();
}
