#include "platform/files/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

bool fail(Error* error, Fault fault, const QString& text)
{
    if (error) {
        error->fault = fault;
        error->text = text;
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

// Whether a path that stat() could not follow (code) is a symbolic link
// that leads nowhere or into a loop.
bool isBrokenLink(const QByteArray& name, int code)
{
    if (code == ELOOP) {
        return true;
    }
    struct stat info = {};
    return (code == ENOENT || code == ENOTDIR) && ::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool failLink(Error* error, int code)
{
    return fail(error, Fault::Link,
                code == ELOOP ? QStringLiteral("the symbolic links lead in a loop")
                              : QStringLiteral("the symbolic link leads to no file"));
}

// Where a write to path lands, and whether a file stands there now (whose
// status info then holds): path itself, or the final target of a link at
// path, by its canonical name, which must be a regular file. The user must
// be allowed to write an existing file, as with the settings class's own
// saves: a file whose owner took its write bit away stays as it is.
bool writeTarget(const QString& path, QByteArray* target, struct stat* info, bool* exists, Error* error)
{
    *exists = false;
    if (path.isEmpty()) {
        return fail(error, Fault::Unwritable, QStringLiteral("no file name"));
    }
    *target = QFile::encodeName(path);
    if (::lstat(target->constData(), info) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        return failWrite(error, "reach the file", errno);
    }
    if (S_ISLNK(info->st_mode)) {
        char* resolved = ::realpath(target->constData(), nullptr);
        if (!resolved) {
            const int code = errno;
            return code == ENOENT || code == ENOTDIR || code == ELOOP ? failLink(error, code)
                                                                      : failWrite(error, "reach the file", code);
        }
        *target = QByteArray(resolved);
        ::free(resolved);
        if (::stat(target->constData(), info) != 0) {
            const int code = errno;
            return code == ENOENT ? failLink(error, code) : failWrite(error, "reach the file", code);
        }
    }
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

} // namespace

bool read(const QString& path, qint64 cap, QByteArray* bytes, Error* error)
{
    bytes->clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0) {
        const int code = path.isEmpty() ? ENOENT : errno;
        if (isBrokenLink(name, code)) {
            return failLink(error, code);
        }
        if (code == ENOENT || code == ENOTDIR) {
            return fail(error, Fault::Missing, QStringLiteral("file does not exist"));
        }
        return fail(error, Fault::Unreadable, QStringLiteral("cannot open file: %1").arg(systemText(code)));
    }
    // Nothing but a regular file is opened: opening a device can do things.
    if (!checkRegular(info, cap, error)) {
        return false;
    }
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return fail(error, errno == ENOENT ? Fault::Missing : Fault::Unreadable,
                    QStringLiteral("cannot open file: %1").arg(systemText(errno)));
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
    if (replacing && ::fchmod(file.get(), info.st_mode & 07777) != 0) {
        return abandon("keep the file's mode", errno);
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
    return true;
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
    return file.release();
}

bool copy(const QString& source, const QString& target, qint64 cap, Error* error)
{
    QByteArray bytes;
    return read(source, cap, &bytes, error) && write(target, bytes, error);
}

bool isText(const QByteArray& bytes)
{
    return std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r';
    });
}

} // namespace SafeFile
