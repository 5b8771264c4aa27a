/*
 * Lists the attached USB devices by going through the sysfs device folders and reading each
 * folder's attribute files through SysfsAttribute.
 */
#include "platform/SysfsUsbRegistry.h"

#include "platform/SysfsAttribute.h"

#include <QDir>

SysfsUsbRegistry::SysfsUsbRegistry(const QString& sysfsRoot)
    : mDevicesPath(sysfsRoot + QStringLiteral("/bus/usb/devices"))
{
}

QList<UsbDeviceInfo> SysfsUsbRegistry::devices() const
{
    QList<UsbDeviceInfo> result;
    const QDir dir(mDevicesPath);
    // Taken in name order, so the list comes out in the same order on every call.
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString base = mDevicesPath + QLatin1Char('/') + entry + QLatin1Char('/');
        bool hasVendor = false;
        UsbDeviceInfo info;
        info.vendorId = SysfsAttribute::readHex(base + QStringLiteral("idVendor"), &hasVendor);
        // An entry without a readable idVendor is skipped. The other attributes are optional and
        // stay 0 or empty when missing or unreadable.
        if (!hasVendor) {
            continue;
        }
        info.productId = SysfsAttribute::readHex(base + QStringLiteral("idProduct"));
        info.releaseNumber = SysfsAttribute::readHex(base + QStringLiteral("bcdDevice"));
        info.serialNumber = SysfsAttribute::readText(base + QStringLiteral("serial"));
        info.manufacturer = SysfsAttribute::readText(base + QStringLiteral("manufacturer"));
        info.productName = SysfsAttribute::readText(base + QStringLiteral("product"));
        result.append(info);
    }
    return result;
}
