#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class SettingsFile;

// The configuration file open for the page on screen: an INI file of the
// workspace format anywhere on disk, and the workspace of the page's folder
// that stands for it. It remembers the open configuration, the templates and
// the recent configurations (at most 10) in the application settings, copies
// files in and out atomically and, in auto-save mode, mirrors every value an
// observer writes into a configuration that lies outside the workspace folder.
class WorkspaceConfigSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHistoryLimit = 10;

    static WorkspaceConfigSession& instance();
    ~WorkspaceConfigSession() override;

    // Connects WorkspaceSubject::valueChanged to onValueChanged (once).
    void connectSubject();

    bool isConfigOpen() const { return mSettingsConfig != nullptr; }
    const QString& configName() const { return mConfigName; }
    // The open configuration's path as WorkspacePathList::keptPath gives it.
    const QString& configPath() const { return mConfigPath; }

    void closeConfig();
    void reopenConfig();
    void openConfig(const QString& path);
    void saveConfigAs(const QString& path);
    // Whether the open configuration holds the source's content now (a
    // source that is that file itself needs nothing).
    bool restoreConfig(const QString& source);
    bool importConfig(const QString& source, const QString& target);
    void writeExportCheckSum(const QString& path);

    QStringList configTemplates();
    void addConfigTemplate(const QString& path);
    void removeConfigTemplate(const QString& path);
    QStringList configHistory();
    void addConfigHistory(const QString& path);
    void removeConfigHistory(const QString& path);

    // The subject's workspace folder, created when missing, cleaned.
    QString workspaceDirectory() const;

    // A path in the workspace folder becomes <canonical folder>/<prefix><name>.ini;
    // other paths come back unchanged.
    QString configFilePath(const QString& path) const;

    // Whether the path is a workspace file of the page's folder.
    bool isWorkspaceFile(const QString& path) const;

    // The workspace name of a path of the folder, empty when it has none.
    QString workspaceNameOf(const QString& path) const;

public slots:
    void onValueChanged(QString observerName, QAnyStringView key, QVariant value);

private:
    WorkspaceConfigSession();

    // Steps shared by opening and reopening: open the file by its kept path
    // (WorkspacePathList::keptPath), so that a file of the workspace folder,
    // a link there too, is the workspace its own name gives; find or make the
    // workspace that stands for it.
    void openKept(const QString& keptPath);
    // Whether path can be the open configuration: a workspace file
    // (WorkspaceFile::validate) that is no link. A refusal is logged under
    // where and announced by the subject.
    static bool isTaken(const QString& path, const char* where);
    // The open configuration on path, saved when control returns to the
    // event loop after a change, as the settings class saves its files.
    void holdConfig(const QString& path);

    std::unique_ptr<SettingsFile> mSettingsConfig;
    QString mConfigPath;
    QString mConfigName;
    // Whether the open configuration lies outside the workspace folder and so
    // takes the mirrored values (a workspace file is written by the subject).
    bool mConfigMirrored = false;
};
