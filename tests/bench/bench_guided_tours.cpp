// Building each page's guided tour over a shown console, the pictures of
// things that are not on screen included (menus, muted buttons, the
// demonstration graph): target under 100 ms per tour. The HiFi page keeps
// its demonstration graph until the graph's size, font, language or range
// changes, so the first HiFi tour on a page costs that drawing more (see
// BM_FirstHiFiTour). One repaint of the tour host (dim layer, holes, dashed
// outlines, the opened-menu picture, and the bubble over them) on the Prof
// tour's loopback step: target under 2 ms.
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "resources/ResourceBundle.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const char* tourKey(int page)
{
    switch (page) {
    case 1:
        return "ZQ40/GameTeachingTips";
    case 3:
        return "ZQ40/HiFiTeachingTips";
    default:
        return "ZQ40/ProfTeachingTips";
    }
}

// A console shown on a page, 1200 pixels wide.
std::unique_ptr<MainWindow_ZQ40> consoleOn(int page)
{
    auto window = std::make_unique<MainWindow_ZQ40>();
    window->switchMode(page);
    window->resize(1200, window->height());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return nullptr;
    }
    return window;
}

void BM_BuildTour(benchmark::State& state)
{
    const int page = int(state.range(0));
    const std::unique_ptr<MainWindow_ZQ40> window = consoleOn(page);
    if (!window) {
        state.SkipWithError("the console was not shown");
        return;
    }
    for (auto _ : state) {
        AppSettingsSubject::writeSetting(tourKey(page), true);
        window->showPageGuide();
        benchmark::DoNotOptimize(window->mGuide.get());
    }
    if (!window->mGuide || window->mGuide->mSteps.isEmpty()) {
        state.SkipWithError("no tour was built");
    }
}
// 2: Prof, 1: Game, 3: HiFi.
BENCHMARK(BM_BuildTour)->ArgName("page")->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// A HiFi page entered for the first time and its first tour.
void BM_FirstHiFiTour(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow_ZQ40> window = consoleOn(3);
        AppSettingsSubject::writeSetting("ZQ40/HiFiTeachingTips", true);
        state.ResumeTiming();
        window->showHiFiGuide();
        benchmark::DoNotOptimize(window->mGuide.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstHiFiTour)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RepaintTourHost(benchmark::State& state)
{
    const std::unique_ptr<MainWindow_ZQ40> window = consoleOn(2);
    if (!window) {
        state.SkipWithError("the console was not shown");
        return;
    }
    AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", true);
    window->showProfGuide();
    ZQ40_PrivateWidget9& guide = *window->mGuide;
    while (guide.mCurrentIndex < 6) {
        guide.onGuideNextClicked();
    }
    // The dim layer alone (bubble:0), or with the bubble over it (bubble:1).
    const QWidget::RenderFlags flags = state.range(0) ? QWidget::DrawChildren : QWidget::RenderFlags();
    QImage target(guide.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    guide.render(&target, QPoint(), QRegion(), flags);
    for (auto _ : state) {
        guide.render(&target, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintTourHost)->ArgName("bubble")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QRCC_EQ_FORCE_CPU", "1");
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    AppSettingsSubject::instance().initSettings();
    AppSettingsSubject::writeSetting("ScaleFactor", 1.0);
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    return runBenchmarks(&argc, argv);
}
