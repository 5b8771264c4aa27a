// EQ graph widget speed: the repaint-region work of one change of the
// preamp, the channel mode, the gain range and the selected band on a
// ten-band set (regions before, the change, regions after, the merge), with
// the band visuals in place, painting on the CPU.
#include "peq/graphwidget/EQGraphWidget.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

std::unique_ptr<EQGraphWidget> tenBandGraph()
{
    auto graph = std::make_unique<EQGraphWidget>(nullptr, true);
    graph->resize(1119, 570);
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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runBenchmarks(&argc, argv);
}
