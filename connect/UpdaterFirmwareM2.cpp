/*
 * Installs a firmware image by handing it to the active device of the host-audio API, with no
 * progress polling. install unpacks the image into a private temporary folder and reports Ready.
 * It then reports Failed if the API refuses the image. Otherwise it tells the API the update is
 * finished and reports UDiskUpdateSuccess instead of an UpdateState of Success.
 */
#include "connect/UpdaterFirmwareM2.h"

#include "connect/FirmwareArchive.h"
#include "connect/USBAudioAPI.h"

#include <QDebug>
#include <QTemporaryDir>

UpdaterFirmwareM2* UpdaterFirmwareM2::instance()
{
    static UpdaterFirmwareM2 updater;
    return &updater;
}

QStringList UpdaterFirmwareM2::downloadSuffixes() const
{
    return {QStringLiteral(".zip"), QStringLiteral(".Quorlan")};
}

void UpdaterFirmwareM2::startUpdate(const QString& filePath)
{
    // Runs install on this object's thread: directly when called there, queued otherwise.
    QMetaObject::invokeMethod(this, [this, filePath] { install(filePath); });
}

void UpdaterFirmwareM2::install(const QString& filePath)
{
    // The unpacked image goes with this folder when the installation ends.
    const std::unique_ptr<QTemporaryDir> unpacked = makePrivateFolder();
    QString reason = QStringLiteral("no private folder");
    const QString image =
        unpacked ? FirmwareArchive::imageFrom(filePath, QStringLiteral(".Quorlan"), unpacked->path(), &reason)
                 : QString();
    if (image.isEmpty()) {
        qWarning() << "UpdaterFirmwareM2::install //" << reason;
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Failed"));
        return;
    }
    emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Ready"));
    USBAudioAPI& api = USBAudioAPI::instance();
    // A zero return means the image was not taken, so finishUpdateOfActiveDevice is never called
    // on this path.
    if (api.updateFirmwareOfActiveDevice(image) == 0) {
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Failed"));
        return;
    }
    api.finishUpdateOfActiveDevice();
    // Success has its own key here with an empty value; no UpdateState Success is sent.
    emit sigProgress(QStringLiteral("UDiskUpdateSuccess"), QString());
}
