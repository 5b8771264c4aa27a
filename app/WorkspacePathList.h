#pragma once

#include <QString>
#include <QStringList>

// The remembered path lists of the configuration managers (recent
// configurations, templates), kept in the application settings under
// "<group>/<prefix><suffix>" of the workspace subject's page. Paths are
// stored canonical; entries of files that are gone drop out when a list is read.
class WorkspacePathList
{
public:
    static constexpr int kUnlimited = -1;

    // "<group>/<prefix><suffix>" of the page on screen.
    static QString settingKey(const QString& suffix);

    // The stored list cleaned: existing plain files only, canonical, no
    // duplicates, at most limit entries; stored back when it changed.
    static QStringList tidy(const QString& key, int limit);

    // Puts an existing file's canonical path at the front, without duplicates,
    // keeping at most limit entries.
    static void addFront(const QString& key, const QString& path, int limit);

    // Puts an existing file's canonical path at the end, without duplicates.
    static void addBack(const QString& key, const QString& path);

    // Removes every entry whose cleaned absolute path is the path's, also for
    // files that are gone; the list is stored even when nothing was removed.
    static void remove(const QString& key, const QString& path);

private:
    static QStringList read(const QString& key);
    static void write(const QString& key, const QStringList& list);
    static QString canonicalFile(const QString& path);
};
