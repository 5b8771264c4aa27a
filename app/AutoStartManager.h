#pragma once

#include <QObject>
#include <QString>

// Starts the program when the user logs in. On Linux this is an XDG autostart
// entry in the user's configuration folder; on macOS a per-user launch agent
// loaded with launchctl. Enabled means the entry file exists.
class AutoStartManager : public QObject
{
public:
    static AutoStartManager& instance();

    // Writes (or rewrites) the entry for the running program, or removes it.
    void setAutoStartEnabled(bool enable);
    void setAutoStartEnabled(bool enable, const QString& programPath);
    bool isAutoStartEnabled() const;

    // Where the entry lives and what it holds, for the running platform.
    static QString entryPath();
    static QString entryContent(const QString& programPath);

    // The XDG desktop entry and its Exec value, quoted per the Desktop Entry
    // specification (quoting, then "%%", then the string escapes).
    static QString desktopEntryContent(const QString& programPath);
    static QString desktopExecValue(const QString& programPath);
    // The launch-agent property list, with the program path XML-escaped.
    static QString launchAgentContent(const QString& programPath);

private:
    AutoStartManager();
};
