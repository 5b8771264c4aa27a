// Workspace files at the size cap: how long the checks, the export and the
// opening of the largest file the program takes last on the GUI thread. Three
// shapes fill the cap: widget groups of 20 keys (what the console writes, only
// far more of it), one group holding every key, and one key per group.
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// A header and then groups of keysPerGroup keys until the file is just under the cap.
QByteArray fileOfShape(int keysPerGroup)
{
    QByteArray bytes("[ConfigFileHeader]\nDeviceName=ZQ40_Prof\nCreateUser=user\nCreateDate=2024-05-01 09:30:00\n");
    const qint64 limit = WorkspaceFile::kMaxFileSize - 256;
    for (int index = 0;; ++index) {
        const int group = index / keysPerGroup;
        const int key = index % keysPerGroup;
        QByteArray lines;
        if (key == 0) {
            lines += "[Widget_" + QByteArray::number(group) + "]\n";
        }
        lines += "GainKey" + QByteArray::number(key) + '=' + QByteArray::number(index % 4096) + '\n';
        if (bytes.size() + lines.size() > limit) {
            return bytes;
        }
        bytes += lines;
    }
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// The settings class keeps what it parsed of a file until the file changes:
// each timed run gets a file of its own, as a real opening would.
QString freshFile(benchmark::State& state, const QByteArray& bytes)
{
    static int counter = 0;
    state.PauseTiming();
    const QString path = writeFile(QStringLiteral("fresh-%1.ini").arg(++counter), bytes);
    state.ResumeTiming();
    return path;
}

// The three shapes, by the benchmark's argument.
int keysPerGroupOf(const benchmark::State& state)
{
    static const int kShapes[] = {20, 1 << 30, 1};
    return kShapes[state.range(0)];
}

void labelShape(benchmark::State& state, const QByteArray& bytes)
{
    static const char* const kNames[] = {"widget groups", "one group", "one key per group"};
    state.SetLabel(std::string(kNames[state.range(0)]) + ", " + std::to_string(bytes.size() / 1024) + " KiB");
}

void BM_Validate(benchmark::State& state)
{
    const QByteArray bytes = fileOfShape(keysPerGroupOf(state));
    const QString path = writeFile(QStringLiteral("validate.ini"), bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkspaceFile::validate(path));
    }
    labelShape(state, bytes);
}

void BM_CheckDigest(benchmark::State& state)
{
    const QByteArray bytes = fileOfShape(keysPerGroupOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkspaceFile::checkDigest(freshFile(state, bytes)));
    }
    labelShape(state, bytes);
}

// Export of the open workspace: a copy, a fresh stamp and the check record.
void BM_Export(benchmark::State& state)
{
    const QByteArray bytes = fileOfShape(keysPerGroupOf(state));
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                             QStringLiteral("ZQ40_Prof_"));
    QDir().mkpath(subject.folder());
    const QString path = writeFile(QStringLiteral("export-source.ini"), bytes);
    subject.modifyFile(path, 0);
    const QString target = QDir::tempPath() + QStringLiteral("/exported.ZQ40_Prof");
    for (auto _ : state) {
        subject.exportWorkspace(target, QString());
    }
    subject.closeFile();
    labelShape(state, bytes);
}

// Opening a workspace: the checks, then every observer reads its group.
class GroupReader : public WorkspaceObserver
{
public:
    explicit GroupReader(const QString& name) { setObserverName(name); }
    void loadSettings() override { benchmark::DoNotOptimize(value(QStringLiteral("GainKey0"))); }
};

void BM_Open(benchmark::State& state)
{
    const QByteArray bytes = fileOfShape(keysPerGroupOf(state));
    const QString path = writeFile(QStringLiteral("open.ini"), bytes);
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    std::vector<std::unique_ptr<GroupReader>> readers;
    for (const QString& group : QSettings(path, QSettings::IniFormat).childGroups()) {
        readers.push_back(std::make_unique<GroupReader>(group));
        subject.addObserver(readers.back().get());
    }
    for (auto _ : state) {
        subject.modifyFile(freshFile(state, bytes), 0);
    }
    subject.closeFile();
    subject.clearObservers();
    labelShape(state, bytes);
}

void shapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Validate)->Apply(shapes);
BENCHMARK(BM_CheckDigest)->Apply(shapes);
BENCHMARK(BM_Export)->Apply(shapes);
BENCHMARK(BM_Open)->Apply(shapes);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The organisation and application names, which place the workspace folder.
    AppSettingsSubject::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
