/*
 * Holds the program's single open workspace and the registered observers that read and write it. A
 * workspace is a named file under a per-page folder and prefix set by setWorkspaceInfo; the
 * name-based methods check that info, map the name to a path inside the folder with targetOf and
 * call the path-based ones. openFile reads the new file, swaps it in for the old one and has every
 * observer load its values between two LoadSettings signals. Mode 0 saves automatically; in mode 1
 * only explicit saves write, and every save outcome arrives through in_mSettingsWorking_saved.
 */
#include "app/WorkspaceSubject.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSettings.h"
#include "platform/files/FileLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kObjectName = QStringLiteral("Workspace");

// Built during static initialisation, before main() runs.
[[maybe_unused]] WorkspaceSubject& gWorkspaceSubject = WorkspaceSubject::instance();

// Adds the class name in front of the method so log lines keep the Class::method form.
void warn(const char* method, const QString& text)
{
    WorkspaceFile::warn(QByteArray("WorkspaceSubject::").append(method).constData(), text);
}

} // namespace

WorkspaceSubject& WorkspaceSubject::instance()
{
    static WorkspaceSubject subject;
    return subject;
}

WorkspaceSubject::WorkspaceSubject()
{
    // The open workspace is saved and let go while the application ends, not
    // after it: the settings class needs its own statics for the last save,
    // and they are gone by the time this object is destroyed.
    qAddPostRoutine([] { instance().releaseWorking(); });
}

WorkspaceSubject::~WorkspaceSubject()
{
    // When the post routine has already run, mSettingsWorking is null and this returns at once.
    releaseWorking();
}

