/*
 * Sends a unit's values only when they differ from a cached copy, and seeds a unit's workspace
 * group with defaults the first time it is seen.
 */
#include "OriginBase.h"

#include "app/WorkspaceObserver.h"

#include <QSettings>

void OriginBase::commitSwitch(LastSentInt& last, bool on, const QString& attribute)
{
    commitChoice(last, on ? 1 : 0, attribute, switchText(on));
}

void OriginBase::commitChoice(LastSentInt& last, int value, const QString& attribute, const QString& text)
{
    if (last.change(value)) {
        send(attribute, text);
    }
}

void OriginBase::commitGain(LastSentFloat& last, float gain, const QString& attribute, bool doubled)
{
    // The copy holds the undoubled gain.
    if (last.change(gain)) {
        send(attribute, gainText(gain, doubled));
    }
}

QString OriginBase::gainText(float gain, bool doubled)
{
    // Doubled, -3.5 is sent as "-7".
    return StripBase::gainText(doubled ? gain * 2.0f : gain);
}

bool OriginBase::hasMarker() const
{
    // A strip that is no workspace observer, or has no open file, reads as marked, so
    // writeDefaultsIfNew writes nothing for it.
    const auto* observer = dynamic_cast<const WorkspaceObserver*>(this);
    QSettings* file = observer ? observer->settings() : nullptr;
    if (!file) {
        return true;
    }
    file->beginGroup(observer->observerName());
    const bool present = file->contains(observer->observerName());
    file->endGroup();
    return present;
}

bool OriginBase::writeDefaultsIfNew(const QList<QPair<QString, QVariant>>& defaults)
{
    auto* observer = dynamic_cast<WorkspaceObserver*>(this);
    if (!observer || hasMarker()) {
        return false;
    }
    // Stored through the observer's setValue, not saveValue, so no "Save_" echo follows.
    observer->setValue(observer->observerName(), true);
    observer->setValue(QStringLiteral("ChannelName"), defaultChannelName());
    for (const auto& [key, stored] : defaults) {
        observer->setValue(key, stored);
    }
    return true;
}
