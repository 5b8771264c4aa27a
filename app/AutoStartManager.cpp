/*
 * Creates and removes the per-user login entry that starts the program: an XDG desktop file or, on
 * macOS, a launch-agent property list loaded with launchctl. Its path and label come from the
 * lowercased organisation and application names, so the settings subject must have set them first,
 * which the constructor ensures. setAutoStartEnabled takes the path from entryPath and the text
 * from entryContent, which picks the platform's builder. isAutoStartEnabled looks only at whether
 * the file exists, not at what it holds or which program it names.
 */
#include "app/AutoStartManager.h"

#include "app/AppSettingsSubject.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_MACOS
#include <QProcess>
#endif

namespace {

QString organization()
{
    return QCoreApplication::organizationName().toLower();
}

QString application()
{
    return QCoreApplication::applicationName().toLower();
}

#ifdef Q_OS_MACOS
void runLaunchctl(const char* command, const QString& path)
{
    // QProcess::execute waits for launchctl to finish; its exit code is not looked at.
    QProcess::execute(QStringLiteral("launchctl"), {QString::fromLatin1(command), QStringLiteral("-w"), path});
}
#endif

} // namespace

AutoStartManager& AutoStartManager::instance()
{
    static AutoStartManager manager;
    return manager;
}

// The entry's names are the organisation and application names that the
// settings subject sets; referring to it keeps it in every program using this.
AutoStartManager::AutoStartManager()
{
    AppSettingsSubject::instance();
}

void AutoStartManager::setAutoStartEnabled(bool enable)
{
    setAutoStartEnabled(enable, QCoreApplication::applicationFilePath());
}

void AutoStartManager::setAutoStartEnabled(bool enable, const QString& programPath)
{
    const QString path = entryPath();
    if (enable) {
        // When the folder cannot be made the call returns quietly, with no log line and no entry.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            return;
        }
        SafeFile::Error error;
        // The entry is rewritten on every enable, so a program that moved gets its new path.
        if (!SafeFile::write(path, entryContent(programPath).toUtf8(), &error)) {
            FileLog::failed("AutoStartManager::setAutoStartEnabled", QStringLiteral("login item not written"), path,
                            error);
            return;
        }
#ifdef Q_OS_MACOS
        // The agent is loaded only after the file is written, since launchctl is given its path.
        runLaunchctl("load", path);
#endif
        return;
    }
    // Disabling an absent entry does nothing, so launchctl is not run for it.
    if (!QFileInfo::exists(path)) {
        return;
    }
#ifdef Q_OS_MACOS
    // Unloading comes before removal because launchctl is given the file's path.
    runLaunchctl("unload", path);
#endif
    QFile::remove(path);
}

bool AutoStartManager::isAutoStartEnabled() const
{
    return QFileInfo::exists(entryPath());
}

QString AutoStartManager::entryPath()
{
#ifdef Q_OS_MACOS
    // Blanks in the names stay in the macOS file name; only the desktop file name replaces them.
    return QStringLiteral("%1/Library/LaunchAgents/com.%2.%3.plist")
        .arg(QDir::homePath(), organization(), application());
#else
    // Desktop file names carry no blanks: "com.quorlan.zq-control-center".
    const QString name = QStringLiteral("com.%1.%2.desktop")
                             .arg(organization(), application())
                             .replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           name;
#endif
}

QString AutoStartManager::entryContent(const QString& programPath)
{
#ifdef Q_OS_MACOS
    return launchAgentContent(programPath);
#else
    return desktopEntryContent(programPath);
#endif
}

QString AutoStartManager::desktopEntryContent(const QString& programPath)
{
    // Name keeps the application name as set, with its case and blanks; only the Exec value is
    // escaped.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QCoreApplication::applicationName(), desktopExecValue(programPath));
}

QString AutoStartManager::desktopExecValue(const QString& programPath)
{
    // Quoted argument: backslash before '"', '`', '$' and '\'.
    QString quoted = QStringLiteral("\"");
    // A path /opt/a$b/app becomes "/opt/a\$b/app" with its quotes; the string escapes below then
    // double that backslash, giving "/opt/a\\$b/app".
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // A literal percent sign is "%%" (field codes).
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The string escapes of the value apply on top of the quoting.
    QString value;
    // After quoting, 50% has become 50%%; here backslash, newline, tab and carriage return become
    // two-character escapes.
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString AutoStartManager::launchAgentContent(const QString& programPath)
{
    // Only the three names are put in, each through toHtmlEscaped so that &, <, > and quotes stay
    // text inside the XML.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\">\n"
                          "<dict>\n"
                          "    <key>Label</key>\n"
                          "    <string>com.%1.%2</string>\n"
                          "    <key>ProgramArguments</key>\n"
                          "    <array>\n"
                          "        <string>%3</string>\n"
                          "    </array>\n"
                          "    <key>RunAtLoad</key>\n"
                          "    <true/>\n"
                          "    <key>KeepAlive</key>\n"
                          "    <false/>\n"
                          "</dict>\n"
                          "</plist>\n")
        .arg(organization().toHtmlEscaped(), application().toHtmlEscaped(), programPath.toHtmlEscaped());
}
