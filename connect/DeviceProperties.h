#pragma once

#include <QString>
#include <QtGlobal>

// One attached unit of the maker, as the enumeration of the host-audio API
// reports it. Texts keep at most kMaxTextLength characters.
struct DeviceProperties
{
    static constexpr int kMaxTextLength = 255;

    quint32 vendorId = 0;
    quint32 productId = 0;
    quint32 releaseNumber = 0; // USB bcdDevice
    QString serialNumber;
    QString manufacturer;
    QString productName;
    quint32 dfuSupported = 0;
    qint32 usbMode = -1; // -1: not obtained

    static QString clipText(const QString& text) { return text.left(kMaxTextLength); }
};
