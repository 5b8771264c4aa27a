#include "app/WorkspaceFile.h"

#include "platform/UserAccess.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

const QString WorkspaceFile::kHeaderGroup = QStringLiteral("ConfigFileHeader");
const QString WorkspaceFile::kCheckSumGroup = QStringLiteral("ExportCheckSum");
const QString WorkspaceFile::kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString WorkspaceFile::kNameStampFormat = QStringLiteral("yyyy-MMdd-hhmm-ss");

namespace {

const QString kCheckSumKey = QStringLiteral("ExportCheckSum/ExportCheckSum");
const QString kDeviceNameKey = QStringLiteral("ConfigFileHeader/DeviceName");

// Bytes that plain text never holds: NUL and the control characters other
// than tab and the line and page breaks. The settings class escapes all of
// them when it writes a value, so they mark a file that is not an INI file.
bool isBinary(const QByteArray& bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r';
    });
}

} // namespace

bool WorkspaceFile::sync(QSettings& settings)
{
    settings.sync();
    return settings.status() != QSettings::AccessError;
}

QString WorkspaceFile::deviceNameOfPrefix(const QString& prefix)
{
    return prefix.left(prefix.size() - 1);
}

bool WorkspaceFile::isValidName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

QString WorkspaceFile::nameStamp(const QDateTime& time)
{
    return time.toString(kNameStampFormat);
}

QString WorkspaceFile::createUser()
{
    return QFileInfo(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))).fileName();
}

void WorkspaceFile::writeCreateStamp(QSettings& settings)
{
    settings.setValue(kHeaderGroup + QStringLiteral("/CreateUser"), createUser());
    settings.setValue(kHeaderGroup + QStringLiteral("/CreateDate"), QDateTime::currentDateTime().toString(kDateFormat));
}

QDateTime WorkspaceFile::createDate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileSize) {
        return {};
    }
    const QSettings settings(path, QSettings::IniFormat);
    const QString text = settings.value(kHeaderGroup + QStringLiteral("/CreateDate")).toString();
    return QDateTime::fromString(text, kDateFormat);
}

QFileInfoList WorkspaceFile::listByCreateDate(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty()) {
        return {};
    }
    const QFileInfoList files = QDir(folder).entryInfoList(
        {pattern}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    QList<std::pair<QDateTime, QFileInfo>> dated;
    for (const QFileInfo& file : files) {
        dated.append({createDate(file.filePath()), file});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        if (!a.first.isValid() || !b.first.isValid()) {
            return !a.first.isValid() && b.first.isValid();
        }
        return a.first < b.first;
    });
    QFileInfoList sorted;
    for (const auto& entry : std::as_const(dated)) {
        sorted.append(entry.second);
    }
    return sorted;
}

QByteArray WorkspaceFile::checkText(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return checkText(settings);
}

QByteArray WorkspaceFile::checkText(const QSettings& settings)
{
    // One pass over every key: "group/key" names a key directly in a group;
    // keys outside the groups and in nested groups have no or more slashes.
    struct Entry
    {
        QStringView group;
        QStringView key;
        const QString* name;
    };
    const QStringList names = settings.allKeys();
    std::vector<Entry> entries;
    entries.reserve(std::size_t(names.size()));
    for (const QString& name : names) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash <= 0 || name.indexOf(QLatin1Char('/'), slash + 1) >= 0) {
            continue;
        }
        const QStringView key = QStringView(name).mid(slash + 1);
        if (key != kCheckSumGroup) {
            entries.push_back({QStringView(name).left(slash), key, &name});
        }
    }
    // Groups in code-unit order, then the keys of each group.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int byGroup = a.group.compare(b.group);
        return byGroup != 0 ? byGroup < 0 : a.key.compare(b.key) < 0;
    });
    QByteArray text;
    for (const Entry& entry : entries) {
        // A key with an empty name (an escaped "/" at the end of its name)
        // is listed in its group, but the settings class reads no value
        // under an empty name: it counts with an empty text.
        const QByteArray value = entry.key.isEmpty() ? QByteArray() : settings.value(*entry.name).toString().toUtf8();
        text += entry.group.toUtf8() + '/' + entry.key.toUtf8() + '=' + value + '\n';
    }
    return text;
}

QString WorkspaceFile::checkDigest(const QString& path)
{
    return digestOf(checkText(path));
}

