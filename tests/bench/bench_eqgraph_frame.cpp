// EQ graph software frames at 1200 x 700 with ten bands, one selected, and
// every curve shown (source, target, each filter, filtered and combined),
// drawn with QWidget::render into an image: with the pointer in the graph
// from valid caches, and with the curve layers rebuilt first; away from the
// pointer, in bands. CPU time is the whole process's: Qt's raster
// engine and the graph's curve layers draw on pool threads too.
#include "app/GlobalFont.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "resources/ResourceBundle.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

std::unique_ptr<EQGraphWidget> tenBandGraph(bool pointerInside = true)
{
    auto graph = std::make_unique<EQGraphWidget>(nullptr, true);
    graph->resize(1200, 700);
    Calc::EqSet set;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = i == 0 ? Calc::LowCut : i == 9 ? Calc::HighShelf : Calc::Peak;
        set.left << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.7 + 0.3 * i, false};
    }
    set.right = set.left;
    graph->setSoftwareEqData(set);
    graph->setSourceCurveKind(1);
    graph->setTargetCurveKind(1);
    graph->setCombinedFilterVisible(true);
    graph->setSelectedBand(4);
    if (pointerInside) {
        QEnterEvent enter(QPointF(600, 350), QPointF(600, 350), QPointF(600, 350));
        QApplication::sendEvent(graph.get(), &enter);
    }
    return graph;
}

void BM_SoftwareFrameFromCaches(benchmark::State& state)
{
    auto graph = tenBandGraph();
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    graph->render(&image);
    for (auto _ : state) {
        graph->render(&image);
    }
}
BENCHMARK(BM_SoftwareFrameFromCaches)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SoftwareFrameRebuildingCurves(benchmark::State& state)
{
    auto graph = tenBandGraph();
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    graph->render(&image);
    for (auto _ : state) {
        graph->invalidateBandVisuals();
        graph->render(&image);
    }
}
BENCHMARK(BM_SoftwareFrameRebuildingCurves)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SoftwareFrameInBands(benchmark::State& state)
{
    auto graph = tenBandGraph(false);
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    graph->render(&image);
    for (auto _ : state) {
        graph->render(&image);
    }
}
BENCHMARK(BM_SoftwareFrameInBands)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
