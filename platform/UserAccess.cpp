/*
 * Checks and creates folders that only their owner can reach, and names the user behind a local
 * socket. makePrivateFolder creates a folder, tightens its mode, and then leaves the final verdict
 * to isPrivateFolder, so both use one definition of private. Each refusal can fill in an optional
 * reason text.
 */
#include "platform/UserAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

void setReason(QString* reason, const QString& text)
{
    if (reason) {
        *reason = text;
    }
}

} // namespace

bool UserAccess::isPrivateFolder(const QString& path, QString* reason)
{
    struct stat info = {};
    // lstat rather than stat, so a link at path is seen as a link and refused instead of being
    // followed to its target.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        setReason(reason,
                  QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        setReason(reason, QStringLiteral("%1 is a link").arg(path));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        setReason(reason, QStringLiteral("%1 is not a folder").arg(path));
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        setReason(reason, QStringLiteral("%1 belongs to user %2").arg(path).arg(info.st_uid));
        return false;
    }
    // Any group or other permission bit refuses the folder: 0750 or 0701 fails, 0700 passes. The
    // reason shows the mode in octal, without the file type bits.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        setReason(
            reason,
            QStringLiteral("%1 is open to other users (mode %2)").arg(path, QString::number(info.st_mode & 07777, 8)));
        return false;
    }
    return true;
}

bool UserAccess::makePrivateFolder(const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) {
        setReason(reason, QStringLiteral("%1 cannot be created").arg(parent));
        return false;
    }
    // EEXIST is not an error here, because whatever already stands at path is examined below.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        setReason(reason,
                  QStringLiteral("%1 cannot be created: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    struct stat info = {};
    // An own folder left with a looser mode is tightened; anything else stays as it is.
    if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 07777) != S_IRWXU) {
        ::chmod(name.constData(), S_IRWXU);
    }
    // The final check runs even when chmod failed, so a folder that stays open to others is still
    // refused.
    return isPrivateFolder(path, reason);
}

std::optional<uint> UserAccess::peerUserId(qintptr socketDescriptor)
{
    if (socketDescriptor < 0) {
        return std::nullopt;
    }
#if defined(SO_PEERCRED)
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    // A short length means the kernel filled less than a whole ucred, so the answer is not trusted
    // as a user id.
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials)) {
        return std::nullopt;
    }
    return uint(credentials.uid);
#else
    uid_t user = 0;
    gid_t group = 0;
    if (::getpeereid(int(socketDescriptor), &user, &group) != 0) {
        return std::nullopt;
    }
    return uint(user);
#endif
}

uint UserAccess::currentUserId()
{
    return uint(::geteuid());
}
