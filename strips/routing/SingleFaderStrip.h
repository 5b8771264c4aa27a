#pragma once

#include "RoutingChannel.h"
#include "RoutingLayouts.h"

#include <QSize>

#include <memory>

class ButtonClickFilter;
class GainFader;
class PushButtonGroupMask;
class QPushButton;
class VolumeMeterPair;

// A loopback pair or an output with one fader for both sides: the channel
// name, the source selector, a left and a right meter around the fader, and
// MUTE (a one-button group, or a plain push button beside an EQ button), in
// some forms an EQ switch. The stored keys are "ChannelName", "AudioSource",
// "GAIN" and "MUTE". A commit sends "AudioSource" (enabled strips only), the
// gain as "GAINLeft" and "GAINRight" and "MUTE", each where it differs from
// what was sent last; a disabled strip sends MUTE "1" and, under mute by
// gain, the muted gain. The forms differ by a table (Variant).
template <typename Base> class SingleFaderStrip : public RoutingChannel<SingleFaderStrip<Base>, Base>
{
public:
    using Channel = RoutingChannel<SingleFaderStrip<Base>, Base>;

    enum class Meters
    {
        Pair, // -90 dB floor, origin and gained bars
        Peak  // -60 dB floor with the peak readout
    };
    enum class Mute
    {
        Group,      // a MUTE group of the minimum size 12 x 7
        MutedGroup, // the same group in the darker look
        Buttons     // MUTE and EQ push buttons
    };
    struct Variant
    {
        const char* className;
        QSize minimum;
        RoutingLayouts::Single layout;
        Meters meters;
        bool wholeDb; // a fader of whole dB (loopbacks) or the zoned fader
        Mute mute;
        bool eqGroup;         // the EQ switch group over the selector
        bool releaseOnSource; // a new source lets the meters fall
        bool noFocus;         // no child takes the keyboard focus
        int editRadius;       // of the name field until the first layout
    };

    ~SingleFaderStrip() override;

    SingleFaderStrip& setFont(const QFont& font);
    // The fader's double-click value and a new group's GAIN (whole dB cut toward zero).
    SingleFaderStrip& setGainDefault(float value);
    // Levels in tenths of a dB; the meters show them and them after the gain.
    SingleFaderStrip& setMeterLevelLeft(int level);
    SingleFaderStrip& setMeterLevelRight(int level);
    // One bar alone: the incoming level, or the level after the gain.
    SingleFaderStrip& setMeterOriginLevelLeft(int level);
    SingleFaderStrip& setMeterOriginLevelRight(int level);
    SingleFaderStrip& setMeterGainedLevelLeft(int level);
    SingleFaderStrip& setMeterGainedLevelRight(int level);
    SingleFaderStrip& resetMeterLeft();
    SingleFaderStrip& resetMeterRight();
    SingleFaderStrip& releaseMeterLeft();
    SingleFaderStrip& releaseMeterRight();

    void commitChanges() override;
    void loadSettings() override;

    // Slots of the strip's controls (connected by the strip).
    void in_widgetLinkedVSlider_valueChanged(float value);
    void in_widgetToolButton_actionChanged(const QString& source);
    void in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state);
    void in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state);
    void on_pushButtonMUTE_clicked(bool checked);
    void on_pushButtonEQ_clicked(bool checked);

protected:
    SingleFaderStrip(const Variant& variant, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;

    GainFader& gainFader() const { return *mFader; }
    VolumeMeterPair& meterLeft() const { return *mMeterLeft; }
    VolumeMeterPair& meterRight() const { return *mMeterRight; }
    bool muteOn() const;
    // MUTE silently, with its look.
    void showMute(bool on);
    // The forms with a device side: a reported gain, mute or source is taken
    // as sent, shown without signal and stored, and never sent back. A gain
    // outside the fader shows clamped; an empty source changes nothing.
    void reportGain(float gain);
    void reportMute(int state);
    bool reportSource(const QString& source);
    // The zoned fader's range.
    void setZonedRange(int maximum, int threshold1, int threshold2, int minimum);
    // The EQ switch silently (group or button).
    void showEq(bool on);
    // Shows or hides the EQ push button and lays out again.
    void setEqButtonShown(bool shown);
    void layOut();

    const Variant mVariant;
    LastSentFloat mLastGain;
    LastSentInt mLastMute;

private:
    void restyleButtons();

    std::unique_ptr<GainFader> mFader;
    VolumeMeterPair* mMeterLeft;
    VolumeMeterPair* mMeterRight;
    PushButtonGroupMask* mMuteGroup = nullptr;
    PushButtonGroupMask* mEqGroup = nullptr;
    QPushButton* mMuteButton = nullptr;
    QPushButton* mEqButton = nullptr;
    bool mEqShown = false;
};

#include "strips/base/LoopbackBase.h"
#include "strips/base/OutputBase.h"

extern template class SingleFaderStrip<LoopbackBase>;
extern template class SingleFaderStrip<OutputBase>;
