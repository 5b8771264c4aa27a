#pragma once

#include "platform/files/SafeFile.h"

#include <QAnyStringView>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class WorkspaceObserver;
class WorkspaceSettings;

// The one workspace subject: it holds the workspace file open for the device
// page on screen, the list of registered observers, and carries out every
// operation on workspaces (open by name, save, clear, create, remove, save as,
// import, export, list). Opening a file makes every observer reload, between
// the broadcasts ("Workspace", "LoadSettings", "1") and (..., "0").
//
// The open workspace's values live in a private copy (WorkspaceSettings).
// Edit mode 0 (auto-save) writes them to the workspace file a moment after
// each change; edit mode 1 (manual-save) only when saveWorkspace() is called.
// Every replacement of a file is atomic, and an operation that fails keeps
// the file that was open. Failures are logged as warnings, refused files and
// failed writes through FileLog (into the log file, once per file and cause);
// a refused file is also announced by fileRefused, and the first of a run of
// failed saves by saveFailed (the workspace stays open and usable, and saving
// goes on being tried until it works).
class WorkspaceSubject : public QObject
{
    Q_OBJECT

public:
    static WorkspaceSubject& instance();
    ~WorkspaceSubject() override;

    // Observer list (registration order, duplicates allowed, not owned).
    WorkspaceSubject& addObserver(WorkspaceObserver* observer);
    WorkspaceSubject& addObservers(const QList<WorkspaceObserver*>& observers);
    WorkspaceSubject& removeObserver(WorkspaceObserver* observer);
    WorkspaceSubject& clearObservers();
    WorkspaceSubject& listObserver();
    const QList<WorkspaceObserver*>& observers() const { return mObservers; }

    // The page's settings group, folder relative to the application-data
    // location ("./Workspace/ZQ40/Prof") and file-name prefix ("ZQ40_Prof_").
    void setWorkspaceInfo(const QString& group, const QString& relativeFolder, const QString& prefix);

    // Path-based operations.
    void modifyFile(const QString& path, int mode);
    void modifyFilePreprocessing(int mode);
    // Whether the open file is on disk now (true with no file open).
    bool saveFile();
    void clearFile();
    // Whether the new file is in place.
    bool createFile(const QString& path, const QString& deviceName);
    void removeFile(const QString& path);
    // Whether the copy was written.
    bool fileSaveAs(const QString& path);
    void closeFile();
    bool checkFile(const QString& path);

    // Name-based operations; each needs the workspace info and a valid name.
    void modifyWorkspace(const QString& name, int mode);
    void modifyWorkspacePreprocessing(int mode);
    bool saveWorkspace();
    void clearWorkspace();
    void createWorkspace(const QString& name);
    void removeWorkspace(const QString& name);
    void workspaceSaveAs(const QString& name);
    // Whether the workspace was written.
    bool importWorkspace(const QString& file, const QString& name);
    void exportWorkspace(const QString& path, const QString& name);
    QStringList workspaceList() const;

    // State for the configuration managers and the header bars.
    const QString& group() const { return mGroup; }
    const QString& folder() const { return mFolder; }
    const QString& prefix() const { return mPrefix; }
    QString deviceName() const;
    int editMode() const { return mEditMode; }
    bool isFileOpen() const { return mSettingsWorking != nullptr; }
    const QString& currentFile() const { return mFileCurrent; }
    const QString& workingFile() const { return mFileWorking; }
    bool hasWorkspaceInfo() const;

    // folder + "/" + prefix + name + ".ini"; empty for a name that is not a
    // valid workspace name, so no name can point outside the folder.
    QString workspaceFile(const QString& name) const;

    // The application setting that names the page's current workspace.
    QString workspaceSettingKey() const;

    // A name that may become a workspace file name (see WorkspaceFile).
    static bool isValidWorkspaceName(const QString& name);

    // A file that is not taken (binary, over the size cap, not readable, no
    // regular file, a link that leads to none): logs "<where> //file
    // refused, <reason>: <path>" through FileLog and emits fileRefused, which
    // the console shows the user.
    void refuseFile(const char* where, const QString& path, const SafeFile::Error& error);

    // Whether the last write of the open workspace failed (its values are
    // kept and the write is tried again).
    bool isSaveFailing() const { return mSaveFailing; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void valueChanged(QString observerName, QAnyStringView key, QVariant value);
    void fileRefused(QString path, SafeFile::Fault fault, QString reason);
    // The first failed write of the open workspace after one that worked (or
    // after it was opened): its changes cannot be saved for now.
    void saveFailed(QString path, SafeFile::Fault fault, QString reason);

private:
    WorkspaceSubject();

    bool checkInfo(const char* method) const;
    // The workspace file of a checked name whose canonical folder is the
    // workspace folder (created when missing); empty, after a log line, when not.
    QString targetOf(const QString& name, const char* method) const;
    // Opens path (its device name set to deviceName unless that is empty)
    // and reloads the observers; a refused file keeps the open one.
    bool openFile(const QString& path, int mode, const QString& deviceName, const char* method);
    // Copies the open values to path with a fresh stamp and, for an export,
    // the check record.
    bool saveAs(const QString& path, bool checkRecord);
    bool stampCopy(const QString& path, bool checkRecord);
    // Writes the open workspace to its file; the outcome is reported.
    bool saveWorking();
    void releaseWorking();
    void in_mSettingsWorking_saved(bool ok, const SafeFile::Error& error);

    std::unique_ptr<QSettings> mSettingsWorking;
    // The same object as mSettingsWorking, as what it is.
    WorkspaceSettings* mWorking = nullptr;
    bool mSaveFailing = false;
    QList<WorkspaceObserver*> mObservers;
    QString mFileCurrent;
    QString mFileWorking;
    QString mFolder;
    QString mPrefix;
    QString mGroup;
    int mEditMode = 0;
};
