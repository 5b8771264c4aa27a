#pragma once

#include "RoutingChannel.h"
#include "RoutingLayouts.h"

#include <QSize>

#include <memory>

class GainFader;
class PushButtonGroupMask;
class QPushButton;
class VolumeMeterPair;
class VolumeMeterS1M3;

// A loopback pair or an output whose sides can be linked: linked, one fader
// and one MUTE drive both sides between a left and a right meter; unlinked, a
// fader and a MUTE per side around a two-sided meter. The Link button
// switches the two sets, which keep their values while hidden; the mode is
// stored as "Link" and never sent. A commit sends "AudioSource" (enabled
// strips only), "GAINLeft", "GAINRight", "MUTE", "MUTELeft" and "MUTERight"
// where they differ from what was sent last; a disabled strip sends the three
// mutes as "1" and, under mute by gain, the muted gain on both sides.
//
// The loopback pairs' device mutes the pair on "MUTE" alone and ignores the
// side mutes: there "MUTE" carries the linked MUTE when linked and, when
// unlinked, 1 only while both side MUTEs are on (the side gains carry a single
// side's mute under mute by gain). An output takes the side mutes itself, so
// its "MUTE" is always the linked button.
template <typename Base> class LinkedFaderStrip : public RoutingChannel<LinkedFaderStrip<Base>, Base>
{
public:
    using Channel = RoutingChannel<LinkedFaderStrip<Base>, Base>;

    struct Variant
    {
        const char* className;
        bool wholeDb;     // faders of whole dB (loopbacks) or zoned faders
        bool mutedGroups; // the darker MUTE groups
        bool pairMute;    // "MUTE" mutes the pair on the device (see above)
        int editRadius;   // of the name field until the first layout
    };

    ~LinkedFaderStrip() override;

    LinkedFaderStrip& setFont(const QFont& font);
    // The linked whole-dB fader's range, each bound cut toward zero; the side
    // faders keep -90..+12.
    LinkedFaderStrip& setGainRange(float minimum, float maximum);
    // The zones of all three zoned faders.
    LinkedFaderStrip& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // Levels in tenths of a dB, to the linked and the unlinked meter alike.
    LinkedFaderStrip& setMeterLevelLeft(int level);
    LinkedFaderStrip& setMeterLevelRight(int level);
    LinkedFaderStrip& releaseMeterLeft();
    LinkedFaderStrip& releaseMeterRight();
    LinkedFaderStrip& resetMeterLeft();
    LinkedFaderStrip& resetMeterRight();
    bool isLinked() const { return mLinked; }

    void commitChanges() override;
    void loadSettings() override;

    // Slots of the strip's controls (connected by the strip).
    void in_widgetLinkedVSlider_valueChanged(float value);
    void in_widgetUnlinkVSliderLeft_valueChanged(float value);
    void in_widgetUnlinkVSliderRight_valueChanged(float value);
    void in_widgetToolButton_actionChanged(const QString& source);
    void in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state);
    void in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state);
    void in_widgetPushButtonGroup3_stateChanged(const QString& button, const QString& state);
    void on_pushButtonLink_clicked();

protected:
    LinkedFaderStrip(const Variant& variant, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    // The device's gain or mute, to all three faders or MUTE groups: taken as
    // sent, shown without signal and stored.
    void reportGain(float gain);
    void reportMute(int state);
    void layOut();

private:
    enum Side
    {
        Linked,
        Left,
        Right
    };
    bool muteOn(Side side) const;
    float faderValue(Side side) const;
    void showLinked(bool linked);
    void sideMuteClicked(Side side, const QString& button, const QString& state);
    QVariant storedDefault() const;

    const Variant mVariant;
    std::unique_ptr<GainFader> mFaders[3];
    PushButtonGroupMask* mMutes[3];
    VolumeMeterPair* mLinkedMeterLeft;
    VolumeMeterPair* mLinkedMeterRight;
    VolumeMeterS1M3* mUnlinkMeter;
    QPushButton* mLink;
    LastSentInt mLastMute[3];
    LastSentFloat mLastGainLeft;
    LastSentFloat mLastGainRight;
    bool mLinked = false;
};

#include "strips/base/LoopbackBase.h"
#include "strips/base/OutputBase.h"

extern template class LinkedFaderStrip<LoopbackBase>;
extern template class LinkedFaderStrip<OutputBase>;
