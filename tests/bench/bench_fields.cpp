// The mixer column of the Prof page at 900 x 600 with seven strips and three
// mix tabs: one layout pass (title and tab fonts fitted, strips and box
// placed, the scroll bar restyled when its text changes), and one mix switch
// (the mix's count and visible list read from the open workspace, the strips
// shown or offered, every strip told the mix). Layouts run at every resize
// and strip message, so a pass should stay well under 0.5 ms.
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "resources/ResourceBundle.h"
#include "support/TestStrips.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QResizeEvent>

namespace {

const QList<MixInfo> kMixes{{"MixA", "Mix A", QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
                            {"MixB", "Mix B", QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
                            {"MixC", "Mix C", QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}};

class Column : public FieldMixerS1M1
{
public:
    Column() : FieldMixerS1M1(nullptr, "FieldMixer")
    {
        setMixList(kMixes);
        setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(true);
        setFont(GlobalFont::font());
        QList<MixerBase*> strips;
        for (const char* name :
             {"IN", "OTG IN", "FX", "Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"}) {
            strips << new TestMixerStrip(name, QSize(90, 300));
        }
        setWidgetList(strips);
        setDefaultVisibleList("MixA", strips).setDefaultVisibleList("MixB", strips.mid(0, 4));
        setDefaultVisibleList("MixC", strips.mid(0, 1));
        resize(900, 600);
        show();
    }
    void layoutPass()
    {
        QResizeEvent event(size(), size());
        resizeEvent(&event);
    }
};

void BM_MixerLayoutPass(benchmark::State& state)
{
    Column column;
    column.setVisibleList({"IN", "OTG IN", "FX", "Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"});
    for (auto _ : state) {
        column.layoutPass();
    }
}
BENCHMARK(BM_MixerLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_MixSwitch(benchmark::State& state)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.setWorkspaceInfo("ZQ40", "./Workspace/ZQ40/Prof", "ZQ40_Prof_");
    Column column;
    subject.clearObservers();
    subject.addObserver(&column);
    subject.modifyWorkspace("Bench", 1);
    const QString mixes[] = {"MixA", "MixB", "MixC"};
    int next = 0;
    for (auto _ : state) {
        column.in_widgetBase_attributeChanged(QString(), "Mixer", mixes[next]);
        next = (next + 1) % 3;
        TestStrips::journal().clear();
    }
    subject.closeFile();
    subject.clearObservers();
}
BENCHMARK(BM_MixSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    return runBenchmarks(&argc, argv);
}
