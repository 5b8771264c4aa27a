#include "effects/equalizer/NaturalCubicSpline.h"

#include <QtTest>

#include <cmath>

class TestNaturalCubicSpline : public QObject
{
    Q_OBJECT

private slots:
    void invalidPointLists_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("none") << QList<QPointF>{};
        QTest::newRow("one") << QList<QPointF>{{100, 3}};
        QTest::newRow("repeated x") << QList<QPointF>{{100, 3}, {100, 4}};
        QTest::newRow("falling x") << QList<QPointF>{{100, 3}, {200, 4}, {150, 5}};
        QTest::newRow("nan x") << QList<QPointF>{{100, 3}, {std::nan(""), 4}};
    }

    void invalidPointLists()
    {
        QFETCH(QList<QPointF>, points);
        const NaturalCubicSpline spline(points);
        QVERIFY(!spline.isValid());
        QCOMPARE(spline(100), 0.0);
    }

    // A straight line is its own natural spline, continued both ways.
    void straightLine()
    {
        const NaturalCubicSpline spline({{10, 1}, {30, 5}, {35, 6}, {100, 19}});
        QVERIFY(spline.isValid());
        for (double x : {-50.0, 0.0, 10.0, 20.0, 33.0, 35.0, 70.0, 100.0, 1000.0})
            QVERIFY2(std::abs(spline(x) - (0.2 * x - 1)) < 1e-9, qPrintable(QString::number(x)));
    }

    // Through every point, smooth between them, with no bend at the ends:
    // values near the ends continue the straight lines outside.
    void throughPointsWithNaturalEnds()
    {
        QList<QPointF> points;
        for (int i = 0; i <= 40; ++i)
            points.append(QPointF(i * 0.25, std::sin(i * 0.25)));
        const NaturalCubicSpline spline(points);
        for (const QPointF& point : points)
            QCOMPARE(spline(point.x()), point.y());
        for (double x = 1.0; x <= 9.0; x += 0.1)
            QVERIFY2(std::abs(spline(x) - std::sin(x)) < 1e-3, qPrintable(QString::number(x)));

        // Slope and value meet the straight continuation at both ends, and the
        // second derivative there is 0.
        const double h = 1e-4;
        for (double end : {0.0, 10.0}) {
            const double inside = end == 0.0 ? h : -h;
            const double curvature = (spline(end + 2 * inside) - 2 * spline(end + inside) + spline(end)) / (h * h);
            QVERIFY2(std::abs(curvature) < 1e-2, qPrintable(QString::number(curvature)));
            const double slopeIn = (spline(end + inside) - spline(end)) / inside;
            const double slopeOut = (spline(end - inside) - spline(end)) / -inside;
            QVERIFY(std::abs(slopeIn - slopeOut) < 1e-3);
        }
        const double slope = spline(11) - spline(10);
        QVERIFY(std::abs((spline(20) - spline(10)) - 10 * slope) < 1e-9);
    }

    // Three points: the middle second derivative is the one of the textbook solve.
    void threePoints()
    {
        const NaturalCubicSpline spline({{0, 0}, {1, 1}, {3, 0}});
        // 2 (h0 + h1) M1 = 6 ((0 - 1) / 2 - (1 - 0) / 1) with h0 = 1, h1 = 2: M1 = -1.5.
        // On [0, 1]: S(x) = M1 x³ / 6 + (1 - M1 / 6) x.
        for (double x : {0.25, 0.5, 0.75})
            QVERIFY(std::abs(spline(x) - (-1.5 * x * x * x / 6 + 1.25 * x)) < 1e-12);
        QVERIFY(std::abs(spline(-2) - -2 * 1.25) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestNaturalCubicSpline)
#include "tst_NaturalCubicSpline.moc"
