#pragma once

#include "platform/files/SettingsFile.h"
#include <QAnyStringView>
#include <QObject>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The older configuration manager of the header bars with a name line edit
// and a tool-button menu. Whatever configuration is open, the page edits the
// one workspace "Temp" of the folder, into which the configuration is copied;
// saving copies that workspace back into the configuration file. One global
// instance exists from start-up to program exit.
class YW3_Workspace : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHistoryLimit = 10;

    static YW3_Workspace& instance();
    ~YW3_Workspace() override;

    // Connects WorkspaceSubject::valueChanged to onValueChanged (once).
    void connectSubject();

    // Each tells whether it did its work; a refusal or failure is logged.
    bool openConfig(const QString& path);
    // Writes and closes the open configuration; none is open afterwards.
    void closeConfig();
    // The workspace copied to path, which becomes the open configuration; on
    // failure the configuration that was open stays open.
    bool saveConfigAs(const QString& path);
    // True also when there is nothing to write (none open, or copy mode 1).
    bool sync();
    // Replaces the open configuration's content with source's, atomically.
    bool restoreConfig(const QString& source);
    void writeExportCheckSum(const QString& path);

    void addConfigHistory(const QString& path);
    QStringList configHistory();

    // The template files "<name>.<device name>" of the workspace folder.
    QStringList workspaceList() const;

    bool isConfigOpen() const { return mSettingsConfig != nullptr; }
    const QString& configPath() const { return mConfigPath; }
    const QString& workspaceName() const { return mWorkspaceName; }

public slots:
    void onValueChanged(QString observerName, QAnyStringView key, QVariant value);

private:
    YW3_Workspace();

    void releaseConfig();
    // The configuration at mConfigPath, saved once control returns to the
    // event loop after a change.
    void holdConfig();
    void openPath(const QString& path);

    std::unique_ptr<SettingsFile> mSettingsConfig;
    QString mConfigPath;
    const QString mWorkspaceName;
};
