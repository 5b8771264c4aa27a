// The echo tap chart at the size the YW3 echo dialog gives it at scale 2:
// a delay change (the tap layer redrawn over the cached grid, then copied to
// the window) and a paint with nothing dirty (the copy alone); the tap list
// alone for the longest list (150 taps).
#include "app/GlobalFont.h"
#include "bench/BenchmarkRun.h"
#include "panels/EchoTaps.h"
#include "panels/YW3_PrivateWidget_Echo.h"
#include "panels/YW3_PrivateWidget_Echo_Chart.h"
#include "resources/ResourceBundle.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<YW3_PrivateWidget_Echo> gDialog;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

YW3_PrivateWidget_Echo_Chart& chart()
{
    if (!gDialog) {
        gDialog = std::make_unique<YW3_PrivateWidget_Echo>();
        gDialog->setFont(GlobalFont::font());
        gDialog->setScaleFactor(2.0);
        gDialog->show();
        settle();
        gDialog->chart()->setFeedback(5).setPingPong(true);
        gDialog->chart()->repaint();
    }
    return *gDialog->chart();
}

// The throttle's timeout at once, as its 5 ms would.
void fire(YW3_PrivateWidget_Echo_Chart& chart)
{
    QTimer* timer = chart.paintCache().repaintTimer();
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void BM_DelayChange(benchmark::State& state)
{
    YW3_PrivateWidget_Echo_Chart& echo = chart();
    int delay = 100;
    for (auto _ : state) {
        delay = delay == 100 ? 230 : 100;
        echo.setDelay(delay);
        fire(echo);
    }
    state.counters["width"] = echo.plotRect().width();
    state.counters["height"] = echo.plotRect().height();
}
BENCHMARK(BM_DelayChange)->Unit(benchmark::kMillisecond);

void BM_PaintNothingDirty(benchmark::State& state)
{
    YW3_PrivateWidget_Echo_Chart& echo = chart();
    for (auto _ : state) {
        echo.repaint();
    }
}
BENCHMARK(BM_PaintNothingDirty)->Unit(benchmark::kMillisecond);

void BM_TapList150(benchmark::State& state)
{
    const QSize plot = chart().plotRect().size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EchoTaps::taps(plot, 1, 1.0, true, true));
    }
}
BENCHMARK(BM_TapList150)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    const int result = runBenchmarks(&argc, argv);
    gDialog.reset();
    return result;
}
