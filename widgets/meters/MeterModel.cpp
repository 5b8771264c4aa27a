/*
 * Turns raw device meter values into bar levels, clip lamps and peak readouts, while time is
 * driven from outside. feed and feedPair convert a value with decibels, clamp it to the floor,
 * light a lamp on the clip code and pass the level to take. take raises the shown level and
 * updates the bar's readout. fall and tick later lower shown levels toward their targets. Lamp and
 * hold timers are started or stopped only through run, which calls the hook if one is set, so
 * timers follow only once setTimerHook has been called.
 */
#include "widgets/meters/MeterModel.h"

#include <algorithm>

namespace {

constexpr int kClipCode = 1;

// Division by ten rounding toward minus infinity.
int floorTenth(int tenths)
{
    // Integer division truncates toward zero, so a negative value is negated, rounded up and
    // flipped back: -5 gives -((5+9)/10) = -1, and -20 gives -2.
    return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
}

} // namespace

// The lamp and readout counts are one more than the highest index any bar names; a bar with
// readout -1 adds 0 to the readout count. Lamps start unlit and not running, while readouts start
// at the floor rather than at initial.
MeterModel::MeterModel(int floor, int initial, const QList<Bar>& bars) : mFloor(floor), mBars(bars)
{
    int lamps = 0;
    int readouts = 0;
    for (const Bar& bar : bars) {
        lamps = std::max(lamps, bar.lamp + 1);
        readouts = std::max(readouts, bar.readout + 1);
        mState.append({initial, initial});
    }
    mLamps.resize(lamps);
    mReadouts.fill({floor}, readouts);
}

int MeterModel::decibels(int tenths)
{
    // Other values are rounded down, so -35 tenths gives -((35+9)/10) = -4 dB.
    return tenths == kClipCode ? 0 : floorTenth(tenths);
}

bool MeterModel::feed(int bar, int tenths)
{
    if (!carriesLevel(tenths)) {
        return false;
    }
    // take is evaluated first in the return and always runs, so both the lamp change and the level
    // change happen; either one makes the result true.
    const bool lit = tenths == kClipCode && lightLamp(bar);
    // Levels below the floor are raised to it; decibels never exceeds 0 for a value that carries a
    // level, so no upper clamp is needed here.
    return take(bar, std::max(decibels(tenths), mFloor)) || lit;
}

bool MeterModel::feedPair(int origin, int gained, int tenths, int gainDb, PairClip rule)
{
    if (!carriesLevel(tenths)) {
        return false;
    }
    const bool originChanged = feed(origin, tenths);
    const bool clip = tenths == kClipCode;
    // With ClipsGained the gained bar goes to 0 dB and its lamp lights whatever gainDb is.
    if (clip && rule == PairClip::ClipsGained) {
        const bool lit = lightLamp(gained);
        return take(gained, 0) || lit || originChanged;
    }
    // Under PlusOneDb a clip with gain -3 gives -2 and no lamp; -12 tenths (-2 dB) with gain 6
    // gives 4, which lights the lamp and is clamped to 0.
    const int sum = (clip ? 1 : floorTenth(tenths)) + gainDb;
    const bool lit = sum > 0 && lightLamp(gained);
    return take(gained, std::max(std::min(sum, 0), mFloor)) || lit || originChanged;
}

bool MeterModel::fall(int db)
{
    bool moved = false;
    for (Level& level : mState) {
        // A zero or negative db moves nothing. With shown -10 and target -20, db 4 gives -14, and
        // db 15 stops at -20.
        if (db > 0 && level.shown > level.target) {
            level.shown = std::max(level.target, level.shown - db);
            moved = true;
        }
    }
    return moved;
}

bool MeterModel::falling() const
{
    return std::any_of(mState.begin(), mState.end(), [](const Level& level) { return level.shown > level.target; });
}

bool MeterModel::holdExpired(int readout)
{
    // With no bar on this readout the value returns to the floor.
    int loudest = mFloor;
    bool any = false;
    for (int bar = 0; bar < mBars.size(); ++bar) {
        if (mBars[bar].readout == readout) {
            // The first matching bar replaces the floor start, so bars still below the floor
            // report their own level.
            loudest = any ? std::max(loudest, mState[bar].shown) : mState[bar].shown;
            any = true;
        }
    }
    Readout& state = mReadouts[readout];
    // With the hold over, take lets the readout follow its bar downward again.
    state.running = false;
    const bool changed = state.value != loudest;
    state.value = loudest;
    return changed;
}

bool MeterModel::lampExpired(int lamp)
{
    mLamps[lamp].running = false;
    return clearLamp(lamp);
}

bool MeterModel::clearLamp(int lamp)
{
    const bool changed = mLamps[lamp].lit;
    mLamps[lamp].lit = false;
    return changed;
}

void MeterModel::reset(const QList<int>& bars)
{
    for (int bar : bars) {
        // Shown and target both go to the floor, so the bar does not fall; the lamp is put out and
        // its timer stopped even when other bars share that lamp.
        mState[bar] = {mFloor, mFloor};
        const int lamp = mBars[bar].lamp;
        mLamps[lamp] = {};
        run(Timer::Lamp, lamp, false);
        const int readout = mBars[bar].readout;
        if (readout >= 0) {
            mReadouts[readout] = {mFloor};
            run(Timer::Hold, readout, false);
        }
    }
}

void MeterModel::release(const QList<int>& bars)
{
    for (int bar : bars) {
        // Only the target moves; shown levels come down through later fall calls.
        mState[bar].target = mFloor;
    }
}

bool MeterModel::lightLamp(int bar)
{
    const int lamp = mBars[bar].lamp;
    const bool changed = !mLamps[lamp].lit;
    // The timer restarts even if the lamp was already lit, so each clip extends the lamp's time;
    // only a change from unlit counts as drawn.
    mLamps[lamp] = {true, true};
    run(Timer::Lamp, lamp, true);
    return changed;
}

bool MeterModel::take(int bar, int level)
{
    Level& state = mState[bar];
    state.target = level;
    // A lower level only sets the target; shown stays up until fall lowers it.
    const bool rose = level > state.shown;
    state.shown = std::max(state.shown, level);
    const int readout = mBars[bar].readout;
    if (readout < 0) {
        return rose;
    }
    Readout& peak = mReadouts[readout];
    // A new maximum replaces the readout and restarts its hold.
    if (state.shown > peak.value) {
        peak = {state.shown, true};
        run(Timer::Hold, readout, true);
        return true;
    }
    // Without a running hold the readout follows the bar up or down; while a hold runs, lower
    // shown levels leave the readout as it is.
    if (!peak.running && peak.value != state.shown) {
        peak.value = state.shown;
        return true;
    }
    return rose;
}

void MeterModel::run(Timer timer, int index, bool run)
{
    if (mHook) {
        mHook(timer, index, run);
    }
}
