#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>

class EQGraphWidget;
class QPainter;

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
    struct CurvePoint
    {
        QPointF point;
        double squaredDistance = 0.0;
        bool found = false;
    };

    explicit EQGraphHoverController(EQGraphWidget* graph) : mGraph(graph) {}

    // Hit tests: the band whose response area holds the point (the largest
    // absolute response there wins, ties to the lower index), and the point
    // of the summed curve nearest to p within maxDistance.
    int bandUnderPoint(const QPointF& point);
    CurvePoint nearestCurvePoint(const QPointF& point, double maxDistance) const;
    // The pointer moved to point; bandHint is the band whose node is under
    // it (-1 none).
    void updateHover(const QPointF& point, int bandHint, QRegion* dirty = nullptr);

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
    // Moves every influence towards its goal (1 for the hovered band, 0 for
    // the others); a full fade takes a quarter of a second.
    void stepInfluences();
    bool isInfluenceAnimating() const;

    void paintInfluences(QPainter* painter);
    void paintBandInfluence(QPainter* painter, int band, double value);
    void paintCurveMarker(QPainter* painter) const;

private:
    void repaint(const QRegion& region, QRegion* dirty);

    EQGraphWidget* mGraph;
};
