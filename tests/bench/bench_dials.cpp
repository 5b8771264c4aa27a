// The dials of the widget kit: what one repaint after a value change costs,
// per class, at the sizes the console shows them, at device pixel ratio 1 and
// 2 (the ratio-2 cases run in a child process whose screen has that ratio),
// and for the knobs with cached layers also a burst of setters (one paint) and
// a value change that redraws only the moving layer.
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M10.h"
#include "widgets/dials/DialS1M2.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M4.h"
#include "widgets/dials/DialS1M7.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr char kRatioVariable[] = "ZQ_BENCH_DIALS_RATIO";

int gRatio = 1;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Shows the widget at its size, lets its first paints happen and hands it over.
template <typename Widget> std::unique_ptr<Widget> shown(int width, int height)
{
    auto widget = std::make_unique<Widget>();
    widget->setFont(GlobalFont::font());
    widget->resize(width, height);
    widget->show();
    settle();
    widget->repaint();
    return widget;
}

// Fires a pending coalescing timer now, as its timeout would.
void fire(QTimer* timer)
{
    if (timer->isActive()) {
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }
}

// One repaint after a value change of a hand-painted knob: two values
// alternate so every iteration really changes the value.
template <typename Dial> void knobRepaint(benchmark::State& state, int side, float low, float high)
{
    auto dial = shown<Dial>(side, side);
    bool flip = false;
    for (auto _ : state) {
        dial->setValue((flip = !flip) ? low : high);
        dial->repaint();
    }
}

void mixRepaint(benchmark::State& state, int side)
{
    auto dial = shown<DialS1M10>(side, side);
    fire(dial->cache().repaintTimer());
    const int staticBefore = dial->cache().staticDraws();
    bool flip = false;
    for (auto _ : state) {
        const float value = (flip = !flip) ? 20 : 70;
        dial->setMixedValues(value, value, value);
    }
    state.counters["static redraws"] = dial->cache().staticDraws() - staticBefore;
}

void mixSetterBurst(benchmark::State& state, int side)
{
    auto dial = shown<DialS1M10>(side, side);
    fire(dial->cache().repaintTimer());
    const int before = dial->cache().dynamicDraws();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        dial->setRange(0, flip ? 100 : 90)
            .setDecimals(flip ? 1 : 2)
            .setIntegerSteps(false)
            .setTextVisible(true)
            .setDefaultValue(10)
            .setSteps(1, 1, 1)
            .setPixelsPerStep(4)
            .setInfinityAtMax(flip)
            .setInfinityAtMin(false)
            .setFont(GlobalFont::font());
        fire(dial->cache().repaintTimer());
    }
    state.counters["paints per burst"] =
        benchmark::Counter(dial->cache().dynamicDraws() - before, benchmark::Counter::kAvgIterations);
}

void mixFullRedraw(benchmark::State& state, int side)
{
    auto dial = shown<DialS1M10>(side, side);
    bool flip = false;
    for (auto _ : state) {
        dial->setKnobColor((flip = !flip) ? QColor("#2d2d2d") : QColor("#303030"));
        fire(dial->cache().repaintTimer());
    }
}

using Case = std::function<void(benchmark::State&, int)>;

void registerCases()
{
    const QList<QPair<const char*, Case>> knobs{
        {"DialS1M1", [](benchmark::State& s, int side) { knobRepaint<DialS1M1>(s, side, 20, 30); }},
        {"DialS1M3", [](benchmark::State& s, int side) { knobRepaint<DialS1M3>(s, side, 20, 30); }},
        {"DialS1M2", [](benchmark::State& s, int side) { knobRepaint<DialS1M2>(s, side, -5, -6); }},
        {"DialS1M4", [](benchmark::State& s, int side) { knobRepaint<DialS1M4>(s, side, -5, -6); }},
        {"DialS1M7", [](benchmark::State& s, int side) { knobRepaint<DialS1M7>(s, side, 20, 30); }},
        {"DialS1M10", &mixRepaint},
        {"DialS1M10_setterBurst", &mixSetterBurst},
        {"DialS1M10_fullRedraw", &mixFullRedraw},
    };
    for (const auto& [name, run] : knobs) {
        for (int side : {50, 80}) {
            const std::string label = std::string(name) + "/repaint/" + std::to_string(side) + "x" +
                                      std::to_string(side) + "/ratio" + std::to_string(gRatio);
            benchmark::RegisterBenchmark(label.c_str(), [run = run, side](benchmark::State& s) { run(s, side); })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
}

// The ratio-2 cases: the same program in a child whose screen has ratio 2.
int runDoubleRatio(const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QLatin1String(kRatioVariable), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool ok = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    gRatio = qEnvironmentVariableIntValue(kRatioVariable) == 2 ? 2 : 1;
    if (!GlobalFont::load(ResourceBundle::applicationFonts())) {
        return 1;
    }
    QApplication::setFont(GlobalFont::font());
    benchmark::Initialize(&argc, argv);
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gRatio == 1 ? runDoubleRatio(arguments) : 0;
}
