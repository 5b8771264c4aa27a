#pragma once

#include <QList>

#include <functional>

// The ballistics shared by the level meters, without any widget or timer.
//
// Levels are whole decibels, 0 dB at full scale, never above 0 and never below
// the meter's floor. Each bar has a shown level (what is drawn) and a target
// (the last level fed): a feed raises the shown level at once, a fall lowers
// it toward the target (1 dB a tick). Each bar belongs to a clip lamp (several bars may
// share one) and optionally to a peak readout, which holds a new maximum until
// its hold expires and otherwise follows the bar fed last.
//
// Time comes from outside: the meter calls fall() as time passes and its
// timers call holdExpired() and lampExpired(). The model knows which holds
// and lamps are running and asks for their timers to be started or stopped
// through the timer hook.
class MeterModel
{
public:
    enum class Timer
    {
        Hold,
        Lamp
    };
    // Starts (restarts) or stops the hold or lamp timer of the index.
    using TimerHook = std::function<void(Timer timer, int index, bool run)>;

    // How a pair feed treats the clip code on the gained bar.
    enum class PairClip
    {
        // The clip code counts as +1 dB before the gain is added.
        PlusOneDb,
        // The clip code clips the gained bar whatever the gain.
        ClipsGained
    };

    struct Bar
    {
        int lamp = 0;
        int readout = -1;
    };

    static constexpr int kHoldMs = 2000;
    static constexpr int kLampMs = 5000;

    // Bars and their lamps and readouts; every level starts at initial (a
    // level below the floor stays undrawn until the first feed).
    MeterModel(int floor, int initial, const QList<Bar>& bars);

    void setTimerHook(TimerHook hook) { mHook = std::move(hook); }

    // The device's meter value in tenths of a dB as the level it stands for:
    // 1 (clip) is 0 dB, 0 and below round toward minus infinity.
    static int decibels(int tenths);
    // Values of 2 and more carry no level.
    static bool carriesLevel(int tenths) { return tenths < 2; }

    // Feeds one bar; true when what is drawn changed (a shown level, a lit
    // lamp or a readout). A value without level changes nothing; a level
    // below the shown one only sets the target the bar falls to.
    bool feed(int bar, int tenths);
    // Feeds an origin bar with the value and a gained bar with the value
    // plus the gain (dB); above 0 dB the gained bar clips. True as for feed.
    bool feedPair(int origin, int gained, int tenths, int gainDb, PairClip rule);
    // Lowers every bar above its target by 1 dB; true if one moved.
    bool tick() { return fall(1); }
    // Lowers every bar above its target by up to db dB, not below the
    // target; true if one moved.
    bool fall(int db);
    // Whether a shown level is still above its target, so ticks move it.
    bool falling() const;
    // The readout takes the loudest shown level of its bars.
    bool holdExpired(int readout);
    // The lamp goes out.
    bool lampExpired(int lamp);
    // Puts a lamp out without stopping its timer (a double-click on it).
    bool clearLamp(int lamp);
    // The bars go to the floor, their lamps out and their readouts to the
    // floor, and their lamp and hold timers stop.
    void reset(const QList<int>& bars);
    // The bars fall to the floor at the release rate; lamps and readouts stay.
    void release(const QList<int>& bars);

    int floor() const { return mFloor; }
    int barCount() const { return mBars.size(); }
    int shown(int bar) const { return mState[bar].shown; }
    int target(int bar) const { return mState[bar].target; }
    bool lampLit(int lamp) const { return mLamps[lamp].lit; }
    bool lampRunning(int lamp) const { return mLamps[lamp].running; }
    int lampCount() const { return mLamps.size(); }
    int peak(int readout) const { return mReadouts[readout].value; }
    bool holdRunning(int readout) const { return mReadouts[readout].running; }
    int readoutCount() const { return mReadouts.size(); }

private:
    struct Level
    {
        int shown;
        int target;
    };
    struct Flag
    {
        bool lit = false;
        bool running = false;
    };
    struct Readout
    {
        int value;
        bool running = false;
    };

    // Both true when what is drawn changed.
    bool lightLamp(int bar);
    bool take(int bar, int level);
    void run(Timer timer, int index, bool run);

    int mFloor;
    QList<Bar> mBars;
    QList<Level> mState;
    QList<Flag> mLamps;
    QList<Readout> mReadouts;
    TimerHook mHook;
};
