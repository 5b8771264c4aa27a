// The battery of the header bars: its shape, the level and outline rules, the
// two draw strategies with their charging animations, and swapping them.

#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "widgets/indicators/BatteryS1M1.h"
#include "widgets/indicators/ContinuousDrawStrategy.h"
#include "widgets/indicators/SegmentedBlinkStrategy.h"

#include <QPointer>
#include <QtTest>

namespace {

// Outline colour the ring is expected to show when no warning applies or while charging; the
// default full bar also shows it at pixel (60, 25).
const QColor kOutline(0xe5, 0xe5, 0xe5);
// Colour the bar takes while charging, for both the continuous and the segmented strategy.
const QColor kChargingFill(0x00, 0xff, 0x00);

// A continuous strategy that notes what the battery hands it.
class RecordingStrategy : public ContinuousDrawStrategy
{
public:
    // The log lives in the test, not in the strategy, because the battery owns its strategy and
    // destroys it on a swap; the counts stay readable afterwards. textLevel starts at -1 so that
    // "drawText never called" can be told apart from level 0.
    struct Log
    {
        int starts = 0;
        int stops = 0;
        int textLevel = -1;
        int bolts = 0;
        QRectF fill;
    };
    explicit RecordingStrategy(Log* log) : mLog(log) {}

    // Records the rectangle, then forwards, so the battery is still painted as the base strategy
    // would paint it.
    void draw(QPainter* painter, const QRectF& rect, int level, int low, bool charging, const QColor* colors) override
    {
        mLog->fill = rect;
        ContinuousDrawStrategy::draw(painter, rect, level, low, charging, colors);
    }
    void drawChargingIcon(QPainter* painter, const QRectF& rect, const QColor& color) override
    {
        ++mLog->bolts;
        ContinuousDrawStrategy::drawChargingIcon(painter, rect, color);
    }
    void drawText(QPainter* painter, const QRectF& rect, int level, const QFont& font, const QColor& color) override
    {
        mLog->textLevel = level;
        ContinuousDrawStrategy::drawText(painter, rect, level, font, color);
    }
    void start() override
    {
        ++mLog->starts;
        ContinuousDrawStrategy::start();
    }
    void stop() override
    {
        ++mLog->stops;
        ContinuousDrawStrategy::stop();
    }

private:
    Log* mLog;
};

// Each call grabs the whole widget, so every read renders a fresh paint with the current state.
QColor pixel(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// The left side of the ring at mid height.
QColor ringColor(BatteryS1M1& battery)
{
    // At the default 90 x 50 size the inner rectangle starts at x 7.5, so x 3 at y 25 lies in the
    // ring band between the body's edge and the inner area.
    return pixel(&battery, 3, 25);
}

// Calls the timer slot directly, so animation steps happen without waiting on a real timer. The
// installed strategy must derive from TimedDrawStrategy for the cast to hold.
void tick(BatteryS1M1& battery, int count = 1)
{
    auto* timed = static_cast<TimedDrawStrategy*>(battery.drawStrategy());
    for (int i = 0; i < count; ++i) {
        timed->in_mTimerAnimation_timeout();
    }
}

} // namespace

class tst_BatteryS1M1 : public QObject
{
    Q_OBJECT

private slots:
    void shapeAtTheDefaultSize()
    {
        BatteryS1M1 battery;
        QCOMPARE(battery.size(), QSize(90, 50));
        // The body is 0.85 of the width: 0.85 * 90 = 76.5. Inner inset 7.5 on each side: 76.5 - 15
        // = 61.5 and 50 - 15 = 35. Fill inset 12.75: 76.5 - 25.5 = 51 and 50 - 25.5 = 24.5. The
        // nub starts at 76.5 - 7.5 = 69, is 15 wide and spans the middle third of the height.
        const BatteryS1M1::Shape shape = BatteryS1M1::shapeOf(QRectF(0, 0, 0.85 * 90, 50));
        QCOMPARE(shape.body, QRectF(0, 0, 76.5, 50));
        QCOMPARE(shape.inner, QRectF(7.5, 7.5, 61.5, 35));
        QCOMPARE(shape.fill, QRectF(12.75, 12.75, 51, 24.5));
        QCOMPARE(shape.nub, QRectF(69, 50 / 3.0, 15, 50 / 3.0));

        // The battery hands its strategy that fill rectangle, and paints a
        // full bar in the fill colour on its background.
        RecordingStrategy::Log log;
        battery.setDrawStrategy(std::make_unique<RecordingStrategy>(&log));
        const QImage image = battery.grab().toImage();
        QCOMPARE(log.fill, shape.fill);
        // (60, 25) lies inside the fill, which runs from x 12.75 to 63.75, so it shows the fill
        // colour; (88, 2) is past the body and above the nub, so it shows the background.
        QCOMPARE(image.pixelColor(60, 25), QColor(0xe5, 0xe5, 0xe5));
        QCOMPARE(image.pixelColor(88, 2), QColor(0x1f, 0x1f, 0x1f));
        // By default text and bolt are hidden, so neither hook is called.
        QCOMPARE(log.textLevel, -1);
        QCOMPARE(log.bolts, 0);
    }

