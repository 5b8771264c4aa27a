// Start-up cost of the program beside a bare Qt Widgets program that shows one
// empty window: time from process start to the first window exposed and
// painted (offscreen platform), the peak resident memory up to then (the
// probe's VmHWM) and the peak over the whole run, read from the child's
// rusage.
//
// Each program is launched once per iteration in a private home,
// configuration, data, runtime and temporary folder of its own (the first
// iteration is a first start on a fresh account, the others are ordinary
// starts). The
// program reports its first painted window through the start-up probe
// (ZQ_STARTUP_PROBE) and quits 10 ms later.
//
// Programs: ZQ_BENCH_PROGRAM and ZQ_BENCH_BARE, by default found beside this
// benchmark in the build tree (app/zq-control-center, tests/bench/bench_startup_bare).
#include "bench/ChildProgram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace ChildProgram;

constexpr int kLaunchTimeoutSeconds = 30;
constexpr std::chrono::milliseconds kSettle{150};

struct Launch
{
    double seconds = 0;       // process start to first painted window
    long windowPeakRssKb = 0; // peak resident memory up to then
    long peakRssKb = 0;       // over the whole run
};

struct Totals
{
    std::vector<double> seconds;
    std::vector<long> windowPeakRssKb;
    std::vector<long> peakRssKb;
};

Totals gBare;
Totals gProgram;

std::optional<Launch> launch(const std::string& program, const PrivateHome& home)
{
    const auto started = std::chrono::steady_clock::now();
    const Child child = spawnChild(program, {}, home.environment("1"), false);
    if (child.pid < 0) {
        return std::nullopt;
    }
    const pid_t pid = child.pid;

    // Read until the program closes its output; one that hangs is killed.
    std::string output;
    char buffer[256];
    const auto deadline = started + std::chrono::seconds(kLaunchTimeoutSeconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{child.output, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(child.output, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        output.append(buffer, static_cast<size_t>(n));
    }
    close(child.output);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const std::string marker = "first-window-shown ";
    const size_t at = output.find(marker);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    char* rest = nullptr;
    const long long shownNs = std::strtoll(output.c_str() + at + marker.size(), &rest, 10);
    const long windowPeakKb = std::strtol(rest, nullptr, 10);
    const long long startedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    return Launch{static_cast<double>(shownNs - startedNs) / 1e9, windowPeakKb, usage.ru_maxrss};
}

void record(Totals& totals, const Launch& result)
{
    totals.seconds.push_back(result.seconds);
    totals.windowPeakRssKb.push_back(result.windowPeakRssKb);
    totals.peakRssKb.push_back(result.peakRssKb);
}

// Each iteration starts the bare program and then the ZQ Control Center, so
// that a machine that speeds up or slows down during the run weighs on both
// alike; the iteration's time is the program's.
void BM_StartupBesideBareWindow(benchmark::State& state)
{
    const std::string bare = programPath("ZQ_BENCH_BARE", buildDir() / "tests/bench/bench_startup_bare");
    const std::string program = programPath("ZQ_BENCH_PROGRAM", buildDir() / "app/zq-control-center");
    PrivateHome bareHome;
    PrivateHome programHome;
    if (!bareHome.valid() || !programHome.valid()) {
        state.SkipWithError("cannot create a private home");
        return;
    }
    for (auto _ : state) {
        // A pause before each start lets the system finish with the last
        // process (freeing its memory, closing its files), which otherwise
        // lands on the next start's time.
        std::this_thread::sleep_for(kSettle);
        const std::optional<Launch> bareResult = launch(bare, bareHome);
        std::this_thread::sleep_for(kSettle);
        const std::optional<Launch> programResult = launch(program, programHome);
        if (!bareResult || !programResult) {
            state.SkipWithError(("no window reported by " + (bareResult ? program : bare)).c_str());
            return;
        }
        state.SetIterationTime(programResult->seconds);
        record(gBare, *bareResult);
        record(gProgram, *programResult);
    }
    const auto average = [&state](const std::vector<long>& values) {
        return benchmark::Counter(std::accumulate(values.cbegin(), values.cend(), 0.0) / state.iterations());
    };
    state.counters["bare_ms"] = benchmark::Counter(std::accumulate(gBare.seconds.cbegin(), gBare.seconds.cend(), 0.0) *
                                                   1e3 / state.iterations());
    state.counters["window_peak_rss_kB"] = average(gProgram.windowPeakRssKb);
    state.counters["run_peak_rss_kB"] = average(gProgram.peakRssKb);
}

template <typename T> double median(std::vector<T> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[values.size() / 2]);
}

} // namespace

BENCHMARK(BM_StartupBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!gBare.seconds.empty() && !gProgram.seconds.empty()) {
        const double bareTime = median(gBare.seconds);
        const double programTime = median(gProgram.seconds);
        std::vector<double> pairRatios;
        for (size_t i = 0; i < gProgram.seconds.size() && i < gBare.seconds.size(); ++i) {
            pairRatios.push_back(gProgram.seconds[i] / gBare.seconds[i]);
        }
        std::printf("\nmedian start to first window:      bare %.1f ms, program %.1f ms, ratio %.2f (target 2.00)\n",
                    bareTime * 1e3, programTime * 1e3, programTime / bareTime);
        std::printf("median ratio of the paired starts: %.2f\n", median(pairRatios));
        const auto printMemory = [](const char* what, const std::vector<long>& bare, const std::vector<long>& program,
                                    const char* target) {
            const double bareKb = median(bare);
            const double programKb = median(program);
            std::printf("median %s bare %.1f MB, program %.1f MB, ratio %.2f%s\n", what, bareKb / 1024,
                        programKb / 1024, programKb / bareKb, target);
        };
        printMemory("peak memory to first window:", gBare.windowPeakRssKb, gProgram.windowPeakRssKb, " (target 1.50)");
        printMemory("peak memory over the run:   ", gBare.peakRssKb, gProgram.peakRssKb, "");
    }
    return 0;
}
