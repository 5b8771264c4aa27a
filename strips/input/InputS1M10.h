#pragma once

#include "InputChannel.h"

class DialS1M5;
class PushButtonGroupS1M4;
class QPushButton;
class VSliderS1M3;
class VolumeMeterS1M1;

// A tall input strip with a MIX fader and a low cut: the channel name, a
// level meter, AUTO (the automatic-gain wizard), the low-cut switch, the MIX
// percentage fader, the GAIN knob and MUTE. It has no SOLO: another strip's
// solo mutes it (sent, not stored) like any strip of the column. A commit
// sends GAIN, MUTE, MIX and LCUT where they differ from what was sent last;
// a disabled strip sends its GAIN and MUTE "1" and holds MIX and LCUT back.
// Nothing in it takes the keyboard focus.
class InputS1M10 : public InputChannel<InputS1M10>
{
    Q_OBJECT

public:
    explicit InputS1M10(QWidget* parent = nullptr, const QString& name = QString());
    ~InputS1M10() override;

    InputS1M10& setFont(const QFont& font);
    InputS1M10& setGainRange(float minimum, float maximum);
    // The knob alone: stored by nothing, sent by the next commit.
    InputS1M10& setGainValue(float value);
    InputS1M10& setGainDragDisabled(bool disabled);
    // The fader's range and double-click value, truncated to whole percent.
    InputS1M10& setMixRange(float minimum, float maximum);
    InputS1M10& setMixDefault(float value);

    InputS1M10& setMeterLevel(int level);
    InputS1M10& resetMeter();
    InputS1M10& releaseMeter();

    // Device reports (with setGain and setMute): taken as sent, shown without
    // signal and stored; never sent back. A MIX outside the fader shows clamped.
    InputS1M10& setMix(float mix);
    InputS1M10& setLowCut(bool on);

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void setButtonState(const QString& button, bool on, bool asClick) override;
    bool buttonState(const QString& button) override;

private:
    void in_widgetPushButtonGroup2_stateChanged(QString button, QString state);
    void in_widgetVSlider_valueChanged(int value);
    void on_pushButtonAuto_clicked();
    void on_pushButtonEQ_clicked();
    // A stored or reported MIX as the fader shows it: clamped into its range,
    // the fader's default when it is not a finite number.
    int mixShown(const QVariant& mix) const;
    void layOut();

    VolumeMeterS1M1* mMeter;
    QPushButton* mAuto;
    QPushButton* mLowCut;
    VSliderS1M3* mMix;
    DialS1M5* mDial;
    PushButtonGroupS1M4* mMute;
    LastSentFloat mLastMix;
    LastSentInt mLastLowCut;
};
