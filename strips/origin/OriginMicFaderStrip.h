#pragma once

#include "OriginChannel.h"

class PushButtonS1M8;
class PushButtonS1M9;
class VSliderS1M1;
class VolumeMeterS1M1;

// A microphone strip of the S1 units: the channel name, a level meter beside
// a whole-dB GAIN fader (0 to 88 dB), and a button block with 48V and MUTE,
// in one form also the microphone source (Mic1, Mic35, MicHP). A commit
// sends MIC (the stored text), 48V, GAIN and MUTE where they differ from
// what was sent last; a disabled strip sends its GAIN and MUTE "1" and holds
// MIC and 48V back until it is enabled again.
class OriginMicFaderStrip : public OriginChannel<OriginMicFaderStrip>
{
    Q_OBJECT

public:
    ~OriginMicFaderStrip() override;

    OriginMicFaderStrip& setFont(const QFont& font);
    // The fader's range, each bound cut toward zero.
    OriginMicFaderStrip& setGainRange(float minimum, float maximum);
    // Locked: the fader takes no input.
    OriginMicFaderStrip& setGainLocked(bool locked) { return setGainDragLocked(locked); }
    // The fader alone, cut to whole dB: nothing stored, nothing taken as sent.
    OriginMicFaderStrip& setSliderValue(float value) { return setGainSilent(value); }

    // Levels in tenths of a dB to the meter's left bar.
    OriginMicFaderStrip& setMeterLevel(int level);
    OriginMicFaderStrip& resetMeter();
    OriginMicFaderStrip& releaseMeter();

    // Device reports (with setGain and setMute): taken as sent, shown without
    // signal and stored; never sent back. A microphone other than "Mic1",
    // "Mic35" and "MicHP" shows Mic1 and is stored as given.
    OriginMicFaderStrip& setMIC(const QString& mic);
    OriginMicFaderStrip& set48V(int state);

    bool isMuted() override;
    void commitChanges() override;
    void loadSettings() override;
    // The strip follows neither language nor theme.
    void appSettingsChanged(QString, QString, QString) override {}

    void in_widgetVSlider_valueChanged(int value);
    // A button of the block by name: "Mic1", "Mic35", "MicHP", "48V" or
    // "MUTE"; any other name stores nothing and commits.
    void in_widgetPushButtonGroup1_buttonStateChanged(const QString& button, bool state);

protected:
    enum class Form
    {
        Microphone, // source selection, 48V and MUTE in a column under the meter
        Switches    // 48V and MUTE in a row across the strip
    };
    OriginMicFaderStrip(const QString& className, Form form, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    void showMute(bool on) override;
    void clickMuteOff() override;

private:
    bool on48V() const;
    void show48V(bool on);
    void showMic(const QString& mic);
    void layOut();

    const Form mForm;
    VSliderS1M1* mFader;
    VolumeMeterS1M1* mMeter;
    PushButtonS1M8* mMicBlock = nullptr;
    PushButtonS1M9* mSwitches = nullptr;
    LastSentText mMicLast;
    LastSentInt m48VLast;
};
