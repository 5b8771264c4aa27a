/*
 * Samples a gain curve on a logarithmic frequency grid and turns it into a smooth QPainterPath.
 * sampleCurveOnGrid evaluates 240 base intervals and halves any interval whose midpoint strays
 * from the chord. splitIntoVisibleRuns cuts the samples where they leave ±rangeDb, adding the
 * border crossings. appendSmoothPolyline draws each run as cubic pieces with monotone tangents,
 * and can record those pieces into a CurveNode. Positions are whole grid steps, so the same
 * frequencies recur between calls, which lets BandResponseCache reuse responses.
 */
#include "peq/graph/CurveSampling.h"

#include "peq/graph/GraphMath.h"

#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinFrequency = 20.0;
// 20 Hz times 1100 is 22 kHz, the top of the frequency axis.
constexpr double kFrequencySpan = 1100.0;
constexpr int kBaseIntervals = 240;
constexpr int kMaxDepth = 2; // three levels of halving
constexpr int kStepsPerInterval = kCurveGridSteps / kBaseIntervals;
static_assert(kStepsPerInterval == 16, "three halvings and the midpoints of the last");
constexpr double kRefineToleranceDb = 0.22;
constexpr double kFlatDelta = 1e-9;
constexpr double kTangentLimit = 3.0;
constexpr double kFlatTolerance = 1.0 / 1024.0; // px

// Positions are counted in steps of the sampling grid: a base interval is
// kStepsPerInterval steps, each halving halves that.
struct Sampler
{
    const PlotMapping& mapping;
    const std::function<double(int)>& gainAtStep;
    std::vector<CurveSample>& out;

    void keep(int step, double g)
    {
        const double t = double(step) / kCurveGridSteps;
        out.push_back({t, g, mapping.xForPosition(t), mapping.yForGain(g)});
    }

    void refine(int stepA, int stepB, double gA, double gB, int depth)
    {
        // The midpoint is always a whole step: intervals start at 16 steps and halve to 8, 4 and
        // 2.
        const int stepM = (stepA + stepB) / 2;
        const double gM = gainAtStep(stepM);
        // When the midpoint strays more than 0.22 dB from the chord and depth allows, the interval
        // halves again. Otherwise only its start is kept, because the next interval keeps the end.
        // A midpoint computed at the deepest level is used only for this test.
        if (depth <= kMaxDepth && std::abs(gM - 0.5 * (gA + gB)) > kRefineToleranceDb) {
            refine(stepA, stepM, gA, gM, depth + 1);
            refine(stepM, stepB, gM, gB, depth + 1);
        } else {
            keep(stepA, gA);
        }
    }
};

double sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

} // namespace

double PlotMapping::yForGain(double db) const
{
    // Maps -rangeDb to the plot's bottom and +rangeDb to its top, clamping beyond them. 0 dB lands
    // at mid-height.
    return plot.bottom() - clampValue((db + rangeDb) / (2.0 * rangeDb), 0.0, 1.0) * plot.height();
}

double frequencyAtFraction(double t)
{
    // t = 0.5 gives 20 * sqrt(1100), about 663 Hz.
    return kMinFrequency * std::pow(kFrequencySpan, clampValue(t, 0.0, 1.0));
}

double curveGridFrequency(int step)
{
    return frequencyAtFraction(double(step) / kCurveGridSteps);
}

std::vector<CurveSample> sampleCurveOnGrid(const PlotMapping& mapping, const std::function<double(int)>& gainAtStep)
{
    std::vector<CurveSample> samples;
    samples.reserve(3 * kBaseIntervals + 1);
    Sampler sampler{mapping, gainAtStep, samples};
    // Each base interval keeps only its start, so the sample at t = 1 is appended after the loop.
    double previous = gainAtStep(0);
    for (int i = 1; i <= kBaseIntervals; ++i) {
        const double g = gainAtStep(i * kStepsPerInterval);
        sampler.refine((i - 1) * kStepsPerInterval, i * kStepsPerInterval, previous, g, 0);
        previous = g;
    }
    samples.push_back({1.0, previous, mapping.plot.right(), mapping.yForGain(previous)});
    return samples;
}

std::vector<CurveSample> sampleCurve(const PlotMapping& mapping, const std::function<double(double)>& gainAt)
{
    return sampleCurveOnGrid(mapping, [&gainAt](int step) { return gainAt(curveGridFrequency(step)); });
}

std::vector<CurveRun> splitIntoVisibleRuns(const PlotMapping& mapping, const std::vector<CurveSample>& samples)
{
    const double range = mapping.rangeDb;
    const auto inside = [range](double g) { return g >= -range && g <= range; };
    std::vector<CurveRun> runs;
    CurveRun run;
    const auto crossing = [&](const CurveSample& from, const CurveSample& to, double border) {
        const double delta = to.gainDb - from.gainDb;
        // The border is crossed at fraction c = (border - from) / delta between the two samples'
        // positions; a near-flat pair gives c = 0. From 10 to 14 dB with a 12 dB range, c = 0.5.
        const double c = std::abs(delta) <= kFlatDelta ? 0.0 : (border - from.gainDb) / delta;
        const double t = from.position + (to.position - from.position) * c;
        return QPointF(mapping.xForPosition(t), mapping.yForGain(border));
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const CurveSample& s = samples[i];
        const bool in = inside(s.gainDb);
        if (i == 0) {
            if (in) {
                run.push_back({s.x, s.y});
            }
            continue;
        }
        const CurveSample& p = samples[i - 1];
        const bool wasIn = inside(p.gainDb);
        if (wasIn && in) {
            run.push_back({s.x, s.y});
        } else if (wasIn) {
            // A run leaving the range ends at the border on the side the new sample went out.
            run.push_back(crossing(p, s, s.gainDb > range ? range : -range));
            runs.push_back(std::move(run));
            run = CurveRun();
        } else if (in) {
            // Re-entering starts a new run at the border the previous sample lay beyond, then adds
            // the new sample.
            run.push_back(crossing(p, s, p.gainDb < -range ? -range : range));
            run.push_back({s.x, s.y});
        }
    }
    if (!run.empty()) {
        runs.push_back(std::move(run));
    }
    return runs;
}

