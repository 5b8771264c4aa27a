#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>

class EQGraphWidget;

// The floating band card of the EQ graph: the editor of the selected band
// that floats over the plot. It is not a widget: its state lives in the
// graph, and this value class, made on the stack for each call, computes
// from it. Here: where the card sits, how it follows resizes and what it
// repaints.
class EQFloatingBandCardController
{
public:
    explicit EQFloatingBandCardController(EQGraphWidget* graph) : mGraph(graph) {}

    // Whether the card shows a band: one is selected, it exists in the
    // current channel and the card is visible.
    bool hasBand() const;

    // The card at its place: the default place until the user moves it,
    // else the moved place; always kept inside cardBounds().
    QRectF cardRect() const;
    // 19 % of the plot width (202..232 px) wide, centred, standing on the
    // plot's bottom edge.
    QRectF defaultCardRect() const;
    // Moved and shrunk into cardBounds(), snapped to device pixels.
    QRectF clampCardRect(const QRectF& rect) const;
    // The plot inset by 18 px.
    QRectF cardBounds() const;
    // The top-left of a moved card after the widget was oldSize: the same
    // relative place in the new plot.
    QPointF cardPositionAfterResize(const QSize& oldSize) const;
    // The card's width / 202: every inner size scales with it.
    double scale() const;

    QRegion cardRegion() const;

private:
    double devicePixelRatio() const;

    EQGraphWidget* mGraph;
};
