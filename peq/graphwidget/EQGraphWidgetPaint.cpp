// The software frame of the EQ graph and what both painting paths share: the
// order of the layers, the two overlay passes, the overlay image of the GPU
// path, the rebuild of the two cached layers (static layer and curve
// layers), and the painters of the band highlights.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graph/GraphMath.h"
#include "peq/graph/PoolThreadPainting.h"
#include "peq/graph/SlicedPainting.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr double kBypassedBand = 0.42;
constexpr double kBypassedSelection = 0.4;
constexpr int kDimAlpha = 120;
// The columns of one band of a software frame drawn in bands: with its
// margin a picture of a megabyte or so at the tallest graph, instead of one
// of the whole widget. Its edges fall on the edges of the 128-pixel slices
// long outlines are drawn in, at any whole pixel ratio.
constexpr int kCurveBandColumns = 256;
// Drawn before a band and left out of the frame: Qt starts its thin lines
// where they are cut with a partly covered pixel, here rather than in the
// band. One slice wide, so the slices keep their edges.
constexpr int kCurveBandMargin = 128;

// A picture of the size, kept when it has that size and nothing shares it:
// a new one of a few megabytes costs a page fault per 4 KiB on its first
// strokes.
void reuseImage(QImage& image, const QSize& pixels)
{
    if (image.size() != pixels || image.format() != QImage::Format_ARGB32_Premultiplied || !image.isDetached()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    }
}

bool sameRatio(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

QPen roundPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::RoundCap, Qt::RoundJoin);
}

void drawStroke(QPainter& painter, const QPainterPath& path, const QPen& pen, bool fadeEdges, const QRectF& plot)
{
    if (fadeEdges) {
        drawPathEdgeFaded(&painter, path, pen, plot);
        return;
    }
    strokePathSliced(&painter, path, pen);
}

} // namespace

const QColor EQGraphWidget::kBackground(0x16, 0x16, 0x16);

QFont EQGraphWidget::axisLabelFont()
{
    return uiFont(12, QFont::Normal);
}

QFont EQGraphWidget::readoutFont()
{
    return uiFont(13, QFont::DemiBold);
}

QRegion EQGraphWidget::plotRegion() const
{
    const QRectF plot = plotRect();
    return QRegion(QRectF(53, 27, plot.width() + 2, plot.height() + 2).toAlignedRect() & rect());
}

void EQGraphWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (glSurface == nullptr || cpuRendering) {
        paintSoftwareFrame(painter, event->region());
        return;
    }
    painter.fillRect(event->rect(), kBackground);
    glSurface->update();
}

void EQGraphWidget::setupPainter(QPainter& painter, const QRegion& clip) const
{
    painter.setFont(axisLabelFont());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRegion(clip, Qt::ReplaceClip);
}

double EQGraphWidget::preampCurveOffset() const
{
    return yForGain(currentPreamp()) - yForGain(curveLayerPreampDb);
}

void EQGraphWidget::paintSoftwareFrame(QPainter& painter, const QRegion& dirty)
{
    ensurePaintCaches();
    setupPainter(painter, dirty);
    painter.fillRect(rect(), kBackground);
    // Until the GPU path gives up, the static layer has a picture of its own.
    if (!backgroundPixmap.isNull()) {
        painter.drawPixmap(backgroundCacheRect.topLeft(), backgroundPixmap);
    }
    const QRectF plot = plotRect();
    const QRegion plotArea = plotRegion();

    // The curves in the picture keep to the plot; the static layer around it
    // holds the gain labels.
    if (keepsCurvePicture()) {
        painter.drawImage(QPointF(0, 0), composeCurveFrame());
    } else {
        paintCurveBands(painter, dirty);
    }
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    EQGraphHoverController(this).paintInfluences(&painter);
    painter.restore();

    paintPlotOverlay(painter, dirty, plot, plotArea, false);
    paintChromeOverlay(painter, dirty, plot, plotArea);
}

