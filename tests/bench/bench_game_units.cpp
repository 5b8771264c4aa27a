// The Game page's nine units: one meter frame (new levels for every unit and
// the repaint of the level rings they change; target under 0.6 ms) and one
// load of a Game workspace (every unit reads, shows and sends its values;
// target under 5 ms).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "resources/ResourceBundle.h"
#include "strips/GameUnitsFixture.h"
#include "support/InjectedMeterClock.h"
#include "widgets/dials/DialS1M8.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct Page
{
    Page()
    {
        int x = 0;
        for (GameUnitFrame* unit : console.units()) {
            unit->setParent(&host);
            const int width = unit == &console.hp ? 235 : 197;
            unit->setGeometry(x, 0, width, 407);
            x += width;
        }
        host.resize(x, 407);
        host.show();
        image = QImage(host.size(), QImage::Format_ARGB32_Premultiplied);
        frame(0);
    }
    ~Page()
    {
        for (GameUnitFrame* unit : console.units()) {
            unit->setParent(nullptr);
        }
    }

    void frame(int number)
    {
        const double phase = number * 0.15;
        int i = 0;
        for (GameUnitFrame* unit : console.units()) {
            const float left = float(int(-300 + 250 * std::sin(phase + i)));
            const float right = float(int(-300 + 250 * std::sin(phase + i + 0.5)));
            unit->setMeterLevelLeft(left);
            unit->setMeterLevelRight(right);
            ++i;
        }
        // The meter clock's tick of a 30 Hz frame lays the knobs' rings.
        clock.pass(33);
        for (GameUnitFrame* unit : console.units()) {
            DialS1M8* knob = unit->gainKnob();
            knob->render(&image, knob->mapTo(&host, QPoint()));
        }
    }

    InjectedMeterClock clock;
    QWidget host;
    GameUnits::Console console;
    QImage image;
};

void BM_GamePageMeterFrame(benchmark::State& state)
{
    Page page;
    int number = 1;
    for (auto _ : state) {
        page.frame(number++);
        benchmark::DoNotOptimize(page.image.constBits());
    }
}
BENCHMARK(BM_GamePageMeterFrame)->Unit(benchmark::kMicrosecond);

void BM_GameWorkspaceLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    Page page;
    int sent = 0;
    for (GameUnitFrame* unit : page.console.units()) {
        QObject::connect(unit, &OriginBase::attributeChanged, [&sent] { ++sent; });
    }
    page.console.enableAndRegister();
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    const QString path = folder.filePath("game.ini");
    subject.createFile(path, "ZQ40");
    subject.modifyFile(path, 0);
    sent = 0;
    for (auto _ : state) {
        subject.modifyFile(path, 0);
    }
    // Every unit sends all of its attributes at every load.
    state.counters["triples"] = benchmark::Counter(double(sent), benchmark::Counter::kAvgIterations);
    subject.clearObservers();
    subject.closeFile();
}
BENCHMARK(BM_GameWorkspaceLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
