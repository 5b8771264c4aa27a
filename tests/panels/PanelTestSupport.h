#pragma once

// Shared fixtures of the panel tests: a workspace file opened for the
// observers under test, and a recorder of attribute triples.

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSettings>
#include <QStringList>

#include <functional>

namespace PanelTest {

// Closes any workspace, drops the observers and empties the settings store.
inline void resetWorkspace()
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.closeFile();
    subject.clearObservers();
    QSettings().clear();
}

// Creates a Game-page workspace file, lets prefill write into it, and opens
// it, which loads every registered observer. Returns its path.
inline QString openWorkspace(const QString& name, const std::function<void(QSettings&)>& prefill = {})
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Game"),
                             QStringLiteral("ZQ40_Game_"));
    const QString path = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".ini");
    // The workspace open before goes first, with what it still had to write.
    subject.clearFile();
    QFile::remove(path);
    subject.createFile(path, QStringLiteral("ZQ40"));
    if (prefill) {
        QSettings file(path, QSettings::IniFormat);
        prefill(file);
    }
    subject.modifyFile(path, 0);
    return path;
}

// What both ducking windows send on every load, in order.
inline QStringList duckingLoad()
{
    return {"Ducking DuckingSwitchIN1 0", "Ducking DuckingSwitchIN2 0", "Ducking Threshold -30", "Ducking Attack 200",
            "Ducking Reduction 16",       "Ducking Release 1000",       "Ducking MapIN1 31",     "Ducking MapIN2 31"};
}

// Reopens the file that is open, so every observer loads again.
inline void reload()
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.modifyFile(subject.currentFile(), 0);
}

// One value of the observer's group as the open workspace holds it now.
inline QVariant stored(const WorkspaceObserver& observer, const QString& key)
{
    QSettings* file = observer.settings();
    return file ? file->value(observer.observerName() + QLatin1Char('/') + key) : QVariant();
}

// Every triple a widget emits, as "objectName attribute value".
class Triples : public QObject
{
public:
    template <typename Sender> explicit Triples(Sender* sender)
    {
        connect(sender, &Sender::attributeChanged, this,
                [this](const QString& objectName, const QString& attribute, const QString& value) {
                    mTriples << objectName + QLatin1Char(' ') + attribute + QLatin1Char(' ') + value;
                });
    }
    QStringList take()
    {
        const QStringList taken = mTriples;
        mTriples.clear();
        return taken;
    }

private:
    QStringList mTriples;
};

} // namespace PanelTest
