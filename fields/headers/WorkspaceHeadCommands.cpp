/*
 * Carries out the commands of a workspace header bar. run hands audio triples to HeadAudio, saves
 * on WorkspaceSave, passes download and settings clicks out through the host, and maps Workspace
 * attributes to members through two static tables. The configuration table is used only when the
 * host enables configurations. The members act on the workspace subject and the
 * WorkspaceConfigSession, keep the bar's workspace, history and template lists in step, and report
 * long steps through the host's optional loading callback. mRunning counts run calls in progress,
 * and mReplacing guards switchTo against its own re-entry.
 */
#include "fields/headers/WorkspaceHeadCommands.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspacePathList.h"
#include "app/WorkspaceSubject.h"
#include "fields/headers/FieldHeadWorkspaceBar.h"
#include "fields/headers/HeadAudio.h"
#include "fields/headers/HeadDialog.h"
#include "fields/headers/HeadWorkspace.h"
#include "platform/files/SettingsFile.h"
#include "widgets/FileDialogs.h"
#include "widgets/messageboxes/MessageBoxWidget7.h"
#include "widgets/selectors/ComboBoxWorkspaceBase.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpressionValidator>

namespace {

const QString kClicked = QStringLiteral("Clicked");
const QString kConfigFilter = QStringLiteral("Configuration Files (*.ini)");
const QString kIniSuffix = QStringLiteral("ini");

WorkspaceSubject& subject()
{
    return WorkspaceSubject::instance();
}

WorkspaceConfigSession& session()
{
    return WorkspaceConfigSession::instance();
}

using Command = void (WorkspaceHeadCommands::*)(const QString&);

} // namespace

WorkspaceHeadCommands::WorkspaceHeadCommands(Host host) : mHost(std::move(host)) {}

QString WorkspaceHeadCommands::text(const QString& english, const QString& chinese) const
{
    // Any language other than "English", an empty one included, gets the Chinese text.
    return mLanguage == QLatin1String("English") ? english : chinese;
}

QString WorkspaceHeadCommands::notice(const QString& english, const QString& chinese) const
{
    // Unlike text, a language that is neither English nor Chinese gives a null string, which
    // askImport takes as keeping the notice already shown.
    if (mLanguage == QLatin1String("English")) {
        return english;
    }
    return mLanguage == QLatin1String("Chinese") ? chinese : QString();
}

void WorkspaceHeadCommands::loading(bool started) const
{
    // The loading callback is optional; an empty std::function is skipped.
    if (mHost.loading) {
        mHost.loading(started);
    }
}

void WorkspaceHeadCommands::warn(const char* method, const QString& text) const
{
    WorkspaceFile::warn(QByteArray(mHost.className).append("::").append(method).constData(), text);
}

QString WorkspaceHeadCommands::currentWorkspaceName()
{
    // A stored setting wins even when it holds an empty string; only an invalid QVariant falls
    // back to the session's configuration name.
    const QVariant stored = AppSettingsSubject::readSetting(subject().workspaceSettingKey());
    return stored.isValid() ? stored.toString() : session().configName();
}

void WorkspaceHeadCommands::run(const QString& objectName, const QString& attribute, const QString& value)
{
    // The counter rises on entry and falls at the end, since no branch returns early.
    ++mRunning;
    if (HeadAudio::forward(objectName, attribute, value)) {
        // Handled there.
    } else if (objectName == QLatin1String("WorkspaceSave")) {
        // A failed save is only logged; the click is not passed on.
        if (attribute == kClicked && !subject().saveWorkspace()) {
            warn("in_widgetBase_attributeChanged", QStringLiteral("the workspace was not saved"));
        }
    } else if (objectName == QLatin1String("WorkspaceDownload") || objectName == QLatin1String("SystemSettings")) {
        if (attribute == kClicked) {
            // Only Clicked is passed on, unchanged, through the host.
            mHost.emitTriple(objectName, attribute, value);
        }
    } else if (objectName == QLatin1String("Workspace")) {
        // The selector's own commands, then those of the configuration menu.
        static const QHash<QString, Command> kSelectorCommands{
            {QStringLiteral("ItemChanged"), &WorkspaceHeadCommands::switchTo},
            {QStringLiteral("RemoveItem"), &WorkspaceHeadCommands::removeWorkspace},
            {QStringLiteral("RestoreDefault"), &WorkspaceHeadCommands::restoreDefault},
            {QStringLiteral("NewItem"), &WorkspaceHeadCommands::newWorkspace},
            {QStringLiteral("ItemSaveAs"), &WorkspaceHeadCommands::saveWorkspaceAs},
            {QStringLiteral("Import"), &WorkspaceHeadCommands::askImport},
            {QStringLiteral("Export"), &WorkspaceHeadCommands::exportWorkspace},
        };
        static const QHash<QString, Command> kConfigCommands{
            {QStringLiteral("OpenConfig"), &WorkspaceHeadCommands::openConfigFile},
            {QStringLiteral("SaveConfig"), &WorkspaceHeadCommands::saveConfig},
            {QStringLiteral("SaveConfigAs"), &WorkspaceHeadCommands::saveConfigAs},
            {QStringLiteral("SaveTemplateAs"), &WorkspaceHeadCommands::saveTemplateAs},
            {QStringLiteral("ImportTemplate"), &WorkspaceHeadCommands::importTemplate},
            {QStringLiteral("DelectTemplate"), &WorkspaceHeadCommands::deleteTemplate},
            {QStringLiteral("ImportHistory"), &WorkspaceHeadCommands::importHistory},
        };
        // Every workspace command starts with the folder in place.
        session().workspaceDirectory();
        // Selector commands win when both tables hold a key; configuration commands are looked up
        // only when the host's configurations flag is set.
        Command command = kSelectorCommands.value(attribute);
        if (!command && mHost.configurations) {
            command = kConfigCommands.value(attribute);
        }
        if (command) {
            (this->*command)(value);
        }
    }
    --mRunning;
}

