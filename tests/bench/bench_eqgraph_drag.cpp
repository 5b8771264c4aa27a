// Dragging a band node of the EQ graph at 1200 x 700 with ten bands, per
// pointer move: the move event, the edit, the live-edit visuals and a whole
// software frame (QWidget::render into an image). Once in the default view,
// where the filtered response is shown and so the curve layers are rebuilt
// at every move, and once with the filtered response hidden. The median and
// the 99th percentile of the moves are reported as counters (ms). CPU time is
// the whole process's: Qt's raster engine and the graph draw on pool threads
// too.
#include "app/GlobalFont.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "resources/ResourceBundle.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Calc = EQCurveCalculator;

void send(EQGraphWidget& graph, QEvent::Type type, const QPointF& at, Qt::MouseButton button)
{
    QMouseEvent event(type, at, graph.mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&graph, &event);
}

void dragNode(benchmark::State& state, bool filteredShown)
{
    EQGraphWidget graph(nullptr, true);
    graph.resize(1200, 700);
    Calc::EqSet set;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = i == 0 ? Calc::LowCut : i == 9 ? Calc::HighShelf : Calc::Peak;
        set.left << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.7 + 0.3 * i, false};
    }
    set.right = set.left;
    graph.setSoftwareEqData(set);
    graph.setSourceCurveKind(1);
    graph.setTargetCurveKind(1);
    graph.setFilteredFrVisible(filteredShown);
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    graph.render(&image);

    const QPointF start = graph.bandNodePosition(set.left[5]);
    send(graph, QEvent::MouseButtonPress, start, Qt::LeftButton);
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 120 px, so every move changes the band.
        const int phase = step++ % 240;
        const double dx = phase < 120 ? phase : 240 - phase;
        const QPointF at = start + QPointF(dx + 1, -0.4 * dx - 1);
        const auto begin = std::chrono::steady_clock::now();
        send(graph, QEvent::MouseMove, at, Qt::NoButton);
        graph.render(&image);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
    }
    send(graph, QEvent::MouseButtonRelease, start, Qt::LeftButton);
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[std::min(times.size() - 1, std::size_t(0.99 * double(times.size())))];
    }
}

void BM_NodeDragFilteredShown(benchmark::State& state)
{
    dragNode(state, true);
}
BENCHMARK(BM_NodeDragFilteredShown)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Iterations(300);

void BM_NodeDragFilteredHidden(benchmark::State& state)
{
    dragNode(state, false);
}
BENCHMARK(BM_NodeDragFilteredHidden)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Iterations(300);

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
