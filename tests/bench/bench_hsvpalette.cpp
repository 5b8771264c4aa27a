// The colour picker repaints on every drag step: a brightness change redraws
// only the marker layer over the cached wheel, a hue change redraws the
// wheel's gradients too. Each iteration is one change and one paint, at the
// picker's size in the palette window at scale 1.5.

#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "widgets/windows/WidgetHsvPalette.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

template <typename Change> void changeAndPaint(benchmark::State& state, Change change)
{
    WidgetHsvPalette picker;
    picker.resize(213, 194);
    picker.show();
    QImage target(picker.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        change(picker, step++);
        picker.render(&target);
    }
    state.counters["wheel draws"] = picker.paintCache().staticDraws();
}

void BM_ValueStep(benchmark::State& state)
{
    changeAndPaint(state, [](WidgetHsvPalette& picker, int step) { picker.setValue(step % 256); });
}
BENCHMARK(BM_ValueStep)->Unit(benchmark::kMicrosecond);

void BM_HueStep(benchmark::State& state)
{
    changeAndPaint(state,
                   [](WidgetHsvPalette& picker, int step) { picker.setColor(QColor::fromHsv(step % 360, 200, 230)); });
}
BENCHMARK(BM_HueStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