void WorkspaceHeadCommands::openConfigFile(const QString&)
{
    const QString path = FileDialogs::openFile(text(QStringLiteral("Open Configuration"), QStringLiteral("打开配置")),
                                               session().workspaceDirectory(), kConfigFilter);
    if (path.isEmpty()) {
        return;
    }
    SafeFile::Error error;
    // A file that fails validation is reported through the subject with its error, under
    // className::openConfig.
    if (!WorkspaceFile::validate(path, &error)) {
        subject().refuseFile(QByteArray(mHost.className).append("::openConfig").constData(), path, error);
        return;
    }
    const QString deviceName =
        SettingsFile(path).value(WorkspaceFile::kHeaderGroup + QStringLiteral("/DeviceName")).toString();
    // Only a configuration whose header names the current device is taken; a missing DeviceName
    // reads as an empty string and is refused unless the device name is empty too.
    if (deviceName != subject().deviceName()) {
        warn("openConfig", QStringLiteral("configuration of \"%1\" ignored: %2").arg(deviceName, path));
        return;
    }
    // true adds the file to the configuration history once the import succeeds.
    importConfiguration(path, true);
}

void WorkspaceHeadCommands::saveConfig(const QString&)
{
    // A failed workspace save stops before anything is written or downloaded.
    if (!subject().saveWorkspace()) {
        warn("saveConfig", QStringLiteral("the workspace was not saved, nothing goes to the device"));
        return;
    }
    // With a configuration open, the current workspace file is written back into it; otherwise the
    // user picks a new file, which then becomes the open configuration.
    if (session().isConfigOpen()) {
        const QString current = subject().workspaceFile(currentWorkspaceName());
        if (current.isEmpty() || !session().restoreConfig(current)) {
            warn("saveConfig", QStringLiteral("the configuration was not written, nothing goes to the device"));
            return;
        }
    } else {
        const QString path =
            FileDialogs::saveFile(text(QStringLiteral("Save Configuration"), QStringLiteral("保存配置")),
                                  session().workspaceDirectory(), kConfigFilter, kIniSuffix);
        if (path.isEmpty()) {
            return;
        }
        if (!subject().fileSaveAs(path) || !openConfiguration(path)) {
            warn("saveConfig",
                 QStringLiteral("the configuration was not written, nothing goes to the device: %1").arg(path));
            return;
        }
    }
    // Reached only after every save step succeeded, so a download follows only a written
    // configuration.
    mHost.emitTriple(QStringLiteral("WorkspaceDownload"), kClicked, QStringLiteral("1"));
}

void WorkspaceHeadCommands::saveConfigAs(const QString&)
{
    subject().saveWorkspace();
    QString path = FileDialogs::saveFile(text(QStringLiteral("Save Configuration As"), QStringLiteral("另存为配置")),
                                         session().workspaceDirectory(), kConfigFilter, kIniSuffix);
    if (path.isEmpty()) {
        return;
    }
    // The chosen path passes through the session's configFilePath, and that result is the file
    // written, checksummed and possibly opened below.
    path = session().configFilePath(path);
    if (!subject().fileSaveAs(path)) {
        warn("saveConfigAs", QStringLiteral("the configuration was not written: %1").arg(path));
        return;
    }
    session().writeExportCheckSum(path);
    // A copy outside the workspace folder is written, but not switched to.
    if (session().isWorkspaceFile(path)) {
        openConfiguration(path);
    }
}

