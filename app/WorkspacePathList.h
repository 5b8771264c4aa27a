#pragma once

#include <QString>
#include <QStringList>

// The remembered path lists of the configuration managers (recent
// configurations, templates), kept in the application settings under
// "<group>/<prefix><suffix>" of the workspace subject's page. Paths are
// stored as keptPath() gives them; entries of files that are gone drop out
// when a list is read.
class WorkspacePathList
{
public:
    static constexpr int kUnlimited = -1;

    // "<group>/<prefix><suffix>" of the page on screen.
    static QString settingKey(const QString& suffix);

    // The path by which an existing regular file (a link to one too) is
    // remembered and opened as a configuration; empty for anything else. A
    // file standing in the page's workspace folder (the folder compared by
    // its canonical path) keeps its own name in the canonical folder, so a
    // link there stays the workspace it is named as and is written through;
    // any other file is known by its canonical path.
    static QString keptPath(const QString& path);

    // The stored list cleaned: existing plain files only, as keptPath() gives
    // them, no duplicates, at most limit entries; stored back when it changed.
    static QStringList tidy(const QString& key, int limit);

    // Puts an existing file's kept path at the front, without duplicates,
    // keeping at most limit entries.
    static void addFront(const QString& key, const QString& path, int limit);

    // Puts an existing file's kept path at the end, without duplicates.
    static void addBack(const QString& key, const QString& path);

    // Removes every entry whose cleaned absolute path is the path's, also for
    // files that are gone; the list is stored even when nothing was removed.
    static void remove(const QString& key, const QString& path);

private:
    static QStringList read(const QString& key);
    static void write(const QString& key, const QStringList& list);
};
