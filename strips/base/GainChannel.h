#pragma once

#include "strips/base/AutoGainAdapter.h"
#include "strips/base/GainKnob.h"
#include "strips/base/LastSent.h"
#include "strips/base/NamedChannel.h"

#include <QHash>
#include <QRect>

#include <climits>
#include <memory>

// A named channel with one GAIN control (a knob or a fader) and a MUTE: the
// control's set-up, the device reports of GAIN, the control's
// store-commit-unmute step, the GAIN/MUTE commit and the automatic-gain run
// of the strips with AUTO. The strip says whether MUTE is on and clears it as
// a click would. Self is the strip class, so that the setters return it and
// set-up chains stay typed.
template <typename Self, typename Base> class GainChannel : public NamedChannel<Self, Base>
{
    using Named = NamedChannel<Self, Base>;

public:
    using Named::value;

    // The control's double-click value and a new group's GAIN; set it after the range.
    Self& setGainDefault(float value)
    {
        mKnob->setDefault(value);
        return self();
    }
    // The control alone: nothing taken as sent, stored or sent.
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

    // Device report: taken as sent, shown without signal (clamped into the
    // control's range) and stored; never sent back.
    Self& setGain(float gain)
    {
        mLastGain.set(gain);
        mKnob->showClamped(gain);
        this->saveValue(kGain, gain);
        return self();
    }

    // Whether MUTE is on.
    virtual bool isMuted() = 0;

protected:
    GainChannel(QWidget* parent, const QString& name) : Named(parent, name) {}

    // Switches MUTE off as the user's click would: its handler stores and commits.
    virtual void clickMuteOff() = 0;

    // The GAIN/MUTE step of a commit for the control and MUTE.
    void commitGainMute(std::initializer_list<QString> gainAttributes = {kGain})
    {
        Named::commitGainMute(mLastGain, mLastMute, mKnob->value(), isMuted(), gainAttributes);
    }

    // The user moved the control: store, commit, then clear MUTE as a click
    // would when a move unmutes (GAIN goes out before MUTE).
    void gainMoved()
    {
        this->saveValue(kGain, mKnob->stored());
        this->commitChanges();
        if (mUnmuteOnGainChange && isMuted()) {
            clickMuteOff();
        }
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
    // one) and takes its result: the control goes to the rule's gain for the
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
        gainMoved();
    }
    // The wizard's Start: the measurement runs at 0 dB (the control's
    // nearest) while the workspace keeps the gain from before.
    void autoGainStarted()
    {
        const QVariant kept = mKnob->stored();
        mKnob->showClamped(0);
        gainMoved();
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
