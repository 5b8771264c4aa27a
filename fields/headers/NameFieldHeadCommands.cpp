/*
 * Carries out the commands of a name-field header bar. run first offers each triple to HeadAudio,
 * passes SystemSettings clicks back out through the host, and maps each Workspace attribute
 * through a static table to a member that takes the value. The members act on the workspace
 * subject and the YW3_Workspace configuration manager, ask questions through HeadDialog, and
 * refresh the bar's history and template lists afterwards. mSaveFailed links a Save to the
 * Download that follows it, and mFont and mLanguage set by the owner shape every dialog and
 * caption.
 */
#include "fields/headers/NameFieldHeadCommands.h"

#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"
#include "app/YW3_Workspace.h"
#include "fields/headers/FieldHeadNameBar.h"
#include "fields/headers/HeadAudio.h"
#include "fields/headers/HeadDialog.h"
#include "fields/headers/HeadWorkspace.h"
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kClicked = QStringLiteral("Clicked");
const QString kConfigFilter = QStringLiteral("Configuration Files (*.ini)");

WorkspaceSubject& subject()
{
    return WorkspaceSubject::instance();
}

YW3_Workspace& manager()
{
    return YW3_Workspace::instance();
}

using Command = void (NameFieldHeadCommands::*)(const QString&);

} // namespace

NameFieldHeadCommands::NameFieldHeadCommands(Host host) : mHost(std::move(host)) {}

void NameFieldHeadCommands::run(const QString& objectName, const QString& attribute, const QString& value)
{
    if (HeadAudio::forward(objectName, attribute, value)) {
        return;
    }
    if (objectName == QLatin1String("SystemSettings")) {
        if (attribute == kClicked) {
            mHost.emitTriple(objectName, attribute, value);
        }
        return;
    }
    if (objectName != QLatin1String("Workspace")) {
        return;
    }
    // Built once on first use and shared by every instance; an attribute missing from the table
    // gives a null member pointer and is ignored.
    static const QHash<QString, Command> kCommands{
        {QStringLiteral("ItemChanged"), &NameFieldHeadCommands::switchTo},
        {QStringLiteral("RemoveItem"), &NameFieldHeadCommands::removeWorkspace},
        {QStringLiteral("RestoreDefault"), &NameFieldHeadCommands::restoreDefault},
        {QStringLiteral("NewItem"), &NameFieldHeadCommands::newConfig},
        {QStringLiteral("ItemSaveAs"), &NameFieldHeadCommands::saveWorkspaceAs},
        {QStringLiteral("Import"), &NameFieldHeadCommands::importConfig},
        {QStringLiteral("ExportWorkspace"), &NameFieldHeadCommands::exportWorkspace},
        {QStringLiteral("Save"), &NameFieldHeadCommands::save},
        {QStringLiteral("Download"), &NameFieldHeadCommands::download},
        {QStringLiteral("ExportTemplate"), &NameFieldHeadCommands::exportTemplate},
        {QStringLiteral("ImportTemplate"), &NameFieldHeadCommands::importTemplate},
        {QStringLiteral("DelectTemplate"), &NameFieldHeadCommands::deleteTemplate},
        {QStringLiteral("ImportHistory"), &NameFieldHeadCommands::importHistory},
    };
    if (const Command command = kCommands.value(attribute)) {
        (this->*command)(value);
    }
}

QString NameFieldHeadCommands::text(const QString& english, const QString& chinese) const
{
    // Any language other than "Chinese" gets the English text.
    return mLanguage == QLatin1String("Chinese") ? chinese : english;
}

void NameFieldHeadCommands::warn(const char* method, const QString& text) const
{
    // The log tag is className::method, e.g. "FieldHeadS1M6::save".
    WorkspaceFile::warn(QByteArray(mHost.className).append("::").append(method).constData(), text);
}

QString NameFieldHeadCommands::workingFile() const
{
    // The callers treat an empty result as no working file.
    return subject().workspaceFile(manager().workspaceName());
}

QString NameFieldHeadCommands::templateFile(const QString& name) const
{
    // An empty device name would leave the template without its suffix.
    const QString device = subject().deviceName();
    if (device.isEmpty()) {
        warn("templateFile", QStringLiteral("no workspace page is shown, template refused: %1").arg(name));
        return {};
    }
    if (!WorkspaceSubject::isValidWorkspaceName(name)) {
        warn("templateFile", QStringLiteral("invalid template name refused: %1").arg(name));
        return {};
    }
    const QString folder = subject().folder();
    // E.g. folder /w, name Live and device X give /w/Live.X.
    const QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + device;
    const QFileInfo info(path);
    // mkpath creates a missing folder so it has a canonical path. Comparing canonical paths then
    // refuses a name whose file's directory would resolve to somewhere other than the workspace
    // folder.
    const QString canonicalFolder = QDir().mkpath(folder) ? QFileInfo(folder).canonicalFilePath() : QString();
    if (canonicalFolder.isEmpty() || info.absoluteDir().canonicalPath() != canonicalFolder) {
        warn("templateFile", QStringLiteral("template lies outside the workspace folder, refused: %1").arg(path));
        return {};
    }
    return path;
}

void NameFieldHeadCommands::switchTo(const QString& name)
{
    HeadWorkspace::load(name);
}

void NameFieldHeadCommands::removeWorkspace(const QString& name)
{
    subject().removeWorkspace(name);
}

void NameFieldHeadCommands::restoreDefault(const QString& name)
{
    HeadWorkspace::restoreDefault(name, QByteArray(mHost.className).append("::restoreDefault").constData());
}

