// Gallery page of the EQ graph's whole frame at 800 x 500 and 1400 x 700:
// empty; ten bands with one selected and one being dragged (drag label,
// guides, card); clipping; the EQ out of effect; every curve hidden; the
// gain ranges 6 and 30 dB; in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "peq/EQGraphWidgetProbe.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

// Every state is shot at both sizes. shots() and render() walk kStates and kSizes in the same
// order, so the registered names match the pictures taken.
const QList<QSize> kSizes = {QSize(800, 500), QSize(1400, 700)};

// Ten bands: 0 is a low cut, 8 a high cut, 9 a high shelf and the rest are peaks. Frequency is
// 32·2^(0.95·i), so band 0 sits at 32 Hz and band 9 near 12 kHz. Odd bands get +4.5 dB and even
// bands −5 dB, with Q rising from 0.8 to 3.05. The last band field is set only for band 6, and
// both channels share these bands and a −3.5 dB preamp.
Calc::EqSet tenBands()
{
    Calc::EqSet set;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = i == 0   ? Calc::LowCut
                                    : i == 9 ? Calc::HighShelf
                                    : i == 8 ? Calc::HighCut
                                             : Calc::Peak;
        set.left << Calc::Band{type, 32.0 * std::pow(2.0, i * 0.95), i % 2 ? 4.5 : -5.0, 0.8 + 0.25 * i, i == 6};
    }
    set.right = set.left;
    set.preampLeft = set.preampRight = -3.5;
    return set;
}

// Each state sets a fresh graph up before its picture.
struct State
{
    const char* name;
    void (*setUp)(EQGraphWidget& graph);
};

// Each setUp receives a graph that already has its size, font and language, so plotRect() inside
// it reflects the final geometry. "Empty" changes nothing.
const State kStates[] = {
    {"Empty", [](EQGraphWidget&) {}},
    {"Editing",
     [](EQGraphWidget& graph) {
         graph.setSoftwareEqData(tenBands());
         graph.setCombinedFilterVisible(true);
         // Band 3 is both selected and dragged, while band 5 is hovered with influence 1.0 so its
         // glow is drawn at full strength.
         graph.setSelectedBand(3);
         EQGraphWidgetProbe::setDragBand(graph, 3);
         EQGraphWidgetProbe::setHoveredBand(graph, 5);
         EQGraphWidgetProbe::setInfluence(graph, 5, 1.0);
         const QRectF plot = graph.plotRect();
         // The marker sits 70% across and 30% down the plot area.
         graph.showClickMarker(QPointF(plot.left() + plot.width() * 0.7, plot.top() + plot.height() * 0.3), true);
     }},
    {"Clipping",
     [](EQGraphWidget& graph) {
         Calc::EqSet set = tenBands();
         // Raising the preamp from −3.5 to +4 dB lifts the summed curve for the clipping
         // indicator.
         set.preampLeft = set.preampRight = 4;
         graph.setClippingIndicatorEnabled(true);
         graph.setSoftwareEqData(set);
         graph.setCombinedFilterVisible(true);
     }},
    {"Inactive",
     [](EQGraphWidget& graph) {
         graph.setSoftwareEqData(tenBands());
         graph.setSelectedBand(1);
         graph.setEqActive(false);
     }},
    {"Hidden",
     [](EQGraphWidget& graph) {
         graph.setSoftwareEqData(tenBands());
         graph.setSourceVisible(false);
         graph.setTargetVisible(false);
         graph.setEachFilterVisible(false);
         graph.setFilteredFrVisible(false);
     }},
    {"Range6",
     [](EQGraphWidget& graph) {
         graph.setSoftwareEqData(tenBands());
         graph.setGainRange(6);
     }},
    {"Range30",
     [](EQGraphWidget& graph) {
         graph.setSoftwareEqData(tenBands());
         graph.setGainRange(30);
         graph.setCompensationMode(1);
     }},
};

QStringList shots()
{
    QStringList bases;
    for (const State& state : kStates) {
        for (const QSize& size : kSizes) {
            // Each base is state, then size, e.g. "FrameEditing-800x500". render() adds "-" and
            // the language to the same base.
            bases
                << QStringLiteral("Frame%1-%2x%3").arg(QLatin1String(state.name)).arg(size.width()).arg(size.height());
        }
    }
    return Gallery::shotNames(bases);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (const State& state : kStates) {
            for (const QSize& size : kSizes) {
                // A new page for each shot. Deleting the page afterwards also deletes the graph,
                // which is its child.
                QWidget* host = Gallery::Shooter::page(size.width(), size.height());
                auto* graph = new EQGraphWidget(host, true);
                graph->setFont(GlobalFont::font());
                // The geometry is set before setUp, because the Editing state places its marker
                // from plotRect().
                graph->setGeometry(0, 0, size.width(), size.height());
                graph->setLanguage(language);
                state.setUp(*graph);
                // The marker and fades settle at full strength.
                EQGraphWidgetProbe::ageClickMarker(*graph, 1000);
                shooter.shoot(QStringLiteral("Frame%1-%2x%3-%4")
                                  .arg(QLatin1String(state.name))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(language),
                              host);
                delete host;
            }
        }
    }
}

// Registration runs during static initialisation of this file.
const bool kRegistered = Gallery::addPage({QStringLiteral("EQGraphFrame"), shots(), &render, {1}});

} // namespace
