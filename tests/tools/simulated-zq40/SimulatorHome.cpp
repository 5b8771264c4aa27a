/*
 * Gives the process its own config, data, cache and state folders under one root in the generic
 * data location, and takes its own application name. All four folders are made before any variable
 * changes, so a failure leaves the environment as it was.
 */
#include "SimulatorHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <array>
#include <utility>

bool SimulatorHome::enter(QString* reason)
{
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zq-simulated");
    static const std::array<std::pair<const char*, const char*>, 4> kFolders = {{{"XDG_CONFIG_HOME", "config"},
                                                                                 {"XDG_DATA_HOME", "data"},
                                                                                 {"XDG_CACHE_HOME", "cache"},
                                                                                 {"XDG_STATE_HOME", "state"}}};
    for (const auto& [variable, folder] : kFolders) {
        const QString path = QDir(root).filePath(QLatin1String(folder));
        // mkpath also succeeds for a folder that already exists, so later starts reuse the same
        // tree.
        if (!QDir().mkpath(path)) {
            *reason = QStringLiteral("cannot make %1").arg(path);
            return false;
        }
    }
    for (const auto& [variable, folder] : kFolders) {
        // Processes started later inherit these variables.
        qputenv(variable, QFile::encodeName(QDir(root).filePath(QLatin1String(folder))));
    }
    // The window titles name the program, as the program's own do.
    const QString shown = QCoreApplication::applicationName();
    // The name held before becomes the display name, so window titles keep it.
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    QGuiApplication::setApplicationDisplayName(shown);
    return true;
}
