// The HiFi page's library at a size a keen listener reaches: 1,000 local
// presets and 1,000 measured curves. The scan that fills the preset and
// curve lists runs when the page is built and must stay under 300 ms;
// preparing and showing the preset menu (its height, hover and selection
// reset, and the first paint of the list) must stay within one 16 ms frame.
#include "BenchmarkRun.h"
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

constexpr int kFiles = 1000;

void writeLibrary()
{
    QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    const QByteArray eq = "Preamp: -2 dB\nFilter 1: ON LSC Fc 100 Hz Gain 4 dB Q 0.7\n";
    QByteArray curve;
    for (int hz = 20; hz <= 20000; hz *= 2) {
        curve += QByteArray::number(hz) + " 0.5\n";
    }
    for (int category : {0, 1}) {
        const QString folder = HIFI_Widget::libraryFolder(category);
        QDir().mkpath(folder);
        for (int i = 0; i < kFiles; ++i) {
            // Names in no order, with numbers of every length to compare.
            const int n = (i * 7919) % kFiles;
            QFile file(
                QDir(folder).filePath(QStringLiteral("%1 Take %2 v%3.txt")
                                          .arg(category == 0 ? QStringLiteral("Preset") : QStringLiteral("Curve"))
                                          .arg(n % 37)
                                          .arg(n)));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(category == 0 ? eq : curve);
            }
        }
    }
}

struct LibraryPage
{
    LibraryPage()
    {
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        page = std::make_unique<HIFI_Widget>();
        page->resize(1400, 800);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get())) {
            qFatal("bench_hifi_library // the page was never exposed");
        }
        presets = page->findChild<QListWidget*>(QStringLiteral("topbar.preset.list"));
        source = page->findChild<QListWidget*>(QStringLiteral("topbar.source.list"));
        button = page->findChild<TopbarDropdownButton*>(QStringLiteral("topbar.preset"));
    }

    // Back to the lists the page has before its scan.
    void clearLibraryRows()
    {
        for (int row = presets->count() - 1; row >= 0; --row) {
            if (!presets->item(row)->data(Qt::UserRole + 1).toString().isEmpty()) {
                delete presets->takeItem(row);
            }
        }
        source->clear();
    }

    std::unique_ptr<HIFI_Widget> page;
    QListWidget* presets = nullptr;
    QListWidget* source = nullptr;
    TopbarDropdownButton* button = nullptr;
};

void BM_HifiLibraryScan(benchmark::State& state)
{
    writeLibrary();
    LibraryPage f;
    for (auto _ : state) {
        state.PauseTiming();
        f.clearLibraryRows();
        state.ResumeTiming();
        f.page->scanLibraryFolders();
    }
    if (f.presets->count() < kFiles || f.source->count() != kFiles) {
        state.SkipWithError("the scan did not list every file");
    }
    state.counters["presets"] = f.presets->count();
}
BENCHMARK(BM_HifiLibraryScan)->Unit(benchmark::kMillisecond);

void BM_HifiPresetMenuShow(benchmark::State& state)
{
    writeLibrary();
    LibraryPage f;
    QMenu* menu = f.button->menu();
    f.page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
    for (auto _ : state) {
        f.button->openMenu();
        QCoreApplication::processEvents();
        f.presets->viewport()->repaint();
        state.PauseTiming();
        menu->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HifiPresetMenuShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The test data folder: no person's library is written or read.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    const int result = runBenchmarks(&argc, argv);
    QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    return result;
}
