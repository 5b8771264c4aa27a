// The geometry of the graph's OpenGL renderer, without OpenGL: strokes, fades,
// dashes, fills by band and by ear clipping, gradients and the scissor box.
#include "peq/graph/EQGraphGlGeometry.h"

#include "peq/graph/EarClipper.h"

#include "GraphPaths.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace EQGraphGlGeometry;

namespace {

// Used to feed inputs that are not finite to the geometry functions.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Strokes with a fixed colour (red, alpha 200) and, by default, no fade and a 1000x1000 clip, so
// the tests only have to vary path, width and ratio.
VertexList stroke(const QPainterPath& path, double width, double ratio = 1.0, int mode = NoFade,
                  const CurveFadeProfile& profile = {}, const QRectF& clip = QRectF(0, 0, 1000, 1000))
{
    VertexList out;
    appendStroke(out, path, QColor(255, 0, 0, 200), clip, mode, profile, width, ratio);
    return out;
}

QPointF at(const Vertex& v)
{
    return QPointF(v.x, v.y);
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Ear clipping the plain way, scan after scan from the first point.
std::vector<int> plainEarClipping(std::vector<QPointF> points)
{
    std::vector<int> triangles;
    // Fewer than three points, or fewer than three once a closing point is dropped, give no
    // triangles.
    if (points.size() < 3) {
        return triangles;
    }
    if (points.back() == points.front()) {
        points.pop_back();
    }
    const int n = int(points.size());
    if (n < 3) {
        return triangles;
    }
    // The shoelace sum's sign gives the winding, which decides the sign of cross product that
    // counts as a convex corner at the check below.
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        area += points[i].x() * points[(i + 1) % n].y() - points[i].y() * points[(i + 1) % n].x();
    }
    area /= 2.0;
    const auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<int> remaining(n);
    for (int i = 0; i < n; ++i) {
        remaining[i] = i;
    }
    // Each ear found uses one unit of the n² budget, which bounds the outer loop.
    qint64 budget = qint64(n) * n;
    while (remaining.size() > 2 && budget > 0) {
        bool found = false;
        const int m = int(remaining.size());
        // Every scan starts again at the first remaining point and takes the first ear it meets.
        // The fast clipper must match exactly this order.
        for (int j = 0; j < m && !found; ++j) {
            const int p = remaining[(j + m - 1) % m];
            const int v = remaining[j];
            const int q = remaining[(j + 1) % m];
            const double c = cross(points[p], points[v], points[q]);
            // Corners that are reflex, or collinear within 1e-6, are never ears. For example,
            // three points on a line give none.
            if (!(area > 0 ? c > 1e-6 : c < -1e-6)) {
                continue;
            }
            bool ear = true;
            for (int w : remaining) {
                if (w == p || w == v || w == q) {
                    continue;
                }
                const double e1 = cross(points[p], points[v], points[w]);
                const double e2 = cross(points[v], points[q], points[w]);
                const double e3 = cross(points[q], points[p], points[w]);
                // A remaining point inside the triangle or on its edge (all three cross products
                // of one sign, within tolerance) rules out the ear.
                if ((e1 >= -1e-6 && e2 >= -1e-6 && e3 >= -1e-6) || (e1 <= 1e-6 && e2 <= 1e-6 && e3 <= 1e-6)) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                // Triangles are recorded as indices into the point list, not as coordinates.
                triangles.insert(triangles.end(), {p, v, q});
                remaining.erase(remaining.begin() + j);
                found = true;
                --budget;
            }
        }
        // A scan with no ear ends the whole clipping and returns the triangles found so far. This
        // is how both clippers "get stuck" on shapes that cross themselves.
        if (!found) {
            break;
        }
    }
    return triangles;
}

double triangleArea(const VertexList& v, std::size_t i)
{
    // Half the absolute cross product of two edges from vertex i gives the area of the triangle at
    // i, i+1, i+2.
    return std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 1].y - v[i].y) * (v[i + 2].x - v[i].x)) /
           2.0;
}

double polygonArea(const QPolygonF& polygon)
{
    double area = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - a.y() * b.x();
    }
    // The absolute shoelace area, so the winding of the polygon does not matter.
    return std::abs(area) / 2.0;
}

// The gradient's rect spans y 100 to 300, running from red through half-transparent green to
// transparent blue; only its y and height are used in the gradient test.
const Gradient kGradient{QColor(255, 0, 0, 255), QColor(0, 255, 0, 128), QColor(0, 0, 255, 0), QRectF(0, 100, 0, 200)};

} // namespace

