// The dynamics dialog while the user drags a knob or the device reports
// levels. One Threshold knob step on a shown compressor dialog with a
// workspace open runs the model, redraws the curve, stores the value, sends
// the triple and repaints the window; one input-level report runs the model
// and redraws. A drag moves the curve on every step, so a step must stay
// well under a 16 ms frame.
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "bench/BenchmarkRun.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "resources/ResourceBundle.h"
#include "widgets/dials/DialS1M5.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace {

struct ShownDialog
{
    explicit ShownDialog(double scale)
    {
        dialog.setName(QStringLiteral("Compressor_IN1"));
        dialog.setFont(GlobalFont::font());
        dialog.setScaleFactor(scale);
        QObject::connect(&dialog, &DynamicsDialog::attributeChanged, &dialog,
                         [this](const QString&, const QString&, const QString& value) { sent += value.size(); });
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        subject.clearObservers();
        subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                                 QStringLiteral("ZQ40_Prof_"));
        subject.addObserver(&dialog);
        subject.modifyWorkspace(QStringLiteral("Bench"), 0);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            qWarning("bench_dynamics // the dialog was not shown; the figures leave out the paint");
        }
        threshold = dialog.findChild<DialS1M5*>(QStringLiteral("Threshold"));
        dialog.setInputLevelLeft(-150);
    }

    ~ShownDialog() { WorkspaceSubject::instance().clearObservers(); }

    // Lets the chart take the new points, then paints the window.
    void repaint()
    {
        QCoreApplication::processEvents();
        dialog.repaint();
    }

    CompressorS1M1 dialog;
    DialS1M5* threshold = nullptr;
    qint64 sent = 0;
};

void BM_ThresholdKnobStep(benchmark::State& state)
{
    ShownDialog shown(double(state.range(0)) / 10);
    int step = 0;
    for (auto _ : state) {
        // Up and down within the knob's range.
        QTest::keyClick(shown.threshold, (step++ / 10) % 2 ? Qt::Key_Down : Qt::Key_Up);
        shown.repaint();
    }
    state.counters["sent"] = double(shown.sent);
}
BENCHMARK(BM_ThresholdKnobStep)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

// The step without the repaint: model, redraw, store and triple.
void BM_ThresholdKnobStepUnpainted(benchmark::State& state)
{
    ShownDialog shown(double(state.range(0)) / 10);
    int step = 0;
    for (auto _ : state) {
        QTest::keyClick(shown.threshold, (step++ / 10) % 2 ? Qt::Key_Down : Qt::Key_Up);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ThresholdKnobStepUnpainted)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

// The repaint alone of a shown dialog whose curve has not changed.
void BM_Repaint(benchmark::State& state)
{
    ShownDialog shown(double(state.range(0)) / 10);
    for (auto _ : state) {
        shown.repaint();
    }
}
BENCHMARK(BM_Repaint)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_InputLevelReport(benchmark::State& state)
{
    ShownDialog shown(double(state.range(0)) / 10);
    int level = 0;
    for (auto _ : state) {
        shown.dialog.setInputLevelLeft(-400 + (level++ % 400));
    }
}
BENCHMARK(BM_InputLevelReport)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

// The report as the window shows it: the redraw and the repaint it causes.
void BM_InputLevelReportPainted(benchmark::State& state)
{
    ShownDialog shown(double(state.range(0)) / 10);
    int level = 0;
    for (auto _ : state) {
        shown.dialog.setInputLevelLeft(-400 + (level++ % 400));
        shown.repaint();
    }
}
BENCHMARK(BM_InputLevelReportPainted)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Workspaces go to the test locations, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    const int result = runBenchmarks(&argc, argv);
    WorkspaceSubject::instance().closeFile();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    return result;
}
