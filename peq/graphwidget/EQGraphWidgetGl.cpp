// The GPU frame of the EQ graph: the static layer as a texture, the cached
// curve layers and band highlights stroked and filled by the renderer, and
// the overlay image painted with QPainter on top.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/GraphMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Passed to bandVisualStyle in place of 1.0 when the shown band is bypassed, so a bypassed band's
// ribbon and lines come from that scaled style.
constexpr double kBypassedBand = 0.42;
// Multiplies every alpha of the selection and hover highlights of a bypassed band; for example the
// selected fill's top alpha 28 becomes int(11.2) = 11.
constexpr double kBypassedSelection = 0.4;

// Copies the cached std::vector of ribbon polygons into the QList that fillPolygonsGradient takes.
QList<QPolygonF> polygonList(const std::vector<QPolygonF>& polygons)
{
    return QList<QPolygonF>(polygons.begin(), polygons.end());
}

} // namespace

// Nothing is drawn until readyGlRenderer hands back a renderer. The caches are brought up to date
// before the layers draw from them. The overlay is painted last, uploaded to layer slot 3 and
// drawn over the whole widget, so it sits above every GPU layer before endFrame closes the frame.
void EQGraphWidget::paintGlFrame()
{
    EQGraphGlRenderer* renderer = readyGlRenderer();
    if (renderer == nullptr) {
        return;
    }
    ensurePaintCaches();
    drawGlLayers(*renderer);
    paintOverlayImage();
    renderer->uploadLayerImage(3, glOverlayImage);
    renderer->drawLayer(3, QRectF(0, 0, width(), height()), QRectF(rect()), true);
    renderer->endFrame();
}

void EQGraphWidget::drawGlLayers(EQGraphGlRenderer& renderer)
{
    // The pixel ratio is held at 1.0 or more; a ratio of 0.5 is passed as 1.0.
    renderer.beginFrame(size(), kBackground, std::max(devicePixelRatioF(), 1.0));
    // The background pixmap goes to layer slot 0 once and is then released. The flag keeps the
    // uploaded texture in use on later frames until a new pixmap arrives and the flag is cleared.
    if (!backgroundUploaded && !backgroundPixmap.isNull()) {
        renderer.uploadLayerPixmap(0, backgroundPixmap);
        backgroundUploaded = true;
        backgroundPixmap = QPixmap();
    }
    // The background is drawn at the cache rect's top-left with its pixel size, and only when that
    // cache rect has a non-empty area.
    if (backgroundUploaded && backgroundCacheRect.width() > 0 && backgroundCacheRect.height() > 0) {
        renderer.drawLayer(0, QRectF(backgroundCacheRect.topLeft(), QSizeF(backgroundPixelSize)), QRectF(rect()),
                           false);
    }
    // The order sets the stacking: plain curve layers first, then the selected band's highlight,
    // the drag preview, the emphasised active band and finally the hover highlights on top.
    drawGlCurveLayers(renderer);
    drawGlSelectedInfluence(renderer);
    const QRectF plot = plotRect();
    // While the active band is being dragged, stale drag visuals are rebuilt first. The live
    // preview is then stroked in the combined-curve colour, and only when the combined filter
    // layer is visible.
    if (activeCurveBand >= 0 && dragging) {
        if (!dragVisualsCurrent()) {
            rebuildDragVisuals();
        }
        if (livePreview.valid && combinedFilterVisible) {
            renderer.strokePath(livePreview.path, combinedCurveColor(), plot, 0, 1.45F);
        }
    }
    // The active band is drawn a second time with its emphasis. It counts as highlighted only
    // while a drag is under way and the band is among the edited ones.
    if (activeCurveBand >= 0 && activeCurveEmphasis > 0.0) {
        refreshActiveBandVisual();
        if (activeBandVisual.valid) {
            drawGlBandVisual(renderer, activeBandVisual, dragging && editedBands.contains(activeBandVisual.band),
                             activeCurveEmphasis);
        }
    }
    drawGlHoverInfluences(renderer);
}

void EQGraphWidget::drawGlCurveLayers(EQGraphGlRenderer& renderer)
{
    const QRectF plot = plotRect();
    // Each cached band visual is drawn unemphasised: highlighted, with strength 0.0.
    for (const BandVisualCache& visual : bandVisuals) {
        drawGlBandVisual(renderer, visual, true, 0.0);
    }
    for (const StrokeLayer& stroke : strokeLayers) {
        const float width = float(stroke.pen.widthF());
        // Only Qt::DashLine pens take the 5-on, 6-off dash pattern; every other pen style is
        // stroked solid.
        if (stroke.pen.style() == Qt::DashLine) {
            renderer.strokeDashedPath(stroke.path, stroke.pen.color(), plot, width, 5.0F, 6.0F);
        } else {
            renderer.strokePath(stroke.path, stroke.pen.color(), plot, stroke.fadeEdges ? 1 : 0, width);
        }
    }
    // The translation is skipped when the preamp offset is effectively zero (|dy| ≤ 1e-12), so the
    // cached path is passed as it stands.
    const double dy = preampCurveOffset();
    for (const CurveVisual& curve : preampCurves) {
        renderer.strokePath(std::abs(dy) <= 1e-12 ? curve.path : curve.path.translated(0, dy), curve.pen.color(), plot,
                            curve.fadeEdges ? 1 : 0, float(curve.pen.widthF()));
    }
}

