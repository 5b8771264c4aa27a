#pragma once

#include "strips/base/GainChannel.h"
#include "strips/base/InputBase.h"

// What every input strip with a name bar, a GAIN knob and SOLO/MUTE repeats
// over the gain channel: the unmuting knob, the device report of MUTE under
// the solo rule, the SOLO/MUTE clicks and the MUTE button known by name.
// Self is the strip class, so that the setters return it and set-up chains
// stay typed.
template <typename Self> class InputChannel : public GainChannel<Self, InputBase>
{
    using Gain = GainChannel<Self, InputBase>;

public:
    using Gain::value;

    Self& setUnmuteOnGainChange(bool on)
    {
        mUnmuteOnGainChange = on;
        return self();
    }

    // Device report: taken as sent, shown without signal and stored; never
    // sent back.
    Self& setMute(int state)
    {
        const int on = state != 0;
        mLastMute.set(on);
        this->setButtonState(InputBase::kMute, on, false);
        if (this->handleMuteChange()) {
            this->saveValue(InputBase::kMute, on);
        }
        return self();
    }
    bool isMuted() override { return this->buttonState(InputBase::kMute); }

protected:
    InputChannel(QWidget* parent, const QString& name) : Gain(parent, name) {}

    void clickMuteOff() override { this->setButtonState(InputBase::kMute, false, true); }

    // A click of SOLO or MUTE under the solo rule; false for other buttons.
    bool soloMuteClicked(const QString& button, const QString& state)
    {
        const bool on = state.toInt(nullptr, 10) != 0;
        if (button == InputBase::kSolo) {
            if (this->handleSoloChange()) {
                this->saveValue(InputBase::kSolo, on);
            }
            return true;
        }
        if (button == InputBase::kMute) {
            if (this->handleMuteChange()) {
                this->saveValue(InputBase::kMute, on);
            }
            this->commitChanges();
            return true;
        }
        return false;
    }

    using Gain::kChannelName;
    using Gain::kGain;
    using Gain::mAutoGain;
    using Gain::mFont;
    using Gain::mKnob;
    using Gain::mLastGain;
    using Gain::mLastMute;
    using Gain::mMuteByGain;
    using Gain::mMutedGain;
    using Gain::mNameBar;
    using Gain::mUnmuteOnGainChange;
    using Gain::self;
};
