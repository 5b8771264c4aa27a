// Constructing the ZQ40 console window: every member (device object, strips,
// dialogs, settings windows and pages) built, placed and wired, without the
// HiFi page, which is built on first entry. Target under 150 ms.
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::load(ResourceBundle::applicationFonts())) {
        return 1;
    }
    QApplication::setFont(GlobalFont::font());
    AppSettingsSubject::instance().initSettings();
    return runBenchmarks(&argc, argv);
}
