// The console of zq-simulated: how long it takes from the console window's
// construction to its first painted frame after the authentication, the
// peak resident memory then, and what the idle console costs while the
// simulated unit sends every meter report 30 times a second.
//
// zq-simulated is launched as bench_startup launches the program: in a
// private home, configuration, data, runtime and temporary folder, on the
// offscreen platform, with its output read from a pipe. The start-up probe
// runs in console mode (ZQ_STARTUP_PROBE=console): the child prints
// "console-created <ns>" and "console-shown <ns> <peak kB>" and keeps
// running until it reads "quit".
//
// Start-up: one launch per iteration for each mode (1 Prof, 2 Game, 3 HiFi,
// which builds the HiFi page); the iteration's time is created to shown.
// Idle: with --meters 30, the child's user plus system time (its
// /proc/<pid>/stat) from 2 s to 12 s after "console-shown", as a share of
// one core; the simulated unit runs in the child and counts.
//
// Program: ZQ_BENCH_SIMULATED, by default bin/zq-simulated of the build tree.
#include "bench/ChildProgram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace ChildProgram;
using Clock = std::chrono::steady_clock;

constexpr auto kShowTimeout = std::chrono::seconds(30);
constexpr auto kIdleFrom = std::chrono::seconds(2);
constexpr auto kIdleTo = std::chrono::seconds(12);
constexpr auto kSettle = std::chrono::milliseconds(150);

struct Shown
{
    double createdToShownMs = 0;
    long peakRssKb = 0;
};

struct Totals
{
    std::vector<double> createdToShownMs;
    std::vector<double> peakRssMb;
    std::vector<double> idleCpuPercent;
};

std::map<int, Totals> gTotals;

std::string simulatedProgram()
{
    return programPath("ZQ_BENCH_SIMULATED", buildDir() / "bin/zq-simulated");
}

// A running zq-simulated; quit and reaped (killed when it does not end) with the object.
class Console
{
public:
    Console(const PrivateHome& home, int mode, bool meters)
    {
        // A pause before each start lets the system finish with the last child.
        std::this_thread::sleep_for(kSettle);
        std::vector<std::string> args{"--mode", std::to_string(mode)};
        if (meters) {
            args.insert(args.end(), {"--meters", "30"});
        }
        mChild = spawnChild(simulatedProgram(), args, home.environment("console"), true);
    }
    ~Console()
    {
        if (mChild.pid < 0) {
            return;
        }
        const char quit[] = "quit\n";
        if (write(mChild.input, quit, sizeof quit - 1) < 0) {
            kill(mChild.pid, SIGKILL);
        }
        close(mChild.input);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(mChild.pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(mChild.pid, SIGKILL);
                waitpid(mChild.pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(mChild.output);
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    bool started() const { return mChild.pid >= 0; }

    // Reads the probe's lines until "console-shown"; nothing when the console
    // did not show in time.
    std::optional<Shown> waitShown()
    {
        const auto deadline = Clock::now() + kShowTimeout;
        std::string output;
        char buffer[256];
        for (;;) {
            const std::optional<Shown> shown = parse(output);
            if (shown) {
                return shown;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd readable{mChild.output, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            const ssize_t n = read(mChild.output, buffer, sizeof buffer);
            if (n <= 0) {
                return std::nullopt;
            }
            output.append(buffer, static_cast<size_t>(n));
        }
    }

    // The child's user plus system time so far, in clock ticks; -1 when unknown.
    long long cpuTicks() const
    {
        std::ifstream stat("/proc/" + std::to_string(mChild.pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The command name may hold spaces; the fields count from its closing parenthesis.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) {
            return -1;
        }
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long long utime = 0;
        long long stime = 0;
        // Fields 3 (state) to 13 come first; 14 is utime, 15 stime.
        for (int number = 3; number <= 15 && fields >> field; ++number) {
            if (number == 14) {
                utime = std::stoll(field);
            } else if (number == 15) {
                stime = std::stoll(field);
            }
        }
        return utime + stime;
    }

private:
    static std::optional<Shown> parse(const std::string& output)
    {
        const size_t created = output.find("console-created ");
        const size_t shown = output.find("console-shown ");
        if (created == std::string::npos || shown == std::string::npos ||
            output.find('\n', shown) == std::string::npos) {
            return std::nullopt;
        }
        const long long createdNs = std::strtoll(output.c_str() + created + 16, nullptr, 10);
        char* rest = nullptr;
        const long long shownNs = std::strtoll(output.c_str() + shown + 14, &rest, 10);
        return Shown{static_cast<double>(shownNs - createdNs) / 1e6, std::strtol(rest, nullptr, 10)};
    }

    Child mChild;
};

// The launched console's probe lines; nothing, with the benchmark skipped, when it did not show.
std::optional<Shown> showConsole(benchmark::State& state, const PrivateHome& home, Console& console)
{
    if (!home.valid() || !console.started()) {
        state.SkipWithError("cannot start zq-simulated in a private home");
        return std::nullopt;
    }
    const std::optional<Shown> shown = console.waitShown();
    if (!shown) {
        state.SkipWithError("the console did not show");
    }
    return shown;
}

void BM_ConsoleCreatedToShown(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    PrivateHome home;
    Totals& totals = gTotals[mode];
    for (auto _ : state) {
        Console console(home, mode, false);
        const std::optional<Shown> shown = showConsole(state, home, console);
        if (!shown) {
            return;
        }
        state.SetIterationTime(shown->createdToShownMs / 1e3);
        totals.createdToShownMs.push_back(shown->createdToShownMs);
        totals.peakRssMb.push_back(shown->peakRssKb / 1024.0);
    }
    state.counters["peak_rss_MB"] = totals.peakRssMb.back();
}

void BM_ConsoleIdleWithMeters(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    PrivateHome home;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    Totals& totals = gTotals[mode];
    for (auto _ : state) {
        Console console(home, mode, true);
        const std::optional<Shown> shown = showConsole(state, home, console);
        if (!shown) {
            return;
        }
        const auto shownAt = Clock::now();
        std::this_thread::sleep_until(shownAt + kIdleFrom);
        const long long first = console.cpuTicks();
        std::this_thread::sleep_until(shownAt + kIdleTo);
        const long long last = console.cpuTicks();
        if (first < 0 || last < 0) {
            state.SkipWithError("cannot read the child's processor time");
            return;
        }
        const double seconds = std::chrono::duration<double>(kIdleTo - kIdleFrom).count();
        const double cpuSeconds = static_cast<double>(last - first) / static_cast<double>(ticksPerSecond);
        state.SetIterationTime(cpuSeconds);
        totals.idleCpuPercent.push_back(100.0 * cpuSeconds / seconds);
    }
    state.counters["cpu_percent"] = totals.idleCpuPercent.back();
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

BENCHMARK(BM_ConsoleCreatedToShown)
    ->ArgName("mode")
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(BM_ConsoleIdleWithMeters)
    ->ArgName("mode")
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    static const char* const kPages[] = {"", "Prof", "Game", "HiFi"};
    std::printf("\n");
    for (const auto& [mode, totals] : gTotals) {
        std::printf("mode %d (%s): median created to shown %.1f ms (target 250), peak memory at shown %.1f MB "
                    "(target 80), idle with meters at 30 Hz %.2f %% of a core (target 3)\n",
                    mode, kPages[mode], median(totals.createdToShownMs), median(totals.peakRssMb),
                    median(totals.idleCpuPercent));
    }
    return 0;
}
