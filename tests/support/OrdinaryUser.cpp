/*
 * Hands files over to the user nobody when the tests run as root, but only inside the private
 * folder tree of tests/isolated.sh. As an ordinary user, both canHandOver and handOver succeed
 * without doing anything.
 */
#include "OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The root of the test's private folders (tests/isolated.sh names it
// "zq-test.*" and puts the temporary folder in it); empty outside them.
QString privateRoot()
{
    // The parent of the temporary folder, e.g. /tmp/zq-test.X1 for a temporary path
    // /tmp/zq-test.X1/tmp.
    const QString root = QFileInfo(QDir::tempPath()).absolutePath();
    return QFileInfo(root).fileName().startsWith(QStringLiteral("zq-test.")) ? root : QString();
}

bool openForPassing(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info = {};
    // Keeps the present permission bits (07777 drops the file type) and adds only execute for
    // others, so nobody can pass through the folder.
    return ::stat(name.constData(), &info) == 0 && ::chmod(name.constData(), (info.st_mode & 07777) | S_IXOTH) == 0;
}

} // namespace

bool OrdinaryUser::canHandOver()
{
    return !canMakeOtherOwners() || !privateRoot().isEmpty();
}

bool OrdinaryUser::handOver(const QStringList& paths)
{
    if (!canMakeOtherOwners()) {
        return true;
    }
    const QString root = privateRoot();
    if (root.isEmpty()) {
        return false;
    }
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // The added '/' keeps a sibling such as root + "x" from counting as inside.
        if (!absolute.startsWith(root + QLatin1Char('/'))) {
            return false;
        }
        // Walks up from the parent to root inclusive: root/a/b/f opens root/a/b, root/a, then
        // root. The parent of root no longer starts with root, which ends the loop.
        for (QString folder = QFileInfo(absolute).path(); folder.startsWith(root); folder = QFileInfo(folder).path()) {
            if (!openForPassing(folder)) {
                return false;
            }
        }
        if (::chown(QFile::encodeName(absolute).constData(), kNobody, kNobody) != 0) {
            return false;
        }
    }
    return true;
}
