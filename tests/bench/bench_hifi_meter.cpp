// The HiFi sidebar's level meter: one tick of the meter clock (the 10 ms
// steps of its ballistics in it) with a moving level, followed by the
// repaint it asks for (the whole meter drawn into an image). The meter is on
// the clock while a level shows, so a tick with its repaint must stay under
// 0.6 ms to cost under 2 % of a core.
#include "BenchmarkRun.h"
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"

#include "hifi/sidebar/SidebarMeterWidget.h"
#include "support/InjectedMeterClock.h"

#include <QApplication>
#include <QImage>

#include <cmath>

namespace {

void BM_HifiMeterTickAndRepaint(benchmark::State& state)
{
    InjectedMeterClock clock;
    SidebarMeterWidget meter;
    meter.resize(190, 42); // the sidebar's width for it
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // A level that swings between full scale and silence and back.
        meter.setLevelLeft(int(500 + 500 * std::sin(frame * 0.05)));
        meter.setLevelRight(int(600 + 500 * std::cos(frame * 0.07)));
        ++frame;
        clock.pass(MeterClock::kPeriodMs);
        meter.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HifiMeterTickAndRepaint)->Unit(benchmark::kMicrosecond);

// A steady level: the ballistics settle and the meter asks for no repaint,
// so a tick is the ballistics alone.
void BM_HifiMeterSteadyTick(benchmark::State& state)
{
    InjectedMeterClock clock;
    SidebarMeterWidget meter;
    meter.setLevelLeft(400);
    meter.setLevelRight(400);
    for (int i = 0; i < 100; ++i) {
        clock.pass(MeterClock::kPeriodMs);
    }
    for (auto _ : state) {
        clock.pass(MeterClock::kPeriodMs);
    }
}
BENCHMARK(BM_HifiMeterSteadyTick)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