void appendSmoothPolyline(QPainterPath& path, const CurveRun& run, CurveNode* node)
{
    if (run.empty()) {
        return;
    }
    path.moveTo(run.front());
    if (node != nullptr) {
        node->anchor = run.front();
        node->segments.clear();
    }
    const std::size_t n = run.size();
    if (n < 2) {
        return;
    }
    std::vector<double> secant(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double dx = run[k + 1].x() - run[k].x();
        // Slopes in pixels between neighbouring points. Equal x gives a slope of 0, not a division
        // by zero.
        secant[k] = dx != 0.0 ? (run[k + 1].y() - run[k].y()) / dx : 0.0;
    }
    std::vector<double> tangent(n);
    tangent[0] = secant[0];
    tangent[n - 1] = secant[n - 2];
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double a = secant[k - 1];
        const double b = secant[k];
        // A peak, a dip or a flat neighbour gets a zero tangent, so the curve does not overshoot
        // there. Elsewhere the tangent is the mean slope, capped at three times the smaller slope.
        if (a == 0.0 || b == 0.0 || sign(a) != sign(b)) {
            tangent[k] = 0.0;
        } else {
            const double limit = kTangentLimit * std::min(std::abs(a), std::abs(b));
            tangent[k] = clampValue(0.5 * (a + b), -limit, limit);
        }
    }
    // This pass keeps each piece monotone. A tangent against the piece's slope is zeroed, and when
    // the pair's ratios to the slope exceed length 3, both tangents are scaled down together.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (secant[k] == 0.0) {
            tangent[k] = 0.0;
            tangent[k + 1] = 0.0;
            continue;
        }
        if (sign(tangent[k]) != sign(secant[k])) {
            tangent[k] = 0.0;
        }
        if (sign(tangent[k + 1]) != sign(secant[k])) {
            tangent[k + 1] = 0.0;
        }
        const double a = tangent[k] / secant[k];
        const double b = tangent[k + 1] / secant[k];
        const double length = std::sqrt(a * a + b * b);
        if (length > kTangentLimit) {
            const double scale = kTangentLimit / length;
            tangent[k] *= scale;
            tangent[k + 1] *= scale;
        }
    }
    // Pieces that keep within kFlatTolerance of one level (as a band's
    // response far from its frequency) go into the path as one straight
    // segment: the same pixels, and a fraction of the stroking work.
    std::size_t flatFrom = 0; // the piece a flat stretch started with, 0 for none
    double level = 0.0;
    for (std::size_t k = 1; k < n; ++k) {
        const QPointF& from = run[k - 1];
        const QPointF& to = run[k];
        // Control points a third of the way along x follow the tangents, turning each Hermite
        // piece into a cubic Bézier.
        const double third = (to.x() - from.x()) / 3.0;
        const QPointF c1(from.x() + third, from.y() + tangent[k - 1] * third);
        const QPointF c2(to.x() - third, to.y() - tangent[k] * third);
        if (node != nullptr) {
            node->segments.push_back({from, c1, c2, to});
        }
        // level is the y that the current flat stretch began at. Every piece is compared with it,
        // so drift along a stretch stays within the tolerance.
        if (flatFrom == 0) {
            level = from.y();
        }
        const auto near = [level](const QPointF& p) { return std::abs(p.y() - level) <= kFlatTolerance; };
        if (near(from) && near(c1) && near(c2) && near(to)) {
            flatFrom = flatFrom == 0 ? k : flatFrom;
            continue;
        }
        // Leaving a flat stretch ends it with one line to this piece's start.
        if (flatFrom != 0) {
            path.lineTo(from);
            flatFrom = 0;
        }
        path.cubicTo(c1, c2, to);
    }
    if (flatFrom != 0) {
        path.lineTo(run.back());
    }
}

QPainterPath pathFromSamples(const PlotMapping& mapping, const std::vector<CurveSample>& samples)
{
    QPainterPath path;
    for (const CurveRun& run : splitIntoVisibleRuns(mapping, samples)) {
        appendSmoothPolyline(path, run);
    }
    return path;
}

std::pair<QRegion, QRegion> pathStripRegions(const QPainterPath& path, const double halfWidths[2], const QRectF& bounds,
                                             const QRect& clip, double stripWidth)
{
    // The same path and clip with two half-widths give two regions, one for each.
    return {strokeStripRegion(path, bounds, clip, halfWidths[0], stripWidth),
            strokeStripRegion(path, bounds, clip, halfWidths[1], stripWidth)};
}
