#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "peq/graph/CurveFade.h"

class QPainterPath;

// The geometry of the EQ graph's OpenGL renderer as plain functions: strokes
// with a one-device-pixel feather and limited miters, their fades, dashing,
// gradient fills of band polygons and of any polygon by ear clipping, and the
// scissor rectangle. They return vertex lists that the renderer uploads and
// draws as triangles; points whose coordinates are not finite never become a
// vertex.
namespace EQGraphGlGeometry {

// One vertex as the shader reads it: 8 floats, 32 bytes.
struct Vertex
{
    float x; // logical pixels from the top left of the surface
    float y;
    float r; // 0..1, straight alpha
    float g;
    float b;
    float a;
    float u; // texture coordinates; 0 for untextured draws
    float v;
};
static_assert(sizeof(Vertex) == 32, "the vertex layout is 8 packed floats");

using VertexList = std::vector<Vertex>;

enum FadeMode
{
    NoFade = 0,
    EdgeFade = 1,    // 18 % at the ends of the visible range, full 48 px inside
    ProfileFade = 2, // a CurveFadeProfile
};

// The visible x range of an edge fade and the length of its ramps.
struct EdgeFadeRange
{
    double left = 0.0;
    double right = 0.0;
    double ramp = 1.0;
};

// The three-stop vertical gradient of the fills over a rectangle.
struct Gradient
{
    QColor top;
    QColor middle;
    QColor bottom;
    QRectF rect;
};

// The part of the path's x range inside the clip, and its ramp: half the
// range when that is wider than 1 px, else 0.5, held to 1..48.
EdgeFadeRange edgeFadeRange(const QRectF& clip, const QRectF& pathBounds);

// The alpha factor of a fade mode at x (any other mode counts as none).
double fadeAlphaAt(int mode, double x, const EdgeFadeRange& edge, const CurveFadeProfile& profile);

QColor gradientColorAt(double y, const Gradient& gradient);

Vertex makeVertex(const QPointF& point, const QColor& color, double opacity, float u = 0.0F, float v = 0.0F);

// An antialiased stroke of the path, 18 vertices a segment: a core of the
// full width and a feather of one device pixel on each side that fades to
// transparent. Appends to out.
void appendStroke(VertexList& out, const QPainterPath& path, const QColor& color, const QRectF& clip, int mode,
                  const CurveFadeProfile& profile, double width, double devicePixelRatio);

// The dashes of a path as a path of separate line pieces; the dash phase runs
// on across the segments of each subpath. Empty when dash <= 0 or gap < 0.
QPainterPath dashedPath(const QPainterPath& path, double dash, double gap);

// Ear clipping: fills a polygon with the gradient's colours. A polygon whose
// remaining part has no ear left (self-intersecting, say) stays partly
// unfilled.
void triangulatePolygon(VertexList& out, const QPolygonF& polygon, const Gradient& gradient);

// The fill polygons of a path, each by ear clipping.
void appendPathFill(VertexList& out, const QPainterPath& path, const Gradient& gradient);

// Band polygons (an even number of at least 4 points: upper edge out, lower
// edge back) as a strip of quads; any other polygon by ear clipping.
void appendPolygonsFill(VertexList& out, const QList<QPolygonF>& polygons, const Gradient& gradient);

// A textured rectangle, the picture's first row at the top.
void appendLayerQuad(VertexList& out, const QRectF& target);

// The scissor box of a clip in device pixels, GL's y counted from the bottom;
// empty sides are 0.
QRect scissorRect(const QRectF& clip, const QSizeF& viewport, double devicePixelRatio);

} // namespace EQGraphGlGeometry
