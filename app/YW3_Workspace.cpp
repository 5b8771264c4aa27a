/*
 * Keeps one configuration file open beside the workspace subject and in step with the workspace
 * "Temp". openConfig and saveConfigAs copy between that file and the workspace through
 * WorkspaceSubject. openPath then records the path in an application setting and in the history
 * list, and holds a SettingsFile on it. While edit mode is 0, onValueChanged writes each changed
 * value into the held file. Each operation that changes the file's content first drops the held
 * SettingsFile, so its pending values are written before the change and none after it.
 */
#include "app/YW3_Workspace.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspacePathList.h"
#include "app/WorkspaceSubject.h"
#include "platform/files/FileLog.h"

#include <QFileInfo>

namespace {

// Suffixes given to WorkspacePathList::settingKey: the first names the setting that holds the open
// path, the second the history list.
const QString kConfigSuffix = QStringLiteral("Config");
const QString kHistorySuffix = QStringLiteral("ConfigHistory");

// Built during static initialisation, before main() runs.
[[maybe_unused]] YW3_Workspace& gYW3Workspace = YW3_Workspace::instance();

} // namespace

YW3_Workspace& YW3_Workspace::instance()
{
    static YW3_Workspace workspace;
    return workspace;
}

YW3_Workspace::YW3_Workspace() : mWorkspaceName(QStringLiteral("Temp")) {}

YW3_Workspace::~YW3_Workspace()
{
    releaseConfig();
}

void YW3_Workspace::connectSubject()
{
    connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, this, &YW3_Workspace::onValueChanged,
            Qt::UniqueConnection);
}

void YW3_Workspace::onValueChanged(QString observerName, QAnyStringView key, QVariant value)
{
    // In edit mode 1, or with no file held, the configuration file is left as it was last written.
    if (!mSettingsConfig || WorkspaceSubject::instance().editMode() != 0) {
        return;
    }
    // Each observer's values go under a group named after it, so key "Gain" of observer "In1" is
    // stored as "In1/Gain".
    mSettingsConfig->beginGroup(observerName);
    mSettingsConfig->setValue(key, value);
    mSettingsConfig->endGroup();
}

bool YW3_Workspace::openConfig(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    SafeFile::Error error;
    // A path that does not exist yet is let through. A refused existing file returns before the
    // release, so the held file and path stay as they were.
    if (QFileInfo::exists(path) && !WorkspaceFile::validate(path, &error)) {
        WorkspaceSubject::instance().refuseFile("YW3_Workspace::openConfig", path, error);
        return false;
    }
    // The path becomes the open configuration even when the import then fails; the return value
    // tells only whether the workspace was written.
    releaseConfig();
    openPath(path);
    return WorkspaceSubject::instance().importWorkspace(path, mWorkspaceName);
}

void YW3_Workspace::closeConfig()
{
    releaseConfig();
    mConfigPath.clear();
}

bool YW3_Workspace::saveConfigAs(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    // Released before the copy so nothing still pending in the held file lands afterwards. On
    // failure the old path is held again, unless none was open.
    releaseConfig();
    if (!WorkspaceSubject::instance().fileSaveAs(path)) {
        WorkspaceFile::warn("YW3_Workspace::saveConfigAs", QStringLiteral("configuration not written: %1").arg(path));
        if (!mConfigPath.isEmpty()) {
            holdConfig();
        }
        return false;
    }
    openPath(path);
    return true;
}

bool YW3_Workspace::sync()
{
    // Same conditions as onValueChanged: when nothing is mirrored there is nothing to write, and
    // that counts as success.
    if (!mSettingsConfig || WorkspaceSubject::instance().editMode() != 0) {
        return true;
    }
    SafeFile::Error error;
    if (!mSettingsConfig->save(&error)) {
        FileLog::failed("YW3_Workspace::sync", QStringLiteral("failed to write file"), mConfigPath, error);
        return false;
    }
    return true;
}

bool YW3_Workspace::restoreConfig(const QString& source)
{
    if (mConfigPath.isEmpty() || source.isEmpty()) {
        return false;
    }
    // The held file goes first so its pending values cannot overwrite the restored content. It is
    // held again on mConfigPath whatever the outcome, so the configuration stays open.
    releaseConfig();
    SafeFile::Error error;
    bool written = false;
    if (!WorkspaceFile::validate(source, &error)) {
        WorkspaceSubject::instance().refuseFile("YW3_Workspace::restoreConfig", source, error);
    } else if (!WorkspaceFile::copy(source, mConfigPath, &error)) {
        FileLog::failed("YW3_Workspace::restoreConfig", QStringLiteral("configuration not written"), mConfigPath,
                        error);
    } else {
        written = true;
    }
    holdConfig();
    return written;
}

void YW3_Workspace::writeExportCheckSum(const QString& path)
{
    SafeFile::Error error;
    if (!WorkspaceFile::writeCheckRecord(path, &error)) {
        FileLog::failed("YW3_Workspace::writeExportCheckSum", QStringLiteral("check record not written"), path, error);
    }
}

void YW3_Workspace::addConfigHistory(const QString& path)
{
    // The path is put into the history list, with kHistoryLimit (10) as the list's limit.
    WorkspacePathList::addFront(WorkspacePathList::settingKey(kHistorySuffix), path, kHistoryLimit);
}

QStringList YW3_Workspace::configHistory()
{
    return WorkspacePathList::tidy(WorkspacePathList::settingKey(kHistorySuffix), kHistoryLimit);
}

QStringList YW3_Workspace::workspaceList() const
{
    const WorkspaceSubject& subject = WorkspaceSubject::instance();
    // Without a device name the pattern would be "*.", so nothing is listed.
    if (subject.deviceName().isEmpty()) {
        return {};
    }
    QStringList names;
    // Files whose suffix is the device name, in the order listByCreateDate returns them. Each
    // gives its name without that suffix, so "Live.ZQ40" gives "Live".
    for (const QFileInfo& file :
         WorkspaceFile::listByCreateDate(subject.folder(), QStringLiteral("*.") + subject.deviceName())) {
        names.append(file.completeBaseName());
    }
    return names;
}

void YW3_Workspace::releaseConfig()
{
    // Its unsaved values are saved as it goes.
    mSettingsConfig.reset();
}

void YW3_Workspace::holdConfig()
{
    mSettingsConfig = std::make_unique<SettingsFile>(mConfigPath);
    mSettingsConfig->setAutoSave(true);
}

void YW3_Workspace::openPath(const QString& path)
{
    mConfigPath = path;
    holdConfig();
    // The path is stored in the setting that names the open configuration, then added to the
    // history.
    AppSettingsSubject::writeSetting(WorkspacePathList::settingKey(kConfigSuffix), mConfigPath);
    addConfigHistory(mConfigPath);
}
