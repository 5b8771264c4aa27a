// The echo's tap list on its own: how many taps, where and how long, for
// the delays and feedbacks of the echo dialog and the cases at their edges.
#include "panels/EchoTaps.h"
#include "support/TestMain.h"

#include <QtTest>

#include <cmath>

using EchoTaps::Tap;

namespace {

// The plot most rows use: its half height is 100, so a full-height tap reaches 0.85 × 100 = 85 on
// each side of the centre line (see the checks below).
const QSize kPlot(400, 200);

int height(const Tap& tap)
{
    // The absolute difference is taken because ping-pong taps run from the centre either up or
    // down, so y2 can lie above or below y1.
    return std::abs(tap.line.y2() - tap.line.y1());
}

} // namespace

class tst_EchoTaps : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QSize>("plot");
        QTest::addColumn<int>("delay");
        QTest::addColumn<double>("feedback");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastX");
        // The expected x values fit an axis of 2000 ms over the plot's 400 pixels, so 0.2 px per
        // ms. Here taps fall at 0, 100, …, 2000 ms, which is 21 taps ending at x = 400.
        QTest::newRow("100 ms, feedback 6: every 1/20 of the axis") << kPlot << 100 << 6.0 << 21 << 400;
        // With 230 ms, the ninth tap (i = 8) sits at 1840 ms, which maps to x = 368. The next
        // would be at 2070 ms, past the axis.
        QTest::newRow("230 ms, feedback 5: up to 1840 ms") << kPlot << 230 << 5.0 << 9 << 368;
        // The fourth tap at 3 × 666 = 1998 ms maps to 399.6, which is expected as 400.
        QTest::newRow("feedback 2: the fifth repeat is too quiet") << kPlot << 666 << 2.0 << 4 << 400;
        // The 150th tap sits at 149 ms, which maps to 29.8 and is expected as 30.
        QTest::newRow("1 ms: the cap of 150") << kPlot << 1 << 6.0 << 150 << 30;
        QTest::newRow("2000 ms: both ends") << kPlot << 2000 << 6.0 << 2 << 400;
        QTest::newRow("above 2000 ms: the first only") << kPlot << 2001 << 6.0 << 1 << 0;
        // In each row with a count of 0, lastX is -1 and is never read, because counts() checks
        // positions only when taps exist.
        QTest::newRow("feedback 1: none") << kPlot << 230 << 1.0 << 0 << -1;
        QTest::newRow("delay 0: none") << kPlot << 0 << 6.0 << 0 << -1;
        QTest::newRow("negative delay: none") << kPlot << -50 << 6.0 << 0 << -1;
        QTest::newRow("empty plot: none") << QSize(0, 200) << 100 << 6.0 << 0 << -1;
        QTest::newRow("flat plot: none") << QSize(400, -3) << 100 << 6.0 << 0 << -1;
        QTest::newRow("feedback not a number: none") << kPlot << 100 << double(NAN) << 0 << -1;
        QTest::newRow("feedback infinite: none") << kPlot << 100 << double(INFINITY) << 0 << -1;
    }
    void counts()
    {
        QFETCH(QSize, plot);
        QFETCH(int, delay);
        QFETCH(double, feedback);
        QFETCH(int, count);
        QFETCH(int, lastX);
        // The dial feedback goes through feedbackFactor first. The last two arguments turn
        // ping-pong off and set the direction to left.
        const QList<Tap> taps = EchoTaps::taps(plot, delay, EchoTaps::feedbackFactor(feedback), false, true);
        QCOMPARE(taps.size(), count);
        if (count > 0) {
            QCOMPARE(taps.first().line.x1(), 0);
            QCOMPARE(taps.last().line.x1(), lastX);
        }
    }

    void heightsFallByTheFactor()
    {
        // Feedback 6: every tap of full height, 0.85 of the half height each side.
        for (const Tap& tap : EchoTaps::taps(kPlot, 100, 1.0, false, true)) {
            QCOMPARE(tap.line.y1(), 100 - 85);
            QCOMPARE(tap.line.y2(), 100 + 85);
            QVERIFY(!tap.second);
        }
        const QList<Tap> taps = EchoTaps::taps(kPlot, 230, 0.8, false, true);
        for (int i = 0; i < taps.size(); ++i) {
            // Each tap's reach is 85 × 0.8^i. For i = 1 that is 68, so the line runs from 32 to
            // 168.
            const double reach = 85 * std::pow(0.8, i);
            QCOMPARE(taps[i].line.y1(), int(std::lround(100 - reach)));
            QCOMPARE(taps[i].line.y2(), int(std::lround(100 + reach)));
        }
        QVERIFY(height(taps[1]) < height(taps[0]));
        // A factor above 1 draws no line out of the plot.
        for (const Tap& tap : EchoTaps::taps(kPlot, 100, 3.0, false, true)) {
            // Even with a factor above 1, every tap must stay between 0 and the plot's height of
            // 200.
            QVERIFY(tap.line.y1() >= 0 && tap.line.y2() <= kPlot.height());
        }
    }

    void pingPongAlternates()
    {
        // A 500 ms delay gives taps at 0, 500, 1000, 1500 and 2000 ms, so 5 taps.
        const QList<Tap> left = EchoTaps::taps(kPlot, 500, 1.0, true, true);
        QCOMPARE(left.size(), 5);
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(left[i].line.y1(), 100);
            // Ping-pong lines start at the centre (100). Even taps go up to 15 and odd taps go
            // down to 185, and only the odd taps are flagged as second.
            QCOMPARE(left[i].line.y2(), i % 2 == 0 ? 15 : 185);
            QCOMPARE(left[i].second, i % 2 == 1);
        }
        const QList<Tap> right = EchoTaps::taps(kPlot, 500, 1.0, true, false);
        // Setting the direction to right swaps the sides: the first tap goes down and the second
        // goes up.
        QCOMPARE(right[0].line.y2(), 185);
        QCOMPARE(right[1].line.y2(), 15);
        QVERIFY(!right[0].second);
        QVERIFY(right[1].second);
    }
};

ZQ_TEST_MAIN(tst_EchoTaps)
#include "tst_EchoTaps.moc"
