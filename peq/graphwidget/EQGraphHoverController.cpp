#include "peq/graphwidget/EQGraphHoverController.h"

#include "peq/graphwidget/EQGraphWidget.h"

namespace {

constexpr int kInfluenceBands = 10;
constexpr double kMarkerHalf = 14.0;
constexpr int kMarkerPlotGrowth = 8;

} // namespace

bool EQGraphHoverController::isEligible(int band) const
{
    return mGraph->eachFilterVisible && band >= 0 && band < mGraph->visibleBandCount() && band < kInfluenceBands &&
           band != mGraph->selectedBand && mGraph->hoverInfluence[std::size_t(band)] > 0.0;
}

QRegion EQGraphHoverController::influenceRegionOf(int band)
{
    BandLayer& layer = mGraph->influenceBandLayer;
    mGraph->ensureBandLayer(layer, band);
    return layer.valid ? layer.influenceRegions[0] + layer.influenceRegions[1] : QRegion();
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
    const QRectF marker(mGraph->curveHoverPoint - QPointF(kMarkerHalf, kMarkerHalf),
                        QSizeF(2 * kMarkerHalf, 2 * kMarkerHalf));
    const QRect plot = mGraph->plotRect().toAlignedRect().adjusted(-kMarkerPlotGrowth, -kMarkerPlotGrowth,
                                                                   kMarkerPlotGrowth, kMarkerPlotGrowth);
    return marker.toAlignedRect() & plot;
}

QRegion EQGraphHoverController::curveMarkerRegion() const
{
    return QRegion(curveMarkerRect());
}

void EQGraphHoverController::repaint(const QRegion& region, QRegion* dirty)
{
    if (dirty != nullptr) {
        *dirty += region;
    } else {
        mGraph->requestRepaint(region);
    }
}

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
    mGraph->influenceBandLayer.valid = false;
}
