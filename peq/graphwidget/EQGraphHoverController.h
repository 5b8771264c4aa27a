#pragma once

#include <QRect>
#include <QRegion>

class EQGraphWidget;

// The hover overlays of the EQ graph: the glow of the band under the pointer
// (fading in and out over a quarter of a second, so moving between bands
// cross-fades) and the marker that snaps to the summed curve. A value class
// made on the stack for each call; the state lives in the graph. Here: which
// bands glow, what the overlays repaint, and the hover and marker state.
//
// Operations that take a dirty region add what has to be repainted to it,
// or, given none, repaint it at once.
class EQGraphHoverController
{
public:
    explicit EQGraphHoverController(EQGraphWidget* graph) : mGraph(graph) {}

    // A band glows when each-filter curves are shown, it is one of the
    // first ten shown bands, not the selected one, and its influence is
    // above 0.
    bool isEligible(int band) const;

    QRegion influenceRegionOf(int band);
    QRegion hoverInfluenceRegion();
    QRegion fadingInfluenceRegion();
    QRegion influenceRegionAll();

    QRect curveMarkerRect() const;
    QRegion curveMarkerRegion() const;

    void setHoveredBand(int band, QRegion* dirty = nullptr);
    void clearCurveHover(QRegion* dirty = nullptr);
    void resetInfluences();

private:
    void repaint(const QRegion& region, QRegion* dirty);

    EQGraphWidget* mGraph;
};
