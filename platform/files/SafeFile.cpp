#include "platform/files/SafeFile.h"

#include "platform/files/FileLog.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/fsuid.h>
#endif

namespace SafeFile {

namespace {

bool fail(Error* error, Fault fault, const QString& text)
{
    if (error) {
        error->fault = fault;
        error->text = text;
        error->path.clear();
    }
    return false;
}

QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// What a failed write tells the user: the folder is full, cannot be written
// at all, or something else went wrong.
Fault writeFault(int code)
{
    switch (code) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Fault::NoSpace;
    case EROFS:
    case EACCES:
    case EPERM:
        return Fault::ReadOnly;
    default:
        return Fault::Unwritable;
    }
}

bool failWrite(Error* error, const char* step, int code)
{
    return fail(error, writeFault(code), QStringLiteral("cannot %1: %2").arg(QLatin1String(step), systemText(code)));
}

// A descriptor closed when the scope ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor()
    {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }
    int release()
    {
        const int fd = mFd;
        mFd = -1;
        return fd;
    }
    // Closes now and tells whether the close worked (it reports late write
    // errors on some file systems).
    bool close()
    {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

bool checkRegular(const struct stat& info, qint64 cap, Error* error)
{
    if (!S_ISREG(info.st_mode)) {
        return fail(error, Fault::NotRegular, QStringLiteral("not a regular file"));
    }
    if (info.st_size > cap) {
        return fail(error, Fault::TooLarge, QStringLiteral("file is larger than %1 bytes").arg(cap));
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(left, 1 << 20)));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The user whose links the kernel's guard of shared folders lets be
// followed: the file-system user on Linux, the effective user elsewhere.
uid_t follower()
{
#ifdef __linux__
    // An id that is no user's changes nothing and tells the current one.
    return uid_t(::setfsuid(uid_t(-1)));
#else
    return ::geteuid();
#endif
}

// Whether a link (status link) that stands in a folder (status folder) may be
// followed, by the kernel's own rule for shared folders (fs.protected_symlinks)
// whatever that setting is: in a sticky folder that anyone may write, only
// the follower's own links and those of the folder's owner. Anyone else's
// link there may lead to a file of the follower's that nobody asked for.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) != kShared || link.st_uid == follower() || link.st_uid == folder.st_uid;
}

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// Where a path leads, found part by part as the kernel finds it (a link's
// target read from the link's own folder, ".." taken after the link), except
// that a link mayFollow() refuses is not followed at all.
struct Place
{
    enum Reach
    {
        Found,    // something stands at name (its status in info)
        Absent,   // nothing stands at name, the path's last part; its folder exists
        Dangling, // the link the path ends with leads to nothing
        Loop,     // more links than kMaxLinks
        Foreign,  // a link that mayFollow() refuses
        Failed    // the system refused a step (code)
    };
    Reach reach = Failed;
    // The canonical name, without links: set for Found and Absent.
    QByteArray name;
    struct stat info = {};
    int code = 0;
};

// The target of the link at name; false (errno set) when it cannot be read.
bool readLink(const QByteArray& name, QByteArray* target)
{
    for (qsizetype size = PATH_MAX;; size *= 2) {
        target->resize(size);
        const ssize_t length = ::readlink(name.constData(), target->data(), size_t(size));
        if (length < 0) {
            return false;
        }
        if (length < size) {
            target->truncate(qsizetype(length));
            return true;
        }
    }
}

Place placeOf(const QString& path)
{
    Place place;
    // The parts still to walk, the next one last.
    QByteArrayList left;
    const auto push = [&left](const QByteArray& name) {
        const QByteArrayList parts = name.split('/');
        for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
            if (!part->isEmpty() && *part != ".") {
                left.append(*part);
            }
        }
    };
    push(QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)));
    // The parts of the path itself lie under those of the links met.
    qsizetype ownParts = left.size();
    // The folder reached so far, canonical ("" is the root).
    QByteArray folder;
    int links = 0;
    const auto failed = [&place](Place::Reach reach, int code) {
        place.reach = reach;
        place.code = code;
        return place;
    };
    while (!left.isEmpty()) {
        const QByteArray part = left.takeLast();
        const bool own = left.size() < ownParts;
        ownParts = std::min(ownParts, left.size());
        if (part == "..") {
            folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = folder + '/' + part;
        struct stat info = {};
        if (::lstat(next.constData(), &info) != 0) {
            const int code = errno;
            if (code != ENOENT && code != ENOTDIR) {
                return failed(Place::Failed, code);
            }
            if (left.isEmpty() && own) {
                place.reach = Place::Absent;
                place.name = next;
                return place;
            }
            // Missing within what the path's last link leads to: that link
            // leads nowhere. Missing on the way there: the path does.
            return failed(ownParts == 0 ? Place::Dangling : Place::Failed, code);
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!left.isEmpty() && !S_ISDIR(info.st_mode)) {
                return failed(Place::Failed, ENOTDIR);
            }
            folder = next;
            continue;
        }
        if (++links > kMaxLinks) {
            return failed(Place::Loop, ELOOP);
        }
        struct stat folderInfo = {};
        if (::lstat(folder.isEmpty() ? "/" : folder.constData(), &folderInfo) != 0) {
            return failed(Place::Failed, errno);
        }
        if (!mayFollow(info, folderInfo)) {
            return failed(Place::Foreign, EACCES);
        }
        QByteArray target;
        if (!readLink(next, &target)) {
            return failed(Place::Failed, errno);
        }
        if (target.startsWith('/')) {
            folder.clear();
        }
        push(target);
    }
    place.name = folder.isEmpty() ? QByteArray("/") : folder;
    if (::lstat(place.name.constData(), &place.info) != 0) {
        return failed(Place::Failed, errno);
    }
    place.reach = Place::Found;
    return place;
}

