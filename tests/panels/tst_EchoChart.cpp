// The echo tap chart as a widget: which layer each change redraws, the 5 ms
// throttle (run here by calling its timer's slot), the plot rectangle, the
// line-width shift and the colours it draws with.
#include "panels/YW3_PrivateWidget_Echo_Chart.h"
#include "support/TestMain.h"

#include <QTimer>
#include <QtTest>

using Chart = YW3_PrivateWidget_Echo_Chart;

namespace {

// Runs the throttle's timeout at once, as its 5 ms would.
void fire(Chart& chart)
{
    QTimer* timer = chart.paintCache().repaintTimer();
    QVERIFY(timer->isActive());
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

QImage grab(Chart& chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns of the row that a line lights (the lines are antialiased: a
// line on a whole coordinate lights the two columns beside it by half).
QList<int> litColumns(const QImage& image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) > 30) {
            columns << x;
        }
    }
    return columns;
}

bool greener(QRgb pixel)
{
    return qGreen(pixel) > 2 * qRed(pixel) && qGreen(pixel) > 40;
}

bool redder(QRgb pixel)
{
    return qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 40;
}

} // namespace

class tst_EchoChart : public QObject
{
    Q_OBJECT

private slots:
    void layersAndThrottle()
    {
        Chart chart;
        chart.resize(300, 160);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.repaint();
        const LayeredPaintCache& cache = chart.paintCache();
        const int grids = cache.staticDraws();
        const int taps = cache.dynamicDraws();
        QVERIFY(grids >= 1);

        // A burst of value setters: one paint, the taps only.
        chart.setDelay(200).setFeedback(5).setPingPong(true).setDirectionLeft(false).setDelay(250);
        fire(chart);
        QCOMPARE(cache.staticDraws(), grids);
        QCOMPARE(cache.dynamicDraws(), taps + 1);

        // Nothing dirty: a paint only copies.
        chart.repaint();
        QCOMPARE(cache.dynamicDraws(), taps + 1);

        chart.setMargins(0, 6, 0, 8);
        fire(chart);
        QCOMPARE(cache.staticDraws(), grids + 1);
        QCOMPARE(chart.plotRect(), QRect(0, 0, 294, 152));
        chart.setColors(Qt::black, Qt::gray);
        fire(chart);
        QCOMPARE(cache.staticDraws(), grids + 2);
        chart.resize(320, 160);
        fire(chart);
        QCOMPARE(cache.staticDraws(), grids + 3);
    }

    void tapsAreDrawnInTheirColours()
    {
        Chart chart;
        chart.resize(400, 201);
        chart.setColors(Qt::black, Qt::black).setTapColor(Qt::white).setDelay(500).setFeedback(6);
        // Normal mode: lines through the centre at 0, 100, 200, 300, 400 (the
        // last at the plot's edge).
        QCOMPARE(litColumns(grab(chart), 100), QList<int>({0, 99, 100, 199, 200, 299, 300, 399}));
        // A width of 2 moves them a pixel to the left.
        chart.setLineWidth(2);
        const QList<int> wide = litColumns(grab(chart), 100);
        QVERIFY(wide.contains(98) && wide.contains(99) && !wide.contains(100));

        Chart pingPong;
        pingPong.resize(400, 201);
        pingPong.setColors(Qt::black, Qt::black).setDelay(500).setFeedback(6).setPingPong(true);
        QImage image = grab(pingPong);
        // Direction left: the first tap goes up in the first colour, the
        // second down in the second.
        QVERIFY(greener(image.pixel(0, 50)));
        QCOMPARE(qGray(image.pixel(0, 150)), 0);
        QVERIFY(redder(image.pixel(100, 150)));
        QCOMPARE(qGray(image.pixel(100, 50)), 0);
        pingPong.setDirectionLeft(false);
        image = grab(pingPong);
        QVERIFY(greener(image.pixel(0, 150)));
        QVERIFY(redder(image.pixel(100, 50)));
    }

    void anEmptyPlotDrawsNothing()
    {
        Chart chart;
        chart.resize(10, 10);
        chart.setMargins(6, 6, 0, 0).setDelay(100).setFeedback(6);
        QVERIFY(chart.plotRect().width() <= 0);
        chart.grab();
        QCOMPARE(chart.paintCache().staticDraws(), 0);
    }
};

ZQ_TEST_MAIN(tst_EchoChart)
#include "tst_EchoChart.moc"
