// The two curve fades of the CPU painting: the edge fade and the fade
// profile of a band curve, their gradients and what they paint.
#include "peq/graph/CurveFade.h"
#include "support/TestMain.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTest>

// Registers the profile type so the data rows below can carry it in a column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(CurveFadeProfile)

namespace {

// One horizontal segment from x0 to x1 at height y, so its width is x1 - x0 and it never leaves
// the baseline when y equals the baseline.
QPainterPath line(double x0, double x1, double y)
{
    QPainterPath path(QPointF(x0, y));
    path.lineTo(x1, y);
    return path;
}

// A curve on the baseline y = 100 with a peak from x 150 to 250 that rises
// and falls a pixel a pixel: 5 px away first at x 155 and last at x 245.
QPainterPath peakCurve()
{
    QPainterPath path(QPointF(0, 100));
    for (int x = 1; x <= 400; ++x) {
        // Outside 150..250 the curve stays on the baseline; inside, it rises by its distance to
        // the nearer end of the peak, reaching 100 px at x 200.
        const double rise = x < 150 || x > 250 ? 0.0 : std::min(x - 150, 250 - x);
        path.lineTo(x, 100 - rise);
    }
    return path;
}

using Stops = QGradientStops;

QImage painted(const std::function<void(QPainter&)>& paint)
{
    // The lines drawn in these tests sit at y 30, in the middle of this transparent 420 x 60
    // image. Antialiasing gives the edge pixels fractional alpha, which the assertions read.
    QImage image(420, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

QPen flatPen(const QColor& color, double width)
{
    // A flat cap makes the stroke end exactly at the path's ends instead of half a width beyond,
    // so the alpha at an end pixel comes from the gradient alone.
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

// Checks curveFadeProfile against hand-worked profiles, the stops that both gradient builders
// produce, and the alpha that the two drawing helpers leave in an image.
class tst_CurveFade : public QObject
{
    Q_OBJECT

private slots:
    void profiles_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<CurveFadeProfile>("expected");
        // The line is 300 px wide, so the fade in ends at 10 + 48 = 58 and the fade out starts at
        // 310 - 48 = 262.
        QTest::newRow("flat curve: 48 px fades")
            << line(10, 310, 100) << 100.0 << CurveFadeProfile{true, 10, 58, 262, 310};
        // At 60 px the line is narrower than two 48 px fades, so both fades meet at its middle, x
        // 40.
        QTest::newRow("flat and short: half its width")
            << line(10, 70, 100) << 100.0 << CurveFadeProfile{true, 10, 40, 40, 70};
        // The fades end at 155 and 245, the points where peakCurve first and last sits 5 px off
        // the baseline.
        QTest::newRow("peak: fades end where it leaves the baseline")
            << peakCurve() << 100.0 << CurveFadeProfile{true, 0, 155, 245, 400};
        // At y 40 the line is 60 px off the baseline everywhere, and the expected profile is the
        // plain 48 px one: 0 + 48 and 400 - 48.
        QTest::newRow("off the baseline throughout: default fades")
            << line(0, 400, 40) << 100.0 << CurveFadeProfile{true, 0, 48, 352, 400};
        // A default CurveFadeProfile is the disabled result, expected here for a 1 px line and for
        // an empty path alike.
        QTest::newRow("one pixel wide: none") << line(10, 11, 100) << 100.0 << CurveFadeProfile{};
        QTest::newRow("empty: none") << QPainterPath() << 100.0 << CurveFadeProfile{};
    }
    void profiles()
    {
        QFETCH(QPainterPath, path);
        QFETCH(double, baseline);
        QFETCH(CurveFadeProfile, expected);
        // Each field is compared on its own, so a failure names the field that differs.
        const CurveFadeProfile profile = curveFadeProfile(path, baseline);
        QCOMPARE(profile.enabled, expected.enabled);
        QCOMPARE(profile.xStart, expected.xStart);
        QCOMPARE(profile.fadeInEnd, expected.fadeInEnd);
        QCOMPARE(profile.fadeOutStart, expected.fadeOutStart);
        QCOMPARE(profile.xEnd, expected.xEnd);
    }

    // Subpaths that continue one another read as one polyline.
    void subpathsJoin()
    {
        // Rebuilds peakCurve with a fresh MoveTo at x 199, inside the peak, so the profile must
        // read across the join to still find 155 and 245.
        QPainterPath split(QPointF(0, 100));
        QPainterPath whole = peakCurve();
        for (int i = 1; i < whole.elementCount(); ++i) {
            if (i == 200) {
                split.moveTo(whole.elementAt(i - 1));
            }
            split.lineTo(whole.elementAt(i));
        }
        const CurveFadeProfile profile = curveFadeProfile(split, 100);
        QCOMPARE(profile.fadeInEnd, 155.0);
        QCOMPARE(profile.fadeOutStart, 245.0);
    }

    void edgeGradientStops_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<Stops>("stops");
        const QColor full(200, 100, 50, 250);
        const QColor edge(200, 100, 50, 45); // 18 % of 250
        // A 48 px ramp over a width of 300 is 48 / 300 = 0.16, and the far ramp starts at 1 - 0.16
        // = 0.84.
        QTest::newRow("wide: 48 px ramps") << 300.0 << Stops{{0, edge}, {0.16, full}, {0.84, full}, {1, edge}};
        // 60 px is less than two 48 px ramps, so full colour occupies a single stop at 0.5.
        QTest::newRow("narrow: meets in the middle") << 60.0 << Stops{{0, edge}, {0.5, full}, {1, edge}};
    }
    void edgeGradientStops()
    {
        QFETCH(double, width);
        QFETCH(Stops, stops);
        // The gradient runs horizontally from x 10 to x 10 + width, so stop positions are
        // fractions of the width.
        const QLinearGradient gradient = edgeFadeGradient(QColor(200, 100, 50, 250), 10, width);
        QCOMPARE(gradient.start(), QPointF(10, 0));
        QCOMPARE(gradient.finalStop(), QPointF(10 + width, 0));
        QCOMPARE(gradient.stops().size(), stops.size());
        for (int i = 0; i < stops.size(); ++i) {
            // Stop positions are computed doubles and are compared fuzzily. Colours are compared
            // exactly through rgba.
            QVERIFY(qFuzzyCompare(gradient.stops()[i].first, stops[i].first));
            QCOMPARE(gradient.stops()[i].second.rgba(), stops[i].second.rgba());
        }
    }

    void profileGradientStops()
    {
        const QColor full(20, 200, 120, 200);
        const QColor shoulder(20, 200, 120, 44); // 22 % of 200
        const QColor clear(20, 200, 120, 0);
        // Here full colour starts at 100 / 400 = 0.25 and ends at 300 / 400 = 0.75. The shoulders
        // sit at 0.58 of each fade, 0.145 and 1 - 0.145, with alpha 44.
        const QLinearGradient gradient = fadeProfileGradient({true, 0, 100, 300, 400}, full);
        const Stops expected{{0, clear}, {0.145, shoulder}, {0.25, full}, {0.75, full}, {0.855, shoulder}, {1, clear}};
        QCOMPARE(gradient.start(), QPointF(0, 0));
        QCOMPARE(gradient.finalStop(), QPointF(400, 0));
        QCOMPARE(gradient.stops().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(qFuzzyCompare(gradient.stops()[i].first, expected[i].first));
            QCOMPARE(gradient.stops()[i].second.rgba(), expected[i].second.rgba());
        }
        // No shoulders where a side has no fade.
        QCOMPARE(fadeProfileGradient({true, 0, 0, 400, 400}, full).stops().size(), 2);
    }

    void edgeFadedPainting()
    {
        const QColor color(255, 255, 255);
        const QPen pen = flatPen(color, 4);
        // A flat curve fades like any other: 18 % at its ends, full inside.
        const QImage flat =
            painted([&](QPainter& p) { drawPathEdgeFaded(&p, line(10, 410, 30), pen, QRectF(0, 0, 420, 60)); });
        // Pixel 10's centre lies half a pixel into the 48 px ramp: 0.18 * 255 = 45.9, plus 0.82 *
        // 255 * 0.5 / 48 = 2.2, about 48, within 4.
        QVERIFY(qAbs(qAlpha(flat.pixel(10, 30)) - 0.18 * 255 * (1 + 0.82 / 0.18 * 0.5 / 48)) < 4);
        // x 210 lies between the ramps (58 to 362), so it is fully opaque.
        QCOMPARE(qAlpha(flat.pixel(210, 30)), 255);
        // x 34's centre is 24.5 px into the ramp: 0.18 + 0.82 * 24.5 / 48 = 0.60, about 153 of
        // 255, hence the 130..170 window.
        QVERIFY(qAlpha(flat.pixel(34, 30)) > 130 && qAlpha(flat.pixel(34, 30)) < 170);
        // A path at most a pixel wide is stroked plainly.
        const QPainterPath dot = line(100, 101, 30);
        const QImage faded = painted([&](QPainter& p) { drawPathEdgeFaded(&p, dot, pen, QRectF(0, 0, 420, 60)); });
        const QImage plain = painted([&](QPainter& p) { p.strokePath(dot, pen); });
        // Whole images are compared, so the faded helper must paint exactly what strokePath paints
        // for a 1 px path.
        QCOMPARE(faded, plain);
    }

    void profilePainting()
    {
        const QPen pen = flatPen(QColor(255, 255, 255), 4);
        const QPainterPath path = line(0, 400, 30);
        const QImage image = painted([&](QPainter& p) {
            drawPathWithFadeProfile(&p, path, {true, 0, 100, 300, 400}, pen);
        });
        // At x 1 the profile's fade in has barely started from clear, so almost nothing shows.
        QVERIFY(qAlpha(image.pixel(1, 30)) < 8);
        // Pixel 58's centre is at 58.5, just past the shoulder stop at 0.145 * 400 = 58, where
        // alpha is 22 % of 255, about 56.
        QVERIFY(qAbs(qAlpha(image.pixel(58, 30)) - 56) < 6); // the shoulder, 22 %
        // x 200 lies in the full stretch between 100 and 300.
        QCOMPARE(qAlpha(image.pixel(200, 30)), 255);
        // x 398 is within 2 px of the fade out's clear end at 400.
        QVERIFY(qAlpha(image.pixel(398, 30)) < 8);
        // Disabled or empty profiles stroke plainly.
        const QImage plain = painted([&](QPainter& p) { p.strokePath(path, pen); });
        QCOMPARE(painted([&](QPainter& p) { drawPathWithFadeProfile(&p, path, CurveFadeProfile{}, pen); }), plain);
        // A profile whose four positions coincide at 50 has no fade width, and it must paint the
        // same as a plain stroke.
        QCOMPARE(painted([&](QPainter& p) { drawPathWithFadeProfile(&p, path, {true, 50, 50, 50, 50}, pen); }), plain);
    }
};

ZQ_TEST_MAIN(tst_CurveFade)
#include "tst_CurveFade.moc"
