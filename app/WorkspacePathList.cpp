/*
 * Keeps lists of file paths in the application settings and passes every entry through keptPath,
 * so one file reached by different spellings is stored once. Duplicates are decided by samePath,
 * so case folding follows the platform.
 */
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
        // The cap counts kept entries, so dropped files use up no places: with limit 2 and stored
        // [gone, a, b, c], kept ends as [a, b].
        if (limit != kUnlimited && kept.size() >= limit) {
            break;
        }
        const QString path = keptPath(entry);
        const bool known = std::any_of(kept.cbegin(), kept.cend(),
                                       [&path](const QString& other) { return WorkspaceFile::samePath(other, path); });
        if (!path.isEmpty() && !known) {
            kept.append(path);
        }
    }
    // Writing only on a difference leaves the settings untouched when a read finds nothing to
    // clean.
    if (kept != stored) {
        write(key, kept);
    }
    return kept;
}

void WorkspacePathList::addFront(const QString& key, const QString& path, int limit)
{
    const QString kept = keptPath(path);
    if (kept.isEmpty()) {
        return;
    }
    QStringList list = read(key);
    // removeAll drops exact matches, including an entry whose file is gone, which the removeIf
    // step cannot match because keptPath gives it an empty path.
    list.removeAll(kept);
    list.removeIf([&kept](const QString& entry) {
        const QString existing = keptPath(entry);
        return !existing.isEmpty() && WorkspaceFile::samePath(existing, kept);
    });
    list.prepend(kept);
    // Trimming from the back drops the oldest entries: with limit 3 and [new, a, b, c], c goes.
    while (limit != kUnlimited && list.size() > limit) {
        list.removeLast();
    }
    write(key, list);
}

void WorkspacePathList::addBack(const QString& key, const QString& path)
{
    const QString kept = keptPath(path);
    if (kept.isEmpty()) {
        return;
    }
    QStringList list = read(key);
    list.removeIf([&kept](const QString& entry) {
        const QString existing = keptPath(entry);
        return !existing.isEmpty() && WorkspaceFile::samePath(existing, kept);
    });
    list.append(kept);
    write(key, list);
}

void WorkspacePathList::remove(const QString& key, const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    // keptPath is empty for a file that is gone, so cleaned absolute paths are compared instead,
    // letting such entries be found.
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

QString WorkspacePathList::keptPath(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        return {};
    }
    const QString folder = QFileInfo(WorkspaceSubject::instance().folder()).canonicalFilePath();
    // An empty folder, when none is set or it does not exist, never matches, so every file then
    // falls back to its canonical path.
    if (!folder.isEmpty() && info.absoluteDir().canonicalPath() == folder) {
        return folder + QLatin1Char('/') + info.fileName();
    }
    return info.canonicalFilePath();
}
