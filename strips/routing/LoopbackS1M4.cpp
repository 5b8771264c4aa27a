/*
 * Builds the tall peak-metered loopback strip, and lets its owner set the source or send the
 * last-sent attributes to the device again.
 */
#include "LoopbackS1M4.h"

LoopbackS1M4::LoopbackS1M4(QWidget* parent, const QString& name)
    : LoopbackStrip(Variant{"LoopbackS1M4", QSize(100, 273), RoutingLayouts::Single::Tall, Meters::Peak, true,
                            Mute::Group, false, true, true, 5},
                    parent, name)
{
}

LoopbackS1M4& LoopbackS1M4::setAudioSource(const QString& source, bool send)
{
    if (source.isEmpty()) {
        return *this;
    }
    mSelector->setCurrentAction(source);
    saveValue(kAudioSource, source);
    if (send) {
        commitChanges();
    } else {
        // Marking the source as sent means the next commit will not send it again.
        mLastSource.set(source);
    }
    releaseMeterLeft();
    releaseMeterRight();
    return *this;
}

LoopbackS1M4& LoopbackS1M4::resendAttributes()
{
    if (mLastSource.isSent()) {
        this->send(kAudioSource, mLastSource.value());
    }
    if (mLastGain.isSent()) {
        // The single stored gain goes out for both sides, the same pair that a commit sends.
        this->send(QStringLiteral("GAINLeft"), gainText(mLastGain.value()));
        this->send(QStringLiteral("GAINRight"), gainText(mLastGain.value()));
    }
    if (mLastMute.isSent()) {
        this->send(kMute, QString::number(mLastMute.value()));
    }
    return *this;
}
