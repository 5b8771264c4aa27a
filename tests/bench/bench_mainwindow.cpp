// Constructing the ZQ40 console window: every member (device object, strips,
// dialogs, settings windows and pages) built, placed and wired, without the
// HiFi page, which is built on first entry. Target under 150 ms.
//
// The console's busiest path: level reports delivered to a window on the
// Prof page, as its device object delivers them. A fixed mix of the input,
// output, mix-bus and playback levels, with levels that keep changing; the
// loopback strips take sources the levels feed. Target: at least 200,000
// reports a second (items_per_second).
//
// The shown console's meters: on each page (1 Game, 2 Prof, 3 HiFi) a window
// shown on the offscreen platform takes one round of every meter report the
// unit sends in the page's mode and then paints, as it does 30 times a
// second when idle. The CPU time of a round times 30 is the idle console's
// share of a core.
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "strips/RoutingStripFixture.h"
#include "support/InjectedMeterClock.h"
#include "support/MeterReports.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

namespace {

void BM_ConstructConsole(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow_ZQ40>();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructConsole)->Unit(benchmark::kMillisecond);

// The console with the Prof and Game settings windows, which it builds when
// they are first opened, built as well.
void BM_ConstructConsoleWithSettingsWindows(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow_ZQ40>();
        window->ensureProfSettings();
        window->ensureGameSettings();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructConsoleWithSettingsWindows)->Unit(benchmark::kMillisecond);

const quint16 kLevelReports[] = {0x2104, 0x2204, 0x2304, 0x2404, 0x3101, 0x3201, 0x3301, 0x3401,
                                 0x4111, 0x4211, 0x4311, 0x4411, 0x4511, 0x4611, 0x4711, 0x4811,
                                 0x4901, 0x4902, 0x4903, 0x4904, 0x4905, 0x4906, 0x4907, 0x4908};

void BM_LevelReportsOnTheProfPage(benchmark::State& state)
{
    MainWindow_ZQ40 window;
    window.switchMode(2);
    RoutingTest::chooseSource(window.mLoopbackLB12.get(), QStringLiteral("IN 1+2"));
    RoutingTest::chooseSource(window.mLoopbackLB34.get(), QStringLiteral("Mix C"));
    RoutingTest::chooseSource(window.mLoopbackLB56.get(), QStringLiteral("Playback 3/4"));
    DeviceZQ40& device = *window.mDevice;
    DeviceType1::FrameInfo frame;
    int round = 0;
    for (auto _ : state) {
        for (const quint16 command : kLevelReports) {
            frame.command = command;
            frame.value = -200 - (round * 37 + command) % 300;
            emit device.newFrameReceived(frame);
        }
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kLevelReports)));
}
BENCHMARK(BM_LevelReportsOnTheProfPage)->Unit(benchmark::kMicrosecond);

// The unit's mode behind each page (1 Game, 2 Prof, 3 HiFi).
constexpr int kModeOfPage[] = {0, MeterReports::kGameMode, MeterReports::kProfMode, MeterReports::kHiFiMode};

void BM_MeterRoundOnAShownConsole(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    MainWindow_ZQ40 window;
    window.switchMode(page);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the console did not show");
        return;
    }
    DeviceZQ40& device = *window.mDevice;
    DeviceType1::FrameInfo frame;
    // The meters draw at the shared clock's tick: one a round, a report period apart.
    InjectedMeterClock clock;
    int round = 0;
    for (auto _ : state) {
        MeterReports::sendRound(kModeOfPage[page], round++, [&](quint16 command, qint32 value) {
            frame.command = command;
            frame.value = value;
            emit device.newFrameReceived(frame);
        });
        clock.pass(33);
        QCoreApplication::processEvents();
    }
    // Processor seconds per round times 30 rounds a second, in per cent.
    state.counters["cpu_percent_at_30Hz"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 3000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeterRoundOnAShownConsole)->ArgName("page")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    AppSettingsSubject::instance().initSettings();
    return runBenchmarks(&argc, argv);
}