// What a path that leads to no file tells: fault Link for a link that leads
// nowhere, in a loop or that is not followed, false for anything else.
bool failLink(Error* error, const Place& place)
{
    switch (place.reach) {
    case Place::Dangling:
        return fail(error, Fault::Link, QStringLiteral("the symbolic link leads to no file"));
    case Place::Loop:
        return fail(error, Fault::Link, QStringLiteral("the symbolic links lead in a loop"));
    case Place::Foreign:
        return fail(error, Fault::Link,
                    QStringLiteral("the symbolic link is another user's in a shared folder and is not followed"));
    default:
        return false;
    }
}

bool isLinkFault(const Place& place)
{
    return place.reach == Place::Dangling || place.reach == Place::Loop || place.reach == Place::Foreign;
}

// Where a write to path lands, and whether a file stands there now (whose
// status info then holds): path itself, or the final target of the links at
// path, by its canonical name, which must be a regular file. The user must
// be allowed to write an existing file, as with the settings class's own
// saves: a file whose owner took its write bit away stays as it is.
bool writeTarget(const QString& path, QByteArray* target, struct stat* info, bool* exists, Error* error)
{
    *exists = false;
    if (path.isEmpty()) {
        return fail(error, Fault::Unwritable, QStringLiteral("no file name"));
    }
    const Place place = placeOf(path);
    if (isLinkFault(place)) {
        return failLink(error, place);
    }
    if (place.reach == Place::Failed) {
        return failWrite(error, "reach the file", place.code);
    }
    *target = place.name;
    if (place.reach == Place::Absent) {
        return true;
    }
    *info = place.info;
    if (!S_ISREG(info->st_mode)) {
        return fail(error, Fault::NotRegular, QStringLiteral("not a regular file"));
    }
    // The effective (and on Linux the file-system) user's permission, as an
    // open for writing would see it.
    if (::faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0) {
        const int code = errno;
        if (code == EACCES || code == EPERM) {
            return fail(error, Fault::NotWritable, QStringLiteral("the file is not writable"));
        }
        return failWrite(error, "write the file", code);
    }
    *exists = true;
    return true;
}

// A new file that replaces another takes its owner and group, so that a
// file saved once by root for a user stays the user's; where the process may
// not give it away (an ordinary user), it keeps at least the group where it
// may, and is the writer's own otherwise.
void takeOwner(int fd, const struct stat& replaced)
{
    struct stat made = {};
    if (::fstat(fd, &made) != 0 || (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid)) {
        return;
    }
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 && made.st_gid != replaced.st_gid) {
        (void)::fchown(fd, uid_t(-1), replaced.st_gid);
    }
}

