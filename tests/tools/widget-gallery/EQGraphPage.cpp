// Gallery page of the EQ graph: the channel unification question, in both
// languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        unificationQuestion(shooter, language);
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("EQGraph"), Gallery::shotNames({QStringLiteral("UnificationQuestion")}), &render, {1}});

} // namespace
