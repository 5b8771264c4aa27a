/*
 * Owns the open configuration as an auto-saving SettingsFile, the kept path it is known by, and
 * its workspace name. Opening validates the file and takes its kept path. A file of the subject's
 * folder keeps the workspace name its file name gives. Any other file gets a stamped name, is
 * imported into a new workspace and then receives mirrored values through onValueChanged. Restore
 * and import release the held settings before new content lands, so pending values cannot
 * overwrite it.
 */
#include "app/WorkspaceConfigSession.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspacePathList.h"
#include "app/WorkspaceSubject.h"
#include "platform/files/FileLog.h"
#include "platform/files/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Suffixes given to WorkspacePathList::settingKey to name the application-setting entries for the
// open configuration, the templates and the history.
const QString kConfigSuffix = QStringLiteral("Config");
const QString kTemplatesSuffix = QStringLiteral("ConfigTemplates");
const QString kHistorySuffix = QStringLiteral("ConfigHistory");

} // namespace

WorkspaceConfigSession& WorkspaceConfigSession::instance()
{
    static WorkspaceConfigSession session;
    return session;
}

WorkspaceConfigSession::WorkspaceConfigSession() : mConfigName(WorkspaceFile::nameStamp()) {}

WorkspaceConfigSession::~WorkspaceConfigSession()
{
    closeConfig();
}

void WorkspaceConfigSession::connectSubject()
{
    // Qt::UniqueConnection makes a repeated call add no second connection, so each value is
    // written once.
    connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, this,
            &WorkspaceConfigSession::onValueChanged, Qt::UniqueConnection);
}

void WorkspaceConfigSession::onValueChanged(QString observerName, QAnyStringView key, QVariant value)
{
    // Mirrors only when a configuration is held, the subject's edit mode is 0 and the file lies
    // outside the workspace folder.
    if (!mSettingsConfig || WorkspaceSubject::instance().editMode() != 0 || !mConfigMirrored) {
        return;
    }
    // The observer's name becomes the INI group, so the value lands under observerName/key.
    mSettingsConfig->beginGroup(observerName);
    mSettingsConfig->setValue(key, value);
    mSettingsConfig->endGroup();
}

void WorkspaceConfigSession::closeConfig()
{
    // Its unsaved values are saved as it goes.
    mSettingsConfig.reset();
    mConfigPath.clear();
    mConfigName = WorkspaceFile::nameStamp();
}

void WorkspaceConfigSession::reopenConfig()
{
    closeConfig();
    configHistory();
    const QString key = WorkspacePathList::settingKey(kConfigSuffix);
    const QString stored = AppSettingsSubject::readSetting(key).toString();
    if (stored.isEmpty()) {
        return;
    }
    // A stored path whose file has gone is dropped from the settings, so later starts do not try
    // it again.
    if (!QFileInfo(stored).exists()) {
        AppSettingsSubject::removeSetting(key);
        return;
    }
    if (!isTaken(stored, "WorkspaceConfigSession::reopenConfig")) {
        return;
    }
    openKept(WorkspacePathList::keptPath(stored));
    addConfigHistory(mConfigPath);
}

void WorkspaceConfigSession::openConfig(const QString& path)
{
    if (path.isEmpty()) {
        closeConfig();
        return;
    }
    // A file that is missing or not a workspace file leaves the open
    // configuration as it is.
    if (!isTaken(path, "WorkspaceConfigSession::openConfig")) {
        return;
    }
    closeConfig();
    openKept(WorkspacePathList::keptPath(path));
    // Stores the kept path, which reopenConfig reads back.
    AppSettingsSubject::writeSetting(WorkspacePathList::settingKey(kConfigSuffix), mConfigPath);
    addConfigHistory(mConfigPath);
}

void WorkspaceConfigSession::saveConfigAs(const QString& path)
{
    // Saves and releases the current configuration before the subject writes the new file.
    closeConfig();
    WorkspaceSubject::instance().fileSaveAs(path);
    const QString kept = WorkspacePathList::keptPath(path);
    if (kept.isEmpty()) {
        return;
    }
    mConfigPath = kept;
    // A file saved into the workspace folder belongs to the subject; any other file takes mirrored
    // values.
    mConfigMirrored = !isWorkspaceFile(mConfigPath);
    // The check record is written before the file is held again, so the held SettingsFile starts
    // from the file with its record.
    writeExportCheckSum(mConfigPath);
    holdConfig(mConfigPath);
    AppSettingsSubject::writeSetting(WorkspacePathList::settingKey(kConfigSuffix), mConfigPath);
    addConfigHistory(mConfigPath);
}