class tst_EQGraphGlGeometry : public QObject
{
    Q_OBJECT

private slots:
    void nothingToStroke()
    {
        // Nothing is drawn for a width of 0 or below, an empty path, a zero-length segment, or a
        // segment only 5e-7 px long.
        QVERIFY(stroke(polyline({{0, 0}, {100, 0}}), 0).empty());
        QVERIFY(stroke(polyline({{0, 0}, {100, 0}}), -1).empty());
        QVERIFY(stroke(QPainterPath(), 2).empty());
        QVERIFY(stroke(polyline({{5, 5}, {5, 5}}), 2).empty());
        QVERIFY(stroke(polyline({{5, 5}, {5, 5.0000005}}), 2).empty());
    }

    // Width 2 at ratio 2: a core 1 px either side of the line at full alpha
    // and a half-pixel feather out to 1.5 px at alpha 0.
    void straightLine()
    {
        const VertexList v = stroke(polyline({{10, 50}, {110, 50}}), 2, 2.0);
        QCOMPARE(v.size(), std::size_t(18));
        for (const Vertex& vertex : v) {
            const double offset = std::abs(vertex.y - 50.0);
            QVERIFY(offset == 1.0 || offset == 1.5);
            // Both sides get 1 added because a direct fuzzy compare against an alpha of 0 never
            // succeeds.
            QVERIFY(qFuzzyCompare(1.0F + vertex.a, 1.0F + (offset == 1.5 ? 0.0F : QColor(255, 0, 0, 200).alphaF())));
            QVERIFY(vertex.x == 10.0F || vertex.x == 110.0F);
            QCOMPARE(vertex.r, 1.0F);
            QCOMPARE(vertex.u, 0.0F);
        }
        // Six vertices for each of the three strips, each strip two triangles.
        QCOMPARE(at(v[0]), QPointF(10, 48.5));
        // v[2] is at offset 1, the core's edge at the far end. v[0] and v[17] are the outer edges
        // of the top and bottom feathers.
        QCOMPARE(at(v[2]), QPointF(110, 49));
        QCOMPARE(at(v[17]), QPointF(10, 51.5));
    }

