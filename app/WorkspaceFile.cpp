#include "app/WorkspaceFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

const QString WorkspaceFile::kHeaderGroup = QStringLiteral("ConfigFileHeader");
const QString WorkspaceFile::kCheckSumGroup = QStringLiteral("ExportCheckSum");
const QString WorkspaceFile::kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString WorkspaceFile::kNameStampFormat = QStringLiteral("yyyy-MMdd-hhmm-ss");

namespace {

const QString kCheckSumKey = QStringLiteral("ExportCheckSum/ExportCheckSum");
const QString kDeviceNameKey = QStringLiteral("ConfigFileHeader/DeviceName");

// Settings objects on files this class touches are written and checked at once.
bool syncOk(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The line rules of the settings class's INI reader: blank lines, ";"
// comments, "[group]" lines and lines that hold "="; anything else is a
// format error that the reader skips silently.
bool isIniLine(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';')) {
        return true;
    }
    if (trimmed.startsWith('[')) {
        return trimmed.endsWith(']');
    }
    return trimmed.contains('=');
}

} // namespace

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
    QSettings settings(path, QSettings::IniFormat);
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end());
    QByteArray text;
    for (const QString& group : std::as_const(groups)) {
        settings.beginGroup(group);
        QStringList keys = settings.childKeys();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : std::as_const(keys)) {
            if (key == kCheckSumGroup) {
                continue;
            }
            text += group.toUtf8() + '/' + key.toUtf8() + '=' + settings.value(key).toString().toUtf8() + '\n';
        }
        settings.endGroup();
    }
    return text;
}

QString WorkspaceFile::checkDigest(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(checkText(path), QCryptographicHash::Sha256).toHex());
}

bool WorkspaceFile::writeCheckRecord(const QString& path, QString* reason)
{
    if (!validate(path, reason)) {
        return false;
    }
    const QString digest = checkDigest(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kCheckSumKey, digest);
    if (!syncOk(settings)) {
        setReason(reason, QStringLiteral("cannot write the check record"));
        return false;
    }
    return true;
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
    if (stored != checkDigest(path)) {
        setReason(reason, QStringLiteral("check record does not match the content"));
        return false;
    }
    return true;
}

bool WorkspaceFile::removeCheckRecord(const QString& path, QString* reason)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.remove(kCheckSumGroup);
    if (!syncOk(settings)) {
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
    if (bytes.contains('\0')) {
        setReason(reason, QStringLiteral("file holds binary data"));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder(bytes);
    if (decoder.hasError()) {
        setReason(reason, QStringLiteral("file is not UTF-8 text"));
        return false;
    }
    // Checked here rather than through the settings class's status, which
    // reports an error only to the object that first parsed the file.
    bool continued = false;
    int number = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        ++number;
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        if (!continued && !isIniLine(content)) {
            setReason(reason, QStringLiteral("line %1 is not an INI line").arg(number));
            return false;
        }
        continued = content.endsWith('\\');
    }
    const QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    if (settings.status() != QSettings::NoError) {
        setReason(reason, QStringLiteral("file is not a valid INI file"));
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
    // Read one byte past the cap: sizes of special files can be reported as 0.
    *bytes = file.read(kMaxFileSize + 1);
    if (bytes->size() > kMaxFileSize) {
        setReason(reason, QStringLiteral("file is larger than %1 bytes").arg(kMaxFileSize));
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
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
        if (!syncOk(settings)) {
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
    if (!QDir().mkpath(folder)) {
        return {};
    }
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                 QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir()) {
        return {};
    }
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::geteuid()) {
        return {};
    }
#endif
    if (info.permissions() != privateMode && !QFile::setPermissions(folder, privateMode)) {
        return {};
    }
    return folder;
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
