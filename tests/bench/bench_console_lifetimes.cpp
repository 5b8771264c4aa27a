// What a console window leaves behind when it goes: the growth of the heap
// in use (every arena, mallinfo2) and of the resident memory per console
// built and destroyed, over 50 cycles after a few that fill the caches any
// first console fills (fonts, styles, pictures). Target: under 10 kB per
// cycle (heap_kB_per_cycle); the resident figure follows the heap with the
// allocator's slack.
//
// Reconnection: the connection window over the simulated ZQ40 (ReplugRig),
// the unit plugged in until its console is up (authenticated, shown, the
// device's state loaded, the tour over its page), then pulled out until the
// console is gone; the mode goes round Prof, Game and HiFi.
// Build and destroy: the console window built as the program builds it (the
// connection window its parent), shown and deleted, without a device
// connection.
//
// The program runs itself again without glibc's per-thread caches (see
// HeapInUse), so the figures are the heap the program holds. The normal
// suite's tst_ConsoleLifetimes holds the growth to a loose bound.
#include "app/GlobalFont.h"
#include "connect/DeviceConnector.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "support/HeapInUse.h"
#include "support/ReplugRig.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kWarmUpCycles = 6;
constexpr int kCycles = 50;
constexpr int kUpTimeoutMs = 20000;

struct Memory
{
    double heapKb = 0;
    double residentKb = 0;
};

// Taken once the event loop has nothing left to do for the console that went.
Memory memoryNow()
{
    const double heap = HeapInUse::kilobytes();
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return {heap, double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0};
}

void reportGrowth(benchmark::State& state, const char* name, const Memory& before, const Memory& after, int cycles)
{
    state.counters["heap_kB_per_cycle"] = (after.heapKb - before.heapKb) / cycles;
    state.counters["rss_kB_per_cycle"] = (after.residentKb - before.residentKb) / cycles;
    std::printf("%s: heap %.0f -> %.0f kB, resident %.0f -> %.0f kB over %d cycles: %.1f kB heap per cycle "
                "(target 10)\n",
                name, before.heapKb, after.heapKb, before.residentKb, after.residentKb, cycles,
                (after.heapKb - before.heapKb) / cycles);
}

// One connection: plugged in until the console is up, pulled out until it is gone.
bool reconnect(ReplugRig& rig, int mode)
{
    rig.plug(mode);
    const bool up = QTest::qWaitFor([&rig] { return rig.consoleUp(); }, kUpTimeoutMs);
    rig.unplug();
    const bool gone = QTest::qWaitFor([&rig] { return rig.consolesGone(); }, kUpTimeoutMs);
    // The simulated unit keeps every report written to it: the rig's record,
    // not the console's, and it would otherwise be counted as each console's.
    rig.unit().clearWritten();
    return up && gone;
}

void BM_Reconnection(benchmark::State& state)
{
    ReplugRig rig(ReplugRig::shortTimings());
    if (!rig.start()) {
        state.SkipWithError("the connection window did not show");
        return;
    }
    rig.unit().sendMeterRounds(std::chrono::milliseconds(33));
    int cycle = 0;
    for (; cycle < kWarmUpCycles; ++cycle) {
        if (!reconnect(rig, 1 + cycle % 3)) {
            state.SkipWithError("a console did not come up or did not go");
            return;
        }
    }
    const Memory before = memoryNow();
    for (auto _ : state) {
        if (!reconnect(rig, 1 + cycle++ % 3)) {
            state.SkipWithError("a console did not come up or did not go");
            return;
        }
    }
    reportGrowth(state, "reconnection", before, memoryNow(), kCycles);
    rig.unit().sendMeterRounds(std::chrono::milliseconds(0));
}
BENCHMARK(BM_Reconnection)->Iterations(kCycles)->Unit(benchmark::kMillisecond);

void buildShowAndDestroy(DeviceConnector& connector)
{
    std::unique_ptr<MainWindow_ZQ40> console(MainWindow_ZQ40::create(&connector));
    console->switchMode(2);
    console->show();
    if (!QTest::qWaitForWindowExposed(console.get())) {
        std::fprintf(stderr, "the console did not show\n");
    }
    console.reset();
}

void BM_BuildAndDestroy(benchmark::State& state)
{
    DeviceConnector connector;
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle) {
        buildShowAndDestroy(connector);
    }
    const Memory before = memoryNow();
    for (auto _ : state) {
        buildShowAndDestroy(connector);
    }
    reportGrowth(state, "build and destroy", before, memoryNow(), kCycles);
}
BENCHMARK(BM_BuildAndDestroy)->Iterations(kCycles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!HeapInUse::withoutThreadCaches(argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    ReplugRig::prepareProgram();
    return runBenchmarks(&argc, argv);
}
