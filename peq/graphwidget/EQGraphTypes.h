#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>

// Plain values of the EQ graph widget: named repaint regions, the legend,
// the guide pictures and the cached visual of one band.

// A repaint region labelled with the visual layer it belongs to; the merge
// step unites entries of equal name.
struct NamedRegion
{
    QString name;
    QRegion region;
};

// One legend entry as the graph lists it: its id, its label in the current
// language, and whether it is drawn as an icon only.
struct LegendEntry
{
    int id = 0;
    QString label;
    bool iconOnly = false;
};

struct LegendItem
{
    int id = 0;
    QRectF itemRect; // the clickable box
    QRectF markRect; // the colour swatch or icon
    QRectF textRect; // the label; empty for icon-only entries
};

struct LegendLayout
{
    QRectF rect;
    QList<LegendItem> items;
};

// The pictures of the graph shown by the guided tour.
struct GraphGuidePreview
{
    QPixmap demoPlot;       // a demonstration graph with one highlighted band
    QPixmap currentPlot;    // this graph's plot as it is
    QPointF demoBandAnchor; // the demonstration band's node, from demoPlot's top-left
};

// The cached visual of one band: its response curve, the area between the
// curve and the 0 dB line, and their repaint regions, valid for the key it
// was built under.
struct BandLayer
{
    bool valid = false;
    int band = -1;
    int channelMode = 0;
    quint64 generation = 0;
    double devicePixelRatio = 0.0;
    double gainRangeDb = 0.0;
    QRectF plot;
    QPainterPath areaPath;
    QPainterPath curvePath;
    QRegion influenceRegions[2]; // the area with its glow, the node's halo
    QRegion curveRegion;
};

// The combined response drawn live while a band is dragged.
struct LivePostPreview
{
    bool valid = false;
    QPainterPath path;
    QRegion region;
};

// A band under a group edit: its index and its values when the edit began.
struct EditTarget
{
    int index = -1;
    EQCurveCalculator::Band band;
};

// A relative change of a group of bands, applied to each from its own start
// values: frequency times the ratio, gain and Q plus the deltas.
struct BandAdjustment
{
    bool freqChanged = false;
    double freqRatio = 1.0;
    bool gainChanged = false;
    double gainDelta = 0.0;
    bool qChanged = false;
    double qDelta = 0.0;
};
