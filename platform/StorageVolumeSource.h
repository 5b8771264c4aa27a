#pragma once

#include "platform/VolumeSource.h"

// Mounted volumes through QStorageInfo. A volume's USB vendor is found in sysfs:
// <root>/class/block/<device> leads into the device tree, and the nearest
// ancestor with an idVendor file is the USB device that holds it.
class StorageVolumeSource : public VolumeSource
{
public:
    explicit StorageVolumeSource(const QString& sysfsRoot = QStringLiteral("/sys"));

    QList<VolumeInfo> mountedVolumes() const override;
    quint32 usbVendorId(const VolumeInfo& volume) const override;

    // The macOS name of a Linux file system type ("vfat" is "msdos").
    static QString fileSystemName(const QByteArray& linuxType);

private:
    QString mSysfsRoot;
};
