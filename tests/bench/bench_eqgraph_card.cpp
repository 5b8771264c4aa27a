// EQ graph band card and hover speed, on a ten-band set painted on the CPU:
// the card's picture drawn afresh (cache miss) and taken from its cache
// (hit), one step of a knob drag with its repaint regions and the painting
// they cause, and one fade step of the hover glow as the pointer passes from
// band to band.
#include "../peq/EQGraphWidgetProbe.h"
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"

#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;
using Card = EQFloatingBandCardController;

// A shown 1119 x 570 graph with ten bands in both channels, band 4 selected
// and its card open, on a clock the benchmark moves.
std::unique_ptr<RecordingGraph> tenBandGraph()
{
    auto graph = std::make_unique<RecordingGraph>(nullptr, true);
    graph->resize(1119, 570);
    Calc::BandList bands;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = i == 0 ? Calc::LowCut : i == 9 ? Calc::HighShelf : Calc::Peak;
        bands << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.7 + 0.3 * i, false};
    }
    graph->setSoftwareEqData(sameInBoth(bands));
    graph->setEachFilterVisible(true);
    graph->setSelectedBand(4);
    graph->now = 1000;
    graph->show();
    QApplication::processEvents();
    return graph;
}

void paintCardInto(EQGraphWidget* graph, QImage* image)
{
    QPainter painter(image);
    painter.setFont(graph->font());
    Card(graph).paintCard(&painter);
}

void BM_PaintCardMiss(benchmark::State& state)
{
    auto graph = tenBandGraph();
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    QRegion dirty;
    int step = 0;
    for (auto _ : state) {
        // Hovering another button changes the card's key: the picture is
        // drawn afresh.
        Card(graph.get()).setHoveredControl(++step % 2 ? Card::CloseButton : Card::BypassButton, &dirty);
        paintCardInto(graph.get(), &image);
    }
}
BENCHMARK(BM_PaintCardMiss)->Unit(benchmark::kMillisecond);

void BM_PaintCardHit(benchmark::State& state)
{
    auto graph = tenBandGraph();
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
    paintCardInto(graph.get(), &image);
    for (auto _ : state) {
        paintCardInto(graph.get(), &image);
    }
}
BENCHMARK(BM_PaintCardHit)->Unit(benchmark::kMillisecond);

// One pointer step of a gain-knob drag: the band edit and its named regions
// before and after; with `painted`, also the repaint the step asks for.
void cardDragSteps(benchmark::State& state, bool painted)
{
    auto graph = tenBandGraph();
    Card card(graph.get());
    const QPointF start = card.controlRect(Card::GainKnob).center();
    card.beginCardPointerDrag(Card::GainKnob, start);
    const int paintsBefore = graph->paints;
    int step = 0;
    for (auto _ : state) {
        card.updateCardPointerDrag(start + QPointF(0, ++step % 2 ? -6.0 : 6.0), Qt::NoModifier);
        if (painted) {
            QApplication::processEvents();
        }
    }
    state.counters["paints"] = benchmark::Counter(graph->paints - paintsBefore, benchmark::Counter::kAvgIterations);
    card.cancelPointerInteraction();
}

void BM_CardDragStep(benchmark::State& state)
{
    cardDragSteps(state, false);
}
BENCHMARK(BM_CardDragStep)->Unit(benchmark::kMillisecond);

void BM_CardDragStepPainted(benchmark::State& state)
{
    cardDragSteps(state, true);
}
BENCHMARK(BM_CardDragStepPainted)->Unit(benchmark::kMillisecond);

// One fade step while the pointer passes over the ten bands in turn, 16 ms
// apart, with the regions of the bands that fade.
void BM_StepInfluences(benchmark::State& state)
{
    auto graph = tenBandGraph();
    graph->setSelectedBand(-1);
    EQGraphHoverController hover(graph.get());
    QRegion dirty;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hover.setHoveredBand(step++ % 10, &dirty);
        graph->now += 16;
        state.ResumeTiming();
        hover.stepInfluences();
    }
}
BENCHMARK(BM_StepInfluences)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