QByteArray folderOf(const QByteArray& name)
{
    return name.left(std::max<qsizetype>(name.lastIndexOf('/'), 1));
}

bool syncOpenFolder(int fd, Error* error)
{
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return failWrite(error, "write the folder", errno);
    }
    return true;
}

// After a rename the name is in place only once the folder is on the disk
// too: a save reported done then outlives a power cut. File systems that
// cannot sync a folder say so, and a folder the user may pass and write but
// not read cannot be opened: both are taken as they are.
bool syncFolder(const QByteArray& name, Error* error)
{
    Descriptor fd(::open(folderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == EACCES || failWrite(error, "write the folder", errno);
    }
    return syncOpenFolder(fd.get(), error);
}

} // namespace

bool read(const QString& path, qint64 cap, QByteArray* bytes, Error* error)
{
    bytes->clear();
    if (path.isEmpty()) {
        return fail(error, Fault::Missing, QStringLiteral("file does not exist"));
    }
    const Place place = placeOf(path);
    if (isLinkFault(place)) {
        return failLink(error, place);
    }
    if (place.reach == Place::Absent ||
        (place.reach == Place::Failed && (place.code == ENOENT || place.code == ENOTDIR))) {
        return fail(error, Fault::Missing, QStringLiteral("file does not exist"));
    }
    if (place.reach == Place::Failed) {
        return fail(error, Fault::Unreadable, QStringLiteral("cannot open file: %1").arg(systemText(place.code)));
    }
    // Nothing but a regular file is opened: opening a device can do things.
    struct stat info = place.info;
    if (!checkRegular(info, cap, error)) {
        return false;
    }
    Descriptor file(::open(place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        const int code = errno;
        if (code == ELOOP) {
            return fail(error, Fault::Link, QStringLiteral("the file was replaced by a symbolic link"));
        }
        return fail(error, code == ENOENT ? Fault::Missing : Fault::Unreadable,
                    QStringLiteral("cannot open file: %1").arg(systemText(code)));
    }
    // The path may name something else by now: the open file is what counts.
    if (::fstat(file.get(), &info) != 0) {
        return fail(error, Fault::Unreadable, QStringLiteral("cannot read file: %1").arg(systemText(errno)));
    }
    if (!checkRegular(info, cap, error)) {
        return false;
    }
    // Up to one byte past the cap: a file that grew since the check is
    // refused as well, and a small file needs no buffer of the cap's size.
    char piece[64 * 1024];
    while (bytes->size() <= cap) {
        const ssize_t size = ::read(file.get(), piece, sizeof(piece));
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int code = errno;
            bytes->clear();
            return fail(error, Fault::Unreadable, QStringLiteral("cannot read file: %1").arg(systemText(code)));
        }
        if (size == 0) {
            return true;
        }
        bytes->append(piece, qsizetype(size));
    }
    bytes->clear();
    return fail(error, Fault::TooLarge, QStringLiteral("file is larger than %1 bytes").arg(cap));
}

bool isWritable(const QString& path, Error* error)
{
    QByteArray target;
    struct stat info = {};
    bool exists = false;
    return writeTarget(path, &target, &info, &exists, error);
}

