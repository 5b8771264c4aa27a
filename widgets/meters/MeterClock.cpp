#include "widgets/meters/MeterClock.h"

#include <algorithm>
#include <limits>

MeterClock::Client::~Client()
{
    if (mOnClock) {
        MeterClock::instance().remove(this);
    }
}

void MeterClock::Client::wantTicks()
{
    if (!mOnClock) {
        MeterClock::instance().add(this);
    }
}

MeterClock::MeterClock()
{
    mElapsed.start();
    mTimer.setInterval(kPeriodMs);
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &MeterClock::tick);
}

MeterClock& MeterClock::instance()
{
    // Kept to the end of the process: meters leave it from their destructors,
    // whenever those run.
    static MeterClock* const clock = new MeterClock;
    return *clock;
}

qint64 MeterClock::now() const
{
    return mSource ? mSource() : mElapsed.elapsed();
}

void MeterClock::setTimeSource(std::function<qint64()> source)
{
    mSource = std::move(source);
}

int MeterClock::periods(qint64& stamp, qint64 now, int periodMs)
{
    if (now <= stamp) {
        return 0;
    }
    const qint64 count = (now - stamp) / periodMs;
    stamp += count * periodMs;
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

void MeterClock::tick()
{
    // A tick from within a client's advance (an event loop it runs) waits
    // for the next one.
    if (mInTick) {
        return;
    }
    const qint64 time = now();
    // A client may join during the loop (it is then advanced at once) or
    // leave it by its destruction: its place is emptied rather than taken
    // out, so no one after it misses the tick, and the list is closed up
    // afterwards.
    mInTick = true;
    for (qsizetype i = 0; i < mClients.size(); ++i) {
        Client* client = mClients[i];
        if (client && !client->advance(time) && mClients[i] == client) {
            client->mOnClock = false;
            mClients[i] = nullptr;
        }
    }
    mInTick = false;
    mClients.removeAll(nullptr);
    if (mClients.isEmpty()) {
        mTimer.stop();
    }
}

void MeterClock::add(Client* client)
{
    client->mOnClock = true;
    mClients.append(client);
    if (!mTimer.isActive()) {
        mTimer.start();
    }
}

void MeterClock::remove(Client* client)
{
    client->mOnClock = false;
    if (!mInTick) {
        mClients.removeOne(client);
    } else if (const qsizetype at = mClients.indexOf(client); at >= 0) {
        mClients[at] = nullptr;
    }
}
