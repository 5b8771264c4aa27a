/*
 * Drives a strategy's animation from its own repeating timer: start resets it through
 * restartAnimation, and each timeout advances it and asks for a repaint.
 */
#include "widgets/indicators/TimedDrawStrategy.h"

TimedDrawStrategy::TimedDrawStrategy(QObject* parent, int intervalMs)
    : BatteryDrawStrategy(parent), mTimerAnimation(new QTimer(this)), mInterval(intervalMs)
{
    mTimerAnimation->setInterval(intervalMs);
    connect(mTimerAnimation, &QTimer::timeout, this, &TimedDrawStrategy::in_mTimerAnimation_timeout);
}

TimedDrawStrategy::~TimedDrawStrategy()
{
    mTimerAnimation->stop();
}

void TimedDrawStrategy::start()
{
    restartAnimation();
    // A running timer is left as is, so a second start resets the animation without moving the
    // tick phase.
    if (!mTimerAnimation->isActive()) {
        mTimerAnimation->start();
    }
}

void TimedDrawStrategy::stop()
{
    mTimerAnimation->stop();
}

void TimedDrawStrategy::setInterval(int intervalMs)
{
    mInterval = intervalMs;
    mTimerAnimation->setInterval(intervalMs);
}

void TimedDrawStrategy::in_mTimerAnimation_timeout()
{
    advanceAnimation();
    requestUpdate();
}
