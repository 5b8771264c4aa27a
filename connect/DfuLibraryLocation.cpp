/*
 * Decides where the update library lives and whether the file there may be loaded. isTrusted
 * resolves links to the real file. safeOwnerAndMode then uses stat to check the type, owner and
 * write bits, first of the file and then of its folder. The first check that fails ends the test
 * and leaves its reason.
 */
#include "connect/DfuLibraryLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool safeOwnerAndMode(const QString& path, bool wantDirectory, QString* reason)
{
    struct stat info
    {
    };
    // stat follows links, but isTrusted already passes the canonical path, so this describes the
    // file that would be loaded.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        *reason = QStringLiteral("cannot read the attributes of %1").arg(path);
        return false;
    }
    if (wantDirectory ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) {
        *reason = QStringLiteral("%1 is not a %2").arg(path, wantDirectory ? "folder" : "regular file");
        return false;
    }
    // The owner must be root (uid 0) or the effective user of this process.
    if (info.st_uid != 0 && info.st_uid != ::geteuid()) {
        *reason = QStringLiteral("%1 belongs to another user").arg(path);
        return false;
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *reason = QStringLiteral("group or others may write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

QString DfuLibraryLocation::libraryPath()
{
#ifdef Q_OS_MACOS
    const QString relative = QStringLiteral("/../Frameworks/libtlusbdfuapi.dylib");
#else
    const QString relative = QStringLiteral("/../lib/zq-control-center/libtlusbdfuapi.so");
#endif
    // cleanPath folds the "..", so from /x/bin the Linux result is
    // /x/lib/zq-control-center/libtlusbdfuapi.so.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + relative);
}

bool DfuLibraryLocation::isTrusted(const QString& path, QString* reason)
{
    QString ignored;
    QString& why = reason ? *reason : ignored;
    // Judge the file that would really be loaded, through any links.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) {
        why = QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    return safeOwnerAndMode(target, false, &why) && safeOwnerAndMode(QFileInfo(target).absolutePath(), true, &why);
}