    void levelIsClampedAndRepaintsOnChange()
    {
        BatteryS1M1 battery;
        battery.show();
        PaintCounter counter(&battery);
        // The default level is already 100, so clamping 150 down to 100 changes nothing and causes
        // no repaint.
        battery.setLevel(150);
        QCOMPARE(battery.level(), 100);
        QCOMPARE(counter.paints(), 0);
        battery.setLevel(-3);
        QCOMPARE(battery.level(), 0);
        QCOMPARE(counter.paints(), 1);
        battery.setLevel(0);
        // The count read as 1 and then 0, so each read covers only the steps since the previous
        // one.
        QCOMPARE(counter.paints(), 0);
    }

    // Levels 5 and 0 warn in red, 10 in yellow, and 11 shows the plain outline. Charging
    // suppresses both warnings.
    void outlineWarns_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QColor>("color");
        QTest::newRow("low") << 5 << false << QColor(Qt::red);
        QTest::newRow("empty") << 0 << false << QColor(Qt::red);
        QTest::newRow("warning") << 10 << false << QColor(Qt::yellow);
        QTest::newRow("above warning") << 11 << false << kOutline;
        QTest::newRow("low, charging") << 5 << true << kOutline;
        QTest::newRow("warning, charging") << 10 << true << kOutline;
    }

    void outlineWarns()
    {
        QFETCH(int, level);
        QFETCH(bool, charging);
        QFETCH(QColor, color);
        BatteryS1M1 battery;
        // Setters return the battery, so calls chain.
        battery.setLevel(level).setCharging(charging);
        QCOMPARE(battery.outlineBrush(), color);
        QCOMPARE(ringColor(battery), color);
    }

    // The animation starts from the last painted level (42 here). It steps by 1 every 30 ms tick:
    // 42 + 1 + 57 = 100. The next tick wraps to 0. The real level stays 42 throughout.
    void continuousAnimationRunsFromTheLastDraw()
    {
        BatteryS1M1 battery;
        battery.setLevel(42);
        // This paint fixes the animation's starting level; chargingBeforeAnyPaintStartsEmpty
        // covers the case with no paint.
        battery.grab();
        battery.setCharging(true);
        auto* strategy = static_cast<ContinuousDrawStrategy*>(battery.drawStrategy());
        QVERIFY(strategy->isRunning());
        QCOMPARE(strategy->interval(), 30);
        QCOMPARE(strategy->animatedLevel(), 42);
        tick(battery);
        QCOMPARE(strategy->animatedLevel(), 43);
        tick(battery, 57);
        QCOMPARE(strategy->animatedLevel(), 100);
        // The animated level is what fills the bar: full, in the charging colour.
        QCOMPARE(pixel(&battery, 62, 25), kChargingFill);
        tick(battery);
        QCOMPARE(strategy->animatedLevel(), 0);
        tick(battery);
        QCOMPARE(strategy->animatedLevel(), 1);
        // Animation never writes back into the battery's level.
        QCOMPARE(battery.level(), 42);

        battery.setCharging(false);
        QVERIFY(!strategy->isRunning());
        // The real level again, in the fill colour.
        QCOMPARE(pixel(&battery, 30, 25), QColor(0xe5, 0xe5, 0xe5));
        // At 42 % the fill spans 51 * 0.42 = 21.42 pixels from 12.75, ending near x 34.2. So x 30
        // is filled and x 62 shows the background.
        QCOMPARE(pixel(&battery, 62, 25), QColor(0x1f, 0x1f, 0x1f));
    }

    // With no paint before charging begins, the animation starts at 0 rather than at the level of
    // 80.
    void chargingBeforeAnyPaintStartsEmpty()
    {
        BatteryS1M1 battery;
        battery.setLevel(80).setCharging(true);
        QCOMPARE(static_cast<ContinuousDrawStrategy*>(battery.drawStrategy())->animatedLevel(), 0);
    }

