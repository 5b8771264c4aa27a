// The dials of the widget kit: what one repaint after a value change costs,
// per class, at the sizes the console shows them, at device pixel ratio 1 and
// 2 (the ratio-2 cases run in a child process whose screen has that ratio),
// and for the knobs with cached layers also a burst of setters (one paint) and
// a value change that redraws only the moving layer; for the Game page's
// volume knob also a drag through values no paint drew before, level
// updates, and ten of them fed levels at 30 Hz.
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "support/InjectedMeterClock.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M10.h"
#include "widgets/dials/DialS1M2.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M4.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M6.h"
#include "widgets/dials/DialS1M7.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/DialS1M9.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <ctime>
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

// One repaint after a value change of a knob whose setValue takes a signal flag.
template <typename Dial> void layeredRepaint(benchmark::State& state, QSize size, double low, double high)
{
    auto dial = shown<Dial>(size.width(), size.height());
    fire(dial->cache().repaintTimer());
    bool flip = false;
    for (auto _ : state) {
        dial->setValue((flip = !flip) ? low : high, false);
    }
}

// A value change that no earlier paint drew: a drag through the range in
// half steps, more values than the dial keeps as pictures.
void valueSweep(benchmark::State& state, QSize size)
{
    auto dial = shown<DialS1M8>(size.width(), size.height());
    dial->setRange(0, 90);
    fire(dial->cache().repaintTimer());
    double value = 0;
    for (auto _ : state) {
        value = value >= 90 ? 0 : value + 0.5;
        dial->setValue(value, false);
    }
}

// A rising level shown at the meter clock's next tick and painted, in steps
// of one decibel (one or two ticks lit more each time, as the Game page's
// feed of tenths of a decibel gives).
void levelRise(benchmark::State& state)
{
    InjectedMeterClock clock;
    auto dial = shown<DialS1M8>(150, 150);
    dial->setLevelRange(-600, 0).setValue(40);
    fire(dial->cache().repaintTimer());
    double level = -600;
    for (auto _ : state) {
        if (level >= 0) {
            state.PauseTiming();
            dial->setLevelRange(-600, 0);
            QCoreApplication::processEvents();
            level = -600;
            state.ResumeTiming();
        }
        dial->setLevel(level += 10);
        clock.pass(0);
        QCoreApplication::processEvents();
    }
}

// One decay step with the Game page's decay step of one decibel, shown at
// the meter clock's tick and painted.
void levelDecayTick(benchmark::State& state)
{
    InjectedMeterClock clock;
    auto dial = shown<DialS1M8>(150, 150);
    dial->setLevelRange(-600, 0).setLevelDecayStep(10).setValue(40);
    fire(dial->cache().repaintTimer());
    for (auto _ : state) {
        if (dial->shownLevel() <= -600) {
            state.PauseTiming();
            dial->setLevel(0);
            clock.pass(0);
            dial->setLevel(-600);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        clock.pass(30);
        QCoreApplication::processEvents();
    }
}

// A Game page's worth of volume knobs fed levels at 30 Hz: one iteration is
// one frame of level reports for all ten, the meter clock's tick that shows
// them and the paint. The share of one core is the CPU time of a second's 30
// frames.
void tenDialsAt30Hz(benchmark::State& state)
{
    InjectedMeterClock clock;
    QWidget page;
    QList<DialS1M8*> dials;
    for (int i = 0; i < 10; ++i) {
        auto* dial = new DialS1M8(&page);
        dial->setFont(GlobalFont::font());
        dial->setGeometry((i % 5) * 150, (i / 5) * 150, 150, 150);
        dial->setLevelRange(-600, 0).setLevelDecayStep(10).setRange(0, 90).setValue(30 + i);
        dials << dial;
    }
    page.resize(750, 300);
    page.show();
    settle();
    int frame = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < dials.size(); ++i) {
            // Speech-like levels: peaks every few frames, falls between them.
            const double level = -600 + ((frame * 7 + i * 13) % 23) * 25;
            dials[i]->setLevel(level);
        }
        clock.pass(33);
        QCoreApplication::processEvents();
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["core % at 30 Hz"] = frame > 0 ? seconds / frame * 30 * 100 : 0;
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
    const QList<QPair<std::string, std::function<void(benchmark::State&)>>> imageAndGame{
        {"DialS1M5/repaint/60x60", [](benchmark::State& s) { knobRepaint<DialS1M5>(s, 60, 20, 30); }},
        {"DialS1M6/repaint/60x60", [](benchmark::State& s) { knobRepaint<DialS1M6>(s, 60, -5, -6); }},
        {"DialS1M8/repaint/150x150", [](benchmark::State& s) { layeredRepaint<DialS1M8>(s, QSize(150, 150), 20, 30); }},
        {"DialS1M8_newValue/repaint/150x150", [](benchmark::State& s) { valueSweep(s, QSize(150, 150)); }},
        {"DialS1M9/repaint/80x100", [](benchmark::State& s) { layeredRepaint<DialS1M9>(s, QSize(80, 100), 20, 30); }},
        {"DialS1M8_levelRise/repaint/150x150", &levelRise},
        {"DialS1M8_decayTick/repaint/150x150", &levelDecayTick},
        {"DialS1M8_tenAt30Hz/frame/150x150", &tenDialsAt30Hz},
    };
    for (const auto& [name, run] : imageAndGame) {
        const std::string label = name + "/ratio" + std::to_string(gRatio);
        benchmark::RegisterBenchmark(label.c_str(), run)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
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
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    gRatio = qEnvironmentVariableIntValue(kRatioVariable) == 2 ? 2 : 1;
    benchmark::Initialize(&argc, argv);
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gRatio == 1 ? runDoubleRatio(arguments) : 0;
}
