// The curves of the EQ graph: what each shows (compensation and preamp
// rules), their paths through the adaptive sampler, the cached source and
// target paths, the filtered and summed responses with their repaint
// regions, and one band's curve, ribbon and fill.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Builds the painter paths for the graph's curves from gain-per-frequency functions: source and
// target, the filtered response (source plus the EQ), the post-EQ response, and one band's curve
// with its ribbon and fill. The displayed* methods apply compensation. When the target is visible
// and compensationMode is 1, the target is subtracted from the source and filtered curves, and the
// target itself is drawn flat at 0 dB. Samples come from sampleCurve or sampleCurveOnGrid and go
// through pathFromSamples. Source, target and filtered paths are cached and rebuilt only when one
// of their keys changes. Responses also return damage regions of strips along their stroke.
constexpr double kCurvePad = 9.0;
// Column width of the damage strips laid along a curve's stroke.
constexpr double kCurveStrip = 112.0;
constexpr double kFilteredPenWidth = 2.45;
constexpr double kPostPenWidth = 1.45;
// Largest half height of the band ribbon. hoverFadeWeight scales it down toward 0 dB.
constexpr double kRibbonHalfWidth = 5.6;

QPen roundPen(const QColor& color, double width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QColor EQGraphWidget::channelColor() const
{
    // Linked and any other mode fall through to gold.
    switch (channelMode) {
    case EQCurveCalculator::Right:
        return QColor(230, 118, 255);
    case EQCurveCalculator::Left:
        return QColor(70, 210, 255);
    default:
        return QColor(255, 200, 72);
    }
}

QColor EQGraphWidget::channelFillColor() const
{
    return colorWithAlpha(channelColor(), 128);
}

QColor EQGraphWidget::sourceCurveColor()
{
    return QColor(132, 182, 224);
}

QColor EQGraphWidget::combinedCurveColor()
{
    return QColor(255, 192, 128);
}

double EQGraphWidget::sourceCurveDb(double hz) const
{
    return EQCurveCalculator::sourceCurveDb(sourcePoints, sourceCurveKind, hz);
}

double EQGraphWidget::targetCurveDb(double hz) const
{
    return EQCurveCalculator::targetCurveDb(targetPoints, targetCurveKind, hz);
}

double EQGraphWidget::combinedResponseDb(ChannelMode mode, double hz) const
{
    // Band index -1 is passed for the whole channel, together with that channel's preamp.
    return EQCurveCalculator::channelResponseDb(shownEq->left, shownEq->right, mode, -1,
                                                EQCurveCalculator::channelPreamp(*shownEq, mode), hz);
}

double EQGraphWidget::filteredResponseDb(ChannelMode mode, double hz) const
{
    // When filteredFrAffectedByPreamp is false, the channel preamp is subtracted from the sum;
    // when true, nothing is. For example, source 2 dB, combined 3 dB and preamp -4 dB give 9 dB or
    // 5 dB.
    const double preamp = filteredFrAffectedByPreamp ? 0.0 : EQCurveCalculator::channelPreamp(*shownEq, mode);
    return sourceCurveDb(hz) + combinedResponseDb(mode, hz) - preamp;
}

bool EQGraphWidget::isCompensationActive() const
{
    return targetVisible && compensationMode == 1;
}

double EQGraphWidget::displayedSourceDb(double hz) const
{
    // Under compensation the source is shown relative to the target. For example, source 5 dB and
    // target 3 dB draw at 2 dB.
    return isCompensationActive() ? sourceCurveDb(hz) - targetCurveDb(hz) : sourceCurveDb(hz);
}

double EQGraphWidget::displayedTargetDb(double hz) const
{
    return isCompensationActive() ? 0.0 : targetCurveDb(hz);
}

double EQGraphWidget::displayedFilteredResponseDb(ChannelMode mode, double hz) const
{
    const double db = filteredResponseDb(mode, hz);
    return isCompensationActive() ? db - targetCurveDb(hz) : db;
}

double EQGraphWidget::interpolateCurvePoints(const EQCurveCalculator::CurvePoints& points, double hz)
{
    return EQCurveCalculator::interpolateCurveDb(points, hz);
}

void EQGraphWidget::smoothCurvePoints(EQCurveCalculator::CurvePoints& points)
{
    EQCurveCalculator::smoothCurve(points);
}

QRegion EQGraphWidget::pathDamage(const QPainterPath& path, const QRectF& bounds, double margin,
                                  double columnWidth) const
{
    return strokeStripRegion(path, bounds, rect(), margin, columnWidth);
}

// A hit needs the same revision and plot rect, plus fuzzy-equal pixel ratio and gain range. gainAt
// is not part of the key, so any change in what it returns must come with a new revision, or the
// old path comes back. On a miss the key is updated before the rebuild.
QPainterPath EQGraphWidget::cachedCurvePath(CurvePathCache& cache, quint64 revision,
                                            const std::function<double(double)>& gainAt) const
{
    const QRectF plot = plotRect();
    const double ratio = devicePixelRatioF();
    if (cache.revision == revision && cache.plotRect == plot && qFuzzyCompare(cache.devicePixelRatio, ratio) &&
        qFuzzyCompare(cache.gainRangeDb, gainRangeDb)) {
        return cache.path;
    }
    cache.plotRect = plot;
    cache.devicePixelRatio = ratio;
    cache.revision = revision;
    cache.gainRangeDb = gainRangeDb;
    const PlotMapping mapping = plotMapping();
    cache.path = pathFromSamples(mapping, sampleCurve(mapping, gainAt));
    return cache.path;
}

QPainterPath EQGraphWidget::makeSourceResponsePath()
{
    return cachedCurvePath(sourcePathCache, sourceGeneration, [this](double hz) { return displayedSourceDb(hz); });
}

QPainterPath EQGraphWidget::makeTargetResponsePath()
{
    return cachedCurvePath(targetPathCache, targetGeneration, [this](double hz) { return displayedTargetDb(hz); });
}

// Not cached; rebuilt on every call. band is passed to channelResponseDb as given.
QPainterPath EQGraphWidget::makeResponsePath(ChannelMode mode, int band) const
{
    const double preamp = EQCurveCalculator::channelPreamp(*shownEq, mode);
    const PlotMapping mapping = plotMapping();
    return pathFromSamples(mapping, sampleCurve(mapping, [&](double hz) {
                               return EQCurveCalculator::channelResponseDb(shownEq->left, shownEq->right, mode, band,
                                                                           preamp, hz);
                           }));
}

FilteredResponseVisual EQGraphWidget::buildFilteredFrCurveVisual() const
{
    FilteredResponseCache& cache = filteredCache;
    const QRectF plot = plotRect();
    const bool compensation = isCompensationActive();
    // The key covers every input of the curve, including the whole EqSet compared by value, so any
    // band edit forces a rebuild.
    if (cache.valid && cache.set == *shownEq && cache.channelMode == int(channelMode) &&
        cache.sourceGeneration == sourceGeneration && cache.targetGeneration == targetGeneration &&
        cache.affectedByPreamp == filteredFrAffectedByPreamp && cache.compensation == compensation &&
        cache.plot == plot && cache.gainRangeDb == gainRangeDb && cache.size == size()) {
        return cache.visual;
    }
    FilteredResponseVisual visual;
    const PlotMapping mapping = plotMapping();
    // The fixed grid lets responseCache reuse each band's values by step index. The cache is
    // synced to the channel's bands before sampling, because sumAt reads per-band values for this
    // channel.
    responseCache.sync(EQCurveCalculator::channelBands(*shownEq, channelMode));
    const double channelPreamp = EQCurveCalculator::channelPreamp(*shownEq, channelMode);
    const double preamp = filteredFrAffectedByPreamp ? 0.0 : channelPreamp;
    visual.path = pathFromSamples(mapping, sampleCurveOnGrid(mapping, [&](int step) {
                                      // displayedFilteredResponseDb, with the summed bands kept per band
                                      const double hz = curveGridFrequency(step);
                                      // Same sum as displayedFilteredResponseDb, with the combined
                                      // response taken from the per-band cache.
                                      const double db =
                                          sourceCurveDb(hz) + responseCache.sumAt(step, channelPreamp) - preamp;
                                      return compensation ? db - targetCurveDb(hz) : db;
                                  }));
    visual.pen = roundPen(channelColor(), kFilteredPenWidth);
    visual.region = pathDamage(visual.path, plot, kCurvePad, kCurveStrip);
    cache = {true,
             *shownEq,
             int(channelMode),
             sourceGeneration,
             targetGeneration,
             filteredFrAffectedByPreamp,
             compensation,
             plot,
             gainRangeDb,
             size(),
             visual};
    return visual;
}

ResponseVisual EQGraphWidget::buildPostResponseVisual(ChannelMode mode) const
{
    ResponseVisual visual;
    const PlotMapping mapping = plotMapping();
    // Not cached, but it shares responseCache, synced to the requested mode's bands.
    responseCache.sync(EQCurveCalculator::channelBands(*shownEq, mode));
    const double preamp = EQCurveCalculator::channelPreamp(*shownEq, mode);
    const std::vector<CurveSample> samples =
        sampleCurveOnGrid(mapping, [&](int step) { return responseCache.sumAt(step, preamp); });
    std::vector<CurveNode> nodes;
    // Each visible run becomes its own smooth subpath. The nodes it records drive the damage
    // strips instead of the whole path.
    for (const CurveRun& run : splitIntoVisibleRuns(mapping, samples)) {
        nodes.emplace_back();
        appendSmoothPolyline(visual.path, run, &nodes.back());
    }
    // Damage is limited to the plot padded by kCurvePad, so the stroke's width at the edges is
    // still covered.
    const QRectF bounds = plotRect().adjusted(-kCurvePad, -kCurvePad, kCurvePad, kCurvePad);
    visual.region = nodeSegmentStripRegion(nodes, bounds, rect(), kCurvePad, kCurveStrip);
    return visual;
}

std::vector<CurveVisual> EQGraphWidget::buildPostResponseVisuals() const
{
    ResponseVisual response = buildPostResponseVisual(channelMode);
    return {CurveVisual{int(channelMode), roundPen(combinedCurveColor(), kPostPenWidth), std::move(response.path),
                        std::move(response.region), false}};
}

BandFrameVisual EQGraphWidget::buildBandFrameVisual(ChannelMode mode, int band, int detail) const
{
    BandFrameVisual visual;
    const BandList& list = EQCurveCalculator::channelBands(*shownEq, mode);
    // An out-of-range band returns the default visual, leaving valid unset.
    if (band < 0 || band >= list.size()) {
        return visual;
    }
    const PlotMapping mapping = plotMapping();
    const double range = gainRangeDb;
    const double y0 = yForGain(0.0);
    const Band& shown = list[band];
    const std::vector<CurveSample> samples =
        sampleCurve(mapping, [&shown](double hz) { return EQCurveCalculator::bandResponseDb(shown, hz); });
    visual.curve = pathFromSamples(mapping, samples);

    // The response pressed onto the range's borders, with a point where it
    // crosses one, for the ribbon and the fill.
    std::vector<QPointF> clamped;
    clamped.reserve(samples.size() + 8);
    // Each sample is clamped to ±range. Where a segment crosses a border, a point is added exactly
    // on that border, so the clamped line meets the curve at the border.
    clamped.emplace_back(samples.front().x, yForGain(clampValue(samples.front().gainDb, -range, range)));
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const CurveSample& a = samples[i - 1];
        const CurveSample& b = samples[i];
        std::pair<double, double> crossings[2]; // fraction, border level
        int count = 0;
        for (const double level : {-range, range}) {
            const double e0 = a.gainDb - level;
            const double e1 = b.gainDb - level;
            // Counts only a true sign change. A sample exactly on a border adds no crossing,
            // because it is already its own clamped point.
            if (e0 != 0.0 && e1 != 0.0 && (e0 < 0.0) != (e1 < 0.0)) {
                // Worked example with range 12, a at 10 dB and b at 16 dB: q = (12 - 10) / 6 =
                // 1/3. The crossing's x comes from interpolating position through the mapping, not
                // pixel x.
                const double q = (level - a.gainDb) / (b.gainDb - a.gainDb);
                if (q > 0.0 && q < 1.0) {
                    crossings[count++] = {q, level};
                }
            }
        }
        // One step can cross both borders. For example, -15 dB to 15 dB with range 12 gives q 0.1
        // at -12 and q 0.9 at 12, and the crossings are sorted by fraction so the points stay in
        // order.
        if (count == 2 && crossings[1].first < crossings[0].first) {
            std::swap(crossings[0], crossings[1]);
        }
        for (int c = 0; c < count; ++c) {
            const double q = crossings[c].first;
            clamped.emplace_back(mapping.xForPosition(a.position + (b.position - a.position) * q),
                                 yForGain(crossings[c].second));
        }
        clamped.emplace_back(b.x, yForGain(clampValue(b.gainDb, -range, range)));
    }
    visual.fade = curveFadeProfile(visual.curve, y0);
    BandRibbon ribbon = buildBandRibbon(clamped);
    visual.ribbon = std::move(ribbon.path);
    visual.ribbonPolygons = std::move(ribbon.polygons);
    // The fill is built only for detail 1. Otherwise it stays empty.
    if (detail == 1) {
        visual.fill = buildBandFill(clamped);
    }
    visual.valid = true;
    return visual;
}

