#pragma once

#include "peq/graph/StripRegions.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <utility>
#include <vector>

class QPainterPath;
class QRect;

// How the EQ graph turns a response function (frequency in Hz to gain in dB)
// into a path: adaptive sampling over the logarithmic frequency axis, runs
// cut where the curve leaves the visible gain range, and each run smoothed
// with monotone cubic pieces (Fritsch-Carlson), so a curve never overshoots
// between its samples.

// The plot a curve is drawn into: the rectangle and the gain range R; the
// gain axis runs from -R at the bottom to +R at the top, the frequency axis
// from 20 Hz at the left to 22 kHz at the right.
struct PlotMapping
{
    QRectF plot;
    double rangeDb = 12.0;

    double xForPosition(double t) const { return plot.left() + t * plot.width(); }
    double yForGain(double db) const;
};

// One sample: its fraction t of the frequency axis, the raw value, and its
// pixel position with y clamped into the plot.
struct CurveSample
{
    double position = 0.0;
    double gainDb = 0.0;
    double x = 0.0;
    double y = 0.0;
};

using CurveRun = std::vector<QPointF>;

// 20 x 1100^t for t bounded to 0..1.
double frequencyAtFraction(double t);

// 241 base positions; an interval whose midpoint strays more than 0.22 dB
// from the straight line is halved, up to three times. Only the left end of
// each final piece is kept, then the end sample at t = 1.
std::vector<CurveSample> sampleCurve(const PlotMapping& mapping, const std::function<double(double)>& gainAt);

// Every frequency the sampler asks for lies on a grid of kCurveGridSteps
// equal steps of t (a base interval is 16 of them): a response kept per
// step serves every curve sampled later.
constexpr int kCurveGridSteps = 3840;
double curveGridFrequency(int step);
// sampleCurve with the response asked for by grid step (0..kCurveGridSteps).
std::vector<CurveSample> sampleCurveOnGrid(const PlotMapping& mapping, const std::function<double(int)>& gainAtStep);

// The pieces of the curve inside -R..+R (bounds included), each ended or
// started by its crossing point on the border.
std::vector<CurveRun> splitIntoVisibleRuns(const PlotMapping& mapping, const std::vector<CurveSample>& samples);

// Adds the run as one subpath of monotone cubic pieces; a stretch of pieces
// that keeps within 1/1024 px of one level becomes one straight segment.
// When node is given it receives the run's start and every cubic piece,
// those of straight stretches too.
void appendSmoothPolyline(QPainterPath& path, const CurveRun& run, CurveNode* node = nullptr);

// Every visible run as its own smoothed subpath.
QPainterPath pathFromSamples(const PlotMapping& mapping, const std::vector<CurveSample>& samples);

// The strip cover of a stroked path for two half-widths at once (a glow and
// a line pen): the first and the second region.
std::pair<QRegion, QRegion> pathStripRegions(const QPainterPath& path, const double halfWidths[2], const QRectF& bounds,
                                             const QRect& clip, double stripWidth);
