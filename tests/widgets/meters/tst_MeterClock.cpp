// The shared meter clock: clients that join or are destroyed while the
// clock ticks, and clients that leave by asking for no more ticks.

#include "support/InjectedMeterClock.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// A client that counts its ticks and does what the test asks in them.
class Probe : public MeterClock::Client
{
public:
    void start() { wantTicks(); }
    bool isOnClock() const { return onClock(); }

    int ticks = 0;
    bool keepTicking = true;
    std::function<void()> during;

private:
    bool advance(qint64) override
    {
        ++ticks;
        if (during) {
            // Once: a test's action is one event.
            std::exchange(during, {})();
        }
        return keepTicking;
    }
};

} // namespace

class tst_MeterClock : public QObject
{
    Q_OBJECT

private slots:
    // A client destroyed by another one's tick, before or after it in the
    // clock's list, is not ticked again, and no other client misses a tick.
    void destroyedDuringATick_data()
    {
        QTest::addColumn<int>("victim");
        QTest::newRow("earlier") << 0;
        QTest::newRow("later") << 3;
    }
    void destroyedDuringATick()
    {
        QFETCH(int, victim);
        InjectedMeterClock clock;
        std::unique_ptr<Probe> probes[4];
        for (auto& probe : probes) {
            probe = std::make_unique<Probe>();
            probe->start();
        }
        probes[1]->during = [&] { probes[victim].reset(); };
        clock.pass(MeterClock::kPeriodMs);
        QVERIFY(!probes[victim]);
        for (int i = 0; i < 4; ++i) {
            if (probes[i]) {
                QVERIFY2(probes[i]->ticks == 1, qPrintable(QString::number(i)));
            }
        }
        clock.pass(MeterClock::kPeriodMs);
        for (int i = 0; i < 4; ++i) {
            if (probes[i]) {
                QVERIFY2(probes[i]->ticks == 2, qPrintable(QString::number(i)));
            }
        }
    }

    // A client that joins during a tick is ticked in it; the others are too,
    // once each. One that asks for no more ticks leaves, also when a client
    // before it was destroyed in the same tick, and the clock stops without
    // clients.
    void joiningAndLeavingDuringATick()
    {
        InjectedMeterClock clock;
        // The one destroyed comes before the others on the clock.
        std::unique_ptr<Probe> destroyed = std::make_unique<Probe>();
        destroyed->start();
        Probe first;
        Probe second;
        Probe third;
        Probe joiner;
        for (Probe* probe : {&first, &second, &third}) {
            probe->start();
        }
        second.during = [&] {
            joiner.start();
            destroyed.reset();
        };
        third.keepTicking = false;
        clock.pass(MeterClock::kPeriodMs);
        QCOMPARE(first.ticks, 1);
        QCOMPARE(second.ticks, 1);
        QCOMPARE(third.ticks, 1);
        QCOMPARE(joiner.ticks, 1);
        QVERIFY(!third.isOnClock());

        clock.pass(MeterClock::kPeriodMs);
        QCOMPARE(third.ticks, 1);
        QCOMPARE(first.ticks, 2);
        QCOMPARE(joiner.ticks, 2);
        for (Probe* probe : {&first, &second, &joiner}) {
            probe->keepTicking = false;
        }
        QVERIFY(MeterClock::instance().isTicking());
        clock.pass(MeterClock::kPeriodMs);
        QVERIFY(!MeterClock::instance().isTicking());
        QVERIFY(!first.isOnClock() && !joiner.isOnClock());
    }
};

QTEST_GUILESS_MAIN(tst_MeterClock)
#include "tst_MeterClock.moc"
