#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/LastSent.h"
#include "strips/base/StripBase.h"
#include "strips/base/StripNameBar.h"

#include <QFont>
#include <QLineEdit>
#include <QString>

#include <initializer_list>

// What every strip with a name bar and a workspace group repeats, over its
// strip base (Base derives from StripBase): the naming, the name bar's
// switches and the flags of mute by gain. Self is the strip class, so that
// the setters return it and set-up chains stay typed.
template <typename Self, typename Base>
class NamedChannel : public Base, public WorkspaceObserver, public AppSettingsObserver
{
public:
    // The strip's keys are in the workspace (the settings observer reads settings by name).
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // objectName and both observer names: the strip's workspace group.
    Self& setName(const QString& name)
    {
        this->setObjectName(name);
        WorkspaceObserver::setObserverName(name);
        AppSettingsObserver::setObserverName(name);
        return self();
    }
    Self& setNameEditable(bool editable)
    {
        mNameBar->edit()->setEnabled(editable);
        return self();
    }
    // The cover over the name (the device reports nothing attached).
    Self& setOverlayVisible(bool visible)
    {
        mNameBar->overlay()->setVisible(visible);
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

protected:
    NamedChannel(QWidget* parent, const QString& name)
        : Base(parent), WorkspaceObserver(name), AppSettingsObserver(name),
          mNameBar(new StripNameBar(*this, [this](const QString& text) { this->saveValue(kChannelName, text); }))
    {
    }

    Self& self() { return static_cast<Self&>(*this); }

    // The gain a commit sends for a control: the muted gain under mute by
    // gain while the channel is muted or the strip disabled, the control's
    // value otherwise.
    float gainToSend(bool muted, float control) const
    {
        return mMuteByGain && (muted || !this->isEnable()) ? mMutedGain : control;
    }
    // The GAIN/MUTE step of a commit, GAIN first: the gain to send under each
    // of the gain attributes (one last-sent copy for all of them), then MUTE
    // as the button shows it, "1" while the strip is disabled; each only
    // where it differs from what was sent last.
    void commitGainMute(LastSentFloat& lastGain, LastSentInt& lastMute, float control, bool muted,
                        std::initializer_list<QString> gainAttributes = {kGain})
    {
        const float gain = gainToSend(muted, control);
        if (lastGain.change(gain)) {
            for (const QString& attribute : gainAttributes) {
                this->send(attribute, StripBase::gainText(gain));
            }
        }
        this->commitValue(lastMute, this->isEnable() ? int(muted) : 1, kMuteAttribute);
    }

    inline static const QString kChannelName = QStringLiteral("ChannelName");
    inline static const QString kGain = QStringLiteral("GAIN");
    inline static const QString kMuteAttribute = QStringLiteral("MUTE");

    StripNameBar* mNameBar;
    QFont mFont;
    float mMutedGain = -88.0f;
    bool mMuteByGain = false;
};
