// The ZQ40 output panel: the first workspace load of a panel wired to the
// device object with its sender running, which builds and queues the frames
// of every configuration (target under 10 ms), and one meter cycle of the
// four level feeds (target under 20 µs).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "panels/OutputPanelFixture.h"
#include "resources/ResourceBundle.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct Panel
{
    Panel()
    {
        OutputPanelTest::setUp(panel);
        panel.setEnableSilent(true);
        panel.resize(154, 302);
        panel.show();
    }

    ZQ40_PrivateWidget3 panel;
};

void BM_OutputPanelFirstLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    Panel output;
    QuietZQ40 link;
    int sent = 0;
    QObject::connect(&output.panel, &OutputBase::attributeChanged, &link.device(),
                     &DeviceZQ40::in_fieldOutput_attributeChanged);
    QObject::connect(&output.panel, &OutputBase::attributeChanged, [&sent] { ++sent; });
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    int number = 0;
    for (auto _ : state) {
        // A new workspace each time, opened without the panel, so the load
        // measured is the panel's first one there.
        state.PauseTiming();
        subject.clearObservers();
        const QString path = folder.filePath(QStringLiteral("bench-%1.ini").arg(number++));
        subject.createFile(path, "ZQ40");
        subject.modifyFile(path, 0);
        subject.addObserver(&output.panel);
        link.sim().clearWritten();
        sent = 0;
        state.ResumeTiming();
        output.panel.loadSettings();
    }
    state.counters["triples"] = double(sent);
    subject.clearObservers();
    subject.closeFile();
}
BENCHMARK(BM_OutputPanelFirstLoad)->Unit(benchmark::kMillisecond);

void BM_OutputPanelMeterCycle(benchmark::State& state)
{
    Panel output;
    int number = 0;
    for (auto _ : state) {
        const double phase = number++ * 0.15;
        output.panel.setMeterOriginLevelLeft(int(-300 + 250 * std::sin(phase)));
        output.panel.setMeterOriginLevelRight(int(-300 + 250 * std::sin(phase + 1)));
        output.panel.setMeterGainedLevelLeft(int(-320 + 250 * std::sin(phase + 2)));
        output.panel.setMeterGainedLevelRight(int(-320 + 250 * std::sin(phase + 3)));
    }
}
BENCHMARK(BM_OutputPanelMeterCycle)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
