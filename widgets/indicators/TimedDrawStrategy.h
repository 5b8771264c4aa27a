#pragma once

#include "widgets/indicators/BatteryDrawStrategy.h"

#include <QTimer>

// A draw strategy whose charging animation runs on a repeating timer of its
// own: start resets the animation and runs the timer, stop halts it, and
// every tick advances the animation and asks for a repaint. It keeps the
// level of the last draw, where an animation may start from.
class TimedDrawStrategy : public BatteryDrawStrategy
{
    Q_OBJECT

public:
    ~TimedDrawStrategy() override;

    void start() override;
    void stop() override;

    bool isRunning() const { return mTimerAnimation->isActive(); }
    int interval() const { return mInterval; }
    int lastLevel() const { return mLastLevel; }

public slots:
    void in_mTimerAnimation_timeout();

protected:
    TimedDrawStrategy(QObject* parent, int intervalMs);

    // The animation's first state, at start.
    virtual void restartAnimation() = 0;
    // One step of the animation, at each tick.
    virtual void advanceAnimation() = 0;

    void setInterval(int intervalMs);
    void rememberLevel(int level) { mLastLevel = level; }

private:
    QTimer* mTimerAnimation;
    int mLastLevel = 0;
    int mInterval;
};
