#include "connect/FirmwareArchive.h"

#include "connect/UpdaterBase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr quint32 kEndOfCentralDirectory = 0x06054b50;
constexpr quint32 kCentralDirectoryEntry = 0x02014b50;
constexpr int kEndRecordSize = 22;
constexpr int kEntrySize = 46;
constexpr quint16 kUnixHost = 3;
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kSymbolicLink = 0120000;

quint16 le16(const QByteArray& data, qsizetype at)
{
    return quint16(quint8(data[at])) | quint16(quint8(data[at + 1])) << 8;
}

quint32 le32(const QByteArray& data, qsizetype at)
{
    return quint32(le16(data, at)) | quint32(le16(data, at + 2)) << 16;
}

bool unsafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        (name.size() >= 2 && name.at(1) == QLatin1Char(':'))) {
        return true;
    }
    const QStringList parts = name.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

bool fail(QString* reason, const QString& text)
{
    if (reason) {
        *reason = text;
    }
    return false;
}

} // namespace

bool FirmwareArchive::inspect(const QString& archivePath, QStringList* members, QString* reason)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(reason, QStringLiteral("cannot read %1").arg(archivePath));
    }
    // The end record sits in the last 22 bytes plus a comment of up to 64 KiB.
    const qint64 tailSize = qMin<qint64>(file.size(), kEndRecordSize + 0xFFFF);
    file.seek(file.size() - tailSize);
    const QByteArray tail = file.read(tailSize);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - kEndRecordSize; at >= 0; --at) {
        if (le32(tail, at) == kEndOfCentralDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return fail(reason, QStringLiteral("not a zip archive"));
    }
    const quint16 count = le16(tail, end + 10);
    const quint32 directorySize = le32(tail, end + 12);
    const quint32 directoryOffset = le32(tail, end + 16);
    if (count == 0xFFFF || directoryOffset == 0xFFFFFFFF || qint64(directoryOffset) + directorySize > file.size()) {
        return fail(reason, QStringLiteral("unsupported or damaged zip directory"));
    }
    file.seek(directoryOffset);
    const QByteArray directory = file.read(directorySize);
    QStringList names;
    qint64 unpacked = 0;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + kEntrySize > directory.size() || le32(directory, at) != kCentralDirectoryEntry) {
            return fail(reason, QStringLiteral("damaged zip directory"));
        }
        const quint16 host = le16(directory, at + 4) >> 8;
        const quint32 size = le32(directory, at + 24);
        const quint16 nameLength = le16(directory, at + 28);
        const quint16 extraLength = le16(directory, at + 30);
        const quint16 commentLength = le16(directory, at + 32);
        const quint32 attributes = le32(directory, at + 38);
        if (at + kEntrySize + nameLength > directory.size()) {
            return fail(reason, QStringLiteral("damaged zip directory"));
        }
        const QString name = QString::fromUtf8(directory.mid(at + kEntrySize, nameLength));
        if (unsafeName(name)) {
            return fail(reason, QStringLiteral("member with an unsafe name: %1").arg(name));
        }
        if (host == kUnixHost && ((attributes >> 16) & kFileTypeMask) == kSymbolicLink) {
            return fail(reason, QStringLiteral("member is a link: %1").arg(name));
        }
        unpacked += size;
        if (size == 0xFFFFFFFF || unpacked > kUnpackedLimit) {
            return fail(reason, QStringLiteral("members too large"));
        }
        names << name;
        at += kEntrySize + nameLength + extraLength + commentLength;
    }
    if (members) {
        *members = names;
    }
    return true;
}

bool FirmwareArchive::unpack(const QString& archivePath, const QString& folder, QString* reason)
{
    if (!inspect(archivePath, nullptr, reason)) {
        return false;
    }
    QProcess unzip;
    unzip.setProgram(QString::fromLatin1(kUnzipProgram));
    unzip.setArguments({QStringLiteral("-o"), QStringLiteral("-qq"), QFileInfo(archivePath).absoluteFilePath(),
                        QStringLiteral("-d"), folder});
    unzip.start();
    if (!unzip.waitForFinished(120000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0) {
        unzip.kill();
        return fail(reason, QStringLiteral("unzip failed: %1 %2")
                                .arg(unzip.errorString(), QString::fromLocal8Bit(unzip.readAllStandardError())));
    }
    // Whatever the archive tool made of it: no link may have come out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).isSymLink()) {
            return fail(reason, QStringLiteral("unpacked a link: %1").arg(it.filePath()));
        }
    }
    return true;
}

QString FirmwareArchive::imageFrom(const QString& filePath, const QString& extension, QString* reason)
{
    const QFileInfo file(filePath);
    if (!file.exists()) {
        fail(reason, QStringLiteral("no file at %1").arg(filePath));
        return QString();
    }
    QString image;
    if (filePath.endsWith(QLatin1String(".zip"))) {
        const QString folder = UpdaterBase::makePrivateFolder();
        if (folder.isEmpty() || !unpack(filePath, folder, reason)) {
            return QString();
        }
        image = QDir(folder).filePath(file.completeBaseName() + extension);
    } else if (filePath.endsWith(extension)) {
        image = file.absoluteFilePath();
    } else {
        fail(reason, QStringLiteral("neither a zip archive nor a %1 image: %2").arg(extension, filePath));
        return QString();
    }
    const QFileInfo info(image);
    if (info.isSymLink() || !info.isFile()) {
        fail(reason, QStringLiteral("no image %1").arg(info.fileName()));
        return QString();
    }
    return image;
}
