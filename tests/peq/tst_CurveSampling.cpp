// The curve machinery of the EQ graph without a widget: adaptive sampling,
// visible runs, monotone smoothing with its straight flat stretches, band
// responses kept per band for summed curves, and the two-width strip cover.
#include "GraphPaths.h"
#include "peq/graph/BandResponseCache.h"
#include "peq/graph/CurveSampling.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

const PlotMapping kPlot{QRectF(54, 28, 681, 430), 12.0}; // an 800 x 500 graph

} // namespace

class tst_CurveSampling : public QObject
{
    Q_OBJECT

private slots:
    void sampling()
    {
        // A flat response needs no refinement: 240 left ends and the end.
        const std::vector<CurveSample> flat = sampleCurve(kPlot, [](double) { return 3.0; });
        QCOMPARE(flat.size(), std::size_t(241));
        QCOMPARE(flat.front().x, 54.0);
        QCOMPARE(flat.back().position, 1.0);
        QCOMPARE(flat.back().x, 735.0);
        QCOMPARE(flat.back().y, kPlot.yForGain(3.0));
        const QPainterPath path = pathFromSamples(kPlot, flat);
        QCOMPARE(subpathCount(path), 1);
        QCOMPARE(path.boundingRect().left(), 54.0);
        QCOMPARE(path.boundingRect().right(), 735.0);

        // A bend is refined: more samples, at most 8 per base interval.
        const auto bell = [](double hz) { return 10.0 * std::exp(-std::pow(std::log(hz / 1000.0), 2) * 800.0); };
        const std::vector<CurveSample> refined = sampleCurve(kPlot, bell);
        QVERIFY(refined.size() > 241);
        QVERIFY(refined.size() <= 240 * 8 + 1);
        for (std::size_t i = 1; i < refined.size(); ++i) {
            QVERIFY(refined[i].position > refined[i - 1].position);
        }
        // Stored y is clamped into the plot, the value is not.
        const std::vector<CurveSample> high = sampleCurve(kPlot, [](double) { return 40.0; });
        QCOMPARE(high.front().gainDb, 40.0);
        QCOMPARE(high.front().y, 28.0);
        QVERIFY(pathFromSamples(kPlot, high).isEmpty());
    }

    void runsCutAtTheBorders()
    {
        // Above +R between 1 and 5 kHz: the first run ends exactly on the top
        // edge, the second starts there.
        const auto step = [](double hz) { return hz >= 1000 && hz <= 5000 ? 20.0 : 0.0; };
        const std::vector<CurveRun> runs = splitIntoVisibleRuns(kPlot, sampleCurve(kPlot, step));
        QCOMPARE(runs.size(), std::size_t(2));
        QCOMPARE(runs[0].back().y(), 28.0);
        QCOMPARE(runs[1].front().y(), 28.0);
        QVERIFY(runs[0].back().x() < runs[1].front().x());
        // Jumping from below -R to above +R between samples draws nothing.
        const auto jump = [](double hz) { return hz < 1000 ? -40.0 : 40.0; };
        QVERIFY(splitIntoVisibleRuns(kPlot, sampleCurve(kPlot, jump)).empty());
        // Borders belong to the range.
        QCOMPARE(splitIntoVisibleRuns(kPlot, sampleCurve(kPlot, [](double) { return 12.0; })).size(), std::size_t(1));
    }

