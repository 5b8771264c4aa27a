#include "app/WorkspaceFile.h"

#include "platform/files/SettingsFile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

const QString WorkspaceFile::kHeaderGroup = QStringLiteral("ConfigFileHeader");
const QString WorkspaceFile::kCheckSumGroup = QStringLiteral("ExportCheckSum");
const QString WorkspaceFile::kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString WorkspaceFile::kNameStampFormat = QStringLiteral("yyyy-MMdd-hhmm-ss");
const QString WorkspaceFile::kDeviceNameKey = QStringLiteral("ConfigFileHeader/DeviceName");

namespace {

const QString kCheckSumKey = QStringLiteral("ExportCheckSum/ExportCheckSum");

bool fail(SafeFile::Error* error, SafeFile::Fault fault, const QString& text)
{
    if (error) {
        *error = {fault, text};
    }
    return false;
}

// CreateDate parsed as local time; invalid when missing or unparsable.
QDateTime dateIn(const QSettings& settings)
{
    const QString text = settings.value(WorkspaceFile::kHeaderGroup + QStringLiteral("/CreateDate")).toString();
    return QDateTime::fromString(text, WorkspaceFile::kDateFormat);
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
    return dateIn(SettingsFile(path));
}

QFileInfoList WorkspaceFile::listByCreateDate(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty()) {
        return {};
    }
    const QFileInfoList files =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    QList<std::pair<QDateTime, QFileInfo>> dated;
    for (const QFileInfo& file : files) {
        // A file that cannot be opened (binary, too large, unreadable) is
        // left out, as special files and links that lead to none are. A
        // link to a regular file is listed: it is read and written through.
        const SettingsFile settings(file.filePath());
        if (!settings.isRefused()) {
            dated.append({dateIn(settings), file});
        }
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
    const SettingsFile settings(path);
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

bool WorkspaceFile::writeCheckRecord(const QString& path, SafeFile::Error* error)
{
    if (!validate(path, error)) {
        return false;
    }
    // Qt writes some odd names back otherwise than it read them (a group name
    // with a broken escape): the record then covers a text the file no longer
    // holds. It is taken again from the file as written; a file that still
    // changes as it is written is refused.
    for (int pass = 0; pass < 2; ++pass) {
        SettingsFile settings(path);
        addCheckRecord(settings);
        if (!settings.save(error)) {
            return false;
        }
        const SettingsFile written(path);
        if (written.value(kCheckSumKey).toString() == digestOf(checkText(written))) {
            return true;
        }
    }
    return fail(error, SafeFile::Fault::Unverified, QStringLiteral("file does not keep its content when written"));
}

void WorkspaceFile::addCheckRecord(QSettings& settings)
{
    settings.setValue(kCheckSumKey, digestOf(checkText(settings)));
}

QString WorkspaceFile::digestOf(const QByteArray& checkText)
{
    return QString::fromLatin1(QCryptographicHash::hash(checkText, QCryptographicHash::Sha256).toHex());
}

bool WorkspaceFile::verify(const QString& path, const QString& deviceName, SafeFile::Error* error)
{
    if (!validate(path, error)) {
        return false;
    }
    const SettingsFile settings(path);
    if (settings.value(kDeviceNameKey).toString() != deviceName) {
        return fail(error, SafeFile::Fault::Unverified, QStringLiteral("device name is not %1").arg(deviceName));
    }
    const QString stored = settings.value(kCheckSumKey).toString();
    if (stored.isEmpty()) {
        return fail(error, SafeFile::Fault::Unverified, QStringLiteral("file has no check record"));
    }
    if (stored != digestOf(checkText(settings))) {
        return fail(error, SafeFile::Fault::Unverified, QStringLiteral("check record does not match the content"));
    }
    return true;
}

bool WorkspaceFile::removeCheckRecord(const QString& path, SafeFile::Error* error)
{
    SettingsFile settings(path);
    settings.remove(kCheckSumGroup);
    return settings.save(error);
}

bool WorkspaceFile::validate(const QString& path, SafeFile::Error* error)
{
    QByteArray bytes;
    if (!SafeFile::read(path, kMaxFileSize, &bytes, error)) {
        return false;
    }
    if (!SafeFile::isText(bytes)) {
        return fail(error, SafeFile::Fault::Binary, QStringLiteral("file holds binary data"));
    }
    return true;
}

bool WorkspaceFile::copy(const QString& source, const QString& target, SafeFile::Error* error)
{
    return SafeFile::copy(source, target, kMaxFileSize, error);
}

bool WorkspaceFile::replaceWith(const QString& target, const std::function<void(QSettings&)>& fill,
                                SafeFile::Error* error)
{
    SettingsFile settings(target, SettingsFile::StartEmpty);
    fill(settings);
    return settings.save(error);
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
