#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The effects unit's values in its workspace group: the defaults a new group
// gets, in the order they are written, and the limits a stored value is held
// to when a workspace is loaded (a hand-edited or imported file may hold
// anything; the device must never get it unchecked).
namespace EffectUnitValues {

// The reverb type words the device knows, in the order of their buttons.
const QStringList& reverbTypes();
inline const QString kBypass = QStringLiteral("Bypass");

struct Default
{
    QString key;
    QVariant value;
};

// Every key of a new group after the group's marker, with its default.
QList<Default> defaults(const QString& channelName);

// A stored number within its key's limits; a value that is no finite number
// takes the key's default. Keys without limits pass unchanged.
double number(const QString& key, const QVariant& stored);
// "Time" or "BPM"; anything else "BPM".
QString unit(const QVariant& stored);
// The type word that the text matches ignoring case; anything else "Bypass".
QString reverbType(const QVariant& stored);

} // namespace EffectUnitValues
