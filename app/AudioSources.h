#pragma once

#include <QString>
#include <QStringList>

// The signals a loopback pair or an output can take as its source, in the
// device's order: index 1 is "Mix A", 12 is "Playback 7/8". The strips show
// these names, and the device map turns them into the index on the link.
namespace AudioSources {

const QStringList& names();
// The name of a device index; empty outside 1..12.
QString name(int index);
// The device index of a name; -1 for a name that is none of them.
int index(const QString& name);

} // namespace AudioSources
