#pragma once

#include <QFont>
#include <QString>

#include <functional>

class FieldHeadNameBar;

// What the controllers of the name-field header bars do with their bar's
// triples: workspaces (switch, remove, restore default, save as), the
// configuration file of the configuration manager (new, import, export, save
// and download), templates "<name>.<device name>" in the workspace folder
// (export, import, delete), recent configurations and the host audio.
//
// Names and paths are checked before they become files: a template or a new
// configuration name must pass the workspace name check and a template lies
// in the workspace folder; an existing file is replaced only after the
// overwrite question; a save that fails is logged and sends no download.
class NameFieldHeadCommands
{
public:
    struct Host
    {
        FieldHeadNameBar* bar = nullptr;
        // A triple for the controller's own attributeChanged.
        std::function<void(const QString&, const QString&, const QString&)> emitTriple;
        // "FieldHeadS1M6": the start of the log lines.
        const char* className = "";
    };

    template <typename Controller> static Host hostOf(Controller* controller, const char* className)
    {
        return {controller,
                [controller](const QString& objectName, const QString& attribute, const QString& value) {
                    emit controller->attributeChanged(objectName, attribute, value);
                },
                className};
    }

    explicit NameFieldHeadCommands(Host host);

    void setFont(const QFont& font) { mFont = font; }
    void setLanguage(const QString& language) { mLanguage = language; }

    void run(const QString& objectName, const QString& attribute, const QString& value);

    // The template file of a name in the workspace folder, or empty (after a
    // log line) for a name that fails the check.
    QString templateFile(const QString& name) const;

private:
    void switchTo(const QString& name);
    void removeWorkspace(const QString& name);
    void restoreDefault(const QString& name);
    void newConfig(const QString& path);
    void saveWorkspaceAs(const QString& name);
    void importConfig(const QString& folder);
    void exportWorkspace(const QString& folder);
    void save(const QString& value);
    void download(const QString& value);
    void exportTemplate(const QString& name);
    void importTemplate(const QString& name);
    void deleteTemplate(const QString& name);
    void importHistory(const QString& path);

    // The configuration manager's working workspace file.
    QString workingFile() const;
    void refreshHistory();
    void refreshTemplates();
    void warn(const char* method, const QString& text) const;
    QString text(const QString& english, const QString& chinese) const;

    Host mHost;
    QFont mFont;
    QString mLanguage = QStringLiteral("Chinese");
    // A "Save" that failed: the "Download" that follows it is not sent.
    bool mSaveFailed = false;
};
