// The ballistics of the level meters, without widgets or timers: the feed
// rule, release, peak hold, clip lamps and the origin/gained pair feed.
#include "widgets/meters/MeterModel.h"

#include <QTest>

namespace {

using Timer = MeterModel::Timer;
using PairClip = MeterModel::PairClip;

// A mono bar with a lamp and a readout.
MeterModel mono(int floor = -60)
{
    return MeterModel(floor, floor, {{0, 0}});
}

// Origin and gained bars, each with its lamp (the -90 dB pair meters).
MeterModel pair(int floor = -90)
{
    return MeterModel(floor, floor, {{0}, {1}});
}

struct Request
{
    Timer timer;
    int index;
    bool run;
    bool operator==(const Request& other) const
    {
        return timer == other.timer && index == other.index && run == other.run;
    }
};

// The timer requests a model makes.
struct TimerLog
{
    explicit TimerLog(MeterModel& model)
    {
        model.setTimerHook([this](Timer timer, int index, bool run) { requests.append({timer, index, run}); });
    }
    QList<Request> requests;
};

} // namespace

class tst_MeterModel : public QObject
{
    Q_OBJECT

private slots:
    void feedRule_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("db");
        QTest::addColumn<bool>("lamp");
        QTest::newRow("0") << -60 << 0 << 0 << false;
        QTest::newRow("-1") << -60 << -1 << -1 << false;
        QTest::newRow("-10") << -60 << -10 << -1 << false;
        QTest::newRow("-11") << -60 << -11 << -2 << false;
        QTest::newRow("-595") << -60 << -595 << -60 << false;
        QTest::newRow("-599") << -60 << -599 << -60 << false;
        QTest::newRow("-601") << -60 << -601 << -60 << false;
        QTest::newRow("-100000") << -60 << -100000 << -60 << false;
        QTest::newRow("-885 on -90") << -90 << -885 << -89 << false;
        QTest::newRow("-899 on -90") << -90 << -899 << -90 << false;
        QTest::newRow("-1000 on -90") << -90 << -1000 << -90 << false;
        QTest::newRow("clip") << -60 << 1 << 0 << true;
    }

    void feedRule()
    {
        QFETCH(int, floor);
        QFETCH(int, tenths);
        QFETCH(int, db);
        QFETCH(bool, lamp);
        MeterModel model = mono(floor);
        // A fresh meter shows its floor: only a level above it is a change.
        QCOMPARE(model.feed(0, tenths), db > floor || lamp);
        QCOMPARE(model.shown(0), db);
        QCOMPARE(model.target(0), db);
        QCOMPARE(model.peak(0), db);
        QCOMPARE(model.lampLit(0), lamp);
        QCOMPARE(model.lampRunning(0), lamp);
    }

    void valuesOfTwoAndMoreChangeNothing()
    {
        MeterModel model = mono();
        model.feed(0, -200);
        TimerLog log(model);
        QList<Request>& requests = log.requests;
        for (int tenths : {2, 3, 600, std::numeric_limits<int>::max()}) {
            QVERIFY(!model.feed(0, tenths));
        }
        QCOMPARE(model.shown(0), -20);
        QCOMPARE(model.peak(0), -20);
        QVERIFY(!model.lampLit(0));
        QVERIFY(requests.isEmpty());
    }

    // A feed asks for a repaint only when a shown level, a lamp or a
    // readout changes: a steady level, a lower one (the bar only starts to
    // fall) or a clip on a lit lamp draw nothing new.
    void feedReportsOnlyDrawnChanges_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same level") << QList<int>{-200} << -205 << false;
        QTest::newRow("lower level, readout held") << QList<int>{-200} << -300 << false;
        QTest::newRow("higher level") << QList<int>{-200} << -100 << true;
        QTest::newRow("clip on a lit lamp at 0 dB") << QList<int>{1} << 1 << false;
        QTest::newRow("first clip at 0 dB") << QList<int>{0} << 1 << true;
        QTest::newRow("no level") << QList<int>{-200} << 5 << false;
    }

    void feedReportsOnlyDrawnChanges()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, tenths);
        QFETCH(bool, changed);
        MeterModel model = mono();
        for (int value : before) {
            model.feed(0, value);
        }
        QCOMPARE(model.feed(0, tenths), changed);
    }

    // Once the hold has run out the readout follows the bar: a lower level
    // then shows on it at the next feed after a tick.
    void feedAfterTheHoldChangesTheReadout()
    {
        MeterModel model = mono();
        model.feed(0, -200);
        model.holdExpired(0);
        model.feed(0, -300);
        QVERIFY(model.tick());
        QVERIFY(model.feed(0, -300));
        QCOMPARE(model.peak(0), -21);
        QVERIFY(!model.feed(0, -300));
    }

    void attackIsInstantReleaseOneDbATick()
    {
        MeterModel model = mono();
        model.feed(0, -200);
        model.feed(0, -100);
        QCOMPARE(model.shown(0), -10);
        model.feed(0, -300);
        QCOMPARE(model.shown(0), -10);
        QCOMPARE(model.target(0), -30);
        // Falling exactly while a tick moves the bar: the meter's release
        // timer runs on it.
        for (int tick = 1; tick <= 20; ++tick) {
            QVERIFY(model.falling());
            QVERIFY(model.tick());
            QCOMPARE(model.shown(0), -10 - tick);
        }
        QVERIFY(!model.falling());
        QVERIFY(!model.tick());
        QCOMPARE(model.shown(0), -30);
        model.feed(0, -300);
        QVERIFY(!model.falling());
    }

    // 0 dB once, then -600 steadily: the column reaches the floor after 60
    // ticks; the readout holds "0" until the hold expires, then shows -60.
    void peakHoldsUntilItExpires()
    {
        MeterModel model = mono();
        TimerLog log(model);
        QList<Request>& requests = log.requests;
        model.feed(0, 0);
        QCOMPARE(requests, (QList<Request>{{Timer::Hold, 0, true}}));
        for (int tick = 0; tick < 60; ++tick) {
            model.feed(0, -600);
            model.tick();
        }
        QCOMPARE(model.shown(0), -60);
        QCOMPARE(model.peak(0), 0);
        QVERIFY(model.holdRunning(0));
        QVERIFY(model.holdExpired(0));
        QCOMPARE(model.peak(0), -60);
        QVERIFY(!model.holdRunning(0));
        // A new maximum holds again; after that the readout follows each feed.
        model.feed(0, -400);
        QCOMPARE(model.peak(0), -40);
        QCOMPARE(requests.size(), 2);
        model.feed(0, -500);
        model.tick();
        QCOMPARE(model.peak(0), -40);
        model.holdExpired(0);
        QCOMPARE(model.peak(0), -41);
        model.tick();
        model.feed(0, -500);
        QCOMPARE(model.peak(0), -42);
    }

    // Two bars on one readout (VolumeMeterS1M1): while no hold runs the
    // readout follows the bar fed last; an expiring hold takes the louder.
    void sharedReadoutTakesTheLouderBar()
    {
        MeterModel model(-60, -60, {{0, 0}, {0, 0}});
        model.feed(0, -200);
        model.feed(1, -100);
        QCOMPARE(model.peak(0), -10);
        model.holdExpired(0);
        model.feed(0, -300);
        QCOMPARE(model.peak(0), -20);
        QVERIFY(model.holdExpired(0));
        QCOMPARE(model.peak(0), -10);
    }

    void lampLightsForTheClipCodeOnly()
    {
        MeterModel model = mono();
        TimerLog log(model);
        QList<Request>& requests = log.requests;
        model.feed(0, 1);
        QVERIFY(requests.contains(Request{Timer::Lamp, 0, true}));
        model.feed(0, 0);
        QVERIFY(model.lampLit(0));
        QVERIFY(model.lampExpired(0));
        QVERIFY(!model.lampLit(0));
        QVERIFY(!model.lampRunning(0));
        QVERIFY(!model.lampExpired(0));
    }

    void clearingALampLeavesItsTimer()
    {
        MeterModel model = mono();
        model.feed(0, 1);
        QVERIFY(model.clearLamp(0));
        QVERIFY(!model.lampLit(0));
        QVERIFY(model.lampRunning(0));
    }

    void resetStopsTimersAndLaterExpiriesChangeNothing()
    {
        MeterModel model = mono();
        TimerLog log(model);
        QList<Request>& requests = log.requests;
        model.feed(0, 1);
        requests.clear();
        model.reset({0});
        QVERIFY(requests.contains(Request{Timer::Lamp, 0, false}));
        QVERIFY(requests.contains(Request{Timer::Hold, 0, false}));
        QVERIFY(!model.lampLit(0));
        QVERIFY(!model.lampRunning(0));
        QCOMPARE(model.shown(0), -60);
        QCOMPARE(model.target(0), -60);
        QCOMPARE(model.peak(0), -60);
        QVERIFY(!model.lampExpired(0));
        QVERIFY(!model.lampLit(0));
    }

    void releaseLeavesReadoutAndLamp()
    {
        MeterModel model = mono();
        model.feed(0, 1);
        model.release({0});
        QCOMPARE(model.target(0), -60);
        QCOMPARE(model.shown(0), 0);
        QVERIFY(model.lampLit(0));
        QCOMPARE(model.peak(0), 0);
        for (int tick = 0; tick < 60; ++tick) {
            model.tick();
        }
        QCOMPARE(model.shown(0), -60);
        QCOMPARE(model.peak(0), 0);
        QVERIFY(model.lampLit(0));
    }

    void pairFeed_data()
    {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("gained");
        QTest::addColumn<bool>("originLamp");
        QTest::addColumn<bool>("gainedLamp");
        const int plus = int(PairClip::PlusOneDb);
        const int clips = int(PairClip::ClipsGained);
        QTest::newRow("-123 +6") << -90 << -123 << 6 << plus << -13 << -7 << false << false;
        QTest::newRow("clip -3") << -90 << 1 << -3 << plus << 0 << -2 << true << false;
        QTest::newRow("clip -1") << -90 << 1 << -1 << plus << 0 << 0 << true << false;
        QTest::newRow("clip 0") << -90 << 1 << 0 << plus << 0 << 0 << true << true;
        QTest::newRow("-5 +2 clips gained") << -90 << -5 << 2 << plus << -1 << 0 << false << true;
        QTest::newRow("-2000 +20") << -90 << -2000 << 20 << plus << -90 << -90 << false << false;
        QTest::newRow("-590 +0 on -60") << -60 << -590 << 0 << plus << -59 << -59 << false << false;
        QTest::newRow("clip -20 clips gained") << -60 << 1 << -20 << clips << 0 << 0 << true << true;
        QTest::newRow("-75 +0") << -60 << -75 << 0 << clips << -8 << -8 << false << false;
        QTest::newRow("-700 +30 from unclamped") << -60 << -700 << 30 << clips << -60 << -40 << false << false;
    }

    void pairFeed()
    {
        QFETCH(int, floor);
        QFETCH(int, tenths);
        QFETCH(int, gain);
        QFETCH(int, rule);
        QFETCH(int, origin);
        QFETCH(int, gained);
        QFETCH(bool, originLamp);
        QFETCH(bool, gainedLamp);
        MeterModel model = pair(floor);
        QCOMPARE(model.feedPair(0, 1, tenths, gain, PairClip(rule)), origin > floor || gained > floor);
        QCOMPARE(model.shown(0), origin);
        QCOMPARE(model.shown(1), gained);
        QCOMPARE(model.lampLit(0), originLamp);
        QCOMPARE(model.lampLit(1), gainedLamp);
    }

    void pairFeedIgnoresValuesWithoutLevel()
    {
        MeterModel model = pair();
        QVERIFY(!model.feedPair(0, 1, 2, 10, PairClip::PlusOneDb));
        QCOMPARE(model.shown(0), -90);
        QCOMPARE(model.shown(1), -90);
    }

    // A gained bar with a readout (VolumeMeterS1M10): a new maximum holds,
    // then the readout follows the gained bar.
    void pairFeedDrivesTheGainedReadout()
    {
        MeterModel model(-60, -60, {{0}, {1, 0}});
        model.feedPair(0, 1, -75, 0, PairClip::ClipsGained);
        QCOMPARE(model.peak(0), -8);
        QVERIFY(model.holdRunning(0));
        model.feedPair(0, 1, -300, 0, PairClip::ClipsGained);
        QCOMPARE(model.peak(0), -8);
        model.tick();
        QVERIFY(model.holdExpired(0));
        QCOMPARE(model.peak(0), -9);
        model.tick();
        model.feedPair(0, 1, -300, 0, PairClip::ClipsGained);
        QCOMPARE(model.peak(0), -10);
        // The origin bar's own feed never touches the readout.
        model.feed(0, 0);
        QCOMPARE(model.peak(0), -10);
    }

    void barsBelowTheFloorStayUntilFed()
    {
        MeterModel model(-60, -90, {{0}, {1}});
        QCOMPARE(model.shown(0), -90);
        QVERIFY(!model.tick());
        model.feed(0, -600);
        QCOMPARE(model.shown(0), -60);
        model.reset({1});
        QCOMPARE(model.shown(1), -60);
    }
};

QTEST_GUILESS_MAIN(tst_MeterModel)
#include "tst_MeterModel.moc"
