#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// The program's one access point to the host's audio devices and to the
// maker's attached units, and the home of the device gain conversions.
//
// The device link carries every gain as a linear factor in fixed point with 25
// fraction bits (the "device gain value"): 33554432 is unity (0 dB). The
// conversions keep no state, so they are static and may be called either on the
// instance or on the class.
class USBAudioAPI
{
public:
    // The one global instance.
    static USBAudioAPI& instance();

    USBAudioAPI();
    ~USBAudioAPI();
    USBAudioAPI(const USBAudioAPI&) = delete;
    USBAudioAPI& operator=(const USBAudioAPI&) = delete;

    // Gain conversions.
    static qint64 decibelToFixed(double dB, double floor);
    static double fixedToDecibel(qint64 value);
    static qint64 fixedToPercent(qint64 value);
    static qint64 percentToFixed(qint64 percent);
    static double fixedToLinear(qint64 value);
    static qint64 linearToFixed(double factor);

    // Registered models as (vendor ID, product ID) hexadecimal texts ("0x152A", "0x875E").
    void setDeviceIDList(const QList<QPair<QString, QString>>& list);
    QList<QPair<QString, QString>> deviceIDList() const { return mDeviceIDList; }

    QString activeDeviceName() const { return mActiveDeviceName; }
    void resetActiveDevice();

private:
    QByteArray mDfuIDText;
    QByteArray mDfuFirmwarePath;
    QByteArray mDfuFilter;
    quint32 mDfuImage = 0;
    quint32 mDfuFlags = 1;
    quint32 mDfuDevice = 0;
    quint32 mDfuLastError = 0;
    quint32 mDfuReconnectTimeout = 20;
    quint32 mDfuTarget = 0;
    QString mActiveDeviceName = QStringLiteral("None");
    QList<QPair<QString, QString>> mDeviceIDList;
    quint32 mUDiskCopied = 0;
    quint32 mUDiskFileSize = 0;
};
