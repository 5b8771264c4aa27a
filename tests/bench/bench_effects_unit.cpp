// The effects unit: one resize pass (a splitter drag resizes the panel every
// frame, so every pass places, fits and styles all of its children) at its
// minimum size and at a large one, and one knob step (the value stored in the
// workspace and its triple emitted).
#include "bench/BenchmarkRun.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "resources/ResourceBundle.h"
#include "widgets/dials/DialS1M1.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

std::unique_ptr<ZQ40_PrivateWidget1> shownPanel(const QSize& size)
{
    auto panel = std::make_unique<ZQ40_PrivateWidget1>(nullptr, QStringLiteral("Effect_Integration"));
    panel->setFont(GlobalFont::font());
    panel->resize(size);
    panel->show();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    return panel;
}

// Alternating between two widths one pixel apart: every pass is a real change.
void resizePass(benchmark::State& state, QSize size)
{
    const auto panel = shownPanel(size);
    int step = 0;
    for (auto _ : state) {
        panel->resize(size.width() + (++step & 1), size.height());
    }
}

void knobStep(benchmark::State& state)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                             QStringLiteral("ZQ40_Prof_"));
    const QString path = QDir::tempPath() + QStringLiteral("/bench-effects-unit.ini");
    QFile::remove(path);
    subject.createFile(path, QStringLiteral("ZQ40"));
    const auto panel = shownPanel(QSize(370, 270));
    subject.addObserver(panel.get());
    subject.modifyFile(path, 0);
    int triples = 0;
    QObject::connect(panel.get(), &ZQ40_PrivateWidget1::attributeChanged, [&triples] { ++triples; });
    auto* feedback = panel->part<DialS1M1>("dialFeedback");
    int value = 0;
    for (auto _ : state) {
        emit feedback->valueChanged(float(++value % 100));
    }
    benchmark::DoNotOptimize(triples);
    subject.clearObservers();
    subject.closeFile();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    benchmark::RegisterBenchmark("resize/370x270", resizePass, QSize(370, 270))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("resize/760x420", resizePass, QSize(760, 420))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("knobStep", knobStep)->Unit(benchmark::kMicrosecond);
    return runBenchmarks(&argc, argv);
}
