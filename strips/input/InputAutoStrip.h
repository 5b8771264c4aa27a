#pragma once

#include "InputChannel.h"

#include <QHash>

class DialS1M5;
class HSliderS1M1;
class PushButtonGroupMask;
class PushButtonGroupS1M9;
class VolumeMeterS1M1;

// An input strip with 48V and automatic gain: the channel name, a level
// meter, the microphone source (Mic1, Mic35 or MicHP) where the strip has
// the selector, a switch group with 48V, AUTO and EQ, the GAIN knob and the
// SOLO and MUTE keys. Two kinds:
//  - balance strips: the switch group also holds DUCKING, and a balance
//    slider sends its position directly (and the stored one at every load);
//  - phase strips: the bottom group also holds ANTI, which a commit sends
//    after MUTE and a disabled strip clears.
// Values live in the strip's workspace group; a commit sends MIC, 48V, GAIN,
// MUTE (and ANTI) where they differ from what was sent last; a disabled
// strip sends its GAIN and MUTE "1" (and ANTI "0") and holds the source and
// 48V back. AUTO runs the automatic-gain wizard at 0 dB and takes its
// measured level.
class InputAutoStrip : public InputChannel<InputAutoStrip>
{
    Q_OBJECT

public:
    ~InputAutoStrip() override;

    InputAutoStrip& setFont(const QFont& font);
    InputAutoStrip& setGainRange(float minimum, float maximum);
    // The "Balance" a new group starts with (balance strips), truncated.
    InputAutoStrip& setBalanceDefault(float value);
    // Moves the balance slider as the user would: stored and sent.
    InputAutoStrip& setBalance(float value);

    // Level in tenths of a dB: the meter and the wizard's sampler.
    InputAutoStrip& setMeterLevel(int level);
    InputAutoStrip& resetMeter();
    InputAutoStrip& releaseMeter();

    // Device reports (with setGain and setMute): taken as sent, shown without
    // signal and stored; never sent back. A source the selector lacks leaves
    // it as it is, so the next commit sends the selected one.
    InputAutoStrip& setMic(const QString& mic);
    InputAutoStrip& set48V(int state);
    InputAutoStrip& setAnti(int state);
    InputAutoStrip& setEqState(bool on);
    InputAutoStrip& setDuckingState(bool on);

    void commitChanges() override;
    void loadSettings() override;

protected:
    enum class Kind
    {
        Balance, // 48V, AUTO, EQ, DUCKING; SOLO, MUTE; the balance slider
        Phase    // 48V, AUTO, EQ; ANTI, SOLO, MUTE
    };
    struct Variant
    {
        QString className;
        Kind kind;
        bool micSelector;
    };
    InputAutoStrip(const Variant& variant, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    void setButtonState(const QString& button, bool on, bool asClick) override;
    bool buttonState(const QString& button) override;

private:
    void in_widgetPushButtonGroupSelector_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup2_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroupSwitches_stateChanged(QString button, QString state);
    void in_widgetHSlider_valueChanged(float value);
    // The stored keys after the name, in the group's order (defaults and echo).
    QStringList storedKeys() const;
    QVariant defaultOf(const QString& key) const;
    void layOut();

    Kind mKind;
    VolumeMeterS1M1* mMeter;
    PushButtonGroupS1M9* mSelector = nullptr;
    PushButtonGroupMask* mSwitches;
    PushButtonGroupMask* mButtons;
    DialS1M5* mDial;
    HSliderS1M1* mBalance = nullptr;
    int mBalanceDefault = 100;
    LastSentText mLastMic;
    LastSentInt mLast48V;
    LastSentInt mLastAnti;
};
