#include "connect/UpdaterSoftware.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

UpdaterSoftware* UpdaterSoftware::instance()
{
    static UpdaterSoftware updater;
    return &updater;
}

UpdaterSoftware::UpdaterSoftware()
{
    mVersion = applicationVersion();
}

QString UpdaterSoftware::platformKey()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Mac");
#else
    return QStringLiteral("Linux");
#endif
}

QStringList UpdaterSoftware::downloadSuffixes() const
{
#ifdef Q_OS_MACOS
    return {QStringLiteral(".dmg")};
#else
    return {QStringLiteral(".AppImage"), QStringLiteral(".deb"), QStringLiteral(".tar.gz"), QStringLiteral(".tar.xz"),
            QStringLiteral(".zip")};
#endif
}

QString UpdaterSoftware::installerScriptText()
{
    return QStringLiteral(R"SCRIPT(#!/bin/bash
# Installs ZQ Control Center from a downloaded disk image.
# Arguments: the disk image, the log file.
set -eu

DMG_PATH="$1"
LOG="$2"
APP_NAME="ZQ Control Center.app"
DEST_PATH="/Applications/$APP_NAME"

echo "========== Script Started at $(date) ==========" > "$LOG"
echo "Mounting DMG: $DMG_PATH" >> "$LOG"

MOUNT_PATH="$(mktemp -d "${TMPDIR:-/tmp}/zq-mount.XXXXXX")"
if ! hdiutil attach "$DMG_PATH" -nobrowse -readonly -mountpoint "$MOUNT_PATH" >> "$LOG" 2>&1; then
    echo "Error: Failed to mount DMG" >> "$LOG"
    rmdir "$MOUNT_PATH"
    exit 1
fi
echo "DMG mounted at: $MOUNT_PATH" >> "$LOG"

APP_PATH="$MOUNT_PATH/$APP_NAME"
if [ -L "$APP_PATH" ] || [ ! -d "$APP_PATH" ]; then
    echo "Error: $APP_NAME not found in DMG" >> "$LOG"
    hdiutil detach "$MOUNT_PATH" -quiet
    rmdir "$MOUNT_PATH"
    exit 1
fi

echo "Installing to: $DEST_PATH" >> "$LOG"
if [ -d "$DEST_PATH" ]; then
    echo "Removing existing installation..." >> "$LOG"
    rm -rf -- "$DEST_PATH"
fi

echo "Copying new version..." >> "$LOG"
ditto "$APP_PATH" "$DEST_PATH"

echo "Cleaning up..." >> "$LOG"
hdiutil detach "$MOUNT_PATH" -quiet
rmdir "$MOUNT_PATH"

echo "Installation completed successfully" >> "$LOG"
open "$DEST_PATH"
echo "Script finished at $(date)" >> "$LOG"
exit 0
)SCRIPT");
}

void UpdaterSoftware::startUpdate(const QString& filePath)
{
    QMetaObject::invokeMethod(this, [this, filePath] { install(filePath); });
}

void UpdaterSoftware::install(const QString& filePath)
{
    emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Start"));
    bool ok = false;
    if (!QFileInfo(filePath).isFile()) {
        qWarning() << "Update file does not exist:" << filePath;
    } else {
#ifdef Q_OS_MACOS
        ok = runInstallerScript(filePath);
#else
        ok = keepDownload(filePath);
#endif
    }
    if (ok) {
        emit sigProgress(QStringLiteral("UpdateProgress"), QStringLiteral("100"));
    }
#ifndef Q_OS_MACOS
    if (ok) {
        emit sigProgress(QStringLiteral("UpdateSaved"), QFileInfo(filePath).absolutePath());
    }
#endif
    emit sigProgress(QStringLiteral("UpdateState"), ok ? QStringLiteral("Success") : QStringLiteral("Failed"));
#ifdef Q_OS_MACOS
    if (ok) {
        // Queued behind the reports already posted, so they are handled before the loop ends.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
#endif
}

#ifdef Q_OS_MACOS
bool UpdaterSoftware::runInstallerScript(const QString& filePath)
{
    const QString folder = makePrivateFolder();
    if (folder.isEmpty()) {
        qWarning() << "Failed to create temporary installation script:"
                   << "no private folder";
        return false;
    }
    const QString scriptPath = QDir(folder).filePath(QStringLiteral("update.sh"));
    QSaveFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly)) {
        qWarning() << "Failed to create temporary installation script:" << script.errorString();
        return false;
    }
    script.write(installerScriptText().toUtf8());
    if (!script.commit()) {
        qWarning() << "Failed to create temporary installation script:" << script.errorString();
        return false;
    }
    if (!QFile::setPermissions(scriptPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qWarning() << "Failed to set script permissions";
        QFile::remove(scriptPath);
        return false;
    }
    const QString logPath = QDir(folder).filePath(QStringLiteral("update.log"));
    QProcess process;
    process.setProgram(QStringLiteral("/bin/bash"));
    process.setArguments({scriptPath, QFileInfo(filePath).absoluteFilePath(), logPath});
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qWarning() << "Failed to start installation script:" << process.errorString();
        return false;
    }
    return true;
}
#else
bool UpdaterSoftware::keepDownload(const QString& filePath)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    // The desktop services belong to the GUI thread.
    QMetaObject::invokeMethod(qApp, [folder] {
        if (!QDesktopServices::openUrl(folder)) {
            qWarning() << "UpdaterSoftware::keepDownload // cannot open the folder" << folder.toLocalFile();
        }
    });
    return true;
}
#endif