void EQGraphWidget::paintPlotOverlay(QPainter& painter, const QRegion& dirty, const QRectF& plot,
                                     const QRegion& plotArea, bool withNodeGlows)
{
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    if (withNodeGlows) {
        paintNodeGlows(painter);
    }
    paintDragGuides(painter, plot, dirty, plotArea);
    if (dirty.intersects(clippingOverlayRegion())) {
        paintClippingVisual(painter, plot);
    }
    paintBandNodes(painter, dirty);
    paintDragHud(painter, dirty, plotArea);
    if (!eqActive && dirty.intersects(plotArea)) {
        painter.fillRect(plot, QColor(0, 0, 0, kDimAlpha));
    }
    painter.restore();
}

void EQGraphWidget::paintChromeOverlay(QPainter& painter, const QRegion& dirty, const QRectF& plot,
                                       const QRegion& plotArea)
{
    const auto due = [&dirty](const QRegion& region) { return !region.isEmpty() && region.intersects(dirty); };
    if (due(axisLabelRegion())) {
        paintAxisLabels(painter);
    }
    if (due(cardRegion())) {
        painter.save();
        painter.setClipRegion(dirty, Qt::IntersectClip);
        if (eachFilterVisible) {
            EQFloatingBandCardController(this).paintCard(&painter);
        }
        painter.restore();
    }
    if (due(axisReadoutRegion(false))) {
        paintReadout(painter);
    }
    if (due(curveMarkerRegion())) {
        EQGraphHoverController(this).paintCurveMarker(&painter);
    }
    const QRect legend = legendLayout(plot).rect.toAlignedRect().adjusted(-2, -2, 2, 2);
    if (due(QRegion(legend) & plotArea)) {
        paintLegend(painter, plot);
    }
    if (due(rangeButtonRegion())) {
        paintRangeButtons(painter);
    }
}

void EQGraphWidget::prepareOverlayImage()
{
    const double ratio = devicePixelRatioF();
    const QSize size(std::max(int(std::ceil(ratio * width())), 1), std::max(int(std::ceil(ratio * height())), 1));
    if (glOverlayImage.size() != size || glOverlayImage.format() != QImage::Format_RGBA8888_Premultiplied) {
        glOverlayImage = QImage(size, QImage::Format_RGBA8888_Premultiplied);
    }
    glOverlayImage.setDevicePixelRatio(ratio);
    glOverlayImage.fill(Qt::transparent);
}

void EQGraphWidget::paintOverlayImage()
{
    prepareOverlayImage();
    const QRegion whole(rect());
    QPainter painter(&glOverlayImage);
    setupPainter(painter, whole);
    const QRectF plot = plotRect();
    const QRegion plotArea = plotRegion();
    paintPlotOverlay(painter, whole, plot, plotArea, true);
    paintChromeOverlay(painter, whole, plot, plotArea);
}

void EQGraphWidget::ensurePaintCaches()
{
    const bool staticDue =
        backgroundDirty || backgroundRect() != backgroundCacheRect || !sameRatio(devicePixelRatioF(), backgroundDpr);
    if (cpuRendering) {
        // The static layer lies under the curves in their picture: a window-
        // sized picture of its own would cost as much memory, and its few
        // lines and labels draw in a fraction of the curves' time.
        backgroundPixmap = QPixmap();
        if (staticDue) {
            noteStaticLayer();
            curveCacheStale = true;
            curveBaseDirty = true;
        }
    } else if (staticDue || (!backgroundUploaded && backgroundPixmap.isNull())) {
        renderStaticLayer();
    }
    if (curveCacheDirty || curveCacheFullDirty) {
        rebuildCurveLayers();
    }
    if (cpuRendering && !keepsCurvePicture()) {
        releaseCurvePictures();
    } else if (cpuRendering &&
               (curveCacheStale || curveCacheImage.isNull() || !sameRatio(devicePixelRatioF(), curveCacheDpr) ||
                curveCacheImage.deviceIndependentSize().toSize() != size())) {
        renderCurveLayers();
    }
}

bool EQGraphWidget::keepsCurvePicture() const
{
    // Frames follow each other while the pointer works in the graph, a band
    // is dragged or a fade runs. Bands are moved by whole pixels only: at a
    // fractional ratio the frame keeps its picture.
    const double ratio = devicePixelRatioF();
    return curvePointerInside || dragging || (animationTimer != nullptr && animationTimer->isActive()) ||
           ratio != std::floor(ratio);
}