WorkspaceSubject& WorkspaceSubject::addObserver(WorkspaceObserver* observer)
{
    // Every observer links to the same owning pointer, not to the object it holds, so it follows
    // each swap in openFile and reads null after releaseWorking.
    observer->mSettingsLink = &mSettingsWorking;
    // Duplicates are not checked: an observer added twice loads twice per open, and its destructor
    // removes every copy.
    mObservers.append(observer);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::addObservers(const QList<WorkspaceObserver*>& observers)
{
    for (WorkspaceObserver* observer : observers) {
        addObserver(observer);
    }
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeObserver(WorkspaceObserver* observer)
{
    mObservers.removeOne(observer);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::clearObservers()
{
    mObservers.clear();
    return *this;
}

WorkspaceSubject& WorkspaceSubject::listObserver()
{
    if (mObservers.isEmpty()) {
        qInfo().noquote() << "WorkspaceSubject::listObserver //observer list is empty";
        return *this;
    }
    qInfo().noquote() << QStringLiteral("WorkspaceSubject::listObserver //observer list [%1]").arg(mObservers.size());
    for (int i = 0; i < mObservers.size(); ++i) {
        qInfo().noquote() << QStringLiteral("\t%1\t%2").arg(i + 1).arg(mObservers.at(i)->observerName());
    }
    return *this;
}

void WorkspaceSubject::setWorkspaceInfo(const QString& group, const QString& relativeFolder, const QString& prefix)
{
    mGroup = group;
    mPrefix = prefix;
    if (relativeFolder.isEmpty()) {
        mFolder.clear();
    } else {
        const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // An empty relativeFolder leaves no folder, so hasWorkspaceInfo fails; "./cfg" (mid(1)
        // gives "/cfg") and "cfg" both become <AppDataLocation>/cfg.
        mFolder = dataLocation + (relativeFolder.startsWith(QLatin1String("./")) ? relativeFolder.mid(1)
                                                                                 : QLatin1Char('/') + relativeFolder);
    }
}

void WorkspaceSubject::modifyFile(const QString& path, int mode)
{
    // Only an existing file is opened here; unlike modifyWorkspace, a missing path never becomes a
    // new workspace.
    if (!QFileInfo(path).isFile()) {
        warn("modifyFile", QStringLiteral("file does not exist"));
        return;
    }
    openFile(path, mode, QString(), "modifyFile");
}

bool WorkspaceSubject::openFile(const QString& path, int mode, const QString& deviceName, const char* method)
{
    // Any non-zero mode counts as 1, so mEditMode only ever holds 0 or 1.
    const int editMode = mode == 0 ? 0 : 1;
    // Write pending values first: the file to open may be the one open now.
    if (mSettingsWorking && mEditMode == 0) {
        saveWorking();
    }
    // The new file is read before the open one is let go, so a refusal or
    // a failure leaves the subject with the file it had.
    auto settings = std::make_unique<WorkspaceSettings>(path);
    // A refused file is reported through fileRefused; the open workspace, its mode and the
    // observers stay untouched.
    if (settings->isRefused()) {
        refuseFile(QByteArray("WorkspaceSubject::").append(method).constData(), path, settings->refusal());
        return false;
    }
    if (!settings->hasCopy()) {
        warn(method, QStringLiteral("failed to copy file to temp folder"));
        return false;
    }
    // releaseWorking saves the old file once more in mode 0 and disconnects it before it is
    // destroyed.
    releaseWorking();
    mFileCurrent = path;
    mEditMode = editMode;
    mWorking = settings.get();
    mSettingsWorking = std::move(settings);
    // In mode 0 the working path is the opened path; in mode 1 it is the settings object's own
    // file name, which ModifyFile then announces.
    mFileWorking = editMode == 0 ? path : mWorking->fileName();
    connect(mWorking, &SettingsFile::saved, this, &WorkspaceSubject::in_mSettingsWorking_saved);
    if (!deviceName.isEmpty()) {
        // Into the file itself in either mode. When it cannot be written the
        // workspace still opens: its values are kept and saved once writing
        // works again.
        mWorking->setValue(WorkspaceFile::kDeviceNameKey, deviceName);
        // Auto-save is set only afterwards, so this explicit save writes the name; a failure
        // reaches the saved slot.
        saveWorking();
    }
    mWorking->setAutoSave(editMode == 0);
    emit attributeChanged(kObjectName, QStringLiteral("ModifyFile"), mFileWorking);
    emit attributeChanged(kObjectName, QStringLiteral("LoadSettings"), QStringLiteral("1"));
    // Index loop: the list is read afresh on each step.
    for (int i = 0; i < mObservers.size(); ++i) {
        mObservers.at(i)->loadSettings();
    }
    emit attributeChanged(kObjectName, QStringLiteral("LoadSettings"), QStringLiteral("0"));
    return true;
}

void WorkspaceSubject::modifyFilePreprocessing(int mode)
{
    const int editMode = mode == 0 ? 0 : 1;
    // Nothing happens without an open file or when the mode stays the same.
    if (!mSettingsWorking || editMode == mEditMode) {
        return;
    }
    if (mEditMode == 1) {
        // Leaving manual mode writes the pending values first; if that fails, mode and working
        // path stay as they were.
        if (!saveWorking()) {
            warn("modifyFilePreprocessing", QStringLiteral("failed to copy file from temp folder"));
            return;
        }
        mFileWorking = mFileCurrent;
    } else {
        // The result is not checked here: a failure is reported through the saved slot.
        saveWorking();
        mFileWorking = mWorking->fileName();
    }
    mEditMode = editMode;
    mWorking->setAutoSave(editMode == 0);
}

bool WorkspaceSubject::saveFile()
{
    return saveWorking();
}

void WorkspaceSubject::clearFile()
{
    if (!mSettingsWorking) {
        return;
    }
    // The three header keys survive the clear: they are read in this order, the whole file is
    // cleared and they are written back by index, so both loops must use the same list; a key that
    // was absent comes back as an empty string.
    const QStringList headerKeys{QStringLiteral("DeviceName"), QStringLiteral("CreateUser"),
                                 QStringLiteral("CreateDate")};
    QStringList header;
    mSettingsWorking->beginGroup(WorkspaceFile::kHeaderGroup);
    for (const QString& key : headerKeys) {
        header.append(mSettingsWorking->value(key).toString());
    }
    mSettingsWorking->endGroup();
    mSettingsWorking->clear();
    mSettingsWorking->beginGroup(WorkspaceFile::kHeaderGroup);
    for (int i = 0; i < headerKeys.size(); ++i) {
        mSettingsWorking->setValue(headerKeys.at(i), header.at(i));
    }
    mSettingsWorking->endGroup();
    // saveFile writes at once in either mode, so the cleared content does not wait for a timer.
    saveFile();
}

bool WorkspaceSubject::createFile(const QString& path, const QString& deviceName)
{
    if (path.isEmpty()) {
        warn("createFile", QStringLiteral("file is empty"));
        return false;
    }
    SafeFile::Error error;
    const bool written = WorkspaceFile::replaceWith(
        path,
        [&deviceName](QSettings& settings) {
            settings.setValue(WorkspaceFile::kDeviceNameKey, deviceName);
            WorkspaceFile::writeCreateStamp(settings);
        },
        &error);
    if (!written) {
        FileLog::failed("WorkspaceSubject::createFile", QStringLiteral("failed to create file"), path, error);
    }
    return written;
}

void WorkspaceSubject::removeFile(const QString& path)
{
    if (path.isEmpty()) {
        warn("removeFile", QStringLiteral("file is empty"));
        return;
    }
    QFile file(path);
    // A path with no file counts as removed; only a failed removal of an existing file is
    // reported.
    if (file.exists() && !file.remove()) {
        warn("removeFile", QStringLiteral("failed to remove file, %1: %2").arg(file.errorString(), path));
    }
}

bool WorkspaceSubject::fileSaveAs(const QString& path)
{
    return saveAs(path, false);
}

void WorkspaceSubject::closeFile()
{
    // Observers stay registered but their link now reads null, so value() gives 0 until a file is
    // opened.
    releaseWorking();
    mFileCurrent.clear();
    mFileWorking.clear();
}

bool WorkspaceSubject::checkFile(const QString& path)
{
    SafeFile::Error error;
    // The device name comes from the current prefix, so a file made for another page fails.
    if (!WorkspaceFile::verify(path, deviceName(), &error)) {
        warn("checkFile", QStringLiteral("verification failed, %1: %2").arg(error.text, path));
        return false;
    }
    return true;
}

void WorkspaceSubject::modifyWorkspace(const QString& name, int mode)
{
    if (!checkInfo("modifyWorkspace")) {
        return;
    }
    // targetOf also creates the workspace folder, so a new name works on first use.
    const QString target = targetOf(name, "modifyWorkspace");
    if (target.isEmpty()) {
        return;
    }
    // Whatever stands at the path is checked, a link that leads to no file
    // too; only a path with nothing at all makes a new workspace.
    SafeFile::Error error;
    // Any fault other than Missing refuses the file; a missing target goes on to openFile along
    // with the device name.
    if (!WorkspaceFile::validate(target, &error) && error.fault != SafeFile::Fault::Missing) {
        refuseFile("WorkspaceSubject::modifyWorkspace", target, error);
        return;
    }
    // The name is remembered before openFile, so it stays stored even when opening then fails.
    AppSettingsSubject::writeSetting(workspaceSettingKey(), name);
    openFile(target, mode, deviceName(), "modifyWorkspace");
}

void WorkspaceSubject::modifyWorkspacePreprocessing(int mode)
{
    if (checkInfo("modifyWorkspacePreprocessing")) {
        modifyFilePreprocessing(mode);
    }
}

bool WorkspaceSubject::saveWorkspace()
{
    return checkInfo("saveWorkspace") && saveFile();
}

void WorkspaceSubject::clearWorkspace()
{
    if (checkInfo("clearWorkspace")) {
        clearFile();
    }
}

void WorkspaceSubject::createWorkspace(const QString& name)
{
    if (!checkInfo("createWorkspace")) {
        return;
    }
    const QString target = targetOf(name, "createWorkspace");
    if (!target.isEmpty()) {
        // createFile puts a file holding only the header in place of whatever stands at the
        // target.
        createFile(target, deviceName());
    }
}

void WorkspaceSubject::removeWorkspace(const QString& name)
{
    if (!checkInfo("removeWorkspace")) {
        return;
    }
    const QString target = targetOf(name, "removeWorkspace");
    if (!target.isEmpty()) {
        removeFile(target);
    }
}

void WorkspaceSubject::workspaceSaveAs(const QString& name)
{
    if (!checkInfo("workspaceSaveAs")) {
        return;
    }
    const QString target = targetOf(name, "workspaceSaveAs");
    if (!target.isEmpty()) {
        fileSaveAs(target);
    }
}

bool WorkspaceSubject::importWorkspace(const QString& file, const QString& name)
{
    if (!checkInfo("importWorkspace")) {
        return false;
    }
    if (file.isEmpty() || name.isEmpty()) {
        warn("importWorkspace", QStringLiteral("file or workspaceName is empty"));
        return false;
    }
    const QString target = targetOf(name, "importWorkspace");
    if (target.isEmpty()) {
        return false;
    }
    SafeFile::Error error;
    if (!WorkspaceFile::validate(file, &error)) {
        refuseFile("WorkspaceSubject::importWorkspace", file, error);
        return false;
    }
    // An open target is closed first (its pending values written), so that
    // nothing written afterwards brings its old values back over the import.
    if (WorkspaceFile::samePath(mFileCurrent, target)) {
        closeFile();
    }
    if (!WorkspaceFile::copy(file, target, &error)) {
        FileLog::failed("WorkspaceSubject::importWorkspace", QStringLiteral("failed to copy file to target folder"),
                        target, error);
        return false;
    }
    // A copy that keeps its check record is still the workspace imported.
    if (!WorkspaceFile::removeCheckRecord(target, &error)) {
        FileLog::failed("WorkspaceSubject::importWorkspace", QStringLiteral("check record not removed"), target, error);
    }
    return true;
}

void WorkspaceSubject::exportWorkspace(const QString& path, const QString& name)
{
    if (!checkInfo("exportWorkspace")) {
        return;
    }
    if (path.isEmpty()) {
        warn("exportWorkspace", QStringLiteral("file is empty"));
        return;
    }
    // An empty name or the open workspace's own name exports the working settings, unsaved values
    // included; any other name copies that workspace's file as it stands on disk.
    if (name.isEmpty() || name == QFileInfo(mFileCurrent).completeBaseName()) {
        saveAs(path, true);
        return;
    }
    const QString source = targetOf(name, "exportWorkspace");
    if (source.isEmpty()) {
        return;
    }
    SafeFile::Error error;
    if (!WorkspaceFile::copy(source, path, &error)) {
        FileLog::failed("WorkspaceSubject::exportWorkspace", QStringLiteral("failed to copy file to target folder"),
                        path, error);
        return;
    }
    // A failure here is logged by stampCopy; this method returns nothing to pass it on.
    stampCopy(path, true);
}

void WorkspaceSubject::refuseFile(const char* where, const QString& path, const SafeFile::Error& error)
{
    FileLog::failed(where, QStringLiteral("file refused"), path, error);
    emit fileRefused(path, error.fault, error.text);
}

QStringList WorkspaceSubject::workspaceList() const
{
    // Without a prefix the pattern would be "*.ini" and match every file there, so the list stays
    // empty.
    if (mPrefix.isEmpty()) {
        return {};
    }
    QStringList names;
    for (const QFileInfo& file : WorkspaceFile::listByCreateDate(mFolder, mPrefix + QStringLiteral("*.ini"))) {
        // Prefix "Dev_" and file "Dev_lab.ini" give "lab"; names that isValidName rejects are left
        // out.
        const QString name = file.completeBaseName().mid(mPrefix.size());
        if (isValidWorkspaceName(name)) {
            names.append(name);
        }
    }
    return names;
}

QString WorkspaceSubject::deviceName() const
{
    return WorkspaceFile::deviceNameOfPrefix(mPrefix);
}

bool WorkspaceSubject::hasWorkspaceInfo() const
{
    // All three parts are needed; the folder is empty when setWorkspaceInfo got no relative
    // folder.
    return !mGroup.isEmpty() && !mFolder.isEmpty() && !mPrefix.isEmpty();
}

QString WorkspaceSubject::workspaceFile(const QString& name) const
{
    if (!isValidWorkspaceName(name)) {
        return {};
    }
    return mFolder + QLatin1Char('/') + mPrefix + name + QStringLiteral(".ini");
}

QString WorkspaceSubject::workspaceSettingKey() const
{
    // Key of the last workspace name in the application settings: group "Pages" with prefix "Dev_"
    // gives "Pages/Dev_Workspace".
    return mGroup + QLatin1Char('/') + mPrefix + QStringLiteral("Workspace");
}

bool WorkspaceSubject::isValidWorkspaceName(const QString& name)
{
    return WorkspaceFile::isValidName(name);
}

bool WorkspaceSubject::checkInfo(const char* method) const
{
    if (hasWorkspaceInfo()) {
        return true;
    }
    warn(method, QStringLiteral("workspace info is empty"));
    return false;
}

QString WorkspaceSubject::targetOf(const QString& name, const char* method) const
{
    if (!isValidWorkspaceName(name)) {
        warn(method, QStringLiteral("invalid workspace name"));
        return {};
    }
    // mkpath also succeeds when the folder exists, and must run first: canonicalFilePath is empty
    // for a path that does not exist.
    if (!QDir().mkpath(mFolder)) {
        warn(method, QStringLiteral("cannot create workspace folder: %1").arg(mFolder));
        return {};
    }
    const QString target = workspaceFile(name);
    const QFileInfo info(target);
    const QString canonicalFolder = QFileInfo(mFolder).canonicalFilePath();
    // Both sides are canonical, so a prefix with a slash or "..", or a link on the way, that
    // places the file in another folder is caught.
    if (canonicalFolder.isEmpty() || info.absoluteDir().canonicalPath() != canonicalFolder) {
        warn(method, QStringLiteral("workspace file lies outside the workspace folder: %1").arg(target));
        return {};
    }
    return target;
}

bool WorkspaceSubject::saveAs(const QString& path, bool checkRecord)
{
    if (!mSettingsWorking) {
        return false;
    }
    // The private copy holds every value now, unsaved ones included.
    mSettingsWorking->sync();
    const char* method = checkRecord ? "exportWorkspace" : "fileSaveAs";
    if (path.isEmpty()) {
        warn(method, QStringLiteral("file is empty"));
        return false;
    }
    SafeFile::Error error;
    // The source is the settings object's own file, just synced, rather than mFileCurrent, so the
    // copy holds the values in memory.
    if (!WorkspaceFile::copy(mSettingsWorking->fileName(), path, &error)) {
        FileLog::failed(checkRecord ? "WorkspaceSubject::exportWorkspace" : "WorkspaceSubject::fileSaveAs",
                        QStringLiteral("failed to copy file to target folder"), path, error);
        return false;
    }
    return stampCopy(path, checkRecord);
}

bool WorkspaceSubject::stampCopy(const QString& path, bool checkRecord)
{
    // One read and one write of the copy: the stamp and the check record
    // over the stamped content go in together.
    SettingsFile copy(path);
    WorkspaceFile::writeCreateStamp(copy);
    if (checkRecord) {
        WorkspaceFile::addCheckRecord(copy);
    }
    SafeFile::Error error;
    if (!copy.save(&error)) {
        FileLog::failed(checkRecord ? "WorkspaceSubject::exportWorkspace" : "WorkspaceSubject::fileSaveAs",
                        QStringLiteral("failed to write file"), path, error);
        return false;
    }
    return true;
}

bool WorkspaceSubject::saveWorking()
{
    // The outcome reaches in_mSettingsWorking_saved as well.
    return !mWorking || mWorking->save();
}

void WorkspaceSubject::releaseWorking()
{
    if (!mSettingsWorking) {
        return;
    }
    // Mode 0 saves before letting go, while the saved slot is still connected to hear the result.
    if (mEditMode == 0) {
        saveWorking();
    }
    // Unsaved manual-save values go with the object.
    mWorking->setAutoSave(false);
    // Disconnected before destruction, so the slot never hears from a settings object the subject
    // no longer holds.
    disconnect(mWorking, nullptr, this, nullptr);
    mWorking = nullptr;
    mSettingsWorking.reset();
}

void WorkspaceSubject::in_mSettingsWorking_saved(bool ok, const SafeFile::Error& error)
{
    if (ok) {
        // mSaveFailing reports each run of failures once: saveFailed on the first failure and an
        // info line on the first success after it, while every failure is still logged.
        if (mSaveFailing) {
            mSaveFailing = false;
            qInfo().noquote() << QStringLiteral("WorkspaceSubject::saveFile //saved again: %1").arg(mFileCurrent);
        }
        return;
    }
    FileLog::failed("WorkspaceSubject::saveFile", QStringLiteral("cannot save the workspace"), mFileCurrent, error);
    if (!mSaveFailing) {
        mSaveFailing = true;
        emit saveFailed(mFileCurrent, error.fault, error.text);
    }
}
