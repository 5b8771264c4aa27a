#pragma once

#include "peq/engine/EQCurveCalculator.h"
#include "peq/graph/CurveFade.h"
#include "peq/graphwidget/BandVisualCache.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// Plain values of the EQ graph widget: named repaint regions, the legend,
// the guide pictures and the pieces the band visuals are built from.

// A repaint region labelled with the visual layer it belongs to; the merge
// step unites entries of equal name.
struct NamedRegion
{
    QString name;
    QRegion region;
};

// One legend entry as the graph lists it: its kind (0 source, 1 target,
// 2 each filter, 3 combined, 4 filtered response, 5 the compensation
// toggle), its stable key, its label in the current language, its swatch,
// whether the curve is shown, and whether it is drawn as an icon only (the
// toggle).
struct LegendEntry
{
    int id = 0;
    QString label;
    bool iconOnly = false;
    QString key;
    QColor color;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    bool checked = false;
};

// What a pointer hit: kind 1 a view-range button (sub 1 or 2), 2 the legend
// (index the entry in layout order, -1 between entries; type its kind), 3
// the band card (extra the card control); kind 0 nothing.
struct HitRecord
{
    int kind = 0;
    int sub = 0;
    int index = -1;
    int type = 0;
    int extra = 0;
};

struct LegendItem
{
    int id = 0;
    QRectF itemRect; // the clickable box
    QRectF markRect; // the colour swatch or icon
    QRectF textRect; // the label; empty for icon-only entries
    QString text;    // the label as drawn (shortened when the plot is narrow)
};

// The legend box, its items and the font its labels are drawn in: 14 px, or
// smaller when the labels at 14 px would carry the box past the plot's left
// edge.
struct LegendLayout
{
    QRectF rect;
    QList<LegendItem> items;
    QFont font;
};

// The pictures of the graph shown by the guided tour.
struct GraphGuidePreview
{
    QPixmap demoPlot;       // a demonstration graph with one highlighted band
    QPixmap currentPlot;    // this graph's plot as it is
    QPointF demoBandAnchor; // the demonstration band's node, from demoPlot's top-left
    QSize demoSize;         // demoPlot's size in logical pixels
};

// One band's curve pieces before they are cached: detail 1 adds the fill.
struct BandFrameVisual
{
    QPainterPath curve;
    CurveFadeProfile fade;
    QPainterPath ribbon;
    std::vector<QPolygonF> ribbonPolygons;
    QPainterPath fill;
    bool valid = false;
};

struct BandRibbon
{
    QPainterPath path;
    std::vector<QPolygonF> polygons;
};

// A source or target path with the key it was built under.
struct CurvePathCache
{
    QRectF plotRect;
    double devicePixelRatio = 0.0;
    quint64 revision = 0;
    double gainRangeDb = 0.0;
    QPainterPath path;
};

struct FilteredResponseVisual
{
    QPainterPath path;
    QPen pen;
    QRegion region;
};

// The filtered response's visual with everything it was built from: the
// shown set (bands and preamps), the channel mode, the source and target
// revisions, the preamp and compensation rules, the plot, the range and the
// widget's size. A band edit asks for it before and after the change: the
// second request of one state is answered from here.
struct FilteredResponseCache
{
    bool valid = false;
    EQCurveCalculator::EqSet set;
    int channelMode = 0;
    quint64 sourceGeneration = 0;
    quint64 targetGeneration = 0;
    bool affectedByPreamp = true;
    bool compensation = false;
    QRectF plot;
    double gainRangeDb = 0.0;
    QSize size;
    FilteredResponseVisual visual;
};

struct ResponseVisual
{
    QPainterPath path;
    QRegion region;
};

// A curve of the curve layers with its pen and repaint region.
struct CurveVisual
{
    int channelMode = 0;
    QPen pen;
    QPainterPath path;
    QRegion region;
    bool fadeEdges = false;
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

// What one step of the edit history did; it travels with the step through
// undo and redo.
enum EditKind : int
{
    ValueEdit = 0,
    BandAdded = 1,
    BandRemoved = 2
};

// One step of the edit history: both band lists of the shown set before and
// after it (preamps, channel mode, view and selection are not part of it).
struct EditHistoryEntry
{
    int kind = ValueEdit;
    EQCurveCalculator::BandList beforeLeft;
    EQCurveCalculator::BandList beforeRight;
    EQCurveCalculator::BandList afterLeft;
    EQCurveCalculator::BandList afterRight;
};

// What a left press landed on; 1 to 3 are the hit record kinds.
enum class PointerTarget : int
{
    None = 0,
    ViewRangeButton = 1,
    LegendEntry = 2,
    BandCard = 3,
    BandNode = 4,
    EmptyPlot = 5
};

// The latest pointer move of a node drag, applied at once or at the end.
struct PendingMove
{
    QPointF position;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    bool valid = false;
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

// A cached plain curve of the curve layers: drawn with its pen, with faded
// ends when fadeEdges.
struct StrokeLayer
{
    QPainterPath path;
    QPen pen;
    bool fadeEdges = false;
};

// One frequency label under the plot.
struct FrequencyLabel
{
    QString text;
    QRectF rect;
};

// What the readout shows: a point of the plot with its frequency and gain,
// how opaque, and whether the crosshair of a click on the empty plot goes
// with it.
struct ReadoutState
{
    QPointF pos;
    double frequency = 0.0;
    double gain = 0.0;
    double opacity = 1.0;
    bool crosshair = false;
    bool valid = false;
};

// Where the readout's boxes, texts, dot and connectors go, and the region
// they cover.
struct ReadoutLayout
{
    QPointF anchor;
    QString frequencyText;
    QString gainText;
    QRectF dotRect;
    QRectF verticalConnector;
    QRectF horizontalConnector;
    QRectF frequencyBox;
    QRectF gainBox;
    QRegion region;
    double opacity = 1.0;
    bool crosshair = false;
    bool visible = false;
};

// The label that names a dragged band beside its node.
struct DragHudLayout
{
    QString text;
    QRectF rect;
    bool visible = false;
};

// The alphas and widths of a band highlight (its ribbon fill from the top to
// the bottom of the plot, its glow and its line), shared by both painters.
struct BandVisualStyle
{
    double ribbonOffset = 5.6;
    int fillAlphaTop = 0;
    int fillAlphaBottom = 0;
    int glowAlpha = 0;
    double glowWidth = 0.0;
    int lineAlpha = 0;
    double lineWidth = 0.0;

    bool drawsAnything() const { return fillAlphaTop > 0 || fillAlphaBottom > 0 || glowAlpha > 0 || lineAlpha > 0; }
};

// A band visual with the colour and style it is drawn in.
struct BandPaint
{
    const BandVisualCache* layer = nullptr;
    QColor colour;
    BandVisualStyle style;
};

// What the software frame draws over the curve layers, below the hover
// influences: the combined response moved by offset (y), the selected band's
// highlight, a drag's live combined response and the active band's visual.
struct CurveOverlays
{
    double offset = 0.0;
    bool selected = false;
    bool live = false;
    std::optional<BandPaint> active;
};

// The clipping band's gradient (top and middle) and edge line alphas at a
// strength 0..1.
struct ClippingStyle
{
    int topAlpha = 0;
    int middleAlpha = 0;
    int lineAlpha = 0;
};

// The marker a click on the plot leaves: where, what it read there, whether
// the plot was empty there (crosshair), and when (widget clock; none
// before the first click).
struct ClickMarker
{
    QPointF pos;
    double frequency = 0.0;
    double gain = 0.0;
    bool emptyClick = false;
    bool started = false;
    qint64 sinceMs = 0;
};