void EQGraphWidget::releaseCurvePictures()
{
    curveCacheImage = QImage();
    curveFrameImage = QImage();
    curveBaseImage = QImage();
    curveCacheStale = true;
}

std::vector<BandPaint> EQGraphWidget::restingBandPaints() const
{
    std::vector<BandPaint> bands;
    bands.reserve(bandVisuals.size());
    for (const BandVisualCache& visual : bandVisuals) {
        if (const Band* shown = bandAt(visual.band)) {
            bands.push_back(
                {&visual, bandColor(visual.band), bandVisualStyle(true, 0.0, shown->bypass ? kBypassedBand : 1.0)});
        }
    }
    return bands;
}

void EQGraphWidget::beginCurvePainter(QImage& image, QPainter& painter, const QTransform& shift) const
{
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.begin(&image);
    painter.setTransform(shift);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plotRect());
}

void EQGraphWidget::renderCurveLayers()
{
    // The band visuals and plain curves change only with a rebuild: the
    // software frame draws them, over the static layer, from one picture.
    // While a band is dragged the filtered response (drawn last) changes
    // without what lies below it: that part is then a picture of its own,
    // kept while its curves are. At rest it would double the window-sized
    // picture for nothing, so everything goes into the one picture and the
    // part below is let go. The curves are drawn by a pool thread, which
    // keeps Qt from spreading their many thin spans over the pool.
    const double ratio = devicePixelRatioF();
    const QSize pixels(std::max(int(std::ceil(width() * ratio)), 1), std::max(int(std::ceil(height() * ratio)), 1));
    const QRectF plot = plotRect();
    const StrokeLayer* filtered = filteredStrokeLayer();
    const bool keepBase = dragging && filtered != nullptr;
    if (!keepBase) {
        curveBaseImage = QImage();
    }
    const bool baseDue =
        curveBaseDirty || !keepBase || curveBaseImage.size() != pixels || !sameRatio(ratio, curveCacheDpr);
    const std::vector<BandPaint> bands = baseDue ? restingBandPaints() : std::vector<BandPaint>();
    const QTransform still;
    QImage& below = keepBase ? curveBaseImage : curveCacheImage;
    if (baseDue) {
        // The static layer first, here: its labels take this thread's fonts.
        reuseImage(below, pixels);
        below.fill(Qt::transparent);
        below.setDevicePixelRatio(ratio);
        QPainter painter(&below);
        paintStaticLayer(painter);
        ++staticLayerRenders;
    }
    paintOnPoolThread([&] {
        if (baseDue) {
            QPainter painter;
            beginCurvePainter(below, painter, still);
            for (const BandPaint& band : bands) {
                drawBandVisual(painter, plot, band);
            }
            for (const StrokeLayer& stroke : strokeLayers) {
                if (&stroke != filtered) {
                    drawStroke(painter, stroke.path, stroke.pen, stroke.fadeEdges, plot);
                }
            }
        }
        if (filtered == nullptr) {
            return;
        }
        if (keepBase) {
            reuseImage(curveCacheImage, pixels);
            std::memcpy(curveCacheImage.bits(), curveBaseImage.constBits(), std::size_t(curveBaseImage.sizeInBytes()));
        }
        QPainter painter;
        beginCurvePainter(curveCacheImage, painter, still);
        drawStroke(painter, filtered->path, filtered->pen, filtered->fadeEdges, plot);
    });
    if (baseDue) {
        curveBaseDirty = false;
        ++curveBaseRenders;
    }
    curveCacheDpr = ratio;
    curveCacheStale = false;
}

