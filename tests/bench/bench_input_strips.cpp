// The Prof page's input column at 30 meter frames a second: one frame feeds
// the levels of IN 1, IN 2 and both sides of OTG IN, and of an automatic-gain
// strip and a mix strip beside them, and paints the meters they change
// (target under 0.2 ms); and one GAIN knob step of IN 1: store in the open
// workspace, commit, the triple out (target under 30 µs).
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "resources/ResourceBundle.h"
#include "strips/input/InputS1M10.h"
#include "strips/input/InputS1M4.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeter.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct Column
{
    Column()
    {
        in1.setName("Input_IN1");
        in1.setDefaultChannelName("IN 1");
        in1.setFont(GlobalFont::font()).setGainRange(0, 88).setGainDefault(26).setUnmuteOnGainChange(true);
        in2.setName("Input_IN2");
        in2.setDefaultChannelName("IN 2");
        in2.setFont(GlobalFont::font()).setGainRange(0, 88).setGainDefault(26);
        otg.setName("Input_OTGIN");
        otg.setDefaultChannelName("OTG IN");
        otg.setFont(GlobalFont::font()).setGainRange(0, 0, -99, -99).setGainDefault(0);
        in1.setGeometry(0, 0, 140, 280);
        in2.setGeometry(150, 0, 140, 280);
        otg.setGeometry(300, 0, 140, 280);
        s1m4.setFont(GlobalFont::font()).setGainRange(0, 88);
        s1m4.setGeometry(450, 0, 140, 280);
        s1m10.setFont(GlobalFont::font());
        s1m10.setGeometry(600, 0, 100, 273);
        host.resize(700, 280);
        host.show();
        image = QImage(host.size(), QImage::Format_ARGB32_Premultiplied);
        meters = host.findChildren<VolumeMeter*>();
    }

    void frame(int number)
    {
        const double phase = number * 0.15;
        in1.setMeterLevel(int(-300 + 250 * std::sin(phase)));
        in2.setMeterLevel(int(-300 + 250 * std::sin(phase + 1)));
        otg.setMeterLevelLeft(int(-300 + 250 * std::sin(phase + 2)));
        otg.setMeterLevelRight(int(-300 + 250 * std::sin(phase + 3)));
        s1m4.setMeterLevel(int(-300 + 250 * std::sin(phase + 4)));
        s1m10.setMeterLevel(int(-300 + 250 * std::sin(phase + 5)));
        for (VolumeMeter* meter : meters) {
            meter->render(&image, meter->mapTo(&host, QPoint()));
        }
    }

    QWidget host;
    InputS1M7 in1{&host};
    InputS1M8 in2{&host};
    InputS1M9 otg{&host};
    InputS1M4 s1m4{&host};
    InputS1M10 s1m10{&host};
    QImage image;
    QList<VolumeMeter*> meters;
};

void BM_InputColumnMeterFrame(benchmark::State& state)
{
    Column column;
    int number = 0;
    column.frame(number++);
    for (auto _ : state) {
        column.frame(number++);
        benchmark::DoNotOptimize(column.image.constBits());
    }
}
BENCHMARK(BM_InputColumnMeterFrame)->Unit(benchmark::kMicrosecond);

void BM_InputKnobStep(benchmark::State& state)
{
    QTemporaryDir folder;
    Column column;
    column.in1.setEnable(true);
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.addObserver(&column.in1);
    const QString path = folder.filePath("bench.ini");
    subject.createFile(path, "ZQ40");
    subject.modifyFile(path, 0);
    int sent = 0;
    QObject::connect(&column.in1, &StripBase::attributeChanged, [&sent] { ++sent; });
    auto* dial = column.in1.findChild<DialS1M5*>("widgetDial");
    int step = 0;
    for (auto _ : state) {
        // Whole dB steps up through the range, as a turned knob reports them.
        const float gain = float(step++ % 88);
        dial->setValue(gain);
        emit dial->valueChanged(gain);
    }
    // One GAIN triple per step, and the value in the open workspace.
    state.counters["triples"] = benchmark::Counter(double(sent), benchmark::Counter::kAvgIterations);
    state.counters["stored"] = column.in1.value(QStringLiteral("GAIN")).toDouble();
    subject.clearObservers();
    subject.closeFile();
}
BENCHMARK(BM_InputKnobStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
