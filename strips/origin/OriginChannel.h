#pragma once

#include "strips/base/GainChannel.h"
#include "strips/base/OriginBase.h"
#include "strips/origin/Percent.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QVariant>

#include <algorithm>

// The S1 strips among the origin units: the name bar (name field with its
// fit and default, the hover close button and "Hide"), one GAIN control and
// a MUTE, the device reports that are never sent back, the commit that goes
// on while the strip is disabled (its gain, and MUTE "1") and the load that
// starts from unsent copies, so that every load sends the whole strip once.
// A load shows the stored MUTE on the strip's button without a signal.
// Self is the strip class, so that the setters return it.
template <typename Self> class OriginChannel : public GainChannel<Self, OriginBase>
{
    using Gain = GainChannel<Self, OriginBase>;

public:
    using Gain::value;

    // A move of the fader (or the dial) while MUTE is on switches MUTE off.
    Self& setSliderUnmutes(bool on)
    {
        mUnmuteOnGainChange = on;
        return self();
    }
    Self& setDialUnmutes(bool on) { return setSliderUnmutes(on); }

    // Device report: taken as sent, shown without signal, stored as given.
    Self& setMute(int state)
    {
        const bool on = state != 0;
        mLastMute.set(int(on));
        showMute(on);
        this->saveValue(kMuteAttribute, state);
        return self();
    }

protected:
    OriginChannel(QWidget* parent, const QString& name) : Gain(parent, name) {}

    // MUTE on the strip's button, without a signal.
    virtual void showMute(bool on) = 0;

    // The name band (8 % of the height), the close button over its right end,
    // the name font and the corner radius as a share of the width.
    void layOutNameBar(double radiusShare)
    {
        const int W = this->width();
        const int n = Percent(this->height()).times(8);
        const int s = int((double(n) / 100.0) * 50.0);
        mNameBar->layout(W, n, QRect(int(W - 1.3 * s), (n - s) / 2, s, s), mFont, StripNameBar::FontRule::Stepped,
                         int(double(W) * radiusShare));
    }

    // A button group at (x, y), the width wide, in the shape of its minimum
    // size, and cut at the strip's bottom edge (where the shape would reach
    // past it, as on strips taller than their minimum).
    void placeShaped(QWidget* group, int x, int y, double width)
    {
        const int height = int(double(group->minimumHeight()) * width / double(group->minimumWidth()));
        group->setGeometry(x, y, int(width), std::min(height, this->height() - y));
    }

    // The first steps of a load: false without an open workspace (nothing to
    // load); else every copy unsent and commit off.
    bool startLoad(std::initializer_list<LastSentInt*> ints, std::initializer_list<LastSentFloat*> floats,
                   LastSentText* text = nullptr)
    {
        if (!this->settings()) {
            qWarning("%s::loadSettings // no workspace open", qPrintable(this->objectName()));
            return false;
        }
        for (LastSentInt* last : ints) {
            last->reset();
        }
        for (LastSentFloat* last : floats) {
            last->reset();
        }
        if (text) {
            text->reset();
        }
        this->setCommitEnabled(false);
        return true;
    }
    // The stored name on the field (cut to fit, not stored again).
    void showStoredName() { mNameBar->showName(value(kChannelName).toString()); }
    // The stored MUTE as a switch.
    bool storedMute() { return value(kMuteAttribute).toBool(); }
    // The echo of a load, while save echo is on: "Save_ChannelName",
    // "Save_Enable", then each key's stored value ("0"/"1" for the switches).
    void echoLoaded(const QList<QPair<QString, bool>>& keys)
    {
        if (!this->isSaveEchoEnabled()) {
            return;
        }
        this->echoSaved(kChannelName, value(kChannelName).toString());
        this->echoSaved(QStringLiteral("Enable"), this->isEnable());
        for (const auto& key : keys) {
            const QVariant stored = value(key.first);
            this->echoSaved(key.first, key.second ? QVariant(stored.toBool()) : QVariant(stored.toString()));
        }
    }
    // The last step of a load: commit on, and the whole strip sent.
    void finishLoad()
    {
        this->setCommitEnabled(true);
        this->commitChanges();
    }

    using Gain::kChannelName;
    using Gain::kGain;
    using Gain::kMuteAttribute;
    using Gain::mAutoGain;
    using Gain::mFont;
    using Gain::mKnob;
    using Gain::mLastGain;
    using Gain::mLastMute;
    using Gain::mNameBar;
    using Gain::mUnmuteOnGainChange;
    using Gain::self;
    inline static const QString k48V = QStringLiteral("48V");
    inline static const QString kMic = QStringLiteral("MIC");
};
