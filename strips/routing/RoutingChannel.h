#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/LastSent.h"
#include "strips/base/StripNameBar.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QList>

// What every loopback and output strip repeats, over its strip base (Base is
// LoopbackBase or OutputBase): the name bar, the naming, the source selector
// with its default and its last-sent source, and the mute flags (mute by
// gain, the muted gain, the fader that unmutes). Self is the strip family, so
// that the setters return it and set-up chains stay typed.
template <typename Self, typename Base>
class RoutingChannel : public Base, public WorkspaceObserver, public AppSettingsObserver
{
public:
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
    // The veil over the name (the output reports nothing attached).
    Self& setOverlayVisible(bool visible)
    {
        mNameBar->overlay()->setVisible(visible);
        return self();
    }
    // The source a new workspace group starts with.
    Self& setDefaultAudioSource(const QString& source)
    {
        mDefaultSource = source;
        return self();
    }
    Self& setAudioSourceColor(const QColor& color)
    {
        mSelector->setTextColor(color);
        return self();
    }
    // A group of sources in the selector's menu, with its entries in order.
    Self& addAudioSourceGroup(const QString& group, const QList<QString>& names)
    {
        mSelector->addMenu(group);
        for (const QString& name : names) {
            mSelector->addMenuAction(group, name);
        }
        return self();
    }
    // The source sent last; empty from a load until an enabled strip commits.
    QString audioSource() const { return mLastSource.value(); }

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
    Self& setDialUnmutes(bool on)
    {
        mFaderUnmutes = on;
        return self();
    }

    // The strips show no language- or theme-dependent text.
    void appSettingsChanged(QString, QString, QString) override {}

protected:
    RoutingChannel(QWidget* parent, const QString& name)
        : Base(parent), WorkspaceObserver(name), AppSettingsObserver(name),
          mNameBar(new StripNameBar(*this, [this](const QString& text) { this->saveValue(kChannelName, text); })),
          mSelector(new ToolButtonS1M1(mNameBar->frame()))
    {
        mSelector->setObjectName(QStringLiteral("widgetToolButton"));
        QObject::connect(mSelector, &ToolButtonS1M1::actionChanged, this,
                         [this](const QString& source) { self().in_widgetToolButton_actionChanged(source); });
    }

    Self& self() { return static_cast<Self&>(*this); }

    // Sends the stored source of an enabled strip when it differs from the last sent.
    void commitSource()
    {
        if (this->isEnable()) {
            this->commitValue(mLastSource, value(kAudioSource).toString(), kAudioSource);
        }
    }
    // A load runs only with a workspace file open.
    bool workspaceOpen() const { return settings() != nullptr; }
    // True when the strip's group lacks its marker (the key named like the group).
    bool groupMissing() { return !value(this->objectName()).isValid(); }
    // The gain of a muted side or of a disabled strip under mute by gain.
    float sideGain(bool muted, float fader) const
    {
        return mMuteByGain && (muted || !this->isEnable()) ? mMutedGain : fader;
    }
    // The gain a meter shows after the strip: -90 while muted, else the
    // fader's whole dB.
    static int meterGain(bool muted, float fader) { return muted ? -90 : int(fader); }

    inline static const QString kChannelName = QStringLiteral("ChannelName");
    inline static const QString kAudioSource = QStringLiteral("AudioSource");
    inline static const QString kGain = QStringLiteral("GAIN");
    inline static const QString kMute = QStringLiteral("MUTE");

    StripNameBar* mNameBar;
    ToolButtonS1M1* mSelector;
    QFont mFont;
    QString mDefaultSource;
    LastSentText mLastSource;
    float mMutedGain = -88.0f;
    bool mMuteByGain = false;
    bool mFaderUnmutes = false;
};