void EQGraphWidget::paintCurveBands(QPainter& painter, const QRegion& dirty)
{
    // The same layers and overlays as the picture, drawn the same way into
    // each band moved left by its edge, so every pixel comes out as from the
    // picture. Bands are columns: Qt scans outlines row by row from the top
    // of the clip, and a band of rows would start that scan elsewhere and
    // round a few edge pixels differently. They start at multiples of their
    // width, whichever columns are dirty.
    const QRect area = dirty.boundingRect() & rect();
    if (area.isEmpty()) {
        return;
    }
    const double ratio = devicePixelRatioF();
    const QRectF plot = plotRect();
    const StrokeLayer* filtered = filteredStrokeLayer();
    const std::vector<BandPaint> bands = restingBandPaints();
    const CurveOverlays overlays = prepareCurveOverlays();
    // Qt lays a dash pattern out afresh past the parts of an outline that
    // lie outside the picture drawn into: a dashed curve is drawn once into
    // a picture that holds all of it, and laid into each band in its turn,
    // which gives the pixels its stroke gives.
    std::vector<std::pair<const StrokeLayer*, QImage>> dashed;
    std::vector<QPoint> dashedAt;
    for (const StrokeLayer& stroke : strokeLayers) {
        if (&stroke != filtered && stroke.pen.style() != Qt::SolidLine) {
            const double reach = stroke.pen.widthF() + 2.0;
            const QRect around =
                stroke.path.controlPointRect().adjusted(-reach, -reach, reach, reach).toAlignedRect() & rect();
            if (!around.isEmpty()) {
                dashed.emplace_back(&stroke, QImage(around.size() * int(ratio), QImage::Format_ARGB32_Premultiplied));
                dashedAt.push_back(around.topLeft());
            }
        }
    }
    if (!dashed.empty()) {
        paintOnPoolThread([&] {
            for (std::size_t i = 0; i < dashed.size(); ++i) {
                QImage& picture = dashed[i].second;
                picture.fill(Qt::transparent);
                QPainter stroke;
                beginCurvePainter(picture, stroke, QTransform::fromTranslate(-dashedAt[i].x(), -dashedAt[i].y()));
                drawStroke(stroke, dashed[i].first->path, dashed[i].first->pen, dashed[i].first->fadeEdges, plot);
            }
        });
    }
    const int rows = std::max(int(std::ceil(height() * ratio)), 1);
    QImage band(QSize(int((kCurveBandMargin + kCurveBandColumns) * ratio), rows), QImage::Format_ARGB32_Premultiplied);
    for (int left = area.left() / kCurveBandColumns * kCurveBandColumns; left <= area.right();
         left += kCurveBandColumns) {
        const QTransform shift = QTransform::fromTranslate(kCurveBandMargin - left, 0);
        band.fill(Qt::transparent);
        band.setDevicePixelRatio(ratio);
        {
            QPainter below(&band);
            below.setTransform(shift);
            paintStaticLayer(below);
        }
        paintOnPoolThread([&] {
            {
                QPainter curves;
                beginCurvePainter(band, curves, shift);
                for (const BandPaint& visual : bands) {
                    drawBandVisual(curves, plot, visual);
                }
                for (const StrokeLayer& stroke : strokeLayers) {
                    const auto laid = std::find_if(dashed.begin(), dashed.end(),
                                                   [&](const auto& entry) { return entry.first == &stroke; });
                    if (laid != dashed.end()) {
                        curves.drawImage(dashedAt[std::size_t(laid - dashed.begin())], laid->second);
                    } else if (&stroke != filtered) {
                        drawStroke(curves, stroke.path, stroke.pen, stroke.fadeEdges, plot);
                    }
                }
            }
            if (filtered != nullptr) {
                QPainter last;
                beginCurvePainter(band, last, shift);
                drawStroke(last, filtered->path, filtered->pen, filtered->fadeEdges, plot);
            }
            QPainter over;
            beginCurvePainter(band, over, shift);
            drawCurveOverlays(over, overlays);
        });
        painter.drawImage(QPointF(left, 0), band, QRectF(kCurveBandMargin * ratio, 0, kCurveBandColumns * ratio, rows));
    }
}

const QImage& EQGraphWidget::composeCurveFrame()
{
    // Built here, drawn by a pool thread onto a copy of the layers.
    const CurveOverlays overlays = prepareCurveOverlays();
    if (preampCurves.empty() && !overlays.selected && !overlays.live && !overlays.active) {
        return curveCacheImage;
    }
    paintOnPoolThread([&] {
        reuseImage(curveFrameImage, curveCacheImage.size());
        std::memcpy(curveFrameImage.bits(), curveCacheImage.constBits(), std::size_t(curveCacheImage.sizeInBytes()));
        QPainter painter;
        beginCurvePainter(curveFrameImage, painter, QTransform());
        drawCurveOverlays(painter, overlays);
    });
    return curveFrameImage;
}

