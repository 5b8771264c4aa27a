// The Prof page's mixer column with its seven MixerS1M5 over three mixes:
// one 30 Hz meter frame (both levels of every strip, the decibel maths, the
// meters and their repaint; target under 0.4 ms), one fader step (store in
// the open workspace, the changed cells, their frames queued by the ZQ40's
// map; under 30 µs) and one workspace load of the column and its strips
// (every mix's cells sent; under 5 ms).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "resources/ResourceBundle.h"
#include "strips/MixerStripFixture.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "widgets/meters/VolumeMeter.h"
#include "widgets/sliders/VSliderS1M1.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <memory>

namespace {

struct Console
{
    explicit Console(QuietZQ40* link = nullptr)
    {
        for (const auto& strip : prof.strips) {
            if (link) {
                QObject::connect(strip.get(), &MixerBase::attributeChanged, &link->device(),
                                 &DeviceZQ40::in_fieldMixer_attributeChanged);
            }
        }
        prof.open(QStringLiteral("bench-prof-mixer"));
        // The column holds the strips side by side.
        prof.column.resize(int(prof.strips.size()) * 130, 400);
        prof.column.show();
        image = QImage(prof.column.size(), QImage::Format_ARGB32_Premultiplied);
        meters = prof.column.findChildren<VolumeMeter*>();
    }
    ~Console() { WorkspaceSubject::instance().closeFile(); }

    int visibleMeters() const
    {
        int count = 0;
        for (VolumeMeter* meter : meters) {
            count += meter->isVisible();
        }
        return count;
    }

    void frame(int number)
    {
        const double phase = number * 0.15;
        for (size_t i = 0; i < prof.strips.size(); ++i) {
            prof.strips[i]->setMeterLevelLeft(int(-300 + 250 * std::sin(phase + double(i))));
            prof.strips[i]->setMeterLevelRight(int(-320 + 250 * std::sin(phase + double(i) + 0.5)));
        }
        for (VolumeMeter* meter : meters) {
            if (meter->isVisible()) {
                meter->render(&image, meter->mapTo(&prof.column, QPoint()));
            }
        }
    }

    MixerTest::ProfConsole prof{{"MixA", "MixB", "MixC"}, false};
    QImage image;
    QList<VolumeMeter*> meters;
};

void BM_MixerColumnMeterFrame(benchmark::State& state)
{
    Console console;
    int number = 0;
    console.frame(number++);
    for (auto _ : state) {
        console.frame(number++);
        benchmark::DoNotOptimize(console.image.constBits());
    }
    // Two meters per linked strip, one for IN (unlinked).
    state.counters["meters"] = console.visibleMeters();
}
BENCHMARK(BM_MixerColumnMeterFrame)->Unit(benchmark::kMicrosecond);

void BM_MixerFaderStep(benchmark::State& state)
{
    QuietZQ40 link;
    Console console(&link);
    MixerS1M5& strip = console.prof.strip(QStringLiteral("Mixer_PB12"));
    auto* fader = strip.findChild<VSliderS1M1*>("widgetLinkedVSlider");
    int step = 0;
    int cells = 0;
    QObject::connect(&strip, &MixerBase::attributeChanged, [&cells] { ++cells; });
    for (auto _ : state) {
        // Whole dB steps through the fader's range, as a drag reports them.
        const int gain = -90 + step++ % 103;
        fader->setValue(gain);
        emit fader->valueChanged(gain);
        if (step % 10000 == 0) {
            state.PauseTiming();
            link.sim().clearWritten();
            state.ResumeTiming();
        }
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixerFaderStep)->Unit(benchmark::kMicrosecond);

void BM_MixerWorkspaceLoad(benchmark::State& state)
{
    Console console;
    int cells = 0;
    for (const auto& strip : console.prof.strips) {
        QObject::connect(strip.get(), &MixerBase::attributeChanged, [&cells] { ++cells; });
    }
    for (auto _ : state) {
        PanelTest::reload();
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixerWorkspaceLoad)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
