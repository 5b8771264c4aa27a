#pragma once

#include "OriginChannel.h"

#include <QHash>

class DialS1M5;
class PushButtonGroupS1M11;
class PushButtonGroupS1M4;
class PushButtonGroupS1M9;
class VolumeMeterS1M1;

// A microphone strip of the S1 units with automatic gain: the channel name,
// a level meter, in one form the microphone source (Mic1, Mic35, MicHP), a
// column of 48V, AUTO, EQ and DUCKING, the GAIN dial and MUTE. AUTO runs the
// automatic-gain wizard: the measurement at 0 dB, the dial at the measured
// level's gain afterwards, the stored gain back when the wizard is left
// without a result. EQ and DUCKING send "On", "Off" or "Show" at once and
// store nothing. A commit sends MIC (the selected source), 48V, GAIN and
// MUTE where they differ from what was sent last; a disabled strip sends its
// GAIN and MUTE "1". A new workspace group also sends EQ "Off".
class OriginAutoGainStrip : public OriginChannel<OriginAutoGainStrip>
{
    Q_OBJECT

public:
    ~OriginAutoGainStrip() override;

    OriginAutoGainStrip& setFont(const QFont& font);
    OriginAutoGainStrip& setGainRange(float minimum, float maximum);
    OriginAutoGainStrip& setDialLocked(bool locked) { return setGainDragLocked(locked); }
    // The dial alone: nothing stored, nothing taken as sent.
    OriginAutoGainStrip& setDialValue(float value) { return setGainSilent(value); }

    // Levels in tenths of a dB: the meter's left bar, and the wizard's samples.
    OriginAutoGainStrip& setMeterLevel(int level);
    OriginAutoGainStrip& resetMeter();
    OriginAutoGainStrip& releaseMeter();

    // Device reports (with setGain and setMute): taken as sent, shown without
    // signal and stored; never sent back. EQ and DUCKING are only shown.
    OriginAutoGainStrip& setMIC(const QString& mic);
    OriginAutoGainStrip& set48V(int state);
    OriginAutoGainStrip& setEqState(int state);
    OriginAutoGainStrip& setDuckingState(int state);

    bool isMuted() override;
    void commitChanges() override;
    void loadSettings() override;

    void in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state);
    void in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state);
    // Both the column's toggles and its click kinds (EQ, DUCKING).
    void in_widgetPushButtonGroup3_stateChanged(const QString& button, const QString& state);

protected:
    OriginAutoGainStrip(const QString& className, bool micSelector, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    void showMute(bool on) override;
    void clickMuteOff() override;

private:
    void layOut();

    VolumeMeterS1M1* mMeter;
    DialS1M5* mDial;
    PushButtonGroupS1M9* mSources = nullptr;
    PushButtonGroupS1M4* mMute;
    PushButtonGroupS1M11* mColumn;
    LastSentText mMicLast;
    LastSentInt m48VLast;
};