    // A single tick on a shown battery must produce exactly one repaint.
    void animationTicksRepaint()
    {
        BatteryS1M1 battery;
        battery.show();
        battery.setCharging(true);
        PaintCounter counter(&battery);
        tick(battery);
        QCOMPARE(counter.paints(), 1);
    }

    // After 10 ticks the animated bar has moved on, but the text still reports 42. The bolt is
    // drawn only while charging: once, on the second grab.
    void textAndBoltShowTheRealLevel()
    {
        BatteryS1M1 battery;
        RecordingStrategy::Log log;
        battery.setDrawStrategy(std::make_unique<RecordingStrategy>(&log));
        battery.setLevel(42).setTextVisible(true).setChargingIconVisible(true);
        battery.grab();
        QCOMPARE(log.textLevel, 42);
        QCOMPARE(log.bolts, 0);
        battery.setCharging(true);
        tick(battery, 10);
        battery.grab();
        QCOMPARE(log.textLevel, 42);
        QCOMPARE(log.bolts, 1);
    }

    // Each row gives lit(5 segments, level, 5, charging) as a count of steadily lit blocks plus
    // the blinking block's index, where -1 means none. Idle 20 gives 2 steady. Charging 59 gives 2
    // steady and block 2 blinking. Charging at 100 blinks nothing. Out-of-range levels behave like
    // the nearest in-range row shown: -1 like 0 idle, 150 like 99 charging.
    void segmentsLit_data()
    {
        using Lit = SegmentedBlinkStrategy::Lit;
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<int>("steady");
        QTest::addColumn<int>("blinking");
        const struct
        {
            int level;
            Lit idle;
            Lit charging;
        } rows[] = {
            {0, {0, -1}, {0, 0}},   {5, {0, -1}, {0, 0}},   {6, {1, -1}, {1, 1}},  {19, {1, -1}, {1, 1}},
            {20, {2, -1}, {1, 1}},  {59, {3, -1}, {2, 2}},  {99, {5, -1}, {4, 4}}, {100, {5, -1}, {5, -1}},
            {-1, {0, -1}, {0, -1}}, {150, {5, -1}, {4, 4}},
        };
        for (const auto& row : rows) {
            // The "%d" format names the rows "59" and "59 charging".
            QTest::addRow("%d", row.level) << row.level << false << row.idle.steady << row.idle.blinking;
            QTest::addRow("%d charging", row.level)
                << row.level << true << row.charging.steady << row.charging.blinking;
        }
    }

    void segmentsLit()
    {
        QFETCH(int, level);
        QFETCH(bool, charging);
        QFETCH(int, steady);
        QFETCH(int, blinking);
        const SegmentedBlinkStrategy::Lit lit = SegmentedBlinkStrategy::lit(5, level, 5, charging);
        QCOMPARE(lit.steady, steady);
        QCOMPARE(lit.blinking, blinking);
    }

    // With one segment, charging at 50 blinks block 0 and never points at a block past the end.
    void aRowOfOneNeverLightsPastItsEnd()
    {
        QCOMPARE(SegmentedBlinkStrategy::lit(1, 50, 5, true), (SegmentedBlinkStrategy::Lit{0, 0}));
    }