void EQGraphWidget::drawGlBandVisual(EQGraphGlRenderer& renderer, const BandVisualCache& visual, bool highlighted,
                                     double strength)
{
    // Nothing is drawn when the per-band layer is hidden, the cache is invalid or its band index
    // no longer resolves to a band.
    const Band* shown = bandAt(visual.band);
    if (!eachFilterVisible || !visual.valid || shown == nullptr) {
        return;
    }
    const BandVisualStyle style = bandVisualStyle(highlighted, strength, shown->bypass ? kBypassedBand : 1.0);
    if (!style.drawsAnything()) {
        return;
    }
    const QColor colour = bandColor(visual.band);
    const QRectF plot = plotRect();
    // The gradient's middle stop uses the average of the top and bottom alphas; a top of 40 and a
    // bottom of 10 give a middle of 25.
    renderer.fillPolygonsGradient(polygonList(visual.ribbonPolygons), colorWithAlpha(colour, style.fillAlphaTop),
                                  colorWithAlpha(colour, (style.fillAlphaTop + style.fillAlphaBottom) / 2),
                                  colorWithAlpha(colour, style.fillAlphaBottom), plot, plot);
    // The flattened curve is preferred and the full curve is used only when the flat one is empty.
    // The wide glow stroke goes down first so that the thin line stroke lies over it.
    const QPainterPath& curve = visual.flatCurve.isEmpty() ? visual.curve : visual.flatCurve;
    renderer.strokePathWithFade(curve, colorWithAlpha(colour, style.glowAlpha), plot, 2, visual.fade,
                                float(style.glowWidth));
    renderer.strokePathWithFade(curve, colorWithAlpha(colour, style.lineAlpha), plot, 2, visual.fade,
                                float(style.lineWidth));
}

void EQGraphWidget::drawGlSelectedInfluence(EQGraphGlRenderer& renderer)
{
    if (!eachFilterVisible) {
        return;
    }
    // The single selectedBandVisual cache is refreshed for the current selectedBand every frame
    // before use.
    refreshBandVisual(selectedBandVisual, selectedBand);
    const Band* shown = selectedBandVisual.valid ? bandAt(selectedBandVisual.band) : nullptr;
    if (shown == nullptr) {
        return;
    }
    const QColor colour = bandColor(selectedBandVisual.band);
    const QColor light = colour.lighter(136);
    const double bf = shown->bypass ? kBypassedSelection : 1.0;
    const QRectF plot = plotRect();
    // The fill fades to alpha 0 at the bottom. For a bypassed band the alphas are 11, 4 and 0, and
    // the two strokes get 8 and 28.
    renderer.fillPathGradient(selectedBandVisual.fill, colorWithAlpha(light, int(28 * bf)),
                              colorWithAlpha(colour, int(12 * bf)), colorWithAlpha(colour, 0), plot, plot);
    renderer.strokePath(selectedBandVisual.flatCurve, colorWithAlpha(light, int(20 * bf)), plot, 0, 3.1F);
    renderer.strokePath(selectedBandVisual.flatCurve, colorWithAlpha(light, int(72 * bf)), plot, 0, 1.52F);
}

void EQGraphWidget::drawGlHoverInfluences(EQGraphGlRenderer& renderer)
{
    const QRectF plot = plotRect();
    // Bands are walked up to the smaller of the visible count and the hoverInfluence size. One
    // probeBandVisual cache is reused and refreshed for each band in turn.
    for (int band = 0, count = std::min(visibleBandCount(), int(hoverInfluence.size())); band < count; ++band) {
        const double level = hoverInfluence[std::size_t(band)];
        // The selected band is skipped because drawGlSelectedInfluence already draws it. The
        // !(level > 0.0) form also rejects NaN levels.
        if (band == selectedBand || !(level > 0.0) || !eachFilterVisible) {
            continue;
        }
        refreshBandVisual(probeBandVisual, band);
        const Band* shown = probeBandVisual.valid ? bandAt(band) : nullptr;
        if (shown == nullptr) {
            continue;
        }
        const QColor colour = bandColor(band);
        const QColor light = colour.lighter(138);
        // A level of 0.5 on a bypassed band gives k = 0.2, and the alphas become 4, 2, 0, 3 and
        // 15.
        const double k = clampValue(level, 0.0, 1.0) * (shown->bypass ? kBypassedSelection : 1.0);
        renderer.fillPathGradient(probeBandVisual.fill, colorWithAlpha(light, int(24 * k)),
                                  colorWithAlpha(colour, int(12 * k)), colorWithAlpha(colour, int(2 * k)), plot, plot);
        renderer.strokePath(probeBandVisual.flatCurve, colorWithAlpha(light, int(15 * k)), plot, 0, 2.65F);
        renderer.strokePath(probeBandVisual.flatCurve, colorWithAlpha(light, int(78 * k)), plot, 0, 1.42F);
    }
}
