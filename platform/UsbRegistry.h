#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One USB device as the host's USB registry describes it.
struct UsbDeviceInfo
{
    quint32 vendorId = 0;
    quint32 productId = 0;
    quint32 releaseNumber = 0; // bcdDevice
    QString serialNumber;
    QString manufacturer;
    QString productName;
};

// The host's list of attached USB devices.
class UsbRegistry
{
public:
    virtual ~UsbRegistry() = default;
    virtual QList<UsbDeviceInfo> devices() const = 0;
};
