#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One mounted volume.
struct VolumeInfo
{
    QString rootPath;
    QString displayName;
    // File system type in the macOS naming: FAT volumes are "msdos".
    QString fileSystemType;
    qint64 bytesTotal = 0;
    bool valid = false;
    bool ready = false;
    QString device; // the block device node, "/dev/sdb1"
};

// The host's mounted volumes, and which USB device a volume lives on.
class VolumeSource
{
public:
    virtual ~VolumeSource() = default;

    virtual QList<VolumeInfo> mountedVolumes() const = 0;
    // Vendor ID of the USB device that holds the volume's block device; 0 when
    // the volume is not on a USB device.
    virtual quint32 usbVendorId(const VolumeInfo& volume) const = 0;
};