bool WorkspaceConfigSession::restoreConfig(const QString& source)
{
    if (mConfigPath.isEmpty() || source.isEmpty()) {
        return false;
    }
    if (mSettingsConfig) {
        // Flushes pending values, so a source that is this very file already holds them when true
        // comes back.
        mSettingsConfig->save();
    }
    // A source that is the configuration's own file (by another name, or
    // where a link in the folder ends) needs nothing.
    const QString canonicalSource = QFileInfo(source).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so a missing source never matches and goes on
    // to validation.
    if (!canonicalSource.isEmpty() && canonicalSource == QFileInfo(mConfigPath).canonicalFilePath()) {
        return true;
    }
    SafeFile::Error error;
    if (!WorkspaceFile::validate(source, &error)) {
        WorkspaceSubject::instance().refuseFile("WorkspaceConfigSession::restoreConfig", source, error);
        return false;
    }
    // The open configuration lets go first, so that none of its values
    // comes back over the restored content.
    mSettingsConfig.reset();
    if (!WorkspaceFile::copy(source, mConfigPath, &error)) {
        FileLog::failed("WorkspaceConfigSession::restoreConfig", QStringLiteral("configuration not written"),
                        mConfigPath, error);
        // The file is held again even on failure, so the session stays open on whatever the file
        // now holds.
        holdConfig(mConfigPath);
        return false;
    }
    holdConfig(mConfigPath);
    return true;
}

bool WorkspaceConfigSession::importConfig(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty()) {
        return false;
    }
    SafeFile::Error error;
    QByteArray bytes;
    // The content is read before anything is closed, so a refused source changes nothing.
    if (!WorkspaceFile::validate(source, &error) ||
        !SafeFile::read(source, WorkspaceFile::kMaxFileSize, &bytes, &error)) {
        WorkspaceSubject::instance().refuseFile("WorkspaceConfigSession::importConfig", source, error);
        return false;
    }
    const QString canonicalSource = QFileInfo(source).canonicalFilePath();
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    if (!canonicalSource.isEmpty() && canonicalSource == canonicalTarget) {
        openConfig(target);
    } else {
        closeConfig();
        // The target may be the subject's open workspace file: close it first,
        // so its pending values cannot be written over the imported content.
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const QString previousFile = subject.currentFile();
        subject.closeFile();
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !SafeFile::write(target, bytes, &error)) {
            FileLog::failed("WorkspaceConfigSession::importConfig", QStringLiteral("workspace not written"), target,
                            error);
            // The failed write changed nothing: the workspace goes back on.
            if (!previousFile.isEmpty()) {
                // Reopens the previous workspace file with the subject's current edit mode.
                subject.modifyFile(previousFile, subject.editMode());
            }
            return false;
        }
        openConfig(target);
    }
    // openConfig may have refused the target, which leaves nothing held.
    if (!mSettingsConfig) {
        return false;
    }
    // The imported file drops its check record. A failed removal is only logged, and the import
    // still counts as done.
    mSettingsConfig->remove(WorkspaceFile::kCheckSumGroup);
    if (!mSettingsConfig->save(&error)) {
        FileLog::failed("WorkspaceConfigSession::importConfig", QStringLiteral("check record not removed"),
                        mSettingsConfig->path(), error);
    }
    return true;
}

void WorkspaceConfigSession::writeExportCheckSum(const QString& path)
{
    SafeFile::Error error;
    if (!WorkspaceFile::writeCheckRecord(path, &error)) {
        FileLog::failed("WorkspaceConfigSession::writeExportCheckSum", QStringLiteral("check record not written"), path,
                        error);
    }
}

QStringList WorkspaceConfigSession::configTemplates()
{
    // Templates have no length limit; the history keeps at most kHistoryLimit entries.
    return WorkspacePathList::tidy(WorkspacePathList::settingKey(kTemplatesSuffix), WorkspacePathList::kUnlimited);
}