void WorkspaceHeadCommands::saveTemplateAs(const QString&)
{
    subject().saveWorkspace();
    const QString device = subject().deviceName();
    const QString path =
        FileDialogs::saveFile(text(QStringLiteral("Save as Template"), QStringLiteral("另存为模板")),
                              subject().folder(), QStringLiteral("Template Files (*.%1)").arg(device), device);
    if (path.isEmpty()) {
        return;
    }
    if (!subject().fileSaveAs(path)) {
        warn("saveTemplateAs", QStringLiteral("the template was not written: %1").arg(path));
        return;
    }
    session().writeExportCheckSum(path);
    // The template joins the session's list before the bar shows the list again.
    session().addConfigTemplate(path);
    refreshTemplates();
}

void WorkspaceHeadCommands::importTemplate(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    // A listed path that is still a file is imported into the current workspace without entering
    // the history; a path whose file is gone is dropped from the list instead.
    if (QFileInfo(path).isFile()) {
        importConfiguration(path, false);
        return;
    }
    session().removeConfigTemplate(path);
    refreshTemplates();
}

void WorkspaceHeadCommands::deleteTemplate(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    if (!HeadDialog::askDelete(mHost.bar, mFont, mLanguage, QStringLiteral("删除模板"),
                               QStringLiteral("Delete Template"), HeadDialog::quoted(QFileInfo(path).fileName()))) {
        return;
    }
    // Only a file the template list holds is deleted; any other path only
    // leaves the list.
    const QString kept = WorkspacePathList::keptPath(path);
    if (!kept.isEmpty() && session().configTemplates().contains(kept)) {
        if (!QFile::remove(kept)) {
            warn("deleteTemplate", QStringLiteral("cannot delete the template: %1").arg(kept));
        }
    } else {
        warn("deleteTemplate", QStringLiteral("not a listed template, left on disk: %1").arg(path));
    }
    // The given path leaves the list whether a file was deleted, refused or left on disk.
    session().removeConfigTemplate(path);
    refreshTemplates();
}

void WorkspaceHeadCommands::importHistory(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    // As with templates, a history entry whose file is gone is removed from the history rather
    // than opened.
    if (QFileInfo(path).isFile()) {
        openConfiguration(path);
        return;
    }
    session().removeConfigHistory(path);
    refreshHistory();
}

void WorkspaceHeadCommands::switchTo(const QString& name)
{
    const QString path = subject().workspaceFile(name);
    if (path.isEmpty()) {
        warn("switchTo", QStringLiteral("invalid workspace name refused: %1").arg(name));
        return;
    }
    loading(true);
    if (mHost.configurations) {
        // With configurations on, a workspace that has a file also becomes the open configuration;
        // one without a file closes any open configuration.
        if (QFileInfo(path).isFile()) {
            session().openConfig(path);
        } else {
            session().closeConfig();
        }
    }
    loadWorkspace(name);
    // If setWorkspaceList below leads back into switchTo, the set flag keeps that inner call from
    // starting another replacement.
    if (!WorkspaceFile::samePath(subject().currentFile(), path) && !mReplacing) {
        // Refused (the user was told why): a new workspace is made and opened
        // instead, as for a name without a file, through the selector, which
        // does not list the refused one.
        warn("switchTo", QStringLiteral("the workspace could not be opened, a new one is used: %1").arg(name));
        mReplacing = true;
        mHost.bar->setWorkspaceList(subject().workspaceList(), QString());
        mReplacing = false;
    }
    if (mHost.configurations) {
        refreshHistory();
    }
    loading(false);
}

void WorkspaceHeadCommands::removeWorkspace(const QString& name)
{
    subject().removeWorkspace(name);
}

void WorkspaceHeadCommands::restoreDefault(const QString& name)
{
    // The name is checked here, before the loading callback runs, as well as inside
    // HeadWorkspace::restoreDefault.
    if (!subject().isValidWorkspaceName(name)) {
        warn("restoreDefault", QStringLiteral("invalid workspace name refused: %1").arg(name));
        return;
    }
    // loading(true) and loading(false) bracket the step, and the end is reported whatever
    // restoreDefault returns.
    loading(true);
    HeadWorkspace::restoreDefault(name, QByteArray(mHost.className).append("::restoreDefault").constData());
    loading(false);
}

void WorkspaceHeadCommands::newWorkspace(const QString& name)
{
    subject().createWorkspace(name);
}

void WorkspaceHeadCommands::saveWorkspaceAs(const QString& name)
{
    subject().workspaceSaveAs(name);
}

