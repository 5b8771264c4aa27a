// Gallery page of the EQ graph: the floating band card (a peak with its gain
// being typed and the remove button hovered, a bypassed low cut), the
// band-type list, the hover glow and the curve marker, the channel
// unification question, and a band's type menu beside the legend's two
// compensation icons, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

EQGraphWidget* makeGraph(QWidget* host, const QString& language)
{
    auto* graph = new EQGraphWidget(host, true);
    graph->setFont(GlobalFont::font());
    graph->setGeometry(0, 0, host->width(), host->height());
    graph->setLanguage(language);
    return graph;
}

Calc::EqSet demoSet()
{
    Calc::EqSet set;
    set.left = {Calc::Band{Calc::LowCut, 40, 0, 0.7071, true}, Calc::Band{Calc::Peak, 180, 4.5, 1.4, false},
                Calc::Band{Calc::Peak, 1000, -6, 2.5, false}, Calc::Band{Calc::HighShelf, 8000, 3, 0.8, false}};
    set.right = set.left;
    return set;
}

// A peak's card with its gain being typed and the remove button under the
// pointer; a bypassed low cut's card, moved to the top left, with its type
// list open.
void cards(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(980, 480);
    EQGraphWidget* graph = makeGraph(host, language);
    graph->setSoftwareEqData(demoSet());
    graph->setSelectedBand(2);
    EQFloatingBandCardController card(graph);
    card.setHoveredControl(EQFloatingBandCardController::RemoveButton);
    card.beginInlineEdit(EQFloatingBandCardController::GainKnob);
    shooter.shoot(QStringLiteral("Card-%1").arg(language), host);

    card.cancelInlineEdit();
    graph->setSelectedBand(0);
    card.toggleTypeDropdown();
    Gallery::Shooter::settle();
    QWidget* list = QApplication::activePopupWidget();
    shooter.shoot(QStringLiteral("TypeList-%1").arg(language), host, list ? QList<QWidget*>{list} : QList<QWidget*>{});
    card.closeTypeDropdown();
    delete host;
}

// Band 2's glow at full strength and the marker on the summed curve.
void hover(Gallery::Shooter& shooter)
{
    QWidget* host = Gallery::Shooter::page(980, 480);
    EQGraphWidget* graph = makeGraph(host, QStringLiteral("English"));
    graph->setSoftwareEqData(demoSet());
    EQGraphHoverController overlays(graph);
    overlays.setHoveredBand(1);
    for (int tick = 0; tick < 40; ++tick) {
        overlays.stepInfluences();
        QTest::qWait(10);
    }
    // Just above the summed curve at 3 kHz, outside every band's area.
    const Calc::EqSet set = demoSet();
    const double hz = 3000.0;
    const double db = Calc::channelResponseDb(set.left, set.right, Calc::Linked, -1, 0.0, hz);
    const QRectF plot = graph->plotRect();
    const double x = plot.left() + std::log(hz / 20.0) / std::log(1100.0) * plot.width();
    overlays.updateHover(QPointF(x, graph->yForGain(db) - 6.0), -1);
    shooter.shoot(QStringLiteral("Hover"), host);
    delete host;
}

// The question comes up when the user links the channels again; it is shot
// from inside its own event loop and then answered.
void unificationQuestion(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(900, 460);
    EQGraphWidget* graph = makeGraph(host, language);
    graph->setChannelMode(Calc::Right, false);
    host->show();
    Gallery::Shooter::settle();
    QTimer::singleShot(0, [&shooter, language] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        Gallery::Shooter::settle();
        shooter.shoot(QStringLiteral("UnificationQuestion-%1").arg(language), box);
        box->reject();
    });
    graph->setChannelMode(Calc::Linked, true);
    delete host;
}

// The type section of the high shelf's context menu, and the legend's raw
// and compensated icons at 22 x 16.
void typeMenu(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(320, 200);
    EQGraphWidget* graph = makeGraph(host, language);
    graph->setSoftwareEqData(demoSet());
    graph->hide();
    auto* icons = new QWidget(host);
    auto* row = new QHBoxLayout(icons);
    const double ratio = host->devicePixelRatioF();
    for (const char* path : {":/icons/legend_raw.svg", ":/icons/legend_compensated.svg"}) {
        auto* label = new QLabel(icons);
        label->setPixmap(EQGraphWidget::renderSvgPixmap(QSize(qRound(22 * ratio), qRound(16 * ratio)), ratio,
                                                        QString::fromLatin1(path)));
        row->addWidget(label);
    }
    icons->setGeometry(200, 20, 100, 40);
    host->show();
    QMenu* menu = graph->buildBandMenu(3, nullptr); // goes with the graph
    menu->setFont(GlobalFont::font());
    // The band context menu brings its own look; a plain dark one here.
    menu->setStyleSheet(QStringLiteral("QMenu { background: #1c232b; color: #e6edf3; border: 1px solid #3a4653; }"
                                       "QMenu::item { padding: 4px 16px 4px 8px; }"
                                       "QMenu::item:checked { color: #ffc848; }"));
    menu->popup(host->mapToGlobal(QPoint(20, 20)));
    Gallery::Shooter::settle();
    shooter.shoot(QStringLiteral("TypeMenu-%1").arg(language), host, {menu});
    menu->close();
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        cards(shooter, language);
        unificationQuestion(shooter, language);
        typeMenu(shooter, language);
    }
    hover(shooter);
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("EQGraph"),
                      Gallery::shotNames({QStringLiteral("Card"), QStringLiteral("TypeList"),
                                          QStringLiteral("UnificationQuestion"), QStringLiteral("TypeMenu")}) +
                          QStringList{QStringLiteral("Hover")},
                      &render,
                      {1, 2}});

} // namespace
