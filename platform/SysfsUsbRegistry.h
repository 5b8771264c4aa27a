#pragma once

#include "platform/UsbRegistry.h"

// The USB registry of Linux: the devices under <root>/bus/usb/devices with their
// idVendor, idProduct, bcdDevice, serial, manufacturer and product files.
// Interfaces ("1-2:1.0") carry no idVendor and are skipped.
class SysfsUsbRegistry : public UsbRegistry
{
public:
    explicit SysfsUsbRegistry(const QString& sysfsRoot = QStringLiteral("/sys"));

    QList<UsbDeviceInfo> devices() const override;

private:
    QString mDevicesPath;
};
