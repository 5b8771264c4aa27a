// Repaint regions of curves and areas built in strips.
#include "peq/graph/StripRegions.h"

#include "GraphPaths.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QRectF kBounds(0, 0, 100, 100);
const QRect kClip(0, 0, 100, 100);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QPointF cubicAt(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double u = 1.0 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The cubic as a polyline of the given number of pieces.
QPainterPath flattened(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, int pieces)
{
    QPainterPath path(p0);
    for (int i = 1; i <= pieces; ++i) {
        path.lineTo(cubicAt(p0, p1, p2, p3, double(i) / pieces));
    }
    return path;
}

// A point of a curve: a path made of moves alone is empty, so a dot is a
// segment a hundredth of a pixel long.
void addDot(QPainterPath& path, const QPointF& p)
{
    path.moveTo(p);
    path.lineTo(p + QPointF(0.01, 0));
}

} // namespace

class tst_StripRegions : public QObject
{
    Q_OBJECT

private slots:
    // Points in separate rows, one in each strip, show where the strips lie:
    // a wanted width of 4 counts as 16, so 100 px make 7 strips of 14.29 px.
    void stripsNeverNarrowerThanSixteen()
    {
        QPainterPath points;
        for (int k = 0; k < 7; ++k) {
            addDot(points, QPointF((k + 0.5) * 100.0 / 7.0, 10 + 12 * k));
        }
        const QRegion region = strokeStripRegion(points, kBounds, kClip, 2, 4);
        QCOMPARE(region.rectCount(), 7);
        int k = 0;
        for (const QRect& rect : region) {
            QCOMPARE(rect.left(), int(std::floor(k * 100.0 / 7.0)));
            QCOMPARE(rect.right() + 1, std::min(100, int(std::ceil((k + 1) * 100.0 / 7.0))));
            QCOMPARE(rect.top(), 8 + 12 * k);
            QCOMPARE(rect.height(), 4);
            ++k;
        }
    }

    void horizontalLineIsOneBand()
    {
        const QRegion region = strokeStripRegion(polyline({{0, 50}, {100, 50}}), kBounds, kClip, 3, 4);
        QCOMPARE(region, QRegion(QRect(0, 47, 100, 6)));
    }

    // A segment narrower than 0.0001 covers its whole padded box, in the
    // strips its padded x range touches and no others.
    void verticalSegmentCoversOnlyItsStrips()
    {
        const QRegion one = strokeStripRegion(polyline({{50, 20}, {50.00005, 80}}), kBounds, kClip, 3, 16);
        QCOMPARE(one, QRegion(QRect(42, 17, 16, 66)));
        // Across a strip edge (42.86) both strips take the full height.
        const QRegion two = strokeStripRegion(polyline({{44, 20}, {44.00005, 80}}), kBounds, kClip, 3, 16);
        QCOMPARE(two, QRegion(QRect(28, 17, 30, 66)));
    }

    void slopedSegmentFollowsItsHeightPerStrip()
    {
        const QRegion region = strokeStripRegion(polyline({{0, 0}, {100, 100}}), kBounds, kClip, 2, 50);
        // Two strips of 50: [0, 52] over x 0..50 and [48, 100] over x 50..100.
        QCOMPARE(region, QRegion(QRect(0, 0, 50, 52)) + QRegion(QRect(50, 48, 50, 52)));
    }

    void cubicFollowsTwelvePieces()
    {
        const QRectF bounds(0, 0, 400, 200);
        const QRect clip(0, 0, 400, 200);
        const QPointF p0(0, 190), p1(0, -60), p2(400, -60), p3(400, 190);
        QPainterPath cubic(p0);
        cubic.cubicTo(p1, p2, p3);
        const QRegion region = strokeStripRegion(cubic, bounds, clip, 0.5, 16);
        QCOMPARE(region, strokeStripRegion(flattened(p0, p1, p2, p3, 12), bounds, clip, 0.5, 16));
        QVERIFY(region != strokeStripRegion(flattened(p0, p1, p2, p3, 96), bounds, clip, 0.5, 16));
    }

    // Spans of one strip at most a pixel apart close up; farther ones stay two.
    void nearSpansMerge()
    {
        QPainterPath path;
        addDot(path, QPointF(8, 20));
        addDot(path, QPointF(8, 25.5)); // [18, 22] and [23.5, 27.5]: 1.5 apart
        QCOMPARE(strokeStripRegion(path, kBounds, kClip, 2, 16).rectCount(), 2);
        addDot(path, QPointF(8, 24.5)); // [22.5, 26.5] bridges them
        QCOMPARE(strokeStripRegion(path, kBounds, kClip, 2, 16), QRegion(QRect(0, 18, 15, 10)));
    }

    void emptyAndOutside()
    {
        QVERIFY(strokeStripRegion(QPainterPath(), kBounds, kClip, 3, 16).isEmpty());
        QVERIFY(strokeStripRegion(polyline({{0, 50}, {100, 50}}), QRectF(0, 0, 0, 100), kClip, 3, 16).isEmpty());
        QVERIFY(strokeStripRegion(polyline({{0, 150}, {100, 150}}), kBounds, kClip, 3, 16).isEmpty());
        // The clip cuts every rectangle.
        QCOMPARE(strokeStripRegion(polyline({{0, 50}, {100, 50}}), kBounds, QRect(10, 0, 20, 100), 3, 16),
                 QRegion(QRect(10, 47, 20, 6)));
    }