CurveOverlays EQGraphWidget::prepareCurveOverlays()
{
    // Over the curve layers, in this order: the combined response at the
    // current preamp, the selected band's highlight, and while a band is
    // dragged its live combined response and its highlight.
    CurveOverlays overlays;
    overlays.selected = eachFilterVisible && prepareSelectedInfluence();
    if (activeCurveBand >= 0 && dragging) {
        if (!dragVisualsCurrent()) {
            rebuildDragVisuals();
        }
        overlays.live = livePreview.valid && combinedFilterVisible;
    }
    if (activeCurveBand >= 0 && activeCurveEmphasis > 0.0) {
        refreshActiveBandVisual();
        const Band* shown = activeBandVisual.valid ? bandAt(activeBandVisual.band) : nullptr;
        if (shown != nullptr) {
            const bool edited = dragging && editedBands.contains(activeBandVisual.band);
            overlays.active =
                BandPaint{&activeBandVisual, bandColor(activeBandVisual.band),
                          bandVisualStyle(edited, activeCurveEmphasis, shown->bypass ? kBypassedBand : 1.0)};
        }
    }
    overlays.offset = preampCurveOffset();
    return overlays;
}

void EQGraphWidget::drawCurveOverlays(QPainter& painter, const CurveOverlays& overlays) const
{
    const QRectF plot = plotRect();
    for (const CurveVisual& curve : preampCurves) {
        drawStroke(painter, curve.path.translated(0, overlays.offset), curve.pen, curve.fadeEdges, plot);
    }
    if (overlays.selected) {
        paintSelectedInfluence(painter);
    }
    if (overlays.live) {
        drawStroke(painter, livePreview.path, roundPen(combinedCurveColor(), 1.45), false, plot);
    }
    if (overlays.active) {
        drawBandVisual(painter, plot, *overlays.active);
    }
}

const StrokeLayer* EQGraphWidget::filteredStrokeLayer() const
{
    // It comes last, and it is the one stroke whose edges fade.
    return !strokeLayers.empty() && strokeLayers.back().fadeEdges ? &strokeLayers.back() : nullptr;
}

bool EQGraphWidget::bandVisualHolds(const BandVisualCache& layer, int band) const
{
    const Band* shown = bandAt(band);
    return shown != nullptr && layer.valid && layer.band == band && layer.values == *shown &&
           layer.channelMode == channelMode && sameRatio(layer.dpr, devicePixelRatioF()) &&
           layer.gainRangeDb == gainRangeDb && layer.plotRect == plotRect();
}

void EQGraphWidget::rebuildCurveLayers()
{
    ++curveLayerRebuilds;
    if (curveCacheFullDirty) {
        bandVisuals.clear();
        curveBaseDirty = true;
    }
    std::vector<StrokeLayer> strokes;
    std::vector<BandVisualCache> bands;
    preampCurves.clear();
    if (targetVisible) {
        strokes.push_back({makeTargetResponsePath(), roundPen(QColor(105, 255, 178, 82), 1.45, Qt::DashLine), false});
    }
    if (sourceVisible) {
        strokes.push_back({makeSourceResponsePath(), roundPen(QColor(132, 182, 224, 120), 1.45), false});
    }
    // A band's visual depends on its values alone: one that kept them is
    // taken over, so an edit rebuilds only the bands it changed.
    bool bandsKept = true;
    if (eachFilterVisible) {
        const int count = visibleBandCount();
        bands.reserve(std::size_t(std::max(count, 0)));
        for (int band = 0; band < count; ++band) {
            if (dragging && band == activeCurveBand) {
                continue;
            }
            const auto held = std::find_if(bandVisuals.begin(), bandVisuals.end(),
                                           [&](const BandVisualCache& layer) { return bandVisualHolds(layer, band); });
            if (held != bandVisuals.end()) {
                bandsKept = bandsKept && bands.size() == std::size_t(held - bandVisuals.begin());
                bands.push_back(std::move(*held));
                held->valid = false;
                continue;
            }
            bandsKept = false;
            BandFrameVisual visual = buildBandFrameVisual(channelMode, band, 0);
            if (!visual.valid) {
                continue;
            }
            BandVisualCache layer;
            storeBandVisual(layer, band, std::move(visual));
            layer.valid = true;
            bands.push_back(std::move(layer));
        }
    }
    bandsKept = bandsKept && bands.size() == bandVisuals.size();
    const std::size_t oldBaseStrokes = strokeLayers.size() - (filteredStrokeLayer() != nullptr ? 1 : 0);
    const bool strokesKept = oldBaseStrokes == strokes.size() &&
                             std::equal(strokes.begin(), strokes.end(), strokeLayers.begin(),
                                        [](const StrokeLayer& a, const StrokeLayer& b) {
                                            return a.fadeEdges == b.fadeEdges && a.pen == b.pen && a.path == b.path;
                                        });
    curveBaseDirty = curveBaseDirty || !bandsKept || !strokesKept;
    if (filteredFrVisible) {
        FilteredResponseVisual filtered = buildFilteredFrCurveVisual();
        strokes.push_back({std::move(filtered.path), filtered.pen, true});
    }
    strokeLayers = std::move(strokes);
    bandVisuals = std::move(bands);
    if (!dragging && combinedFilterVisible) {
        preampCurves = buildPostResponseVisuals();
    }
    curveLayerPreampDb = currentPreamp();
    curveCacheDirty = false;
    curveCacheFullDirty = false;
    curveCacheStale = true;
}