bool write(const QString& path, const QByteArray& bytes, Error* error)
{
    QByteArray name;
    struct stat info = {};
    bool replacing = false;
    if (!writeTarget(path, &name, &info, &replacing, error)) {
        return false;
    }
    const QFileInfo target(QFile::decodeName(name));
    // A hidden name beside the target that no listing of the program takes.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                      QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 36));
        // A new file gets 0666 less the umask, as every new file does; a
        // replaced one takes the old file's mode below.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return failWrite(error, "create file", errno);
        }
    }
    if (fd < 0) {
        return failWrite(error, "create file", EEXIST);
    }
    Descriptor file(fd);
    const auto abandon = [&](const char* step, int code) {
        ::unlink(temporary.constData());
        return failWrite(error, step, code);
    };
    if (replacing) {
        // The owner first: a change of owner clears the set-id bits of the mode.
        takeOwner(file.get(), info);
        if (::fchmod(file.get(), info.st_mode & 07777) != 0) {
            return abandon("keep the file's mode", errno);
        }
    }
    if (!writeAll(file.get(), bytes)) {
        return abandon("write file", errno);
    }
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return abandon("write file", errno);
    }
    if (!file.close()) {
        return abandon("write file", errno);
    }
    // Checked once more right before the rename: what was planted meanwhile
    // (a FIFO, a link elsewhere) is refused too. The rename itself replaces
    // only the name in the target's folder, never what a link there points to.
    QByteArray late;
    bool exists = false;
    Error lateError;
    const bool stillWritable = writeTarget(path, &late, &info, &exists, &lateError);
    if (!stillWritable || late != name) {
        ::unlink(temporary.constData());
        return stillWritable ? fail(error, Fault::Unwritable, QStringLiteral("the file changed while it was written"))
                             : fail(error, lateError.fault, lateError.text);
    }
    if (::rename(temporary.constData(), name.constData()) != 0) {
        return abandon("put the file in place", errno);
    }
    if (!syncFolder(name, error)) {
        return false;
    }
    FileLog::written(path);
    return true;
}

void keepOwner(const QString& path, const std::function<void()>& replace)
{
    QByteArray name;
    struct stat before = {};
    bool exists = false;
    if (!writeTarget(path, &name, &before, &exists, nullptr) || !exists) {
        replace();
        return;
    }
    // The folder is held open from here on, so that what is looked at
    // afterwards is the entry in this very folder, whatever its path leads
    // to by then; and it must still hold the file looked at above.
    Descriptor folder(::open(folderOf(name).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray entry = name.mid(name.lastIndexOf('/') + 1);
    struct stat held = {};
    const bool heldOpen = folder.get() >= 0 &&
                          ::fstatat(folder.get(), entry.constData(), &held, AT_SYMLINK_NOFOLLOW) == 0 &&
                          held.st_dev == before.st_dev && held.st_ino == before.st_ino;
    replace();
    if (!heldOpen) {
        return;
    }
    Descriptor file(::openat(folder.get(), entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat made = {};
    // Only a new file of the writer's own, named by nothing else, stands for
    // the one it replaced; whatever else came to that name is left alone.
    if (file.get() < 0 || ::fstat(file.get(), &made) != 0 || !S_ISREG(made.st_mode) || made.st_nlink != 1 ||
        made.st_uid != follower() || (made.st_dev == before.st_dev && made.st_ino == before.st_ino)) {
        return;
    }
    takeOwner(file.get(), before);
    (void)syncOpenFolder(folder.get(), nullptr);
}

int openForAppend(const QString& path, Error* error)
{
    QByteArray name;
    struct stat info = {};
    bool exists = false;
    if (!writeTarget(path, &name, &info, &exists, error)) {
        return -1;
    }
    Descriptor file(
        ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        const int code = errno;
        // O_NOFOLLOW reports a link planted meanwhile as a loop; a FIFO
        // without a reader as ENXIO.
        if (code == ELOOP) {
            fail(error, Fault::Link, QStringLiteral("the file was replaced by a symbolic link"));
        } else if (code == ENXIO) {
            fail(error, Fault::NotRegular, QStringLiteral("not a regular file"));
        } else {
            failWrite(error, "open file", code);
        }
        return -1;
    }
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(error, Fault::NotRegular, QStringLiteral("not a regular file"));
        return -1;
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        failWrite(error, "open file", errno);
        return -1;
    }
    FileLog::written(path);
    return file.release();
}

bool copy(const QString& source, const QString& target, qint64 cap, Error* error)
{
    const auto failedAt = [error](const QString& path) {
        if (error) {
            error->path = path;
        }
        return false;
    };
    QByteArray bytes;
    if (!read(source, cap, &bytes, error)) {
        return failedAt(source);
    }
    return write(target, bytes, error) || failedAt(target);
}

bool isText(const QByteArray& bytes)
{
    return std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r';
    });
}

} // namespace SafeFile
