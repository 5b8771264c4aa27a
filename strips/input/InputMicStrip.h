#pragma once

#include "InputChannel.h"

#include <QHash>

class DialS1M5;
class HSliderS1M1;
class PushButtonGroupS1M13;
class PushButtonGroupS1M14;
class PushButtonGroupS1M15;
class VolumeMeterS1M1;

// A microphone/instrument input strip (IN 1 and IN 2 of the Prof page): the
// channel name, a level meter, the MIC source (XLR or MicHP), the INST and
// 48V switches, the five effect buttons (NC, EQ, COMP, EXP, DUCKING), the
// GAIN knob and ANTI, AUTO, SOLO and MUTE. Values live in the strip's
// workspace group; a commit sends MIC, 48V, INST, GAIN, MUTE and ANTI where
// they differ from what was sent last. A disabled strip sends its GAIN, MUTE
// "1" and ANTI "0" and holds the source switches back. AUTO runs the
// automatic-gain wizard at 0 dB and takes its measured level.
class InputMicStrip : public InputChannel<InputMicStrip>
{
    Q_OBJECT

public:
    ~InputMicStrip() override;

    // Set-up (the main window's chain).
    InputMicStrip& setFont(const QFont& font);
    InputMicStrip& setGainRange(float minimum, float maximum);

    // Device reports (with setGain and setMute): taken as sent, shown without
    // signal and stored; never sent back.
    InputMicStrip& setMeterLevel(int level);
    // "XLR" or "MicHP"; any other text changes nothing.
    InputMicStrip& setMic(const QString& mic);
    InputMicStrip& setInst(int state);
    InputMicStrip& set48V(int state);
    InputMicStrip& setAnti(int state);
    InputMicStrip& setNcState(bool on);
    InputMicStrip& setEqState(bool on);
    InputMicStrip& setCompState(bool on);
    InputMicStrip& setExpState(bool on);
    InputMicStrip& setDuckingState(bool on);
    // The five effect buttons unavailable (sample rates above 48 kHz) or available.
    InputMicStrip& setEffectButtonsDisabled(bool disabled);

    // What was sent last (the main window couples INST and MicHP on IN 2).
    const QString& lastMic() const { return mLastMic.value(); }
    int lastInst() const { return mLastInst.value(); }

    // Guided-tour rectangles, on screen.
    QRect dialGlobalRect() const;
    QRect controlsGlobalRect() const;
    QRect effectButtonsGlobalRect() const;
    QRect soloMuteButtonsGlobalRect() const;

    void commitChanges() override;
    void loadSettings() override;

protected:
    struct Variant
    {
        QString className;
        bool micSelectorShown;
    };
    InputMicStrip(const Variant& variant, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    void setButtonState(const QString& button, bool on, bool asClick) override;
    bool buttonState(const QString& button) override;

private:
    void in_widgetPushButtonGroup1_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup2_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup3_stateChanged(QString button, QString state);
    void layOut();
    bool on2(const QString& button) const;
    bool on3(const QString& button) const;

    VolumeMeterS1M1* mMeter;
    PushButtonGroupS1M14* mGroup1;
    PushButtonGroupS1M15* mGroup2;
    PushButtonGroupS1M13* mGroup3;
    DialS1M5* mDial;
    HSliderS1M1* mSlider;
    LastSentText mLastMic;
    LastSentInt mLast48V;
    LastSentInt mLastInst;
    LastSentInt mLastAnti;
};
