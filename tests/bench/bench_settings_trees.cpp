// The device-settings trees: what one sizing pass of the HiFi tree costs
// (a resize to the other of two sizes, and a pass at the same size as a font
// change runs it), and what a language switch costs each tree (texts of every
// row and entry, then the sizing pass), each with the events that follow it
// (layout and polish) until the tree is idle again.
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

template <typename Tree> void prepare(Tree& tree)
{
    tree.setName(QStringLiteral("SettingsDevice"));
    tree.setFont(GlobalFont::font());
    tree.resize(440, 244);
    tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        tree.topLevelItem(i)->setExpanded(true);
    }
    tree.show();
    settle();
}

void BM_HiFiSizingPass_Resize(benchmark::State& state)
{
    ZQ40_PrivateWidget7 tree;
    prepare(tree);
    bool large = false;
    for (auto _ : state) {
        large = !large;
        tree.resize(large ? QSize(880, 488) : QSize(440, 244));
        settle();
    }
}

void BM_HiFiSizingPass_SameSize(benchmark::State& state)
{
    ZQ40_PrivateWidget7 tree;
    prepare(tree);
    for (auto _ : state) {
        tree.setFont(GlobalFont::font());
        settle();
    }
}

template <typename Make> void languageSwitch(benchmark::State& state, Make make)
{
    auto tree = make();
    prepare(*tree);
    bool chinese = false;
    for (auto _ : state) {
        chinese = !chinese;
        tree->appSettingsChanged(QString(), QStringLiteral("Language"),
                                 chinese ? QStringLiteral("Chinese") : QStringLiteral("English"));
        settle();
    }
}

void BM_LanguageSwitch_ProfTree(benchmark::State& state)
{
    languageSwitch(state, [] { return std::make_unique<ZQ40_PrivateWidget4>(false); });
}

void BM_LanguageSwitch_GameTree(benchmark::State& state)
{
    languageSwitch(state, [] { return std::make_unique<ZQ40_PrivateWidget4>(true); });
}

void BM_LanguageSwitch_HiFiTree(benchmark::State& state)
{
    languageSwitch(state, [] { return std::make_unique<ZQ40_PrivateWidget7>(); });
}

} // namespace

BENCHMARK(BM_HiFiSizingPass_Resize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiFiSizingPass_SameSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageSwitch_ProfTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageSwitch_GameTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageSwitch_HiFiTree)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