    // The default level is full. x 72 and 80 lie in the ring and nub, past the fill's end at
    // 63.75, so they must keep the outline colour. x 60 is inside the fill and shows the blue
    // fill.
    void fullSegmentsStayInsideTheFill()
    {
        // At 100 the top block is the last one: nothing is drawn over the
        // ring or the nub, charging or not.
        for (bool charging : {false, true}) {
            BatteryS1M1 battery;
            battery.setFillColor(Qt::blue).setChargingFillColor(Qt::blue).setCharging(charging);
            // The arguments are parent, 5 segments, a 500 ms blink and a 0.08 gap ratio, as
            // segmentedSettersIgnoreOutOfRange reads them back.
            battery.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 500, 0.08));
            const QImage image = battery.grab().toImage();
            QCOMPARE(image.pixelColor(72, 25), kOutline);
            QCOMPARE(image.pixelColor(80, 25), kOutline);
            QCOMPARE(image.pixelColor(60, 25), QColor(Qt::blue));
        }
    }

    void topSegmentBlinks()
    {
        BatteryS1M1 battery;
        auto owned = std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 500, 0.08);
        // The raw pointer is taken before ownership moves to the battery, and it stays usable only
        // while the battery keeps this strategy.
        SegmentedBlinkStrategy* strategy = owned.get();
        battery.setDrawStrategy(std::move(owned));
        battery.setLevel(65).setCharging(true);
        QVERIFY(strategy->isRunning());
        QCOMPARE(strategy->interval(), 500);
        // This is block 3 of 5 in the default fill rectangle with a 0.08 gap; at level 65 while
        // charging, it is the one that blinks.
        const QRectF block = SegmentedBlinkStrategy::segmentRect(QRectF(12.75, 12.75, 51, 24.5), 5, 0.08, 3);
        const QPoint centre = block.center().toPoint();
        QCOMPARE(pixel(&battery, centre.x(), centre.y()), kChargingFill);
        tick(battery);
        // One tick flips the phase off, so the block shows the background.
        QVERIFY(!strategy->blinkPhase());
        QCOMPARE(pixel(&battery, centre.x(), centre.y()), QColor(0x1f, 0x1f, 0x1f));
        // The blocks below it stay lit.
        const QPoint below =
            SegmentedBlinkStrategy::segmentRect(QRectF(12.75, 12.75, 51, 24.5), 5, 0.08, 2).center().toPoint();
        QCOMPARE(pixel(&battery, below.x(), below.y()), kChargingFill);
        // Stopping keeps the phase; starting again turns it on.
        battery.setCharging(false);
        QVERIFY(!strategy->blinkPhase());
        battery.setCharging(true);
        QVERIFY(strategy->blinkPhase());
    }

    // A segment count of 0, a negative gap or a zero interval is rejected and the old value kept;
    // a gap of exactly 0 is accepted.
    void segmentedSettersIgnoreOutOfRange()
    {
        SegmentedBlinkStrategy strategy(nullptr, 5, 500, 0.08);
        strategy.setSegmentCount(0);
        strategy.setGapRatio(-0.1);
        strategy.setBlinkInterval(0);
        QCOMPARE(strategy.segmentCount(), 5);
        QCOMPARE(strategy.gapRatio(), 0.08);
        QCOMPARE(strategy.interval(), 500);
        strategy.setSegmentCount(4);
        strategy.setGapRatio(0);
        strategy.setBlinkInterval(250);
        QCOMPARE(strategy.segmentCount(), 4);
        QCOMPARE(strategy.gapRatio(), 0.0);
        QCOMPARE(strategy.interval(), 250);
    }

    // Passing null keeps the current strategy and does not repaint.
    void nullStrategyChangesNothing()
    {
        BatteryS1M1 battery;
        battery.show();
        BatteryDrawStrategy* before = battery.drawStrategy();
        PaintCounter counter(&battery);
        battery.setDrawStrategy(nullptr);
        QCOMPARE(battery.drawStrategy(), before);
        QCOMPARE(counter.paints(), 0);
    }

    // Swapping while charging stops the old strategy once and destroys it (the QPointer goes
    // null). It starts the new one once and parents it to the battery. When the battery is idle,
    // the new strategy is left stopped.
    void swappingWhileChargingMovesTheAnimation()
    {
        BatteryS1M1 battery;
        RecordingStrategy::Log oldLog;
        RecordingStrategy::Log newLog;
        battery.setDrawStrategy(std::make_unique<RecordingStrategy>(&oldLog));
        QPointer<BatteryDrawStrategy> old = battery.drawStrategy();
        battery.setCharging(true);
        QCOMPARE(oldLog.starts, 1);
        battery.setDrawStrategy(std::make_unique<RecordingStrategy>(&newLog));
        QCOMPARE(oldLog.stops, 1);
        QVERIFY(old.isNull());
        QCOMPARE(newLog.starts, 1);
        QVERIFY(static_cast<TimedDrawStrategy*>(battery.drawStrategy())->isRunning());
        QCOMPARE(battery.drawStrategy()->parent(), &battery);

        // Not charging: the new one is not started.
        battery.setCharging(false);
        RecordingStrategy::Log idleLog;
        battery.setDrawStrategy(std::make_unique<RecordingStrategy>(&idleLog));
        QCOMPARE(idleLog.starts, 0);
    }

    // strategyColors lists fill, charging fill, charging icon, text and charging text, in that
    // order.
    void coloursInStrategyOrder()
    {
        BatteryS1M1 battery;
        battery.setFillColor(Qt::red)
            .setChargingFillColor(Qt::green)
            .setChargingIconColor(Qt::blue)
            .setTextColor(Qt::cyan)
            .setChargingTextColor(Qt::magenta);
        QCOMPARE(battery.strategyColors(), (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta}));
    }
};

ZQ_TEST_MAIN(tst_BatteryS1M1)
#include "tst_BatteryS1M1.moc"
