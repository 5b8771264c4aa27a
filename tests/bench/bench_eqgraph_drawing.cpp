// EQ graph drawing speed:
// - the vertices of an antialiased, edge-faded stroke of a 2048-point curve;
// - ear clipping of a 4096-point band-area polygon (curve on top, baseline
//   back along the bottom);
// - the strip repaint region of a 2048-point curve across an 800 px plot;
// - one OpenGL frame of ten band fills and strokes, on a private Xvfb display
//   with Mesa's software rasteriser (left out where no context can be made).
#include "app/GlobalFont.h"
#include "peq/graph/EQGraphGlGeometry.h"
#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graph/StripRegions.h"
#include "resources/ResourceBundle.h"

#include "support/GlGraphHost.h"
#include "support/PrivateDisplay.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainterPath>
#include <QTest>

#include <cmath>

namespace {

constexpr double kPlotLeft = 54.0;
constexpr double kPlotWidth = 800.0;
constexpr double kBaseline = 250.0;

// A response curve of a few bands over the plot, `points` points wide.
std::vector<QPointF> responsePoints(int points, double centre = 0.5, double height = 1.0)
{
    std::vector<QPointF> curve;
    curve.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / (points - 1);
        const double bump =
            std::exp(-std::pow((t - centre) / 0.08, 2)) - 0.6 * std::exp(-std::pow((t - 0.2) / 0.05, 2));
        curve.emplace_back(kPlotLeft + t * kPlotWidth, kBaseline - 120.0 * height * bump + 8.0 * std::sin(t * 40));
    }
    return curve;
}

QPainterPath pathOf(const std::vector<QPointF>& points)
{
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    return path;
}

// A band's curve: one peak above the baseline with a little ripple.
std::vector<QPointF> peakPoints(int points)
{
    std::vector<QPointF> curve;
    curve.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / (points - 1);
        const double peak = std::exp(-std::pow((t - 0.5) / 0.12, 2));
        curve.emplace_back(kPlotLeft + t * kPlotWidth, kBaseline - 1.0 - 120.0 * peak - 3.0 * (1.0 + std::sin(t * 60)));
    }
    return curve;
}

// The curve's points along the top and the baseline back along the bottom.
QPolygonF bandArea(const std::vector<QPointF>& curve)
{
    QPolygonF polygon;
    polygon.reserve(int(curve.size()) * 2);
    for (const QPointF& p : curve) {
        polygon << p;
    }
    for (auto it = curve.rbegin(); it != curve.rend(); ++it) {
        polygon << QPointF(it->x(), kBaseline);
    }
    return polygon;
}

void BM_StrokeGeometry_2048Points(benchmark::State& state)
{
    const QPainterPath path = pathOf(responsePoints(2048));
    const QRectF clip(kPlotLeft, 0, kPlotWidth, 500);
    EQGraphGlGeometry::VertexList vertices;
    for (auto _ : state) {
        vertices.clear();
        EQGraphGlGeometry::appendStroke(vertices, path, QColor(90, 200, 255), clip, EQGraphGlGeometry::EdgeFade,
                                        CurveFadeProfile(), 2.0, 2.0);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["vertices"] = double(vertices.size());
}
BENCHMARK(BM_StrokeGeometry_2048Points)->Unit(benchmark::kMillisecond);

void BM_EarClipping_4096PointBandArea(benchmark::State& state)
{
    const QPolygonF polygon = bandArea(peakPoints(2048));
    const EQGraphGlGeometry::Gradient gradient{Qt::red, Qt::green, Qt::blue, QRectF(0, 100, 900, 200)};
    EQGraphGlGeometry::VertexList vertices;
    for (auto _ : state) {
        vertices.clear();
        EQGraphGlGeometry::triangulatePolygon(vertices, polygon, gradient);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["triangles"] = double(vertices.size() / 3);
}
BENCHMARK(BM_EarClipping_4096PointBandArea)->Unit(benchmark::kMillisecond);

void BM_StrokeStripRegion_2048PointsAcross800px(benchmark::State& state)
{
    const QPainterPath path = pathOf(responsePoints(2048));
    const QRectF bounds(kPlotLeft, 28, kPlotWidth, 430);
    const QRect clip(0, 0, 920, 500);
    int rects = 0;
    for (auto _ : state) {
        const QRegion region = strokeStripRegion(path, bounds, clip, 9.0, 112.0);
        rects = region.rectCount();
        benchmark::DoNotOptimize(rects);
    }
    state.counters["rects"] = rects;
}
BENCHMARK(BM_StrokeStripRegion_2048PointsAcross800px)->Unit(benchmark::kMillisecond);

GlGraphHost* gGlHost = nullptr;

// Ten bands, each a gradient-filled area under its curve and the curve's
// profile-faded stroke, then the summed curve on top.
void BM_GlFrame_TenBandFillsAndStrokes(benchmark::State& state)
{
    if (gGlHost == nullptr) {
        state.SkipWithError("no OpenGL context on this machine");
        return;
    }
    std::vector<QPainterPath> curves;
    std::vector<CurveFadeProfile> profiles;
    QList<QPolygonF> areas;
    for (int band = 0; band < 10; ++band) {
        const std::vector<QPointF> points = responsePoints(512, 0.05 + band * 0.1, band % 2 ? 0.6 : -0.4);
        curves.push_back(pathOf(points));
        profiles.push_back(curveFadeProfile(curves.back(), kBaseline));
        areas.append(bandArea(points));
    }
    const QPainterPath sum = pathOf(responsePoints(2048));
    const QRectF plot(kPlotLeft, 28, kPlotWidth, 430);
    gGlHost->drawFrame = [&](EQGraphGlRenderer& renderer) {
        for (int band = 0; band < 10; ++band) {
            renderer.fillPolygonsGradient({areas[band]}, QColor(255, 140, 60, 120), QColor(255, 140, 60, 50),
                                          QColor(255, 140, 60, 0), plot, plot);
            renderer.strokePathWithFade(curves[std::size_t(band)], QColor(255, 170, 90), plot, 2,
                                        profiles[std::size_t(band)], 1.5F);
        }
        renderer.strokePath(sum, QColor(90, 200, 255), plot, 1, 2.5F);
    };
    EQGraphOpenGLSurface* surface = gGlHost->surface();
    surface->makeCurrent();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    for (auto _ : state) {
        gGlHost->paintGlFrame();
        gl->glFinish();
    }
    surface->doneCurrent();
    gGlHost->drawFrame = nullptr;
}
BENCHMARK(BM_GlFrame_TenBandFillsAndStrokes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    PrivateDisplay display;
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    std::unique_ptr<GlGraphHost> host;
    if (EQGraphOpenGLSurface::canCreateContext()) {
        host = std::make_unique<GlGraphHost>();
        host->resize(920, 500);
        host->show();
        if (QTest::qWaitForWindowExposed(host.get()) && QTest::qWaitFor([&] { return host->glFrames > 0; })) {
            gGlHost = host.get();
        }
    }
    const int result = runBenchmarks(&argc, argv);
    gGlHost = nullptr;
    return result;
}
