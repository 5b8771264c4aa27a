// The band visuals of the EQ graph and the curves they rest on: responses
// sampled on the frequency grid (each band's once, until it changes), the
// band visual caches with their repaint regions, and the merge of named
// repaint regions.
#include "peq/graphwidget/EQGraphWidget.h"

#include "app/UiFontFamilies.h"
#include "peq/graph/GraphMath.h"
#include "peq/graph/StripRegions.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxLayerRects = 24;
constexpr double kVisualMargin = 16.0;
constexpr double kVisualStrip = 128.0;
constexpr double kRibbonPad = 3.0;
constexpr double kCoverageColumns = 128.0;
// The glow and line pens of a band highlight at full strength, halved, with
// 3 px to spare: (2.45 + 0.95) / 2 + 3 and (1.16 + 0.42) / 2 + 3.
constexpr double kStrokeHalfWidths[2] = {4.7, 3.79};
constexpr int kMinClipSamples = 96;
constexpr int kMaxClipSamples = 180;

const QColor kPalette[10] = {QColor(0xFF, 0xBE, 0x42), QColor(0x3B, 0xD5, 0xFF), QColor(0x9D, 0x74, 0xFF),
                             QColor(0xFF, 0x6F, 0xB8), QColor(0x53, 0xE8, 0x9E), QColor(0xFF, 0x80, 0x4A),
                             QColor(0x70, 0xA8, 0xFF), QColor(0xDF, 0xEE, 0x54), QColor(0x2D, 0xDE, 0xCB),
                             QColor(0xFF, 0x56, 0x70)};

qint64 areaOf(const QRect& rect)
{
    return rectArea(rect);
}

// A region of at most 24 rectangles: while more remain, the two whose
// bounding rectangle adds the least area become that rectangle (it keeps the
// smaller number; ties by the smaller, then the larger number). The result is
// the union of what remains: merged rectangles overlap and lie out of order,
// which QRegion::setRects would take as they are, and a painter clipped to
// such a region leaves rows of it unpainted.
QRegion simplified(const QRegion& region, const QRect& widget)
{
    if (regionRectCount(region) <= kMaxLayerRects) {
        return region & widget;
    }
    std::vector<QRect> rects;
    for (const QRect& rect : region) {
        const QRect cut = rect & widget;
        if (!cut.isEmpty()) {
            rects.push_back(cut);
        }
    }
    while (rects.size() > std::size_t(kMaxLayerRects)) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        qint64 best = std::numeric_limits<qint64>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const qint64 added = areaOf(rects[a] | rects[b]) - areaOf(rects[a]) - areaOf(rects[b]);
                if (added < best) {
                    best = added;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        rects[bestA] |= rects[bestB];
        rects.erase(rects.begin() + std::ptrdiff_t(bestB));
    }
    QRegion result;
    for (const QRect& rect : rects) {
        result += rect;
    }
    return result;
}

} // namespace

