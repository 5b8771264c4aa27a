#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What belongs to the user running this process: private folders (mode 0700,
// owned by the user, a real folder rather than a link) and the user on the
// other end of a local socket.
namespace UserAccess {

// Whether path is a folder that only this user can reach: not a link, owned
// by the effective user, no access for group or others. reason says why not.
bool isPrivateFolder(const QString& path, QString* reason = nullptr);

// Creates path (and its parents) when missing, tightens the mode of a folder
// the user owns to 0700, and then checks it as isPrivateFolder does. A link,
// a file or a folder of another user is left as it is and refused.
bool makePrivateFolder(const QString& path, QString* reason = nullptr);

// The user id of the process at the other end of a connected local socket
// (the listener's credentials when it started listening); none when the
// platform cannot tell.
std::optional<uint> peerUserId(qintptr socketDescriptor);

// The effective user id of this process.
uint currentUserId();

} // namespace UserAccess