void WorkspaceHeadCommands::askImport(const QString&)
{
    auto* content = new MessageBoxWidget7;
    content->setFont(mFont);
    content->setLanguage(mLanguage);
    content->setFileSuffix(subject().deviceName());
    QFont nameFont = mFont;
    nameFont.setPointSize(9);
    content->setNameWidthLimit(nameFont, 127);
    content->setNameValidator(ComboBoxWorkspaceBase::nameValidator(content));
    // closeResult 1 makes the close button end the dialog like Cancel; the result code itself is
    // not used.
    HeadDialog::run(content, mHost.bar, mFont, 1,
                    [this, content](const QString& attribute, const QString&) -> std::optional<int> {
                        if (attribute == QLatin1String("Cancel")) {
                            return 1;
                        }
                        if (attribute != QLatin1String("Import")) {
                            return std::nullopt;
                        }
                        QString failure;
                        // A successful import ends the dialog; a failure leaves it open so the
                        // user can correct the file or name.
                        if (importWorkspace(content->filePath(), content->workspaceName(), &failure)) {
                            return 1;
                        }
                        // Other languages keep the notice as it was.
                        if (!failure.isNull()) {
                            content->setNotice(failure);
                        }
                        return std::nullopt;
                    });
}

bool WorkspaceHeadCommands::importWorkspace(const QString& path, const QString& name, QString* failure)
{
    // The checks run in order: file, name, duplicate, import. The first failure fills *failure and
    // returns, so failure must point to a string whenever an import can fail.
    if (!subject().checkFile(path)) {
        *failure = notice(QStringLiteral("File verification failed"), QStringLiteral("校验文件失败"));
        return false;
    }
    if (!ComboBoxWorkspaceBase::isValidName(name)) {
        *failure = notice(QStringLiteral("Invalid workspace name"), QStringLiteral("工作区名称无效"));
        return false;
    }
    // An existing name is refused, so an import never replaces a workspace.
    if (subject().workspaceList().contains(name)) {
        *failure = notice(QStringLiteral("Workspace already exists"), QStringLiteral("工作区已存在"));
        return false;
    }
    if (!subject().importWorkspace(path, name)) {
        *failure = notice(QStringLiteral("Import failed"), QStringLiteral("导入失败"));
        return false;
    }
    // Switches to the imported workspace, through the selector's report.
    mHost.bar->setWorkspaceList(subject().workspaceList(), name);
    return true;
}

void WorkspaceHeadCommands::exportWorkspace(const QString& name)
{
    const QString device = subject().deviceName();
    // Here any language but "Chinese" gets the English caption, the reverse default of text.
    const QString caption = mLanguage == QLatin1String("Chinese") ? QStringLiteral("保存工作区文件")
                                                                  : QStringLiteral("Save Workspace File");
    const QString path =
        FileDialogs::saveFile(caption, name, QStringLiteral("Workspace Files (*.%1)").arg(device), device);
    // An empty path, as from a cancelled dialog, exports nothing.
    if (!path.isEmpty()) {
        subject().exportWorkspace(path, QString());
    }
}

bool WorkspaceHeadCommands::openConfiguration(const QString& path)
{
    session().openConfig(path);
    // The open is judged by its effect: the session must have a configuration open whose path
    // matches the kept form of the requested one.
    if (!session().isConfigOpen() ||
        !WorkspaceFile::samePath(session().configPath(), WorkspacePathList::keptPath(path))) {
        warn("openConfiguration", QStringLiteral("the configuration was not opened: %1").arg(path));
        return false;
    }
    const QString name = session().configName();
    // The workspace named by the configuration is loaded and selected, then the history shows the
    // opened file.
    loadWorkspace(name);
    mHost.bar->setWorkspaceList(subject().workspaceList(), name);
    refreshHistory();
    return true;
}

void WorkspaceHeadCommands::importConfiguration(const QString& path, bool addToHistory)
{
    // The target is the current workspace from the settings or the session; an empty name ends
    // quietly, an invalid one with a log line.
    const QString name = currentWorkspaceName();
    if (name.isEmpty()) {
        return;
    }
    const QString target = subject().workspaceFile(name);
    if (target.isEmpty()) {
        warn("importConfiguration", QStringLiteral("invalid workspace name refused: %1").arg(name));
        return;
    }
    if (!session().importConfig(path, target)) {
        warn("importConfiguration", QStringLiteral("the configuration was not imported: %1").arg(path));
        return;
    }
    // Only OpenConfig asks for the history; a template import leaves it unchanged.
    if (addToHistory) {
        session().addConfigHistory(path);
    }
    // The workspace is loaded again only after a successful import, so the bar shows the imported
    // content.
    loadWorkspace(name);
    mHost.bar->setWorkspaceList(subject().workspaceList(), name);
    refreshHistory();
}

void WorkspaceHeadCommands::loadWorkspace(const QString& name)
{
    HeadWorkspace::load(name);
}

void WorkspaceHeadCommands::refreshTemplates()
{
    // Templates come from the session's list rather than the folder, which is why saveTemplateAs
    // and deleteTemplate update that list first.
    mHost.bar->setTemplateList(session().configTemplates());
}

void WorkspaceHeadCommands::refreshHistory()
{
    mHost.bar->setHistoryList(session().configHistory());
}
