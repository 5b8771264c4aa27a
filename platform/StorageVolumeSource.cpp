/*
 * Lists mounted volumes from QStorageInfo, with file system types in macOS naming. It also finds a
 * volume's USB vendor by walking sysfs from its block device up the device tree. The sysfs root is
 * cleaned once in the constructor, and every lookup builds its paths from it.
 */
#include "platform/StorageVolumeSource.h"

#include "platform/SysfsAttribute.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

StorageVolumeSource::StorageVolumeSource(const QString& sysfsRoot) : mSysfsRoot(QDir::cleanPath(sysfsRoot)) {}

QString StorageVolumeSource::fileSystemName(const QByteArray& linuxType)
{
    if (linuxType == "vfat" || linuxType == "msdos") {
        return QStringLiteral("msdos");
    }
    return QString::fromUtf8(linuxType);
}

QList<VolumeInfo> StorageVolumeSource::mountedVolumes() const
{
    QList<VolumeInfo> result;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& storage : volumes) {
        VolumeInfo info;
        info.rootPath = storage.rootPath();
        info.displayName = storage.displayName();
        info.fileSystemType = fileSystemName(storage.fileSystemType());
        info.bytesTotal = storage.bytesTotal();
        info.valid = storage.isValid();
        info.ready = storage.isReady();
        info.device = QString::fromUtf8(storage.device());
        result.append(info);
    }
    return result;
}

quint32 StorageVolumeSource::usbVendorId(const VolumeInfo& volume) const
{
    // Only /dev nodes give a block device name. Any other device string, such as that of a network
    // or pseudo file system, yields 0.
    if (!volume.device.startsWith(QLatin1String("/dev/"))) {
        return 0;
    }
    const QString blockName = QFileInfo(volume.device).fileName();
    if (blockName.isEmpty()) {
        return 0;
    }
    // The class entry is a link into <root>/devices/...; resolve it and walk up.
    QString path = QFileInfo(mSysfsRoot + QStringLiteral("/class/block/") + blockName).canonicalFilePath();
    const QString devicesRoot = QFileInfo(mSysfsRoot + QStringLiteral("/devices")).canonicalFilePath();
    // A missing class entry or device tree means the device cannot be placed, so 0 is returned.
    if (path.isEmpty() || devicesRoot.isEmpty()) {
        return 0;
    }
    // Each step drops one path component, and the loop stops once the path is devicesRoot itself.
    // No idVendor file above the device tree is ever read, and the first level that has one wins.
    while (path.startsWith(devicesRoot + QLatin1Char('/'))) {
        bool ok = false;
        const quint32 vendor = SysfsAttribute::readHex(path + QStringLiteral("/idVendor"), &ok);
        if (ok) {
            return vendor;
        }
        path = QFileInfo(path).path();
    }
    return 0;
}
