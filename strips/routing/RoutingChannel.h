#pragma once

#include "strips/base/LastSent.h"
#include "strips/base/NamedChannel.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"

#include <QColor>
#include <QList>

// What every loopback and output strip repeats, over its strip base (Base is
// LoopbackBase or OutputBase) and the named channel: the source selector
// with its default and its last-sent source, and the fader that unmutes.
// Self is the strip family, so that the setters return it and set-up chains
// stay typed.
template <typename Self, typename Base> class RoutingChannel : public NamedChannel<Self, Base>
{
    using Named = NamedChannel<Self, Base>;

public:
    using Named::settings;
    using Named::value;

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

    Self& setDialUnmutes(bool on)
    {
        mFaderUnmutes = on;
        return self();
    }

    // The strips show no language- or theme-dependent text.
    void appSettingsChanged(QString, QString, QString) override {}

protected:
    RoutingChannel(QWidget* parent, const QString& name)
        : Named(parent, name), mSelector(new ToolButtonS1M1(this->mNameBar->frame()))
    {
        mSelector->setObjectName(QStringLiteral("widgetToolButton"));
        QObject::connect(mSelector, &ToolButtonS1M1::actionChanged, this,
                         [this](const QString& source) { self().in_widgetToolButton_actionChanged(source); });
    }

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
    // The gain a meter shows after the strip: -90 while muted, else the
    // fader's whole dB.
    static int meterGain(bool muted, float fader) { return muted ? -90 : int(fader); }

    using Named::kChannelName;
    using Named::kGain;
    using Named::mMuteByGain;
    using Named::mMutedGain;
    using Named::self;
    inline static const QString kAudioSource = QStringLiteral("AudioSource");
    inline static const QString kMute = QStringLiteral("MUTE");

    ToolButtonS1M1* mSelector;
    QString mDefaultSource;
    LastSentText mLastSource;
    bool mFaderUnmutes = false;
};