    // A point that is not finite breaks the curve and is never a strip index.
    void brokenElements()
    {
        QPainterPath broken = polyline({{0, 20}, {50, 20}, {60, 80}, {100, 80}});
        broken.setElementPositionAt(2, kNaN, 80);
        QVERIFY(std::isnan(broken.elementAt(2).x));
        const QRegion region = strokeStripRegion(broken, kBounds, kClip, 2, 16);
        // The curve up to the gap, and the last point alone (in the last strip).
        QCOMPARE(region, strokeStripRegion(polyline({{0, 20}, {50, 20}}), kBounds, kClip, 2, 16) +
                             QRegion(QRect(85, 78, 15, 4)));
    }

    void polygonsUniteTheirSpans()
    {
        QPainterPath first = polyline({{5, 10}, {40, 10}, {20, 40}});
        QPainterPath second = polyline({{60, 50}, {95, 60}, {70, 90}});
        QPainterPath both = first;
        both.addPath(second);
        const QRegion one = polygonStripRegion(first, kBounds, kClip, 3, 16);
        const QRegion two = polygonStripRegion(second, kBounds, kClip, 3, 16);
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        QCOMPARE(polygonStripRegion(both, kBounds, kClip, 3, 16), one + two);
        QCOMPARE(one.boundingRect(), QRect(0, 7, 58, 36));
    }

    // Each strip holds one span from the highest to the lowest edge, the
    // inside of the outline included.
    void polygonSpansHoldTheInside()
    {
        QPainterPath outline;
        outline.addRect(10, 10, 80, 80);
        QCOMPARE(polygonStripRegion(outline, kBounds, kClip, 2, 16), QRegion(QRect(0, 8, 100, 84)));
        QVERIFY(!strokeStripRegion(outline, kBounds, kClip, 2, 16).contains(QPoint(50, 50)));
    }

    void polygonNeedsThreePoints()
    {
        QVERIFY(polygonStripRegion(polyline({{10, 10}, {80, 60}}), kBounds, kClip, 3, 16).isEmpty());
        QPainterPath withNaN = polyline({{10, 10}, {80, 60}, {20, 70}});
        withNaN.setElementPositionAt(1, kNaN, kNaN);
        QVERIFY(polygonStripRegion(withNaN, kBounds, kClip, 3, 16).isEmpty());
    }

    void nodesCoverAnchorsAndControlHulls()
    {
        std::vector<CurveNode> nodes(1);
        nodes[0].anchor = QPointF(50, 50);
        nodes[0].segments.push_back({{10, 45}, {30, 40}, {70, 60}, {90, 55}});
        QCOMPARE(nodeSegmentStripRegion(nodes, kBounds, kClip, 3, 16), QRegion(QRect(0, 37, 100, 26)));

        // Anchors and pieces that are not finite are left out.
        CurveNode broken;
        broken.anchor = QPointF(kNaN, 10);
        broken.segments.push_back({{kNaN, 0}, {0, 0}, {0, 0}, {5, 5}});
        nodes.push_back(broken);
        QCOMPARE(nodeSegmentStripRegion(nodes, kBounds, kClip, 3, 16), QRegion(QRect(0, 37, 100, 26)));
        QVERIFY(nodeSegmentStripRegion({}, kBounds, kClip, 3, 16).isEmpty());
    }

    void fillWithAndWithoutPad()
    {
        QPainterPath area;
        area.addRect(10, 10, 50, 30);
        const QRegion bare = fillRegionWithStroke(area, kBounds, kClip, 0, 16);
        QCOMPARE(bare, QRegion(QRect(10, 10, 50, 30)));
        const QRegion padded = fillRegionWithStroke(area, kBounds, kClip, 4, 16);
        QCOMPARE(padded, bare + strokeStripRegion(area, kBounds, kClip, 4, 16));
        QVERIFY(padded.contains(QPoint(7, 7)) && padded.contains(QPoint(62, 42)));
        QCOMPARE(padded & bare, bare);

        // The fill stays inside bounds and clip.
        QPainterPath large;
        large.addRect(-50, -50, 300, 300);
        QCOMPARE(fillRegionWithStroke(large, QRectF(20, 20, 40, 40), kClip, 0, 16), QRegion(QRect(20, 20, 40, 40)));
    }

    // A vertex far beyond the int range is cut off before it is rounded to
    // whole pixels; inside the target the fill does not change.
    void fillOfFarVertices()
    {
        for (const QPointF& corner : {QPointF(1e100, 1e100), QPointF(4e6, 2e6)}) {
            QPainterPath far = polyline({{0, 0}, {corner.x(), 0}, {0, corner.y()}});
            far.closeSubpath();
            QCOMPARE(fillRegionWithStroke(far, kBounds, kClip, 0, 16), QRegion(kClip));
        }
    }
};

QTEST_GUILESS_MAIN(tst_StripRegions)
#include "tst_StripRegions.moc"