BandVisualStyle EQGraphWidget::bandVisualStyle(bool highlighted, double strength, double bypassFactor)
{
    const double e = clampValue(strength, 0.0, 1.0);
    const double h = highlighted ? 1.0 : 0.0;
    BandVisualStyle style;
    style.fillAlphaBottom = int((8 * e + 4 * h) * bypassFactor);
    style.fillAlphaTop = int((22 * e + 16 * h) * bypassFactor);
    style.glowAlpha = int((14 * e + 5 * h) * bypassFactor);
    style.lineAlpha = int((82 * e + 120 * h) * bypassFactor);
    style.glowWidth = 2.45 + 0.95 * e;
    style.lineWidth = 1.16 + 0.42 * e;
    return style;
}

void EQGraphWidget::paintBandInfluence(QPainter& painter, int band, const QPainterPath& curve,
                                       const CurveFadeProfile& fade, const std::vector<QPolygonF>& ribbonPolygons,
                                       double strength, bool highlighted)
{
    const Band* shown = bandAt(band);
    if (shown == nullptr) {
        return;
    }
    const BandVisualStyle style = bandVisualStyle(highlighted, strength, shown->bypass ? kBypassedBand : 1.0);
    drawBandVisual(painter, plotRect(), BandPaint{nullptr, bandColor(band), style}, curve, fade, ribbonPolygons);
}

void EQGraphWidget::drawBandVisual(QPainter& painter, const QRectF& plot, const BandPaint& band)
{
    drawBandVisual(painter, plot, band, band.layer->curve, band.layer->fade, band.layer->ribbonPolygons);
}

void EQGraphWidget::drawBandVisual(QPainter& painter, const QRectF& plot, const BandPaint& band,
                                   const QPainterPath& curve, const CurveFadeProfile& fade,
                                   const std::vector<QPolygonF>& ribbonPolygons)
{
    const BandVisualStyle& style = band.style;
    if (!style.drawsAnything()) {
        return;
    }
    QLinearGradient fill(0, kPlotTop, 0, kPlotTop + plot.height());
    fill.setColorAt(0, colorWithAlpha(band.colour, style.fillAlphaTop));
    fill.setColorAt(0.5, colorWithAlpha(band.colour, int((style.fillAlphaBottom + style.fillAlphaTop) * 0.5)));
    fill.setColorAt(1, colorWithAlpha(band.colour, style.fillAlphaBottom));
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (const QPolygonF& polygon : ribbonPolygons) {
        fillPolygonSliced(&painter, polygon, Qt::OddEvenFill);
    }
    drawPathWithFadeProfile(&painter, curve, fade,
                            roundPen(colorWithAlpha(band.colour, style.glowAlpha), style.glowWidth));
    drawPathWithFadeProfile(&painter, curve, fade,
                            roundPen(colorWithAlpha(band.colour, style.lineAlpha), style.lineWidth));
    painter.restore();
}

