// The Prof page's mixer column with seven stereo strips over three mixes:
// one 30 Hz meter frame (both levels of every strip, the decibel maths, the
// meters and their repaint; target under 0.4 ms), one fader step (store in
// the open workspace, the changed cells, their frames queued by the ZQ40's
// map; under 30 µs) and one workspace load of the column and its strips
// (every mix's cells sent; under 5 ms).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "resources/ResourceBundle.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M4.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "widgets/meters/VolumeMeter.h"
#include "widgets/sliders/VSliderS1M1.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

const QStringList kNames{"Mixer_IN12", "Mixer_OTGIN", "Mixer_FX",  "Mixer_PB12",
                         "Mixer_PB34", "Mixer_PB56",  "Mixer_PB78"};

struct Console
{
    explicit Console(QuietZQ40* link = nullptr)
    {
        column.setName("FieldMixer");
        QList<MixInfo> mixes;
        for (const QString& mix : {"MixA", "MixB", "MixC"}) {
            mixes << MixInfo{mix, mix, QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")};
        }
        column.setMixList(mixes);
        QList<MixerBase*> list;
        for (int i = 0; i < kNames.size(); ++i) {
            MixerStereoStrip* strip = i % 2 ? static_cast<MixerStereoStrip*>(new MixerS1M1())
                                            : static_cast<MixerStereoStrip*>(new MixerS1M4());
            strip->setName(kNames[i]);
            strip->setDefaultChannelName(kNames[i].mid(6));
            strip->setFont(GlobalFont::font());
            if (link) {
                QObject::connect(strip, &MixerBase::attributeChanged, &link->device(),
                                 &DeviceZQ40::in_fieldMixer_attributeChanged);
            }
            strips << strip;
            list << strip;
        }
        column.setWidgetList(list);
        for (const QString& mix : {"MixA", "MixB", "MixC"}) {
            column.setDefaultVisibleList(mix, list);
        }
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        subject.addObserver(&column);
        for (MixerStereoStrip* strip : strips) {
            subject.addObserver(strip);
        }
        path = folder.filePath("bench.ini");
        subject.createFile(path, "ZQ40");
        subject.modifyFile(path, 0);
        // The column holds the strips side by side.
        column.resize(kNames.size() * 130, 340);
        column.show();
        image = QImage(column.size(), QImage::Format_ARGB32_Premultiplied);
        meters = column.findChildren<VolumeMeter*>();
    }
    ~Console()
    {
        WorkspaceSubject::instance().clearObservers();
        WorkspaceSubject::instance().closeFile();
    }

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
        for (int i = 0; i < strips.size(); ++i) {
            strips[i]->setMeterLevelLeft(int(-300 + 250 * std::sin(phase + i)));
            strips[i]->setMeterLevelRight(int(-320 + 250 * std::sin(phase + i + 0.5)));
        }
        for (VolumeMeter* meter : meters) {
            if (meter->isVisible()) {
                meter->render(&image, meter->mapTo(&column, QPoint()));
            }
        }
    }

    QTemporaryDir folder;
    QString path;
    FieldMixerS1M1 column{nullptr, "FieldMixer"};
    QList<MixerStereoStrip*> strips;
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
    // Two meters per linked strip.
    state.counters["meters"] = console.visibleMeters();
}
BENCHMARK(BM_MixerColumnMeterFrame)->Unit(benchmark::kMicrosecond);

void BM_MixerFaderStep(benchmark::State& state)
{
    QuietZQ40 link;
    Console console(&link);
    auto* fader = console.strips[0]->findChild<VSliderS1M1*>("widgetLinkedVSlider");
    int step = 0;
    int cells = 0;
    QObject::connect(console.strips[0], &MixerBase::attributeChanged, [&cells] { ++cells; });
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
    for (MixerStereoStrip* strip : console.strips) {
        QObject::connect(strip, &MixerBase::attributeChanged, [&cells] { ++cells; });
    }
    for (auto _ : state) {
        WorkspaceSubject::instance().modifyFile(console.path, 0);
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixerWorkspaceLoad)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    GlobalFont::load(ResourceBundle::applicationFonts());
    return runBenchmarks(&argc, argv);
}
