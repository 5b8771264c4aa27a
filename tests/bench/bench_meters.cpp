// Level meters on a console page: 20 meters of the kinds the ZQ40 console
// builds (input, OTG, loopback/mixer pairs and stereo headers), each fed a
// moving level and ticked once, then the whole page painted into one image:
// one frame of the meters. At 30 frames a second a frame must cost under
// 333 µs to stay under 1 % of one core.
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/meters/VolumeMeterS1M2.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/meters/VolumeMeterS1M8.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kHeight = 250;

struct Page
{
    Page() : image(QSize(0, kHeight), QImage::Format_ARGB32_Premultiplied)
    {
        int x = 0;
        auto place = [&](auto* meter, int width, auto feed) {
            meter->setGeometry(x, 0, width, kHeight);
            x += width + 4;
            feeds.push_back([meter, feed](int level) { feed(*meter, level); });
        };
        for (int i = 0; i < 4; ++i) {
            place(new VolumeMeterS1M1(&widget), 40, [](VolumeMeterS1M1& m, int level) { m.setLevelLeft(level); });
        }
        for (int i = 0; i < 2; ++i) {
            place(new VolumeMeterS1M2(&widget), 60, [](VolumeMeterS1M2& m, int level) {
                m.setLevelLeft(level);
                m.setLevelRight(level - 30);
            });
        }
        for (int i = 0; i < 4; ++i) {
            place(new VolumeMeterS1M3(&widget), 64, [](VolumeMeterS1M3& m, int level) {
                m.setLevelLeft(level, -6);
                m.setLevelRight(level - 20, 3);
            });
            place(new VolumeMeterS1M4(&widget), 40, [](VolumeMeterS1M4& m, int level) { m.setLevel(level, -3); });
            place(new VolumeMeterS1M5(&widget), 40, [](VolumeMeterS1M5& m, int level) { m.setLevel(level, 2); });
        }
        for (int i = 0; i < 2; ++i) {
            place(new VolumeMeterS1M8(&widget), 50, [](VolumeMeterS1M8& m, int level) {
                m.setLevelLeft(level);
                m.setLevelRight(level - 50);
            });
        }
        widget.resize(x, kHeight);
        image = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
        meters = widget.findChildren<VolumeMeter*>();
    }

    // A level between -55 and -5 dB that moves with the frame, different per meter.
    void frame(int number)
    {
        for (size_t i = 0; i < feeds.size(); ++i) {
            const double phase = number * 0.15 + double(i);
            feeds[i](int(-300 + 250 * std::sin(phase)));
        }
        for (VolumeMeter* meter : meters) {
            meter->in_mTimerMeter_timeout();
        }
        widget.render(&image);
    }

    QWidget widget;
    QImage image;
    std::vector<std::function<void(int)>> feeds;
    QList<VolumeMeter*> meters;
};

void BM_MeterPageFrame(benchmark::State& state)
{
    Page page;
    int number = 0;
    page.frame(number++);
    for (auto _ : state) {
        page.frame(number++);
        benchmark::DoNotOptimize(page.image.constBits());
    }
    state.counters["meters"] = double(page.meters.size());
}
BENCHMARK(BM_MeterPageFrame)->Unit(benchmark::kMicrosecond);

// The first frame after a font change, which fits the fonts and draws the
// cached faces and scales of all 20 meters again.
void BM_MeterPageFirstFrame(benchmark::State& state)
{
    Page page;
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (VolumeMeter* meter : page.meters) {
            meter->setFont(QFont());
        }
        state.ResumeTiming();
        page.frame(number++);
    }
}
BENCHMARK(BM_MeterPageFirstFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
