#pragma once

#include <QFont>
#include <QString>

#include <functional>

class FieldHeadWorkspaceBar;

// What the Prof and Game header controllers do with their bar's triples: the
// workspace commands (switch, new, save as, remove, restore default, import,
// export), the configuration files (open, save, save as, templates, recent
// configurations) and the host audio settings. It reads the page's workspace
// folder, prefix and group from the workspace subject at every command.
//
// Workspace files are only ever named through the subject, so a name never
// points outside the page's folder; a failed save, copy or import is logged,
// sends no download request and keeps the import dialog open.
class WorkspaceHeadCommands
{
public:
    // How the commands reach their controller.
    struct Host
    {
        FieldHeadWorkspaceBar* bar = nullptr;
        // A triple for the controller's own attributeChanged.
        std::function<void(const QString&, const QString&, const QString&)> emitTriple;
        // Around the workspace loads of "ItemChanged" and "RestoreDefault";
        // none on a controller without loading signals.
        std::function<void(bool started)> loading;
        // "FieldHeadS1M3": the start of the log lines.
        const char* className = "";
        // Whether the bar has the configuration menu: then a switch also
        // opens the workspace as the configuration and refreshes the recent
        // list. Without it only the selector's commands are served.
        bool configurations = true;
    };

    explicit WorkspaceHeadCommands(Host host);

    // The host of a controller with the signals attributeChanged,
    // workspaceLoadingStarted and workspaceLoadingFinished.
    template <typename Controller> static Host hostOf(Controller* controller, const char* className)
    {
        return {controller,
                [controller](const QString& objectName, const QString& attribute, const QString& value) {
                    emit controller->attributeChanged(objectName, attribute, value);
                },
                [controller](bool started) {
                    if (started) {
                        emit controller->workspaceLoadingStarted();
                    } else {
                        emit controller->workspaceLoadingFinished();
                    }
                },
                className};
    }

    // The host of a controller whose bar has only the workspace selector:
    // a signal attributeChanged, no loading signals, no configurations.
    template <typename Controller> static Host selectorHostOf(Controller* controller, const char* className)
    {
        Host host{controller,
                  [controller](const QString& objectName, const QString& attribute, const QString& value) {
                      emit controller->attributeChanged(objectName, attribute, value);
                  },
                  {},
                  className};
        host.configurations = false;
        return host;
    }

    void setFont(const QFont& font) { mFont = font; }
    void setLanguage(const QString& language) { mLanguage = language; }
    const QFont& font() const { return mFont; }
    const QString& language() const { return mLanguage; }
    // Whether a command is running (file refusals then belong to it).
    bool isRunning() const { return mRunning > 0; }

    void run(const QString& objectName, const QString& attribute, const QString& value);

    // The page's current workspace: the application setting, or the name of
    // the open configuration.
    static QString currentWorkspaceName();

private:
    // The workspace commands; each takes the triple's value.
    void openConfigFile(const QString& value);
    void saveConfig(const QString& value);
    void saveConfigAs(const QString& value);
    void saveTemplateAs(const QString& value);
    void importTemplate(const QString& path);
    void deleteTemplate(const QString& path);
    void importHistory(const QString& path);
    void switchTo(const QString& name);
    void removeWorkspace(const QString& name);
    void restoreDefault(const QString& name);
    void newWorkspace(const QString& name);
    void saveWorkspaceAs(const QString& name);
    void askImport(const QString& value);
    void exportWorkspace(const QString& name);

    bool openConfiguration(const QString& path);
    void importConfiguration(const QString& path, bool addToHistory);
    // Whether the import went through; otherwise the notice to show (null
    // for a language that has none).
    bool importWorkspace(const QString& path, const QString& name, QString* failure);
    void loadWorkspace(const QString& name);
    void refreshTemplates();
    void refreshHistory();
    void warn(const char* method, const QString& text) const;
    // Captions: English for "English", Chinese otherwise.
    QString text(const QString& english, const QString& chinese) const;
    // Notices: only "English" and "Chinese" have one.
    QString notice(const QString& english, const QString& chinese) const;
    void loading(bool started) const;

    Host mHost;
    QFont mFont;
    QString mLanguage = QStringLiteral("Chinese");
    int mRunning = 0;
    // A refused workspace is being replaced by a new one: a new one that
    // fails as well is not replaced again.
    bool mReplacing = false;
};
