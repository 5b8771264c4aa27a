#pragma once

// The EQ graph as the HiFi page holds it at 1920 x 1080, dragged as a person
// drags it, and what its window then shows: for the tests that compare the
// window after a drag with a fresh drawing of the same bands, on the CPU and
// on the GPU path.
#include "EQGraphWidgetProbe.h"
#include "GraphEvents.h"
#include "PeqTestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <functional>

// A window like the HiFi page around a graph of its size there (1260 x 702
// fits the OpenGL tests' screen): the page's style sheet gives every widget a
// transparent background over the black window, so the graph is painted with
// its window instead of on its own. The graph shows six bands and a preamp,
// as imported from an EQ file.
struct GraphDragScene
{
    explicit GraphDragScene(bool forceCpu) : graph(&page, forceCpu)
    {
        page.setObjectName(QStringLiteral("page"));
        page.setStyleSheet(QStringLiteral("QWidget { background: transparent; } #page { background-color: black; }"));
        page.resize(1280, 760);
        graph.setGeometry(18, 40, 1260, 702);
        using Calc = EQCurveCalculator;
        Calc::EqSet set = sameInBoth({makeBand(Calc::LowShelf, 105, 4, 0.7), makeBand(Calc::Peak, 250, -3.2, 1.2),
                                      makeBand(Calc::Peak, 1200, 2.5, 0.9), makeBand(Calc::Peak, 3500, -4, 2),
                                      makeBand(Calc::Peak, 6200, 3, 3), makeBand(Calc::HighShelf, 10000, -2, 0.7)});
        set.preampLeft = -4.5;
        set.preampRight = -4.5;
        graph.setSoftwareEqData(set);
    }

    // Lets the window paint and show what is due, as between two events of
    // a person's hand.
    static void letPaint()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // As the fault was met: one band dragged by its node, the pointer over the
    // empty plot, a second band dragged, and the pointer gone elsewhere; the
    // window paints after each event.
    void dragAsMet()
    {
        const auto step = [](const std::function<void()>& act) {
            act();
            letPaint();
        };
        const auto hover = [&](const QPointF& at) {
            step([&] { graphEvents::move(graph, at, Qt::NoModifier, Qt::NoButton); });
        };
        const auto drag = [&](int band, const QPointF& by, int steps) {
            const QPointF from = graph.bandNodePosition(graph.softwareEqData().left[band]);
            hover(from + QPointF(-5, -5));
            hover(from);
            step([&] { graphEvents::press(graph, from); });
            for (int i = 1; i <= steps; ++i) {
                step([&] { graphEvents::move(graph, from + by * i); });
            }
            step([&] { graphEvents::release(graph, from + by * steps); });
        };
        drag(2, QPointF(6, 4), 20);
        for (const QPointF& at : {QPointF(300, 280), QPointF(360, 300), QPointF(420, 330), QPointF(500, 350)}) {
            hover(at);
        }
        drag(1, QPointF(5, -6), 25);
        for (const QPointF& at : {QPointF(700, 310), QPointF(750, 130), QPointF(900, 80), QPointF(1100, 130)}) {
            hover(at);
        }
    }

    // Brings the fades that a drag and the pointer start to their end on the
    // graph's clock, a minute on, with the window painting each step.
    void finishFades()
    {
        graph.now = -1;
        graph.now = graph.elapsedMs() + 60000;
        for (int i = 0; i < 100 && EQGraphWidgetProbe::animationRunning(graph); ++i) {
            EQGraphWidgetProbe::tick(graph);
            letPaint();
        }
    }

    // What the window shows of the graph, as the window composes it.
    QImage shown() const
    {
        const QPoint at = graph.mapTo(&page, QPoint(0, 0));
        return page.screen()
            ->grabWindow(page.winId(), at.x(), at.y(), graph.width(), graph.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QWidget page;
    RecordingGraph graph;
};

// The pixels of the area that differ by more than antialiasing explains.
inline int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24) {
                ++count;
            }
        }
    }
    return count;
}
