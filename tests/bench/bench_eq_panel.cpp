// The list equalizer's panel as a user drags one band's knob: each step goes
// from the knob through the band row, the band list and the panel to the
// response model and the three series it replaces (the band's, Combined and
// Filtered), and ends with the repaint that causes (the chart and the knob,
// rendered into images). Once with only Combined shown, once with every curve
// and the ten band curves; also a full refresh of all ten bands.
#include "app/GlobalFont.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "resources/ResourceBundle.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M5.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <memory>

namespace {

std::unique_ptr<EqualizerPanelS1M1> tenBandPanel(bool everyCurve)
{
    auto panel = std::make_unique<EqualizerPanelS1M1>();
    panel->setName("EQ_HP")->setFont(GlobalFont::font())->setItemCount(10);
    panel->setLanguage("English");
    panel->resize(1246, 738);
    panel->show();
    QCoreApplication::processEvents();
    panel->setScaleFactor(1);
    QList<EqWidgetItemData> bands;
    for (int band = 1; band <= 10; ++band)
        bands.append(EqWidgetItemData(band, QString::number(band % 5), float(band % 7 - 3), 30.0f * (1 << (band - 1)),
                                      1.4552f, true));
    panel->setItemDatas(bands);
    panel->refreshCurves();
    if (!everyCurve) {
        panel->setStateTarget(false);
        panel->setStateSource(false);
        panel->setStateEachFilter(false);
        panel->setStateFiltered(false);
    }
    QCoreApplication::processEvents();
    return panel;
}

void render(QWidget* widget, QImage& image)
{
    image.fill(Qt::black);
    widget->render(&image);
}

void dragStep(benchmark::State& state, bool everyCurve)
{
    const std::unique_ptr<EqualizerPanelS1M1> panel = tenBandPanel(everyCurve);
    DialS1M5* knob = panel->controller()->items()[4]->freqDial();
    QImage chart(panel->chart()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage dial(knob->size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        // Up and down the frequency list, a step at a time.
        QKeyEvent key(QEvent::KeyPress, (step++ / 8) % 2 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(knob, &key);
        render(panel->chart(), chart);
        render(knob, dial);
    }
}

void dragStepOnlyCombined(benchmark::State& state)
{
    dragStep(state, false);
}
BENCHMARK(dragStepOnlyCombined)->Unit(benchmark::kMillisecond);

void dragStepEveryCurve(benchmark::State& state)
{
    dragStep(state, true);
}
BENCHMARK(dragStepEveryCurve)->Unit(benchmark::kMillisecond);

void refreshAllBands(benchmark::State& state)
{
    const std::unique_ptr<EqualizerPanelS1M1> panel = tenBandPanel(true);
    for (auto _ : state)
        panel->refreshCurves();
}
BENCHMARK(refreshAllBands)->Unit(benchmark::kMillisecond);

} // namespace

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