void WorkspaceConfigSession::addConfigTemplate(const QString& path)
{
    WorkspacePathList::addBack(WorkspacePathList::settingKey(kTemplatesSuffix), path);
}

void WorkspaceConfigSession::removeConfigTemplate(const QString& path)
{
    WorkspacePathList::remove(WorkspacePathList::settingKey(kTemplatesSuffix), path);
}

QStringList WorkspaceConfigSession::configHistory()
{
    return WorkspacePathList::tidy(WorkspacePathList::settingKey(kHistorySuffix), kHistoryLimit);
}

void WorkspaceConfigSession::addConfigHistory(const QString& path)
{
    WorkspacePathList::addFront(WorkspacePathList::settingKey(kHistorySuffix), path, kHistoryLimit);
}

void WorkspaceConfigSession::removeConfigHistory(const QString& path)
{
    WorkspacePathList::remove(WorkspacePathList::settingKey(kHistorySuffix), path);
}

QString WorkspaceConfigSession::workspaceDirectory() const
{
    const QString folder = WorkspaceSubject::instance().folder();
    if (folder.isEmpty()) {
        return {};
    }
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString WorkspaceConfigSession::configFilePath(const QString& path) const
{
    if (path.isEmpty()) {
        return {};
    }
    const WorkspaceSubject& subject = WorkspaceSubject::instance();
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(subject.folder()).canonicalFilePath();
    // Folders are compared by canonical path, so a link or relative path into the workspace folder
    // still counts. A missing folder gives an empty string, and the path comes back unchanged.
    if (canonicalFolder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != canonicalFolder) {
        return path;
    }
    QString name = info.completeBaseName();
    if (name.startsWith(subject.prefix())) {
        // A leading prefix is cut and added back. For example, with prefix "Dev_", both
        // "Dev_a.cfg" and "a.cfg" give <folder>/Dev_a.ini.
        name = name.mid(subject.prefix().size());
    }
    // A base name that was only the prefix keeps the path as given.
    if (name.isEmpty()) {
        return path;
    }
    return canonicalFolder + QLatin1Char('/') + subject.prefix() + name + QStringLiteral(".ini");
}

bool WorkspaceConfigSession::isWorkspaceFile(const QString& path) const
{
    return !workspaceNameOf(path).isEmpty();
}

QString WorkspaceConfigSession::workspaceNameOf(const QString& path) const
{
    const WorkspaceSubject& subject = WorkspaceSubject::instance();
    if (path.isEmpty() || subject.prefix().isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(subject.folder()).canonicalFilePath();
    if (canonicalFolder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != canonicalFolder) {
        return {};
    }
    const QString base = info.completeBaseName();
    // The base must be longer than the prefix. With prefix "Dev_", "Dev_a.ini" gives "a", and
    // "Dev_.ini" gives an empty name.
    if (!base.startsWith(subject.prefix()) || base.size() <= subject.prefix().size()) {
        return {};
    }
    return base.mid(subject.prefix().size());
}

void WorkspaceConfigSession::openKept(const QString& keptPath)
{
    mConfigPath = keptPath;
    holdConfig(mConfigPath);
    // A name read from the path marks a workspace file, which the subject writes. An empty name
    // marks an outside file, which gets mirrored values and a freshly stamped workspace imported
    // from it.
    mConfigName = workspaceNameOf(mConfigPath);
    mConfigMirrored = mConfigName.isEmpty();
    if (mConfigMirrored) {
        mConfigName = WorkspaceFile::nameStamp();
        WorkspaceSubject::instance().importWorkspace(mConfigPath, mConfigName);
    }
}

void WorkspaceConfigSession::holdConfig(const QString& path)
{
    mSettingsConfig = std::make_unique<SettingsFile>(path);
    mSettingsConfig->setAutoSave(true);
}

bool WorkspaceConfigSession::isTaken(const QString& path, const char* where)
{
    // A link to a regular file is taken (see WorkspacePathList::keptPath
    // for the path the configuration is then known by).
    SafeFile::Error error;
    // Validation reads the file under WorkspaceFile::kMaxFileSize and refuses binary content.
    if (!WorkspaceFile::validate(path, &error)) {
        WorkspaceSubject::instance().refuseFile(where, path, error);
        return false;
    }
    return true;
}