    void miters_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<double>("scale");
        // A right angle pushes the corner's offsets out by √2, a near reversal is capped at 4
        // times, and a straight joint leaves them at 1.
        QTest::newRow("right angle: sqrt 2") << polyline({{0, 0}, {100, 0}, {100, 100}}) << std::sqrt(2.0);
        QTest::newRow("near reversal: at most 4") << polyline({{0, 0}, {100, 0}, {0, 1}}) << 4.0;
        QTest::newRow("straight on: 1") << polyline({{0, 0}, {50, 0}, {100, 0}}) << 1.0;
    }
    void miters()
    {
        QFETCH(QPainterPath, path);
        QFETCH(double, scale);
        const VertexList v = stroke(path, 2, 1.0);
        // 36 vertices: 18 for each of the two segments.
        QCOMPARE(v.size(), std::size_t(36));
        const QPointF corner = path.elementAt(1);
        // The corner's vertices: the ends of the first segment's strips.
        for (std::size_t i = 0; i < 18; ++i) {
            // Within each six-vertex strip of the first segment, vertices 1, 2 and 4 lie at the
            // segment's end, which is the corner.
            if (i % 6 == 1 || i % 6 == 2 || i % 6 == 4) {
                const double d = distance(at(v[i]), corner);
                // At ratio 1 the feather's outer edge (alpha 0) lies at 1 + 1 = 2 px and the
                // core's edge at 1 px, before the miter scale is applied.
                const double offset = v[i].a == 0.0F ? 2.0 : 1.0;
                QVERIFY2(std::abs(d - scale * offset) < 1e-4, qPrintable(QString::number(d)));
            }
        }
    }

    // Mode 1: 18 % at the ends of the visible range, full from 48 px inside,
    // or from the middle when the range is narrower than 96 px.
    void edgeFade_data()
    {
        QTest::addColumn<double>("pathLeft");
        QTest::addColumn<double>("pathRight");
        QTest::addColumn<double>("clipLeft");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("alpha");
        QTest::newRow("left end") << 10.0 << 310.0 << 0.0 << 10.0 << 0.18;
        QTest::newRow("right end") << 10.0 << 310.0 << 0.0 << 310.0 << 0.18;
        // 24 px into the 48 px ramp is halfway: 0.18 + 0.82 × 0.5 = 0.59.
        QTest::newRow("half way in") << 10.0 << 310.0 << 0.0 << 34.0 << 0.59;
        QTest::newRow("48 px in") << 10.0 << 310.0 << 0.0 << 58.0 << 1.0;
        QTest::newRow("middle") << 10.0 << 310.0 << 0.0 << 160.0 << 1.0;
        QTest::newRow("narrow: middle") << 10.0 << 70.0 << 0.0 << 40.0 << 1.0;
        // The 60 px range is narrower than 96, so full alpha is reached at its middle, 40. 25 is
        // halfway from 10, giving 0.59 again.
        QTest::newRow("narrow: before the middle") << 10.0 << 70.0 << 0.0 << 25.0 << 0.59;
        // The clip starts at 100, so the visible range and its fade begin there, not at the path's
        // left end.
        QTest::newRow("clipped: the clip's edge") << 10.0 << 310.0 << 100.0 << 100.0 << 0.18;
        QTest::newRow("clipped: 48 px in") << 10.0 << 310.0 << 100.0 << 148.0 << 1.0;
    }
    void edgeFade()
    {
        QFETCH(double, pathLeft);
        QFETCH(double, pathRight);
        QFETCH(double, clipLeft);
        QFETCH(double, x);
        QFETCH(double, alpha);
        const QRectF clip(clipLeft, 0, 1000, 100);
        // The fade range is built from the clip and the path's bounds, and only their x extents
        // matter to these rows.
        const EdgeFadeRange range = edgeFadeRange(clip, QRectF(pathLeft, 20, pathRight - pathLeft, 40));
        QVERIFY(qFuzzyCompare(fadeAlphaAt(EdgeFade, x, range, {}), alpha));
    }

    // The stroke's vertices carry the fade of their point.
    void strokeCarriesItsFade()
    {
        // The points sit at 10 (an end, 0.18) and at 34 (24 px in, 0.59).
        const VertexList v = stroke(polyline({{10, 30}, {34, 30}, {310, 30}}), 2, 1.0, EdgeFade);
        QCOMPARE(v.size(), std::size_t(36));
        const float full = QColor(255, 0, 0, 200).alphaF();
        QVERIFY(qFuzzyCompare(v[5].a, 0.18F * full)); // the first point, core edge
        QVERIFY(qFuzzyCompare(v[2].a, 0.59F * full)); // the second point, core edge
        QCOMPARE(v[0].a, 0.0F);                       // the feather's outer edge
        const VertexList profiled =
            stroke(polyline({{0, 30}, {58, 30}, {400, 30}}), 2, 1.0, ProfileFade, {true, 0, 100, 300, 400});
        QCOMPARE(profiled[5].a, 0.0F);
        QVERIFY(qFuzzyCompare(profiled[2].a, 0.22F * full));
    }

    void profileFade_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("alpha");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("before") << -5.0 << 0.0;
        // Alpha climbs linearly from 0 at 0 to 0.22 at 58, then to 1 at 100. The fade out mirrors
        // this, with 0.22 at 400 - 58 = 342.
        QTest::newRow("half the first ramp") << 29.0 << 0.11;
        QTest::newRow("shoulder in") << 58.0 << 0.22;
        QTest::newRow("half the second ramp") << 79.0 << 0.61;
        QTest::newRow("faded in") << 100.0 << 1.0;
        QTest::newRow("middle") << 200.0 << 1.0;
        QTest::newRow("fade out starts") << 300.0 << 1.0;
        QTest::newRow("shoulder out") << 342.0 << 0.22;
        QTest::newRow("half the last ramp") << 371.0 << 0.11;
        QTest::newRow("end") << 400.0 << 0.0;
    }
    void profileFade()
    {
        QFETCH(double, x);
        QFETCH(double, alpha);
        const CurveFadeProfile profile{true, 0, 100, 300, 400};
        QVERIFY2(std::abs(fadeAlphaAt(ProfileFade, x, {}, profile) - alpha) < 1e-9,
                 qPrintable(QString::number(fadeAlphaAt(ProfileFade, x, {}, profile))));
        // A disabled or empty profile, and mode 0, leave the alpha alone.
        QCOMPARE(fadeAlphaAt(ProfileFade, x, {}, CurveFadeProfile{}), 1.0);
        // A profile whose ends run backwards behaves like a disabled one.
        QCOMPARE(fadeAlphaAt(ProfileFade, x, {}, {true, 400, 400, 400, 0}), 1.0);
        // NoFade ignores even an enabled profile.
        QCOMPARE(fadeAlphaAt(NoFade, x, {}, profile), 1.0);
    }

    void dashes()
    {
        // Dash 4, gap 0: the whole line, cut into 4 px pieces.
        const QPainterPath solid = dashedPath(polyline({{0, 0}, {20, 0}}), 4, 0);
        const QList<QPolygonF> pieces = solid.toSubpathPolygons();
        // Five pieces, each exactly 4 px, adding up to the full 20 px.
        QCOMPARE(pieces.size(), 5);
        double drawn = 0.0;
        for (const QPolygonF& piece : pieces) {
            QCOMPARE(piece.size(), 2);
            QVERIFY(std::abs(piece[1].x() - piece[0].x() - 4.0) < 1e-5);
            drawn += piece[1].x() - piece[0].x();
        }
        QVERIFY(std::abs(drawn - 20.0) < 1e-4);
        // A negative gap, a zero dash or a NaN dash each give an empty path instead of a loop that
        // never ends.
        QVERIFY(dashedPath(polyline({{0, 0}, {20, 0}}), 4, -1).isEmpty());
        QVERIFY(dashedPath(polyline({{0, 0}, {20, 0}}), 0, 4).isEmpty());
        QVERIFY(dashedPath(polyline({{0, 0}, {20, 0}}), kNaN, 4).isEmpty());

        // The phase runs on across a corner: 3 px, then 1 px round it, a
        // 2 px gap, and the next dash.
        const QList<QPolygonF> turned = dashedPath(polyline({{0, 0}, {3, 0}, {3, 5}}), 4, 2).toSubpathPolygons();
        QCOMPARE(turned.size(), 3);
        QCOMPARE(turned[0], QPolygonF({QPointF(0, 0), QPointF(3, 0)}));
        QCOMPARE(turned[1], QPolygonF({QPointF(3, 0), QPointF(3, 1)}));
        QCOMPARE(turned[2], QPolygonF({QPointF(3, 3), QPointF(3, 5)}));
        // Each subpath starts with a fresh dash.
        QPainterPath two = polyline({{0, 0}, {5, 0}});
        two.moveTo(0, 10);
        two.lineTo(5, 10);
        const QList<QPolygonF> restarted = dashedPath(two, 4, 2).toSubpathPolygons();
        // The second subpath does not carry on the first one's phase; it starts a full 4 px dash
        // at its own start.
        QCOMPARE(restarted.size(), 2);
        QCOMPARE(restarted[1], QPolygonF({QPointF(0, 10), QPointF(4, 10)}));
    }

    void bandPolygon()
    {
        // 3 points along the top, 3 back along the bottom: 4 triangles.
        const QPolygonF band({{0, 10}, {10, 5}, {20, 10}, {20, 30}, {10, 30}, {0, 30}});
        VertexList v;
        appendPolygonsFill(v, {band}, kGradient);
        // Each column pair (top i, bottom i, top i+1, bottom i+1) becomes two triangles, (top i,
        // bottom i, top i+1) and (top i+1, bottom i, bottom i+1), as the expected list shows.
        QCOMPARE(v.size(), std::size_t(12));
        const QPointF expected[] = {{0, 10}, {0, 30},  {10, 5},  {10, 5},  {0, 30},  {10, 30},
                                    {10, 5}, {10, 30}, {20, 10}, {20, 10}, {10, 30}, {20, 30}};
        for (std::size_t i = 0; i < 12; ++i) {
            QCOMPARE(at(v[i]), expected[i]);
        }
        // A point that is not finite drops the triangles it belongs to.
        QPolygonF broken = band;
        // The point (10, 5) belongs to three of the four triangles. Only (20, 10), (10, 30), (20,
        // 30) survives, which is 3 vertices.
        broken[1] = QPointF(kNaN, 5);
        v.clear();
        appendPolygonsFill(v, {broken}, kGradient);
        QCOMPARE(v.size(), std::size_t(3));
        for (const Vertex& vertex : v) {
            QVERIFY(std::isfinite(vertex.x) && std::isfinite(vertex.y));
        }
    }

    void earClipping_data()
    {
        QTest::addColumn<QPolygonF>("polygon");
        QTest::addColumn<int>("triangles");
        // Each row expects one triangle fewer than two below its distinct points; the square's
        // closing point does not count.
        QTest::newRow("triangle") << QPolygonF({{0, 0}, {10, 0}, {0, 10}}) << 1;
        QTest::newRow("closed square") << QPolygonF({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}) << 2;
        QTest::newRow("concave arrow") << QPolygonF({{0, 0}, {20, 10}, {0, 20}, {8, 10}}) << 2;
        QTest::newRow("concave L") << QPolygonF({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}) << 4;
        QTest::newRow("counter-clockwise comb")
            << QPolygonF({{0, 0}, {0, 20}, {40, 20}, {40, 0}, {30, 10}, {20, 0}, {10, 10}}) << 5;
        QTest::newRow("band of 5 (odd: ear clipped)") << QPolygonF({{0, 0}, {10, -5}, {20, 0}, {20, 10}, {0, 10}}) << 3;
    }
    // Triangles that cover the polygon exactly once.
    void earClipping()
    {
        QFETCH(QPolygonF, polygon);
        QFETCH(int, triangles);
        VertexList v;
        triangulatePolygon(v, polygon, kGradient);
        // The triangle count, an area equal to the polygon's, and every centroid inside it
        // together show the triangles cover it once.
        QCOMPARE(int(v.size()), 3 * triangles);
        double area = 0.0;
        for (std::size_t i = 0; i < v.size(); i += 3) {
            area += triangleArea(v, i);
            const QPointF centroid = (at(v[i]) + at(v[i + 1]) + at(v[i + 2])) / 3.0;
            QVERIFY(polygon.containsPoint(centroid, Qt::OddEvenFill));
        }
        QVERIFY(std::abs(area - polygonArea(polygon)) < 1e-9);
    }

    void earClippingEdges()
    {
        VertexList v;
        // Two points, a closed pair and three collinear points each add nothing to v, so it is
        // still empty after all three.
        triangulatePolygon(v, QPolygonF({{0, 0}, {10, 0}}), kGradient);
        triangulatePolygon(v, QPolygonF({{0, 0}, {10, 0}, {0, 0}}), kGradient);
        triangulatePolygon(v, QPolygonF({{0, 0}, {10, 0}, {20, 0}}), kGradient); // no area, no ear
        QVERIFY(v.empty());
        // A bow tie crosses itself: what is filled stays within its points.
        triangulatePolygon(v, QPolygonF({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), kGradient);
        // At most two triangles, built only from the bow tie's own points.
        QVERIFY(v.size() % 3 == 0 && v.size() <= 6);
        // Points that are not finite are left out, never made vertices.
        v.clear();
        triangulatePolygon(v, QPolygonF({{0, 0}, {10, 0}, {kNaN, 5}, {10, 10}, {0, 10}}), kGradient);
        // Without the NaN point, four points remain, which gives two triangles (6 vertices).
        QCOMPARE(v.size(), std::size_t(6));
        for (const Vertex& vertex : v) {
            QVERIFY(std::isfinite(vertex.x) && std::isfinite(vertex.y));
        }
    }

    // The faster clipper cuts the same ears in the same order as the plain
    // scan, on shapes where both fill wholly and where both get stuck.
    void earClippingMatchesThePlainScan()
    {
        // A fixed seed makes the 300 shapes the same on every run.
        QRandomGenerator random(43);
        for (int round = 0; round < 300; ++round) {
            const int n = 3 + random.bounded(40);
            std::vector<QPointF> points;
            // The rounds cycle through radial stars, random points that cross, bands and points
            // snapped to a 20 px grid. Reversing odd rounds covers both windings.
            const int shape = round % 4;
            for (int i = 0; i < n; ++i) {
                const double angle = 2 * M_PI * i / n;
                double radius = 10 + random.bounded(90);
                QPointF p(radius * std::cos(angle), radius * std::sin(angle));
                if (shape == 1) { // anything goes: crossings
                    p = QPointF(random.bounded(100), random.bounded(100));
                } else if (shape == 2) { // a band: curve on top, flat bottom
                    p = i < n / 2 ? QPointF(i * 10.0, random.bounded(50)) : QPointF((n - 1 - i) * 10.0, 60.0);
                } else if (shape == 3) { // whole pixels: collinear and repeated points
                    p = QPointF(std::round(p.x() / 20) * 20, std::round(p.y() / 20) * 20);
                }
                points.push_back(p);
            }
            if (round % 2 == 1) {
                std::reverse(points.begin(), points.end());
            }
            std::vector<QPointF> open = points;
            if (open.back() == open.front()) {
                open.pop_back(); // as the renderer does before it clips
            }
            // EarClipper gets the open list while the plain scan strips the closing point itself.
            // The index lists must match exactly, ear by ear.
            QCOMPARE(EarClipper::triangulate(open), plainEarClipping(points));
        }
    }

    void gradient_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("color");
        QTest::newRow("s 0") << 100.0 << QColor::fromRgbF(1, 0, 0, 1);
        // s = (y - 100) / 200. Up to 0.5 the colour blends red into green and beyond it green into
        // blue, alpha included: at 0.25, alpha is halfway between 1 and 128/255.
        QTest::newRow("s 0.25") << 150.0 << QColor::fromRgbF(0.5, 0.5, 0, (1 + 128 / 255.0) / 2);
        QTest::newRow("s 0.5") << 200.0 << QColor::fromRgbF(0, 1, 0, 128 / 255.0);
        QTest::newRow("s 0.75") << 250.0 << QColor::fromRgbF(0, 0.5, 0.5, 64 / 255.0);
        QTest::newRow("s 1") << 300.0 << QColor::fromRgbF(0, 0, 1, 0);
        // Outside the rect the colour is clamped to its first or last stop.
        QTest::newRow("above") << 0.0 << QColor::fromRgbF(1, 0, 0, 1);
        QTest::newRow("below") << 900.0 << QColor::fromRgbF(0, 0, 1, 0);
    }
    void gradient()
    {
        QFETCH(double, y);
        QFETCH(QColor, color);
        const QColor result = gradientColorAt(y, kGradient);
        QVERIFY2(std::abs(result.redF() - color.redF()) < 1e-4 && std::abs(result.greenF() - color.greenF()) < 1e-4 &&
                     std::abs(result.blueF() - color.blueF()) < 1e-4 &&
                     std::abs(result.alphaF() - color.alphaF()) < 1e-4,
                 qPrintable(result.name(QColor::HexArgb)));
        // A gradient without height counts as one pixel high.
        QCOMPARE(gradientColorAt(100.5, {Qt::red, Qt::green, Qt::blue, QRectF(0, 100, 10, 0)}).greenF(), 1.0F);
    }

    void scissor_data()
    {
        QTest::addColumn<QRectF>("clip");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("box");
        // At ratio 2 the clip becomes x 20.5 to 121 and y 41 to 101 in a 400x200 viewport. x is
        // floored to 20, with width ceil(121) - 20 = 101. y is flipped to 200 - 101 = 99 with
        // height 159 - 99 = 60.
        QTest::newRow("ratio 2") << QRectF(10.25, 20.5, 50.5, 30) << 2.0 << QRect(20, 99, 101, 60);
        QTest::newRow("whole viewport") << QRectF(0, 0, 200, 100) << 1.0 << QRect(0, 0, 200, 100);
        // The clip is cut to the 400x200 viewport: x 0 to 400, and y 0 to 100, which flips to 100
        // with height 100.
        QTest::newRow("beyond the viewport") << QRectF(-20, -20, 400, 70) << 2.0 << QRect(0, 100, 400, 100);
        // Past the viewport's right edge the width shrinks to 0 while x stays at 300.
        QTest::newRow("outside: nothing") << QRectF(300, 0, 10, 10) << 1.0 << QRect(300, 90, 0, 10);
        QTest::newRow("not a number: nothing") << QRectF(kNaN, 0, 10, 10) << 1.0 << QRect(0, 0, 0, 0);
    }
    void scissor()
    {
        QFETCH(QRectF, clip);
        QFETCH(double, ratio);
        QFETCH(QRect, box);
        QCOMPARE(scissorRect(clip, QSizeF(200, 100), ratio), box);
    }

    void layerQuad()
    {
        VertexList v;
        // Two triangles cover the rect, with u and v running from 0 at the top-left to 1 at the
        // bottom-right and alpha fixed at 1.
        appendLayerQuad(v, QRectF(10, 20, 100, 50));
        QCOMPARE(v.size(), std::size_t(6));
        const float expected[6][4] = {{10, 20, 0, 0}, {110, 20, 1, 0}, {110, 70, 1, 1},
                                      {10, 20, 0, 0}, {110, 70, 1, 1}, {10, 70, 0, 1}};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(v[i].x, expected[i][0]);
            QCOMPARE(v[i].y, expected[i][1]);
            QCOMPARE(v[i].u, expected[i][2]);
            QCOMPARE(v[i].v, expected[i][3]);
            QCOMPARE(v[i].a, 1.0F);
        }
    }
};

// No GUI application is created: everything under test is plain geometry.
QTEST_GUILESS_MAIN(tst_EQGraphGlGeometry)
#include "tst_EQGraphGlGeometry.moc"
