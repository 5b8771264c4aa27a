#pragma once

#include "strips/base/AutoGainAdapter.h"
#include "strips/base/GainKnob.h"
#include "strips/base/InputBase.h"
#include "strips/base/LastSent.h"
#include "strips/base/NamedChannel.h"

#include <QHash>
#include <QRect>

#include <climits>
#include <memory>

// What every input strip with a name bar, a GAIN knob and SOLO/MUTE repeats
// over the named channel: the unmuting knob, the device
// reports of GAIN and MUTE, the knob's store-commit-unmute step, the
// SOLO/MUTE clicks under the solo rule, the effect buttons' messages and the
// automatic-gain run of the strips with AUTO. Self is the strip class, so that the
// setters return it and set-up chains stay typed.
template <typename Self> class InputChannel : public NamedChannel<Self, InputBase>
{
    using Named = NamedChannel<Self, InputBase>;

public:
    using Named::value;

    Self& setUnmuteOnGainChange(bool on)
    {
        mUnmuteOnGainChange = on;
        return self();
    }

    // The knob's double-click value and a new group's GAIN; set it after the range.
    Self& setGainDefault(float value)
    {
        mKnob->setDefault(value);
        return self();
    }
    // The knob alone: nothing taken as sent, stored or sent.
    Self& setGainSilent(float value)
    {
        mKnob->show(value);
        return self();
    }
    // Drag off or on; wheel, keys and double-click stay.
    Self& setGainDragLocked(bool locked)
    {
        mKnob->setDragEnabled(!locked);
        return self();
    }
    // Language to the channel's name in the automatic-gain wizard.
    Self& setAutoGainChannelNames(const QHash<QString, QString>& names)
    {
        if (mAutoGain) {
            mAutoGain->setChannelNames(names);
        }
        return self();
    }

    // "Language" reaches the automatic-gain wizard; the strips show no
    // language-dependent text of their own.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override
    {
        Q_UNUSED(objectName);
        if (attribute == QLatin1String("Language") && mAutoGain) {
            mAutoGain->setLanguage(value);
        }
    }

    // Device reports: taken as sent, shown without signal and stored; never
    // sent back. A gain outside the knob's range shows clamped.
    Self& setGain(float gain)
    {
        mLastGain.set(gain);
        mKnob->showClamped(gain);
        this->saveValue(kGain, gain);
        return self();
    }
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
    // Whether MUTE is on.
    bool isMuted() { return this->buttonState(InputBase::kMute); }

protected:
    InputChannel(QWidget* parent, const QString& name) : Named(parent, name) {}

    // The gain a commit sends: the muted gain under mute-by-gain while the
    // strip is muted or disabled, the knob's value otherwise.
    float gainToSend(bool muted) const
    {
        return mMuteByGain && (muted || !this->isEnable()) ? mMutedGain : mKnob->value();
    }

    // The user moved the knob: store, commit, then clear MUTE as a click
    // would under unmute-on-gain-change (GAIN goes out before MUTE).
    void gainMoved(float value)
    {
        this->saveValue(kGain, value);
        this->commitChanges();
        if (mUnmuteOnGainChange && this->buttonState(InputBase::kMute)) {
            this->setButtonState(InputBase::kMute, false, true);
        }
    }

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

    // The strip's automatic-gain wizard (strips with AUTO make one; none while
    // no factory is installed): its Start message runs the measurement at 0 dB.
    void makeAutoGain()
    {
        mAutoGain = AutoGainAdapter::create();
        if (mAutoGain) {
            mAutoGain->setMessageHandler([this](const QString& attribute, const QString&) {
                if (attribute == QLatin1String("Start")) {
                    autoGainStarted();
                }
            });
        }
    }
    // A level in tenths of a dB: the wizard samples it in dB.
    void feedAutoGain(int level)
    {
        if (mAutoGain) {
            mAutoGain->addLevel(float(level / 10.0));
        }
    }
    // Runs the wizard (placed on the main window when asked and there is
    // one) and takes its result: the knob goes to the rule's gain for the
    // measured level and the move is stored and sent as a user's; leaving
    // without a result puts the stored gain back and commits, and leaves MUTE
    // alone. The caller releases its AUTO button.
    void runAutoGain(AutoGainAdapter::Rule rule, bool placeOnMainWindow)
    {
        if (!mAutoGain) {
            return;
        }
        if (placeOnMainWindow) {
            const QRect square = AutoGainAdapter::mainWindowSquare();
            if (square.isValid()) {
                mAutoGain->setGeometry(square);
            }
        }
        const int result = mAutoGain->exec();
        if (result == INT_MIN) {
            mKnob->showStored(value(kGain));
            this->commitChanges();
            return;
        }
        mKnob->showClamped(AutoGainAdapter::gainFor(result, rule));
        gainMoved(mKnob->value());
    }
    // The wizard's Start: the measurement runs at 0 dB (the knob's nearest)
    // while the workspace keeps the gain from before.
    void autoGainStarted()
    {
        const float kept = mKnob->value();
        mKnob->showClamped(0);
        gainMoved(mKnob->value());
        this->saveValue(kGain, kept);
    }

    using Named::kChannelName;
    using Named::kGain;
    using Named::mFont;
    using Named::mMuteByGain;
    using Named::mMutedGain;
    using Named::mNameBar;
    using Named::self;

    std::unique_ptr<GainKnob> mKnob;
    std::unique_ptr<AutoGainAdapter> mAutoGain;
    LastSentInt mLastMute;
    LastSentFloat mLastGain;
    bool mUnmuteOnGainChange = false;
};
