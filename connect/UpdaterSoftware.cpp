/*
 * Installs a new version of the application from a downloaded file and reports the steps through
 * sigProgress. startUpdate queues install onto this object's thread, and install checks that the
 * file exists before choosing the platform path. On macOS, runInstallerScript moves the disk image
 * into a private folder, writes a bash script beside it and starts it detached; the application
 * then quits so the script can replace it. On other platforms keepDownload keeps the file and
 * opens its folder. Reports run Start, then on success 100 and, off macOS, UpdateSaved, then
 * Success or Failed.
 */
#include "connect/UpdaterSoftware.h"

#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

UpdaterSoftware* UpdaterSoftware::instance()
{
    static UpdaterSoftware updater;
    return &updater;
}

UpdaterSoftware::UpdaterSoftware()
{
    // The version is fixed at construction from the compiled-in string.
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
    // With set -eu, any failing command or unset variable ends the script. The EXIT trap then runs
    // finish in every case: after a nonzero status it first passes the log to the system logger,
    // because the log lives inside the work folder that finish removes next. The app is rejected
    // if it is a symbolic link or not a directory, and the disk image is mounted read-only on a
    // fresh mktemp folder.
    return QStringLiteral(R"SCRIPT(#!/bin/bash
# Installs ZQ Control Center from a downloaded disk image.
# Arguments: the disk image, the log file and, optionally, the work folder
# that holds them, removed when the script ends (after a failure its log is
# handed to the system log first).
set -eu

DMG_PATH="$1"
LOG="$2"
WORK_DIR="${3:-}"
APP_NAME="ZQ Control Center.app"
DEST_PATH="/Applications/$APP_NAME"

finish() {
    status=$?
    if [ "$status" -ne 0 ] && [ -f "$LOG" ]; then
        logger -t "ZQ Control Center" -f "$LOG" || true
    fi
    if [ -n "$WORK_DIR" ]; then
        rm -rf -- "$WORK_DIR"
    fi
}
trap finish EXIT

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
    // A missing path or a directory leaves ok false, so only Start and Failed are reported.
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
        // The value is the folder that holds the kept download.
        emit sigProgress(QStringLiteral("UpdateSaved"), QFileInfo(filePath).absolutePath());
    }
#endif
    emit sigProgress(QStringLiteral("UpdateState"), ok ? QStringLiteral("Success") : QStringLiteral("Failed"));
#ifdef Q_OS_MACOS
    // Quitting happens only on macOS and only after the script was started, which frees the bundle
    // the script replaces.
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
    // The script, its log and the disk image share one folder, which the script removes when it ends.
    const std::unique_ptr<QTemporaryDir> folder = makePrivateFolder();
    // makePrivateFolder may return null, which ends the install before the download is touched.
    if (!folder) {
        qWarning() << "Failed to create temporary installation script:"
                   << "no private folder";
        return false;
    }
    const QString image = folder->filePath(QFileInfo(filePath).fileName());
    // If the move fails, the download stays where it was, and the empty folder is removed when the
    // pointer goes.
    if (!QFile::rename(filePath, image)) {
        qWarning() << "Failed to move the disk image into" << folder->path();
        return false;
    }
    const QString scriptPath = folder->filePath(QStringLiteral("update.sh"));
    SafeFile::Error error;
    if (!SafeFile::write(scriptPath, installerScriptText().toUtf8(), &error)) {
        FileLog::failed("UpdaterSoftware::runInstallerScript",
                        QStringLiteral("Failed to create temporary installation script"), scriptPath, error);
        return false;
    }
    // Owner-only read, write and execute. On failure the script is deleted, and the folder with
    // the moved image still goes by auto-removal.
    if (!QFile::setPermissions(scriptPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qWarning() << "Failed to set script permissions";
        QFile::remove(scriptPath);
        return false;
    }
    const QString logPath = folder->filePath(QStringLiteral("update.log"));
    QProcess process;
    process.setProgram(QStringLiteral("/bin/bash"));
    // After the script path, the order matches the script's $1, $2 and $3: disk image, log, work
    // folder.
    process.setArguments({scriptPath, image, logPath, folder->path()});
    qint64 pid = 0;
    // A detached process outlives this application, which the quit after success relies on; the
    // returned pid is not used further.
    if (!process.startDetached(&pid)) {
        qWarning() << "Failed to start installation script:" << process.errorString();
        return false;
    }
    // Auto-removal is turned off only once the script is running, since the script deletes the
    // folder itself. Every earlier return lets the QTemporaryDir delete the folder, including the
    // disk image moved into it.
    folder->setAutoRemove(false);
    return true;
}
#else
bool UpdaterSoftware::keepDownload(const QString& filePath)
{
    keepDownloadFolder();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    // The desktop services belong to the GUI thread.
    QMetaObject::invokeMethod(qApp, [folder] {
        if (!QDesktopServices::openUrl(folder)) {
            qWarning() << "UpdaterSoftware::keepDownload // cannot open the folder" << folder.toLocalFile();
        }
    });
    // Always true: a folder that cannot be opened is only logged, and the download is still
    // reported as saved.
    return true;
}
#endif
