// The band visuals of the EQ graph and the curves they rest on: responses
// sampled on the frequency grid (each band's once, until it changes), the
// cached band layers with their repaint regions, and the merge of named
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

constexpr int kMaxCachedResponses = 48;
constexpr int kMaxLayerRects = 24;
constexpr double kCurvePad = 9.0;
constexpr double kCurveStrip = 112.0;
constexpr double kAreaPad = 3.0;
constexpr double kAreaStrip = 128.0;
constexpr double kHaloRadius = 13.5;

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
// smaller number; ties by the smaller, then the larger number).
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
    result.setRects(rects.data(), int(rects.size()));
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

const QVector<double>& EQGraphWidget::bandGridResponse(const Band& band) const
{
    auto found = std::find_if(responseCache.begin(), responseCache.end(),
                              [&](const GridResponse& cached) { return cached.band == band; });
    if (found != responseCache.end()) {
        return found->db;
    }
    if (responseCache.size() >= std::size_t(kMaxCachedResponses)) {
        responseCache.erase(responseCache.begin());
    }
    GridResponse response{band, QVector<double>(gridFrequencies.size())};
    for (int i = 0; i < gridFrequencies.size(); ++i) {
        response.db[i] = EQCurveCalculator::bandResponseDb(band, gridFrequencies[i]);
    }
    responseCache.push_back(std::move(response));
    return responseCache.back().db;
}

QVector<double> EQGraphWidget::channelGridResponse(ChannelMode mode, double baseDb) const
{
    QVector<double> sum(gridFrequencies.size(), baseDb);
    for (const Band& band : EQCurveCalculator::channelBands(*shownEq, mode)) {
        if (band.bypass) {
            continue;
        }
        const QVector<double>& db = bandGridResponse(band);
        for (int i = 0; i < sum.size(); ++i) {
            sum[i] += db[i];
        }
    }
    return sum;
}