const EQGraphWidget::Band* EQGraphWidget::bandAt(int index) const
{
    const BandList& list = EQCurveCalculator::channelBands(*shownEq, channelMode);
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

int EQGraphWidget::visibleBandCount() const
{
    switch (channelMode) {
    case EQCurveCalculator::Left:
        return int(shownEq->left.size());
    case EQCurveCalculator::Right:
        return int(shownEq->right.size());
    default:
        return int(std::min(shownEq->left.size(), shownEq->right.size()));
    }
}

QColor EQGraphWidget::bandColor(int index)
{
    return kPalette[((index % 10) + 10) % 10];
}

bool EQGraphWidget::bandVisualCurrent(const BandVisualCache& layer, int band) const
{
    return layer.valid && layer.band == band && layer.channelMode == channelMode &&
           layer.revision == visualGeneration && qFuzzyCompare(layer.dpr, devicePixelRatioF()) &&
           qFuzzyCompare(layer.gainRangeDb, gainRangeDb) && layer.plotRect == plotRect();
}

void EQGraphWidget::refreshBandVisual(BandVisualCache& layer, int band)
{
    if (bandAt(band) == nullptr) {
        layer = BandVisualCache();
        return;
    }
    if (bandVisualCurrent(layer, band)) {
        return;
    }
    // The selected band is mostly also the active one: a visual another cache
    // holds under the same key is taken as it is.
    for (const BandVisualCache* other : {&selectedBandVisual, &activeBandVisual, &probeBandVisual}) {
        if (other != &layer && bandVisualCurrent(*other, band)) {
            layer = *other;
            return;
        }
    }
    ++bandVisualBuilds;
    BandFrameVisual visual = buildBandFrameVisual(channelMode, band, 1);
    if (!visual.valid) {
        layer = BandVisualCache();
        return;
    }
    storeBandVisual(layer, band, std::move(visual));
    const QRectF area = layer.plotRect.adjusted(-kVisualMargin, -kVisualMargin, kVisualMargin, kVisualMargin);
    bandVisualRegions(layer, band, area);
    // What a highlight of the band covers: its strokes and the fill itself
    // (scan-converted with its own fill rule) with its outline's strips.
    const double columnWidth = area.width() / kCoverageColumns;
    layer.influenceRegion = layer.glowRegion + layer.lineRegion +
                            fillRegionWithStroke(layer.fill, area, rect(), kVisualMargin, columnWidth);
    layer.valid = true;
}

void EQGraphWidget::storeBandVisual(BandVisualCache& layer, int band, BandFrameVisual&& visual) const
{
    layer.band = band;
    layer.values = *bandAt(band);
    layer.channelMode = channelMode;
    layer.revision = visualGeneration;
    layer.dpr = devicePixelRatioF();
    layer.gainRangeDb = gainRangeDb;
    layer.plotRect = plotRect();
    layer.curve = std::move(visual.curve);
    layer.fade = visual.fade;
    layer.ribbon = std::move(visual.ribbon);
    layer.ribbonPolygons = std::move(visual.ribbonPolygons);
    layer.fill = std::move(visual.fill);
    // The GPU path strokes straight segments: flattened once here.
    layer.flatCurve = flattenedCurve(layer.curve);
}

void EQGraphWidget::bandVisualRegions(BandVisualCache& layer, int band, const QRectF& area) const
{
    layer.ribbonRegion = strokeStripRegion(layer.ribbon, area, rect(), kRibbonPad, kVisualStrip);
    const auto [glow, line] = pathStripRegions(layer.curve, kStrokeHalfWidths, area, rect(), kVisualStrip);
    layer.glowRegion = glow;
    layer.lineRegion = line;
    layer.totalRegion = glow + line + layer.ribbonRegion;
    layer.influenceRegion = QRegion();
    layer.nodeRegion = QRegion(bandNodeRect(band));
    layer.completeRegion = layer.totalRegion + layer.nodeRegion;
}

bool EQGraphWidget::dragVisualsCurrent() const
{
    return bandVisualCurrent(activeBandVisual, activeCurveBand);
}

void EQGraphWidget::rebuildDragVisuals()
{
    refreshBandVisual(activeBandVisual, activeCurveBand);
    ResponseVisual response = buildPostResponseVisual(channelMode);
    livePreview.path = std::move(response.path);
    livePreview.region = std::move(response.region);
    livePreview.valid = true;
}

void EQGraphWidget::invalidateBandVisualCaches()
{
    selectedBandVisual.valid = false;
    activeBandVisual.valid = false;
    probeBandVisual.valid = false;
    if (!dragging) {
        livePreview.valid = false;
    }
}

void EQGraphWidget::revalidateSelection()
{
    // setSelection keeps the valid bands and the primary with them.
    setSelection(QList<int>(selectedBands), selectedBand);
}

int EQGraphWidget::clippingSampleCount(int plotWidth)
{
    return std::clamp(int(0.125 * plotWidth), kMinClipSamples, kMaxClipSamples);
}

bool EQGraphWidget::isClipping() const
{
    const int plotWidth = width() - kPlotMarginX;
    const int n = clippingSampleCount(plotWidth);
    for (int i = 0; i <= n; ++i) {
        const double t = clampValue((double(i) * plotWidth / n) / std::max(plotWidth, 1), 0.0, 1.0);
        if (combinedResponseDb(channelMode, frequencyAtFraction(t)) > 0.0) {
            return true;
        }
    }
    return false;
}

QRect EQGraphWidget::bandNodeRect(int index) const
{
    const Band* band = bandAt(index);
    if (band == nullptr) {
        return QRect();
    }
    const QPointF node = bandNodePosition(*band);
    const QRectF label = QFontMetricsF(axisLabelFont()).boundingRect(QString::number(index + 1));
    const QRectF around(node.x() - 24, node.y() - 24, 62, 42);
    return around.united(label.translated(node + QPointF(7, -7.2))).adjusted(-2, -2, 2, 2).toAlignedRect();
}

QRegion EQGraphWidget::mergeLayerRegions(std::vector<NamedRegion> list) const
{
    std::vector<NamedRegion> merged;
    for (NamedRegion& entry : list) {
        if (entry.region.isEmpty()) {
            continue;
        }
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const NamedRegion& other) { return other.name == entry.name; });
        if (same != merged.end()) {
            same->region += entry.region;
        } else {
            merged.push_back(std::move(entry));
        }
    }
    const QRegion card = cardRegion();
    if (!card.isEmpty() && std::any_of(merged.begin(), merged.end(),
                                       [&](const NamedRegion& entry) { return entry.region.intersects(card); })) {
        const auto cardEntry = std::find_if(merged.begin(), merged.end(), [](const NamedRegion& entry) {
            return entry.name == QLatin1String("band_card");
        });
        if (cardEntry != merged.end()) {
            cardEntry->region += card;
        } else {
            merged.push_back({QStringLiteral("band_card"), card});
        }
    }
    QRegion result;
    for (const NamedRegion& entry : merged) {
        result += simplified(entry.region, rect());
    }
    return result;
}

QRegion EQGraphWidget::invalidateNamedLayers(std::vector<NamedRegion> list) const
{
    return mergeLayerRegions(std::move(list));
}