BandRibbon EQGraphWidget::buildBandRibbon(const std::vector<QPointF>& points) const
{
    BandRibbon ribbon;
    // Fewer than two points give an empty ribbon.
    if (points.size() < 2) {
        return ribbon;
    }
    const QRectF plot = plotRect();
    const double y0 = yForGain(0.0);
    QPainterPath smooth;
    appendSmoothPolyline(smooth, points);
    // Near the 0 dB line the ribbon has no width: its edges there run back
    // over each other and cover nothing. Each stretch with a width is a
    // polygon of its own, from the last point without width before it to
    // the first after it, so the same pixels cost only what they cover.
    const auto addPiece = [&](const QPolygonF& polygon, const std::vector<double>& offsets, int from, int to) {
        QPolygonF outline;
        outline.reserve(2 * (to - from + 1));
        for (int i = from; i <= to; ++i) {
            // Offsets push the edges above and below the smoothed centre line, clamped to the
            // plot's top and bottom.
            outline << QPointF(polygon[i].x(), std::max(polygon[i].y() - offsets[std::size_t(i)], plot.top()));
        }
        for (int i = to; i >= from; --i) {
            outline << QPointF(polygon[i].x(), std::min(polygon[i].y() + offsets[std::size_t(i)], plot.bottom()));
        }
        ribbon.path.moveTo(outline.front());
        for (int i = 1; i < outline.size(); ++i) {
            ribbon.path.lineTo(outline[i]);
        }
        ribbon.path.closeSubpath();
        ribbon.polygons.push_back(std::move(outline));
    };
    // Each subpath is handled separately so offsets and pieces never join across a gap.
    for (const QPolygonF& polygon : smooth.toSubpathPolygons()) {
        const int n = int(polygon.size());
        if (n < 2) {
            continue;
        }
        std::vector<double> offsets(std::size_t(n), 0.0);
        for (int i = 0; i < n; ++i) {
            offsets[std::size_t(i)] = kRibbonHalfWidth * hoverFadeWeight(std::abs(polygon[i].y() - y0));
        }
        int i = 0;
        while (i < n) {
            if (!(offsets[std::size_t(i)] > 0.0)) {
                ++i;
                continue;
            }
            int end = i;
            while (end + 1 < n && offsets[std::size_t(end + 1)] > 0.0) {
                ++end;
            }
            // Each run of positive offsets is widened by one zero-width point on each side. For
            // example, offsets [0,0,1,2,0,0] give a piece from index 1 to 4.
            addPiece(polygon, offsets, std::max(i - 1, 0), std::min(end + 1, n - 1));
            i = end + 1;
        }
    }
    return ribbon;
}

