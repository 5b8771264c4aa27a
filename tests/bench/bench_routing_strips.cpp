// The loopback column and OTG OUT: one level-report cycle (the three
// loopback strips and both sides of OTG OUT fed a level; target under 50 µs),
// and a workspace load of the four wired to the ZQ40's device object, which
// builds and queues their frames (target under 5 ms).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "resources/ResourceBundle.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Three loopback strips and OTG OUT sit side by side in one shown host widget and are configured
// once in the constructor. cycle feeds their meters, and the load benchmark wires them to a device
// object.
struct Column
{
    Column()
    {
        const QList<QString> mixes{"Mix A", "Mix B", "Mix C"};
        int x = 0;
        // Each tuple gives a strip, its name, its channel name and its default source. The strips
        // are 80 wide at x 0, 90 and 180, which leaves x at 270 for OTG OUT.
        for (auto& [strip, name, channel, source] : {std::tuple<LoopbackS1M3*, const char*, const char*, const char*>{
                                                         &lb12, "Loopback_LB12", "Loopback 1/2", "Mix B"},
                                                     {&lb34, "Loopback_LB34", "Loopback 3/4", "Playback 3/4"},
                                                     {&lb56, "Loopback_LB56", "Loopback 5/6", "Playback 7/8"}}) {
            strip->setName(name);
            strip->setDefaultChannelName(channel);
            // The setters return the strip, so the configuration chains; the three mixes are
            // offered as the source group named Mixer.
            strip->setFont(GlobalFont::font())
                .setDefaultAudioSource(source)
                .addAudioSourceGroup("Mixer", mixes)
                .setNameEditable(false)
                .setMuteByGain(true)
                .setGainRange(-90, 0)
                .setMutedGain(-90);
            strip->setEnableSilent(true);
            strip->setGeometry(x, 0, 80, 220);
            x += 90;
        }
        otg.setName("Output_OTGOUT");
        otg.setDefaultChannelName("OTG OUT");
        otg.setFont(GlobalFont::font()).setDefaultAudioSource("Mix B").setDialUnmutes(true);
        otg.setGainRange(0, 0, -99, -99);
        otg.setEnableSilent(true);
        otg.setGeometry(x, 0, 67, 220);
        host.resize(x + 80, 220);
        host.show();
    }

    void cycle(int number)
    {
        // Each feed is -300 + 250 times the sine of the phase plus its own offset of 0 to 7
        // radians. The values therefore span -550 to -50, differ per side and move 0.15 radian
        // each cycle.
        const double phase = number * 0.15;
        lb12.setMeterLevelLeft(int(-300 + 250 * std::sin(phase)));
        lb12.setMeterLevelRight(int(-300 + 250 * std::sin(phase + 1)));
        lb34.setMeterLevelLeft(int(-300 + 250 * std::sin(phase + 2)));
        lb34.setMeterLevelRight(int(-300 + 250 * std::sin(phase + 3)));
        lb56.setMeterLevelLeft(int(-300 + 250 * std::sin(phase + 4)));
        lb56.setMeterLevelRight(int(-300 + 250 * std::sin(phase + 5)));
        otg.setMeterLevelLeft(int(-300 + 250 * std::sin(phase + 6)));
        otg.setMeterLevelRight(int(-300 + 250 * std::sin(phase + 7)));
    }

    // host is declared first, so it is built before the strips and destroyed after them; each
    // strip's destructor detaches it from host before host deletes its children.
    QWidget host;
    LoopbackS1M3 lb12{&host};
    LoopbackS1M3 lb34{&host};
    LoopbackS1M3 lb56{&host};
    OutputS1M5 otg{&host};
};

void BM_RoutingLevelCycle(benchmark::State& state)
{
    Column column;
    int number = 0;
    for (auto _ : state) {
        column.cycle(number++);
    }
}
BENCHMARK(BM_RoutingLevelCycle)->Unit(benchmark::kMicrosecond);

void BM_RoutingWorkspaceLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    Column column;
    // The device object maps the triples and its sender writes the frames
    // to a simulated unit.
    QuietZQ40 link;
    DeviceZQ40& device = link.device();
    int sent = 0;
    // Each strip's attribute changes go both to the device, which maps them, and to a counter of
    // triples sent.
    for (LoopbackS1M3* strip : {&column.lb12, &column.lb34, &column.lb56}) {
        QObject::connect(strip, &LoopbackBase::attributeChanged, &device,
                         &DeviceZQ40::in_fieldLoopback_attributeChanged);
        QObject::connect(strip, &LoopbackBase::attributeChanged, [&sent] { ++sent; });
    }
    QObject::connect(&column.otg, &OutputBase::attributeChanged, &device, &DeviceZQ40::in_fieldOutput_attributeChanged);
    QObject::connect(&column.otg, &OutputBase::attributeChanged, [&sent] { ++sent; });
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.addObservers({&column.lb12, &column.lb34, &column.lb56, &column.otg});
    const QString path = folder.filePath("bench.ini");
    subject.createFile(path, "ZQ40");
    subject.modifyFile(path, 0);
    // The counter is reset after setup, so the count averaged per iteration reports the triples of
    // one load of the four strips.
    sent = 0;
    for (auto _ : state) {
        for (WorkspaceObserver* observer :
             QList<WorkspaceObserver*>{&column.lb12, &column.lb34, &column.lb56, &column.otg}) {
            observer->loadSettings();
        }
        state.PauseTiming();
        // Frames written to the simulated unit are dropped outside the timed part, so they do not
        // pile up over iterations.
        link.sim().clearWritten();
        state.ResumeTiming();
    }
    state.counters["triples"] = benchmark::Counter(double(sent), benchmark::Counter::kAvgIterations);
    // The workspace singleton drops its pointers to the strips and closes the file before the
    // column goes out of scope.
    subject.clearObservers();
    subject.closeFile();
}
BENCHMARK(BM_RoutingWorkspaceLoad)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The strips take GlobalFont::font(), so the fonts are installed before any benchmark runs; a
    // failed install exits with 1.
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
