// EQ graph widget speed on a ten-band set, painting on the CPU: the
// repaint-region work of one change of the preamp, the channel mode, the
// gain range and the selected band (regions before, the change, regions
// after, the merge) with the band visuals in place; and at 1200 x 700 the
// summed response's path (sampling, runs, smoothing), one band's frame
// visual with its regions, and the clipping check.
#include "app/GlobalFont.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "resources/ResourceBundle.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

std::unique_ptr<EQGraphWidget> tenBandGraph(QSize size = QSize(1119, 570))
{
    auto graph = std::make_unique<EQGraphWidget>(nullptr, true);
    graph->resize(size);
    Calc::EqSet set;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = i == 0 ? Calc::LowCut : i == 9 ? Calc::HighShelf : Calc::Peak;
        set.left << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.7 + 0.3 * i, false};
    }
    set.right = set.left;
    graph->setSoftwareEqData(set);
    graph->setSelectedBand(4);
    graph->selectedInfluenceRegion(); // the band visuals in place
    return graph;
}

void BM_SetPreamp(benchmark::State& state)
{
    auto graph = tenBandGraph();
    int step = 0;
    for (auto _ : state) {
        graph->setPreamp(++step % 2 ? -3.0 : -4.5);
    }
}
BENCHMARK(BM_SetPreamp)->Unit(benchmark::kMillisecond);

void BM_SetChannelMode(benchmark::State& state)
{
    auto graph = tenBandGraph();
    int step = 0;
    for (auto _ : state) {
        graph->setChannelMode(++step % 2 ? Calc::Left : Calc::Right, false);
    }
}
BENCHMARK(BM_SetChannelMode)->Unit(benchmark::kMillisecond);

void BM_SetGainRange(benchmark::State& state)
{
    auto graph = tenBandGraph();
    int step = 0;
    for (auto _ : state) {
        graph->setGainRange(++step % 2 ? 6.0 : 12.0);
    }
}
BENCHMARK(BM_SetGainRange)->Unit(benchmark::kMillisecond);

void BM_SetSelectedBand(benchmark::State& state)
{
    auto graph = tenBandGraph();
    int step = 0;
    for (auto _ : state) {
        graph->setSelectedBand(++step % 10);
    }
}
BENCHMARK(BM_SetSelectedBand)->Unit(benchmark::kMillisecond);

const QSize kLarge(1200, 700);

void BM_CombinedResponsePath(benchmark::State& state)
{
    auto graph = tenBandGraph(kLarge);
    for (auto _ : state) {
        benchmark::DoNotOptimize(graph->makeResponsePath(Calc::Linked, -1));
    }
}
BENCHMARK(BM_CombinedResponsePath)->Unit(benchmark::kMillisecond);

void BM_BandFrameVisualWithRegions(benchmark::State& state)
{
    auto graph = tenBandGraph(kLarge);
    for (auto _ : state) {
        graph->invalidateBandVisuals();
        benchmark::DoNotOptimize(graph->selectedInfluenceRegion());
    }
}
BENCHMARK(BM_BandFrameVisualWithRegions)->Unit(benchmark::kMillisecond);

void BM_ClippingCheck(benchmark::State& state)
{
    auto graph = tenBandGraph(kLarge);
    for (auto _ : state) {
        benchmark::DoNotOptimize(graph->isClipping());
    }
}
BENCHMARK(BM_ClippingCheck)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
