#include "connect/UpdaterFirmwareM2.h"

#include "connect/FirmwareArchive.h"
#include "connect/USBAudioAPI.h"

#include <QDebug>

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
    QMetaObject::invokeMethod(this, [this, filePath] { install(filePath); });
}

void UpdaterFirmwareM2::install(const QString& filePath)
{
    QString reason;
    const QString image = FirmwareArchive::imageFrom(filePath, QStringLiteral(".Quorlan"), &reason);
    if (image.isEmpty()) {
        qWarning() << "UpdaterFirmwareM2::install //" << reason;
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Failed"));
        return;
    }
    emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Ready"));
    USBAudioAPI& api = USBAudioAPI::instance();
    if (api.updateFirmwareOfActiveDevice(image) == 0) {
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Failed"));
        return;
    }
    api.finishUpdateOfActiveDevice();
    emit sigProgress(QStringLiteral("UDiskUpdateSuccess"), QString());
}
