/*
 * Takes one named image out of a zip archive with libarchive, read from a path or from bytes in
 * memory. The two extract overloads differ only in how the reader opens: each hands extractWith a
 * lambda, and extractWith builds the reader and calls readImage. readImage walks every header,
 * refuses the archive at its first unsafe member, and passes the matching plain file to
 * copyMember, which streams it in 64 KiB blocks under a size cap. imageFrom builds on extract: it
 * returns a plain image path as it is, or writes the zip's same-named image into a new file.
 */
#include "connect/FirmwareArchive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <functional>
#include <memory>

namespace {

// Serves both as the file read block and as the copy buffer size.
constexpr qsizetype kBlockSize = 64 * 1024;

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Lets callers pass a null reason, and returns false so that "return fail(...)" ends a check.
bool fail(QString* reason, const QString& text)
{
    if (reason) {
        *reason = text;
    }
    return false;
}

QString errorOf(archive* reader)
{
    const char* text = archive_error_string(reader);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

QString nameOf(archive_entry* entry)
{
    // A null name gives an empty string, which unsafeName refuses.
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) {
        return QString::fromUtf8(utf8);
    }
    const char* raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

bool unsafeName(const QString& name)
{
    // A second character ':' catches drive names such as "C:fw.bin".
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        (name.size() >= 2 && name.at(1) == QLatin1Char(':'))) {
        return true;
    }
    // Only whole ".." segments count: "a/../b" is refused, "a..b" is not.
    return name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Copies the data of the current member into output, never more than the
// member declares nor more than the limit.
bool copyMember(archive* reader, archive_entry* entry, qint64 limit, QIODevice* output, QString* reason)
{
    const bool declared = archive_entry_size_is_set(entry) != 0;
    // A member declaring 1000 bytes may give at most 1000; one without a declared size may give up
    // to the limit.
    const qint64 allowed = declared ? qMin<qint64>(archive_entry_size(entry), limit) : limit;
    QByteArray block(kBlockSize, Qt::Uninitialized);
    qint64 written = 0;
    while (true) {
        const la_ssize_t read = archive_read_data(reader, block.data(), size_t(block.size()));
        if (read == 0) {
            return true;
        }
        if (read < 0) {
            return fail(reason, QStringLiteral("damaged image: %1").arg(errorOf(reader)));
        }
        // Checked before the write, so output never gets more than allowed. With a large limit and
        // 1000 declared, 1200 read bytes report the declared size.
        if (written + read > allowed) {
            return fail(reason, written + read > limit
                                    ? QStringLiteral("image larger than %1 bytes").arg(limit)
                                    : QStringLiteral("image larger than the %1 bytes it declares").arg(allowed));
        }
        if (output->write(block.constData(), read) != read) {
            return fail(reason, QStringLiteral("cannot write the image: %1").arg(output->errorString()));
        }
        written += read;
    }
}

bool readImage(archive* reader, const QString& member, QIODevice* output, QString* reason, qint64 limit)
{
    bool found = false;
    archive_entry* entry = nullptr;
    int result = ARCHIVE_OK;
    // A warning (a name in an unexpected character set) still gives a usable entry.
    while ((result = archive_read_next_header(reader, &entry)) == ARCHIVE_OK || result == ARCHIVE_WARN) {
        const QString name = nameOf(entry);
        const auto type = archive_entry_filetype(entry);
        // Every member is checked, so a bad member after the image still fails the whole call.
        if (unsafeName(name)) {
            return fail(reason, QStringLiteral("member with an unsafe name: %1").arg(name));
        }
        if (type == AE_IFLNK || archive_entry_symlink(entry) || archive_entry_hardlink(entry)) {
            return fail(reason, QStringLiteral("member is a link: %1").arg(name));
        }
        if (type == AE_IFDIR) {
            continue;
        }
        if (type != AE_IFREG) {
            return fail(reason, QStringLiteral("member is not a plain file: %1").arg(name));
        }
        // Compared exactly, folder part and case included.
        if (name != member) {
            continue;
        }
        if (found) {
            return fail(reason, QStringLiteral("image stored twice: %1").arg(name));
        }
        found = true;
        // The loop goes on after the copy, so a second copy or a later bad member is still found.
        if (!copyMember(reader, entry, limit, output, reason)) {
            return false;
        }
    }
    // The loop ends on EOF or on an error result; only EOF means the archive was read through.
    if (result != ARCHIVE_EOF) {
        return fail(reason, QStringLiteral("damaged zip archive: %1").arg(errorOf(reader)));
    }
    return found || fail(reason, QStringLiteral("no image %1 in the archive").arg(member));
}

// Opens a zip reader with open, then reads the image from it.
bool extractWith(const std::function<int(archive*)>& open, const QString& member, QIODevice* output, QString* reason,
                 qint64 limit)
{
    Reader reader(archive_read_new(), &archive_read_free);
    if (!reader || archive_read_support_format_zip(reader.get()) != ARCHIVE_OK) {
        return fail(reason, QStringLiteral("no zip reader"));
    }
    if (open(reader.get()) != ARCHIVE_OK) {
        return fail(reason, QStringLiteral("not a zip archive: %1").arg(errorOf(reader.get())));
    }
    return readImage(reader.get(), member, output, reason, limit);
}

} // namespace

bool FirmwareArchive::extract(const QString& archivePath, const QString& member, QIODevice* output, QString* reason,
                              qint64 limit)
{
    // The lambda captures path by reference; it runs inside extractWith while path lives.
    const QByteArray path = QFile::encodeName(archivePath);
    return extractWith(
        [&path](archive* reader) { return archive_read_open_filename(reader, path.constData(), kBlockSize); }, member,
        output, reason, limit);
}

bool FirmwareArchive::extract(const QByteArray& archive, const QString& member, QIODevice* output, QString* reason,
                              qint64 limit)
{
    return extractWith(
        [&archive](struct archive* reader) {
            return archive_read_open_memory(reader, archive.constData(), size_t(archive.size()));
        },
        member, output, reason, limit);
}

QString FirmwareArchive::imageFrom(const QString& filePath, const QString& extension, const QString& folder,
                                   QString* reason)
{
    const QFileInfo file(filePath);
    if (!file.exists()) {
        fail(reason, QStringLiteral("no file at %1").arg(filePath));
        return QString();
    }
    if (filePath.endsWith(QLatin1String(".zip"))) {
        // "fw-2.1.zip" with ".bin" gives completeBaseName "fw-2.1" and the member "fw-2.1.bin".
        const QString name = file.completeBaseName() + extension;
        QFile image(QDir(folder).filePath(name));
        // A new file only: nothing that stands in the folder is written through.
        if (folder.isEmpty() || !image.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fail(reason, QStringLiteral("cannot create %1 in %2").arg(name, folder));
            return QString();
        }
        // A failed extract or flush removes the partial file.
        if (!extract(filePath, name, &image, reason) || !image.flush()) {
            image.remove();
            return QString();
        }
        image.close();
        return image.fileName();
    }
    // endsWith is case-sensitive here, so "FW.ZIP" is neither taken as a zip nor matched unless
    // the extension is ".ZIP".
    if (!filePath.endsWith(extension)) {
        fail(reason, QStringLiteral("neither a zip archive nor a %1 image: %2").arg(extension, filePath));
        return QString();
    }
    // A link is refused even when it leads to a plain file.
    if (file.isSymLink() || !file.isFile()) {
        fail(reason, QStringLiteral("no image %1").arg(file.fileName()));
        return QString();
    }
    return file.absoluteFilePath();
}