QPainterPath EQGraphWidget::buildBandFill(const std::vector<QPointF>& points) const
{
    QPainterPath fill;
    // Fewer than two points give an empty fill.
    if (points.size() < 2) {
        return fill;
    }
    const double y0 = yForGain(0.0);
    std::vector<QPointF> run{points.front()};
    const auto close = [&] {
        if (run.size() >= 2) {
            QPainterPath piece;
            appendSmoothPolyline(piece, run);
            piece.lineTo(run.back().x(), y0);
            piece.lineTo(run.front().x(), y0);
            piece.closeSubpath();
            fill.addPath(piece);
        }
        run.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF& previous = points[i - 1];
        const QPointF& p = points[i];
        const double e0 = previous.y() - y0;
        const double e1 = p.y() - y0;
        if ((e0 < 0.0 && 0.0 < e1) || (e0 > 0.0 && 0.0 > e1)) {
            // The crossing's x is linear in the y distance to 0 dB. For example, (100, y0-10) to
            // (110, y0+5) crosses at x = 100 + 10·10/15 ≈ 106.67. A point lying exactly on y0 does
            // not split the run.
            const QPointF crossing(previous.x() - (p.x() - previous.x()) * e0 / (e1 - e0), y0);
            // The crossing closes the current run and then opens the next, so neighbouring pieces
            // meet at the same point.
            run.push_back(crossing);
            close();
            run.push_back(crossing);
        }
        run.push_back(p);
    }
    close();
    // Monotone pieces between points inside the plot stay inside it, and
    // cutting a path is costly: only a fill reaching out is cut.
    const QRectF plot = plotRect();
    if (plot.contains(fill.controlPointRect())) {
        return fill;
    }
    QPainterPath area;
    area.addRect(plot);
    return fill.intersected(area);
}