    void smoothingStaysMonotone_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::newRow("steep then flat") << QVector<QPointF>{{0, 0}, {10, 1}, {20, 40}, {30, 41}, {40, 41}, {50, 90}};
        QTest::newRow("falling") << QVector<QPointF>{{0, 90}, {5, 80}, {6, 10}, {40, 9}, {41, 0}};
        QTest::newRow("with a plateau") << QVector<QPointF>{{0, 5}, {10, 5}, {20, 30}, {30, 30}, {31, 60}};
    }
    void smoothingStaysMonotone()
    {
        QFETCH(QVector<QPointF>, points);
        const CurveRun run(points.begin(), points.end());
        QPainterPath path;
        CurveNode node;
        appendSmoothPolyline(path, run, &node);
        QCOMPARE(node.segments.size(), run.size() - 1);
        QCOMPARE(node.anchor, run.front());
        const bool rising = run.back().y() > run.front().y();
        for (const CubicSegment& piece : node.segments) {
            double previous = piece.start.y();
            for (int i = 1; i <= 64; ++i) {
                const double t = i / 64.0;
                const double u = 1 - t;
                const double y = u * u * u * piece.start.y() + 3 * u * u * t * piece.control1.y() +
                                 3 * u * t * t * piece.control2.y() + t * t * t * piece.end.y();
                QVERIFY2(rising ? y >= previous - 1e-9 : y <= previous + 1e-9, qPrintable(QString::number(y)));
                previous = y;
            }
        }
        // One point: a lone move; none: nothing.
        QPainterPath single;
        appendSmoothPolyline(single, CurveRun{{3, 4}});
        QCOMPARE(single.elementCount(), 1);
        QPainterPath none;
        appendSmoothPolyline(none, CurveRun());
        QVERIFY(none.isEmpty());
    }

    void flatStretchesAreStraight_data()
    {
        QTest::addColumn<double>("slopeDb"); // over the whole plot, beside the bell
        QTest::addColumn<bool>("straightened");
        QTest::newRow("on the baseline") << 0.0 << true;
        QTest::newRow("creeping, a hair per piece") << 0.004 << true;
        QTest::newRow("a gentle ramp") << 0.3 << false;
    }
    void flatStretchesAreStraight()
    {
        // A narrow bell on a slope: the path runs straight only where the
        // pieces keep to one level, and strokes as the cubic pieces do.
        QFETCH(double, slopeDb);
        QFETCH(bool, straightened);
        const auto response = [slopeDb](double hz) {
            const double octaves = std::log2(hz / 1000.0);
            return 6.0 * std::exp(-octaves * octaves / 0.2) + slopeDb * std::log(hz / 20.0) / std::log(1100.0);
        };
        const std::vector<CurveRun> runs = splitIntoVisibleRuns(kPlot, sampleCurve(kPlot, response));
        QCOMPARE(runs.size(), std::size_t(1));
        QPainterPath path;
        CurveNode node;
        appendSmoothPolyline(path, runs.front(), &node);
        QCOMPARE(node.segments.size(), runs.front().size() - 1);
        QPainterPath cubic(node.anchor);
        for (const CubicSegment& piece : node.segments) {
            cubic.cubicTo(piece.control1, piece.control2, piece.end);
        }
        int lines = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            lines += path.elementAt(i).isLineTo() ? 1 : 0;
        }
        QCOMPARE(lines > 0, straightened);
        QCOMPARE(path.currentPosition(), cubic.currentPosition());
        const auto stroked = [](const QPainterPath& curve) {
            QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(curve, QPen(QColor(255, 190, 66), 2.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            return image;
        };
        const QImage a = stroked(path);
        const QImage b = stroked(cubic);
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < 4 * a.width(); ++x) {
                worst = std::max(worst, std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x])));
            }
        }
        // A few antialiasing levels: Qt's stroker only approximates the
        // outline of a cubic piece, a line's it draws exactly.
        QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
    }

    void summedBandsKeptPerBand()
    {
        // Ten bands summed on the grid match the sum computed afresh; after
        // one band changes only its responses (and those at steps never
        // asked for before) are computed again.
        using Calc = EQCurveCalculator;
        Calc::BandList bands;
        for (int i = 0; i < 10; ++i) {
            const Calc::BandType type = i == 0 ? Calc::LowCut : i == 9 ? Calc::HighShelf : Calc::Peak;
            bands << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.7 + 0.3 * i, i == 7};
        }
        BandResponseCache cache;
        std::set<int> asked;
        const auto sampled = [&] {
            cache.sync(bands);
            asked.clear();
            return sampleCurveOnGrid(kPlot, [&](int step) {
                asked.insert(step);
                return cache.sumAt(step, -2.0);
            });
        };
        const auto afresh = [&] {
            return sampleCurve(
                kPlot, [&](double hz) { return Calc::channelResponseDb(bands, bands, Calc::Left, -1, -2.0, hz); });
        };
        const auto sameGains = [](const std::vector<CurveSample>& a, const std::vector<CurveSample>& b) {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
                       return p.position == q.position && p.gainDb == q.gainDb;
                   });
        };
        QVERIFY(sameGains(sampled(), afresh()));
        QCOMPARE(cache.evaluations(), quint64(9 * asked.size())); // band 8 is bypassed
        const std::set<int> before = asked;

        quint64 evaluations = cache.evaluations();
        QVERIFY(sameGains(sampled(), afresh()));
        QCOMPARE(cache.evaluations(), evaluations); // nothing changed, nothing computed

        bands[5].freq *= 1.3;
        bands[5].gain += 2.5;
        evaluations = cache.evaluations();
        QVERIFY(sameGains(sampled(), afresh()));
        std::size_t unseen = 0;
        for (const int step : asked) {
            unseen += before.count(step) ? 0 : 1;
        }
        QCOMPARE(cache.evaluations() - evaluations, quint64(asked.size() + 8 * unseen));

        // Fewer bands: the sum has only those left.
        bands.resize(4);
        QVERIFY(sameGains(sampled(), afresh()));
    }

    void stripCover()
    {
        const double halfWidths[2] = {4.7, 3.79};
        const QRect clip(0, 0, 600, 400);
        QPainterPath line;
        line.moveTo(54, 100);
        line.lineTo(535, 100);
        const auto [glow, thin] = pathStripRegions(line, halfWidths, QRectF(54, 28, 481, 330), clip, 128);
        QCOMPARE(glow, QRegion(54, 95, 481, 10));
        QCOMPARE(thin, QRegion(54, 96, 481, 8));
        const auto [none, none2] = pathStripRegions(line, halfWidths, QRectF(54, 28, 481, 0), clip, 128);
        QVERIFY(none.isEmpty() && none2.isEmpty());

        // Two passes through one strip: 0.5 px apart they merge, 2 px apart not.
        const auto passes = [&](double gap) {
            QPainterPath path;
            path.moveTo(10, 100);
            path.lineTo(90, 100);
            path.moveTo(10, 106 + gap);
            path.lineTo(90, 106 + gap);
            const double pad[2] = {3, 3};
            return pathStripRegions(path, pad, QRectF(0, 0, 100, 300), clip, 128).first;
        };
        QCOMPARE(passes(0.5).rectCount(), 1);
        QCOMPARE(passes(2.0).rectCount(), 2);

        // A vertical segment covers its whole grown box in its strip.
        QPainterPath vertical;
        vertical.moveTo(50, 50);
        vertical.lineTo(50.00005, 150);
        const double pad[2] = {4, 4};
        const QRegion covered = pathStripRegions(vertical, pad, QRectF(0, 0, 400, 300), clip, 128).first;
        QCOMPARE(covered, QRegion(0, 46, 100, 108)); // the first of four 100 px strips
    }
};

QTEST_APPLESS_MAIN(tst_CurveSampling)

#include "tst_CurveSampling.moc"