bool WorkspaceFile::writeCheckRecord(const QString& path, QString* reason)
{
    if (!validate(path, reason)) {
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    addCheckRecord(settings);
    if (!sync(settings)) {
        setReason(reason, QStringLiteral("cannot write the check record"));
        return false;
    }
    return true;
}

void WorkspaceFile::addCheckRecord(QSettings& settings)
{
    settings.setValue(kCheckSumKey, digestOf(checkText(settings)));
}

QString WorkspaceFile::digestOf(const QByteArray& checkText)
{
    return QString::fromLatin1(QCryptographicHash::hash(checkText, QCryptographicHash::Sha256).toHex());
}

bool WorkspaceFile::verify(const QString& path, const QString& deviceName, QString* reason)
{
    if (!validate(path, reason)) {
        return false;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.value(kDeviceNameKey).toString() != deviceName) {
        setReason(reason, QStringLiteral("device name is not %1").arg(deviceName));
        return false;
    }
    const QString stored = settings.value(kCheckSumKey).toString();
    if (stored.isEmpty()) {
        setReason(reason, QStringLiteral("file has no check record"));
        return false;
    }
    if (stored != digestOf(checkText(settings))) {
        setReason(reason, QStringLiteral("check record does not match the content"));
        return false;
    }
    return true;
}

bool WorkspaceFile::removeCheckRecord(const QString& path, QString* reason)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(kCheckSumGroup);
    if (!sync(settings)) {
        setReason(reason, QStringLiteral("cannot remove the check record"));
        return false;
    }
    return true;
}

bool WorkspaceFile::validate(const QString& path, QString* reason)
{
    QByteArray bytes;
    if (!readAll(path, &bytes, reason)) {
        return false;
    }
    if (isBinary(bytes)) {
        setReason(reason, QStringLiteral("file holds binary data"));
        return false;
    }
    return true;
}

bool WorkspaceFile::readAll(const QString& path, QByteArray* bytes, QString* reason)
{
    if (!QFileInfo(path).isFile()) {
        setReason(reason, QStringLiteral("file does not exist"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setReason(reason, QStringLiteral("cannot open file: %1").arg(file.errorString()));
        return false;
    }
    if (file.size() > kMaxFileSize) {
        setReason(reason, QStringLiteral("file is larger than %1 bytes").arg(kMaxFileSize));
        return false;
    }
    // Read in pieces up to one byte past the cap: sizes of special files can
    // be reported as 0, and a small file needs no buffer of the cap's size.
    bytes->clear();
    char piece[64 * 1024];
    qint64 size = 0;
    while (bytes->size() <= kMaxFileSize && (size = file.read(piece, sizeof(piece))) > 0) {
        bytes->append(piece, qsizetype(size));
    }
    if (bytes->size() > kMaxFileSize) {
        setReason(reason, QStringLiteral("file is larger than %1 bytes").arg(kMaxFileSize));
        return false;
    }
    if (size < 0) {
        setReason(reason, QStringLiteral("cannot read file: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

bool WorkspaceFile::writeAtomic(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setReason(reason, QStringLiteral("cannot create file: %1").arg(file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        setReason(reason, QStringLiteral("cannot write file: %1").arg(file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setReason(reason, QStringLiteral("cannot commit file: %1").arg(file.errorString()));
        return false;
    }
    return true;
}

bool WorkspaceFile::copyAtomic(const QString& source, const QString& target, QString* reason)
{
    QByteArray bytes;
    return readAll(source, &bytes, reason) && writeAtomic(target, bytes, reason);
}

bool WorkspaceFile::replaceWith(const QString& target, const std::function<void(QSettings&)>& fill, QString* reason)
{
    const QFileInfo info(target);
    QDir().mkpath(info.absolutePath());
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        setReason(reason, QStringLiteral("cannot create file: %1").arg(temporary.errorString()));
        return false;
    }
    temporary.close();
    {
        QSettings settings(temporary.fileName(), QSettings::IniFormat);
        fill(settings);
        if (!sync(settings)) {
            setReason(reason, QStringLiteral("cannot write file"));
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        setReason(reason, QStringLiteral("cannot put the file in place"));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

QString WorkspaceFile::workingCopyFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) {
        return {};
    }
    const QString folder = base + QStringLiteral("/WorkingCopies");
    return UserAccess::makePrivateFolder(folder) ? folder : QString();
}

QString WorkspaceFile::createWorkingCopy(const QString& source, QString* reason)
{
    QByteArray bytes;
    if (!readAll(source, &bytes, reason)) {
        return {};
    }
    const QString folder = workingCopyFolder();
    if (folder.isEmpty()) {
        setReason(reason, QStringLiteral("no private folder for working copies"));
        return {};
    }
    QTemporaryFile copy(folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() +
                        QStringLiteral(".XXXXXX.ini"));
    if (!copy.open()) {
        setReason(reason, QStringLiteral("cannot create working copy: %1").arg(copy.errorString()));
        return {};
    }
    if (copy.write(bytes) != bytes.size() || !copy.flush()) {
        setReason(reason, QStringLiteral("cannot write working copy: %1").arg(copy.errorString()));
        return {};
    }
    copy.setAutoRemove(false);
    return copy.fileName();
}

bool WorkspaceFile::samePath(const QString& a, const QString& b)
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void WorkspaceFile::warn(const char* where, const QString& text)
{
    qWarning().noquote() << QLatin1String(where) + QStringLiteral(" //") + text;
}

void WorkspaceFile::setReason(QString* reason, const QString& text)
{
    if (reason) {
        *reason = text;
    }
}
