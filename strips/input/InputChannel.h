#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/GainKnob.h"
#include "strips/base/InputBase.h"
#include "strips/base/LastSent.h"
#include "strips/base/StripNameBar.h"

#include <QFont>
#include <QLineEdit>

#include <memory>

// What every input strip with a name bar, a GAIN knob and SOLO/MUTE repeats:
// its naming, the name bar's switches, the gain and mute flags, the device
// reports of GAIN and MUTE, the knob's store-commit-unmute step and the
// SOLO/MUTE clicks under the solo rule. Self is the strip class, so that the
// setters return it and set-up chains stay typed.
template <typename Self> class InputChannel : public InputBase, public WorkspaceObserver, public AppSettingsObserver
{
public:
    // The strip's keys are in the workspace (the settings observer reads settings by name).
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // objectName and both observer names: the strip's workspace group.
    Self& setName(const QString& name)
    {
        setObjectName(name);
        WorkspaceObserver::setObserverName(name);
        AppSettingsObserver::setObserverName(name);
        return self();
    }
    Self& setNameEditable(bool editable)
    {
        mNameBar->edit()->setEnabled(editable);
        return self();
    }
    // The cover over the name (the device reports the channel not inserted).
    Self& setOverlayVisible(bool visible)
    {
        mNameBar->overlay()->setVisible(visible);
        return self();
    }
    Self& setUnmuteOnGainChange(bool on)
    {
        mUnmuteOnGainChange = on;
        return self();
    }
    Self& setMuteByGain(bool on)
    {
        mMuteByGain = on;
        return self();
    }
    Self& setMutedGain(float gain)
    {
        mMutedGain = gain;
        return self();
    }

    // Device reports: taken as sent, shown without signal and stored; never
    // sent back. A gain outside the knob's range shows clamped.
    Self& setGain(float gain)
    {
        mLastGain.set(gain);
        mKnob->showClamped(gain);
        saveValue(kGain, gain);
        return self();
    }
    Self& setMute(int state)
    {
        const int on = state != 0;
        mLastMute.set(on);
        setButtonState(kMute, on, false);
        if (handleMuteChange()) {
            saveValue(kMute, on);
        }
        return self();
    }

protected:
    InputChannel(QWidget* parent, const QString& name)
        : InputBase(parent), WorkspaceObserver(name), AppSettingsObserver(name),
          mNameBar(new StripNameBar(*this, [this](const QString& text) { saveValue(kChannelName, text); }))
    {
    }

    Self& self() { return static_cast<Self&>(*this); }

    // The gain a commit sends: the muted gain under mute-by-gain while the
    // strip is muted or disabled, the knob's value otherwise.
    float gainToSend(bool muted) const { return mMuteByGain && (muted || !isEnable()) ? mMutedGain : mKnob->value(); }

    // The user moved the knob: store, commit, then clear MUTE as a click
    // would under unmute-on-gain-change (GAIN goes out before MUTE).
    void gainMoved(float value)
    {
        saveValue(kGain, value);
        commitChanges();
        if (mUnmuteOnGainChange && buttonState(kMute)) {
            setButtonState(kMute, false, true);
        }
    }

    // A click of SOLO or MUTE under the solo rule; false for other buttons.
    bool soloMuteClicked(const QString& button, const QString& state)
    {
        const bool on = state.toInt(nullptr, 10) != 0;
        if (button == kSolo) {
            if (handleSoloChange()) {
                saveValue(kSolo, on);
            }
            return true;
        }
        if (button == kMute) {
            if (handleMuteChange()) {
                saveValue(kMute, on);
            }
            commitChanges();
            return true;
        }
        return false;
    }

    inline static const QString kGain = QStringLiteral("GAIN");
    inline static const QString kChannelName = QStringLiteral("ChannelName");

    StripNameBar* mNameBar;
    std::unique_ptr<GainKnob> mKnob;
    QFont mFont;
    LastSentInt mLastMute;
    LastSentFloat mLastGain;
    float mMutedGain = -88.0f;
    bool mMuteByGain = false;
    bool mUnmuteOnGainChange = false;
};
