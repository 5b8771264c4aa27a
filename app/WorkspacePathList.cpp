#include "app/WorkspacePathList.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString WorkspacePathList::settingKey(const QString& suffix)
{
    const WorkspaceSubject& subject = WorkspaceSubject::instance();
    return subject.group() + QLatin1Char('/') + subject.prefix() + suffix;
}

QStringList WorkspacePathList::tidy(const QString& key, int limit)
{
    const QStringList stored = read(key);
    QStringList kept;
    for (const QString& entry : stored) {
        if (limit != kUnlimited && kept.size() >= limit) {
            break;
        }
        const QString canonical = canonicalFile(entry);
        const bool known = std::any_of(kept.cbegin(), kept.cend(), [&canonical](const QString& path) {
            return WorkspaceFile::samePath(path, canonical);
        });
        if (!canonical.isEmpty() && !known) {
            kept.append(canonical);
        }
    }
    if (kept != stored) {
        write(key, kept);
    }
    return kept;
}

void WorkspacePathList::addFront(const QString& key, const QString& path, int limit)
{
    const QString canonical = canonicalFile(path);
    if (canonical.isEmpty()) {
        return;
    }
    QStringList list = read(key);
    list.removeAll(canonical);
    list.removeIf([&canonical](const QString& entry) {
        const QString existing = canonicalFile(entry);
        return !existing.isEmpty() && WorkspaceFile::samePath(existing, canonical);
    });
    list.prepend(canonical);
    while (limit != kUnlimited && list.size() > limit) {
        list.removeLast();
    }
    write(key, list);
}

void WorkspacePathList::addBack(const QString& key, const QString& path)
{
    const QString canonical = canonicalFile(path);
    if (canonical.isEmpty()) {
        return;
    }
    QStringList list = read(key);
    list.removeIf([&canonical](const QString& entry) {
        const QString existing = canonicalFile(entry);
        return !existing.isEmpty() && WorkspaceFile::samePath(existing, canonical);
    });
    list.append(canonical);
    write(key, list);
}

void WorkspacePathList::remove(const QString& key, const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList list = read(key);
    list.removeIf([&cleaned](const QString& entry) {
        return WorkspaceFile::samePath(QDir::cleanPath(QFileInfo(entry).absoluteFilePath()), cleaned);
    });
    write(key, list);
}

QStringList WorkspacePathList::read(const QString& key)
{
    return AppSettingsSubject::readSetting(key).toStringList();
}

void WorkspacePathList::write(const QString& key, const QStringList& list)
{
    AppSettingsSubject::writeSetting(key, list);
}

QString WorkspacePathList::canonicalFile(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    return info.isFile() ? info.canonicalFilePath() : QString();
}
