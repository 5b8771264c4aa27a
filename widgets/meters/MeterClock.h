#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

// The one clock of the level meters. A meter whose level falls, or that has
// something new to show, asks for ticks; every 33 ms (30 frames a second,
// the rate the unit reports its levels at) the clock lets each such meter
// catch up with the time (a fall is computed from the time passed, not from
// the number of ticks) and repaint what changed. The repaints of all meters
// so land in one pass of the window, however the reports of the unit are
// spread between two ticks, and the clock's timer runs only while a meter
// asks for it. A pass of a console's window costs far more than the meters'
// drawing in it, so the clock ticks no more often than a level can change.
//
// Tests give the clock their own time and call tick() themselves.
class MeterClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 33;

    // A meter on the clock; it leaves the clock when destroyed.
    class Client
    {
    public:
        Client() = default;
        Client(const Client&) = delete;
        Client& operator=(const Client&) = delete;
        virtual ~Client();

        // Catches up with now (ms on the clock) and repaints what changed;
        // true to be called at the next tick too.
        virtual bool advance(qint64 now) = 0;

    protected:
        // Asks for ticks until advance returns false.
        void wantTicks();
        bool onClock() const { return mOnClock; }

    private:
        friend class MeterClock;
        bool mOnClock = false;
    };

    static MeterClock& instance();

    qint64 now() const;
    // Milliseconds from a source of the caller's; an empty one gives the
    // steady clock back.
    void setTimeSource(std::function<qint64()> source);
    bool isTicking() const { return mTimer.isActive(); }

    // Whole periods from stamp to now; stamp moves on by them, so the part
    // of a period left over counts at the next call.
    static int periods(qint64& stamp, qint64 now, int periodMs);

public slots:
    void tick();

private:
    MeterClock();
    void add(Client* client);
    void remove(Client* client);

    QTimer mTimer;
    QElapsedTimer mElapsed;
    std::function<qint64()> mSource;
    // Null where a client left during a tick.
    QList<Client*> mClients;
    bool mInTick = false;
};