bool EQGraphWidget::prepareSelectedInfluence()
{
    refreshBandVisual(selectedBandVisual, selectedBand);
    return selectedBandVisual.valid && bandAt(selectedBandVisual.band) != nullptr;
}

void EQGraphWidget::paintSelectedInfluence(QPainter& painter) const
{
    const Band* shown = bandAt(selectedBandVisual.band);
    const QColor colour = bandColor(selectedBandVisual.band);
    const QColor light = colour.lighter(136);
    const double bf = shown->bypass ? kBypassedSelection : 1.0;
    const QPointF node = bandNodePosition(*shown);
    const QRectF plot = plotRect();
    painter.save();
    painter.setClipRect(QRectF(46, 20, plot.width() + 16, plot.height() + 16), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, yForGain(gainRangeDb), 0, yForGain(-gainRangeDb));
    fill.setColorAt(0, colorWithAlpha(light, int(28 * bf)));
    fill.setColorAt(0.48, colorWithAlpha(colour, int(12 * bf)));
    fill.setColorAt(1, colorWithAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(selectedBandVisual.fill);
    strokePathSliced(&painter, selectedBandVisual.curve, roundPen(colorWithAlpha(light, int(20 * bf)), 3.1));
    strokePathSliced(&painter, selectedBandVisual.curve, roundPen(colorWithAlpha(light, int(72 * bf)), 1.52));
    paintHalo(painter, node, 16, 0.34, colorWithAlpha(light, int(20 * bf)), colorWithAlpha(colour, int(7 * bf)));
    painter.restore();
}

void EQGraphWidget::paintHalo(QPainter& painter, const QPointF& centre, double radius, double middle,
                              const QColor& inner, const QColor& middleColour)
{
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0, inner);
    halo.setColorAt(middle, middleColour);
    halo.setColorAt(1, colorWithAlpha(middleColour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius, radius);
}

void EQGraphWidget::paintNodeGlows(QPainter& painter)
{
    const QRectF plot = plotRect();
    painter.save();
    painter.setClipRect(QRectF(46, 20, plot.width() + 16, plot.height() + 16), Qt::IntersectClip);
    if (eachFilterVisible) {
        refreshBandVisual(selectedBandVisual, selectedBand);
        if (const Band* shown = selectedBandVisual.valid ? bandAt(selectedBandVisual.band) : nullptr) {
            const QColor colour = bandColor(selectedBandVisual.band);
            const double bf = shown->bypass ? kBypassedSelection : 1.0;
            paintHalo(painter, bandNodePosition(*shown), 16, 0.34, colorWithAlpha(colour.lighter(136), int(20 * bf)),
                      colorWithAlpha(colour, int(7 * bf)));
        }
    }
    for (int band = 0, count = std::min(visibleBandCount(), int(hoverInfluence.size())); band < count; ++band) {
        const double level = hoverInfluence[std::size_t(band)];
        const Band* shown = bandAt(band);
        if (band == selectedBand || !(level > 0.0) || shown == nullptr) {
            continue;
        }
        const QColor colour = bandColor(band);
        const double k = clampValue(level, 0.0, 1.0) * (shown->bypass ? kBypassedSelection : 1.0);
        paintHalo(painter, bandNodePosition(*shown), 13.5, 0.36, colorWithAlpha(colour.lighter(138), int(15 * k)),
                  colorWithAlpha(colour, int(6 * k)));
    }
    painter.restore();
}

void EQGraphWidget::refreshActiveBandVisual()
{
    if (!dragging || activeCurveBand < 0) {
        refreshBandVisual(activeBandVisual, activeCurveBand);
    } else if (!dragVisualsCurrent()) {
        rebuildDragVisuals();
    }
}

QPainterPath EQGraphWidget::flattenedCurve(const QPainterPath& curve)
{
    QPainterPath flat;
    for (const QPolygonF& polygon : curve.toSubpathPolygons()) {
        if (polygon.isEmpty()) {
            continue;
        }
        flat.moveTo(polygon.front());
        for (int i = 1; i < polygon.size(); ++i) {
            flat.lineTo(polygon[i]);
        }
    }
    return flat;
}