QPainterPath EQGraphWidget::gridPath(const QVector<double>& db) const
{
    const QRectF plot = plotRect();
    QPainterPath path;
    path.reserve(db.size());
    for (int i = 0; i < db.size(); ++i) {
        const QPointF p(plot.left() + gridPositions[i] * plot.width(), yForDb(db[i]));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    return path;
}

QPainterPath EQGraphWidget::makeResponsePath(ChannelMode mode, int band) const
{
    if (band < 0) {
        return gridPath(channelGridResponse(mode, EQCurveCalculator::channelPreamp(*shownEq, mode)));
    }
    const BandList& list = EQCurveCalculator::channelBands(*shownEq, mode);
    return band < list.size() ? gridPath(bandGridResponse(list[band])) : QPainterPath();
}

QPainterPath EQGraphWidget::buildFilteredFrCurvePath() const
{
    const double preamp = EQCurveCalculator::channelPreamp(*shownEq, channelMode);
    QVector<double> db = channelGridResponse(channelMode, filteredFrAffectedByPreamp ? preamp : 0.0);
    for (int i = 0; i < db.size(); ++i) {
        const double f = gridFrequencies[i];
        db[i] += EQCurveCalculator::sourceCurveDb(sourcePoints, sourceCurveKind, f);
        if (compensationMode == 1) {
            db[i] -= EQCurveCalculator::targetCurveDb(targetPoints, targetCurveKind, f);
        }
    }
    return gridPath(db);
}

BandLayer EQGraphWidget::buildBandFrameVisual(ChannelMode mode, int band) const
{
    BandLayer layer;
    const BandList& list = EQCurveCalculator::channelBands(*shownEq, mode);
    if (band < 0 || band >= list.size()) {
        return layer;
    }
    layer.curvePath = gridPath(bandGridResponse(list[band]));
    // The area between the curve and the 0 dB line, as one closed polygon.
    const QRectF plot = plotRect();
    layer.areaPath = layer.curvePath;
    layer.areaPath.lineTo(plot.right(), yForDb(0.0));
    layer.areaPath.lineTo(plot.left(), yForDb(0.0));
    layer.band = band;
    layer.valid = true;
    return layer;
}

void EQGraphWidget::bandLayerRegion(BandLayer& layer) const
{
    const QRectF plot = plotRect();
    const QRectF bounds = plot.adjusted(-kCurvePad, -kCurvePad, kCurvePad, kCurvePad);
    layer.influenceRegions[0] = polygonStripRegion(layer.areaPath, bounds, rect(), kAreaPad, kAreaStrip);
    const BandList& list = EQCurveCalculator::channelBands(*shownEq, ChannelMode(layer.channelMode));
    if (layer.band >= 0 && layer.band < list.size()) {
        const QPointF node = bandNodePosition(list[layer.band]);
        const QRectF halo(node - QPointF(kHaloRadius, kHaloRadius), QSizeF(2 * kHaloRadius, 2 * kHaloRadius));
        layer.influenceRegions[1] = QRegion(halo.toAlignedRect().adjusted(-1, -1, 1, 1) & rect());
    }
    layer.curveRegion = strokeStripRegion(layer.curvePath, bounds, rect(), kCurvePad, kCurveStrip);
}

void EQGraphWidget::ensureBandLayer(BandLayer& layer, int band)
{
    const QRectF plot = plotRect();
    const double ratio = devicePixelRatioF();
    if (layer.valid && layer.band == band && layer.channelMode == channelMode && layer.generation == visualGeneration &&
        qFuzzyCompare(layer.devicePixelRatio, ratio) && qFuzzyCompare(layer.gainRangeDb, gainRangeDb) &&
        layer.plot == plot) {
        return;
    }
    layer = buildBandFrameVisual(channelMode, band);
    layer.channelMode = channelMode;
    layer.generation = visualGeneration;
    layer.devicePixelRatio = ratio;
    layer.gainRangeDb = gainRangeDb;
    layer.plot = plot;
    if (layer.valid) {
        bandLayerRegion(layer);
    }
}

bool EQGraphWidget::dragVisualsCurrent() const
{
    const BandLayer& layer = hoverBandLayer;
    return layer.valid && layer.band == activeCurveBand && layer.channelMode == channelMode &&
           layer.generation == visualGeneration && qFuzzyCompare(layer.devicePixelRatio, devicePixelRatioF()) &&
           qFuzzyCompare(layer.gainRangeDb, gainRangeDb) && layer.plot == plotRect();
}

void EQGraphWidget::rebuildDragVisuals()
{
    ensureBandLayer(hoverBandLayer, activeCurveBand);
    livePreview.path = makeResponsePath(channelMode, -1);
    const QRectF bounds = plotRect().adjusted(-kCurvePad, -kCurvePad, kCurvePad, kCurvePad);
    livePreview.region = strokeStripRegion(livePreview.path, bounds, rect(), kCurvePad, kCurveStrip);
    livePreview.valid = true;
}

void EQGraphWidget::invalidateBandLayers()
{
    selectedBandLayer.valid = false;
    hoverBandLayer.valid = false;
    influenceBandLayer.valid = false;
    if (!dragging) {
        livePreview.valid = false;
    }
}

void EQGraphWidget::revalidateSelection()
{
    const int count = int(EQCurveCalculator::channelBands(*shownEq, channelMode).size());
    selectedBands.erase(std::remove_if(selectedBands.begin(), selectedBands.end(),
                                       [count](int band) { return band < 0 || band >= count; }),
                        selectedBands.end());
}

bool EQGraphWidget::isClipping() const
{
    const QRectF plot = plotRect();
    const int k = int(clampValue(std::floor(0.125 * plot.width()), 96, 180));
    const double preamp = EQCurveCalculator::channelPreamp(*shownEq, channelMode);
    for (int j = 0; j <= k; ++j) {
        const double f = frequencyAtX(plot.left() + plot.width() * j / k);
        if (EQCurveCalculator::channelResponseDb(shownEq->left, shownEq->right, channelMode, -1, preamp, f) > 0.0) {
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
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    const QRectF label = QFontMetricsF(font).boundingRect(QString::number(index + 1));
    const QRectF around(node.x() - 24, node.y() - 24, 62, 42);
    return around.united(label.translated(node + QPointF(7, -7.2))).adjusted(-2, -2, 2, 2).toAlignedRect();
}

QList<LegendEntry> EQGraphWidget::legendEntries() const
{
    const auto text = [this](const char* english, const char* chineseText) {
        return chinese ? QString::fromUtf8(chineseText) : QString::fromLatin1(english);
    };
    return {{0, text("Source FR", "源频响"), false},      {5, QString(), true},
            {1, text("Target Curve", "目标曲线"), false}, {4, text("Filtered FR", "滤波后频响"), false},
            {2, text("Each Filter", "单滤波器"), false},  {3, text("Combined Filter", "合并的滤波"), false}};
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
