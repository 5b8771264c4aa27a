// The HiFi sidebar's level meter: one 10 ms tick of its ballistics with a
// moving level, followed by the repaint it asks for (the whole meter drawn
// into an image). The meter runs a tick every 10 ms while the page lives, so
// a tick with its repaint must stay under 0.2 ms to cost under 2 % of a core.
#include "BenchmarkRun.h"

#include "hifi/sidebar/SidebarMeterWidget.h"

#include <QApplication>
#include <QImage>

#include <cmath>

namespace {

void BM_HifiMeterTickAndRepaint(benchmark::State& state)
{
    qint64 now = 0;
    SidebarMeterWidget meter;
    meter.timer().stop();
    meter.setClock([&now] { return now; });
    meter.resize(190, 42); // the sidebar's width for it
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // A level that swings between full scale and silence and back.
        meter.setLevelLeft(int(500 + 500 * std::sin(frame * 0.05)));
        meter.setLevelRight(int(600 + 500 * std::cos(frame * 0.07)));
        now += 10;
        ++frame;
        meter.tick();
        meter.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HifiMeterTickAndRepaint)->Unit(benchmark::kMicrosecond);

// A steady level: the ballistics settle and the meter asks for no repaint,
// so a tick is the ballistics alone.
void BM_HifiMeterSteadyTick(benchmark::State& state)
{
    qint64 now = 0;
    SidebarMeterWidget meter;
    meter.timer().stop();
    meter.setClock([&now] { return now; });
    meter.setLevelLeft(400);
    meter.setLevelRight(400);
    for (int i = 0; i < 200; ++i) {
        now += 10;
        meter.tick();
    }
    for (auto _ : state) {
        now += 10;
        meter.tick();
    }
}
BENCHMARK(BM_HifiMeterSteadyTick)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return runBenchmarks(&argc, argv);
}
