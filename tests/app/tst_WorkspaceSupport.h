#pragma once

// Shared fixtures of the workspace tests: the Prof and Game page set-ups, a
// recording observer, raw file helpers and a warning recorder.

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "support/FileBytes.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

namespace WorkspaceTest {

inline void showProfPage()
{
    WorkspaceSubject::instance().setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                                                  QStringLiteral("ZQ40_Prof_"));
}

inline void showGamePage()
{
    WorkspaceSubject::instance().setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Game"),
                                                  QStringLiteral("ZQ40_Game_"));
}

// Back to a clean slate: no file open, no observers, the Prof page, empty
// workspace folders and an empty application settings store.
inline void resetAll()
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.closeFile();
    subject.clearObservers();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
    showProfPage();
}

// A scratch folder outside the workspace folders, emptied on each call.
inline QString scratchFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/workspace-scratch");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

using FileBytes::readBytes;
using FileBytes::writeBytes;

// Makes an open workspace the ordinary user's own, as OrdinaryUser sees it:
// the workspace file and its folder, the private copy the console edits and
// the folders that hold it. Needs OrdinaryUser::canHandOver().
inline bool handToOrdinaryUser(const QString& file, const QString& privateCopy)
{
    return OrdinaryUser::handOver(
        {QFileInfo(file).path(), file, QDir::tempPath(), QFileInfo(privateCopy).path(), privateCopy});
}

// One value of an INI file as it is on disk now.
inline QVariant iniValue(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

inline void setIniValue(const QString& path, const QString& key, const QVariant& value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
}

// Every loadSettings call goes into a shared journal, next to the subject's
// broadcasts, so tests see the exact interleaving.
class RecordingObserver : public WorkspaceObserver
{
public:
    RecordingObserver(const QString& name, QStringList* journal) : WorkspaceObserver(name), mJournal(journal) {}

    void loadSettings() override
    {
        mJournal->append(observerName());
        mLoaded = value(QStringLiteral("Level"));
    }

    QStringList* mJournal;
    QVariant mLoaded;
};

// Collects warnings and critical messages while alive, so a test can check
// that a failure was reported in the program's log form without depending on
// exact wording; mCritical holds the lines the program's log file keeps.
class WarningRecorder
{
public:
    WarningRecorder()
    {
        sActive = this;
        mPrevious = qInstallMessageHandler(&WarningRecorder::handle);
    }
    ~WarningRecorder()
    {
        qInstallMessageHandler(mPrevious);
        sActive = nullptr;
    }

    bool contains(const QString& text) const
    {
        return std::any_of(mLines.cbegin(), mLines.cend(),
                           [&text](const QString& line) { return line.contains(text); });
    }

    QString joined() const { return mLines.join(QLatin1Char('\n')); }

    QStringList mLines;
    QStringList mCritical;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (sActive && (type == QtWarningMsg || type == QtCriticalMsg)) {
            sActive->mLines.append(message);
        }
        if (sActive && type == QtCriticalMsg) {
            sActive->mCritical.append(message);
        }
    }

    static inline WarningRecorder* sActive = nullptr;
    QtMessageHandler mPrevious = nullptr;
};

} // namespace WorkspaceTest