void NameFieldHeadCommands::newConfig(const QString& path)
{
    // An empty path ends the command with nothing done and no log line.
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    // The base name, e.g. Live for Live.ini, must pass the workspace name check, and the target
    // folder must already exist.
    if (info.suffix() != QLatin1String("ini") || !WorkspaceSubject::isValidWorkspaceName(info.completeBaseName()) ||
        !info.absoluteDir().exists()) {
        warn("newConfig", QStringLiteral("invalid configuration file refused: %1").arg(path));
        return;
    }
    // An existing file is replaced only after the user confirms; the close button counts as no.
    if (info.exists() && !HeadDialog::askOverwrite(mHost.bar, mFont, mLanguage, HeadDialog::quoted(info.fileName()))) {
        return;
    }
    // A failed creation ends the command before any open or refresh.
    if (!subject().createFile(path, subject().deviceName())) {
        return;
    }
    // A failed open is only logged; the bar is still reloaded and the history refreshed.
    if (!manager().openConfig(path)) {
        warn("newConfig", QStringLiteral("the configuration was not opened: %1").arg(path));
    }
    mHost.bar->reloadWorkspace();
    refreshHistory();
}

void NameFieldHeadCommands::saveWorkspaceAs(const QString& name)
{
    subject().workspaceSaveAs(name);
}

void NameFieldHeadCommands::importConfig(const QString& folder)
{
    const QString path = FileDialogs::openFile(text(QStringLiteral("Open Configuration"), QStringLiteral("打开配置")),
                                               folder, kConfigFilter);
    if (path.isEmpty()) {
        return;
    }
    if (!manager().openConfig(path)) {
        warn("importConfig", QStringLiteral("the configuration was not opened: %1").arg(path));
    }
    mHost.bar->reloadWorkspace();
    refreshHistory();
}

void NameFieldHeadCommands::exportWorkspace(const QString& folder)
{
    const QString path =
        FileDialogs::saveFile(text(QStringLiteral("Save Configuration As"), QStringLiteral("另存为配置")), folder,
                              kConfigFilter, QStringLiteral("ini"));
    if (path.isEmpty()) {
        return;
    }
    if (!subject().fileSaveAs(path)) {
        warn("exportWorkspace", QStringLiteral("the configuration was not written: %1").arg(path));
        return;
    }
    manager().writeExportCheckSum(path);
}

void NameFieldHeadCommands::save(const QString&)
{
    const QString working = workingFile();
    // Each Save overwrites the flag, so a success clears any earlier failure.
    mSaveFailed = working.isEmpty() || !manager().restoreConfig(working);
    if (mSaveFailed) {
        warn("save", QStringLiteral("the configuration was not written, nothing goes to the device"));
    }
}

void NameFieldHeadCommands::download(const QString&)
{
    // The flag is reset here, so one failed save holds back only the next Download.
    if (mSaveFailed) {
        mSaveFailed = false;
        warn("download", QStringLiteral("no download after a failed save"));
        return;
    }
    // The download goes out as a click of WorkspaceDownload through the host's emitTriple.
    mHost.emitTriple(QStringLiteral("WorkspaceDownload"), kClicked, QStringLiteral("1"));
}

void NameFieldHeadCommands::exportTemplate(const QString& name)
{
    const QString path = templateFile(name);
    if (path.isEmpty()) {
        return;
    }
    if (!subject().fileSaveAs(path)) {
        warn("exportTemplate", QStringLiteral("the template was not written: %1").arg(path));
        return;
    }
    // The checksum is written only once the file was saved.
    manager().writeExportCheckSum(path);
    refreshTemplates();
}

void NameFieldHeadCommands::importTemplate(const QString& name)
{
    const QString path = templateFile(name);
    if (path.isEmpty()) {
        return;
    }
    // The template's content goes into the manager's current workspace name.
    if (!subject().importWorkspace(path, manager().workspaceName())) {
        warn("importTemplate", QStringLiteral("the template was not imported: %1").arg(path));
        return;
    }
    // The open configuration takes the template's content.
    if (manager().isConfigOpen() && !manager().restoreConfig(workingFile())) {
        warn("importTemplate", QStringLiteral("the configuration was not written: %1").arg(manager().configPath()));
    }
    mHost.bar->reloadWorkspace();
}

void NameFieldHeadCommands::deleteTemplate(const QString& name)
{
    const QString path = templateFile(name);
    if (path.isEmpty()) {
        return;
    }
    if (!HeadDialog::askDelete(mHost.bar, mFont, mLanguage, QStringLiteral("删除模板"),
                               QStringLiteral("Delete Template"), HeadDialog::quoted(name))) {
        return;
    }
    QFile file(path);
    // A file that is already gone is not an error; the template list is refreshed either way.
    if (file.exists() && !file.remove()) {
        warn("deleteTemplate", QStringLiteral("cannot delete the template, %1: %2").arg(file.errorString(), path));
    }
    refreshTemplates();
}

void NameFieldHeadCommands::importHistory(const QString& path)
{
    // A path that is empty, not a file, or already the open configuration skips the open; the
    // history list is refreshed in every case.
    if (!path.isEmpty() && QFileInfo(path).isFile() && path != manager().configPath()) {
        if (!manager().openConfig(path)) {
            warn("importHistory", QStringLiteral("the configuration was not opened: %1").arg(path));
        }
        mHost.bar->reloadWorkspace();
    }
    refreshHistory();
}

void NameFieldHeadCommands::refreshHistory()
{
    mHost.bar->setHistoryList(manager().configHistory());
    // updateHistory is emitted only after the bar's list is set, so listeners see the new list.
    emit mHost.bar->updateHistory();
}

void NameFieldHeadCommands::refreshTemplates()
{
    mHost.bar->setTemplateList(manager().workspaceList());
}
