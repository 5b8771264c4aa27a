#pragma once

#include "connect/DeviceProperties.h"
#include "platform/VolumeSource.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class HostAudio;
class UsbRegistry;
struct UsbDeviceInfo;

// The program's one access point to the host's audio devices and to the
// maker's attached units (as audio devices, through the DFU library, or as
// update volumes), and the home of the device gain conversions.
//
// The active device is found anew by its name on every call; nothing is cached
// between calls. No lock: the host-audio and enumeration operations run on the
// GUI thread.
class USBAudioAPI
{
public:
    // The one global instance.
    static USBAudioAPI& instance();

    // Uses the Linux layers of the running system.
    USBAudioAPI();
    ~USBAudioAPI();
    USBAudioAPI(const USBAudioAPI&) = delete;
    USBAudioAPI& operator=(const USBAudioAPI&) = delete;

    // Replaces the platform layers (tests and the simulated program). A null
    // layer keeps the current one.
    void setPlatform(std::unique_ptr<UsbRegistry> registry, std::unique_ptr<HostAudio> hostAudio,
                     std::unique_ptr<VolumeSource> volumes);

    // Gain conversions. The device link carries every gain as a linear factor in
    // fixed point with 25 fraction bits (the "device gain value"): 33554432 is
    // unity (0 dB). They keep no state, so they are static.
    static qint64 decibelToFixed(double dB, double floor);
    static double fixedToDecibel(qint64 value);
    static qint64 fixedToPercent(qint64 value);
    static qint64 percentToFixed(qint64 percent);
    static double fixedToLinear(qint64 value);
    static qint64 linearToFixed(double factor);

    // A (vendor ID, product ID) pair as the DFU path writes it: "0x152A:0x875E".
    static QByteArray formatDeviceID(quint32 vendorId, quint32 productId);
    // The DFU library's device filter for an ID text ("vid:pid" items separated
    // by ','), one "VID=0x%04X,PID=0x%04X" line per item, each ended by a line
    // break; empty when an item cannot be read.
    static QByteArray getDfuFilter(const QByteArray& idText);

    // Update-volume entries are "<name>@<root path>"; they split at the first "@",
    // so a root path that holds "@" stays whole. Other entries are names only.
    static QString nameOfEntry(const QString& entry);
    // The root path of an update-volume entry; empty for a plain name.
    static QString rootPathOfEntry(const QString& entry);

    // Host audio of the active device.
    quint32 getAudioObjectIDByName(const char* name) const;
    QList<int> getSampleRateOfActiveDeviceSupported() const;
    int getSampleRateOfActiveDevice() const;
    bool setSampleRateOfActiveDevice(quint32 rate);
    QList<int> getBufferSizeOfActiveDeviceSupported() const;
    int getBufferSizeOfActiveDevice() const;
    bool setBufferSizeOfActiveDevice(int frames);
    // Whether the active device's sample rate or buffer size can be set now: on
    // Linux only a running sound server sets them. False without an active device.
    enum class HostSetting
    {
        SampleRate,
        BufferSize
    };
    bool isSettableOnActiveDevice(HostSetting setting) const;
    bool getSafeModeOfActiveDevice() const { return false; }
    // The units have no safe mode to switch; accepted and ignored.
    bool setSafeModeOfActiveDevice(bool) { return true; }
    void resetActiveDevice();
    void showSampleRateOfActiveDeviceSupported() const;
    void showSampleRateOfActiveDevice() const;
    void showBufferSizeOfActiveDeviceSupported() const;
    void showBufferSizeOfActiveDevice() const;

    // Attached units and update volumes.
    // Registered models as (vendor ID, product ID) hexadecimal texts ("0x152A", "0x875E").
    void setDeviceIDList(const QList<QPair<QString, QString>>& list);
    QList<QPair<QString, QString>> deviceIDList() const { return mDeviceIDList; }
    // Audio units first, then units seen only by the DFU library.
    QList<DeviceProperties> getPropertiesOfAllDevice() const;
    // The units the DFU library lists for the filter, appended to list; the library's status.
    quint32 getPropertiesOfAllDfuDevice(const QByteArray& filter, QList<DeviceProperties>& list) const;
    QStringList getNameOfAllDevice() const;
    int getCountOfAllDevice() const;
    QList<VolumeInfo> getStorageOfAllUDisk() const;
    // Every mounted volume, update volume or not, in the system's order.
    QList<VolumeInfo> mountedVolumes() const { return mVolumes->mountedVolumes(); }
    int getCountOfAllUDisk() const;
    QStringList getNameOfAllUDisk() const;
    bool setDeviceToActiveByName(const QString& name);
    bool setDeviceToActiveByID(quint32 vendorId, quint32 productId);
    QByteArray getIDOfActiveDevice() const;
    bool isActiveDeviceOnline() const;
    bool getNameOfDuplicateDevice(QStringList& names) const;
    quint32 getVendorIDOfDevice(quint32 audioObjectId) const;
    quint32 getProductIDOfDevice(quint32 audioObjectId) const;
    void showNameOfAllDevice() const;
    void showPropertiesOfAllDevice() const;

    // DFU library and firmware updates of the active device (DfuUSBAudioAPI.cpp).
    struct DfuUpgradeStatus
    {
        quint32 state = 0;
        quint32 written = 0;
        quint32 total = 0;
        quint32 detail = 0;
    };
    // Loads the library from its fixed folder beside the program; true when the file exists.
    bool loadDfuLibrary();
    // The loaded library accepts its own API version.
    bool isDfuLibraryReady() const;
    // Volume mode: the size copied onto the volume (0 = failed); DFU mode: 1 when the download started.
    quint32 updateFirmwareOfActiveDevice(const QString& path);
    quint32 updateFirmwareByID(const QString& path, quint32 vendorId, quint32 productId);
    quint32 getUpdateFileSizeOfActiveDevice();
    quint32 getUpdateCompletedSizeOfActiveDevice();
    // 1 to 100 while the update runs or has completed, 0 when it failed.
    quint32 getUpdateProgressOfActiveDevice();
    quint32 getUpdateRemainingOfActiveDevice();
    bool getUpgradeStatusOfActiveDevice(DfuUpgradeStatus& status);
    bool finishUpdateOfActiveDevice();
    bool startDfuUpdate(const QByteArray& idText, const QByteArray& firmwarePath);

    QString activeDeviceName() const { return mActiveDeviceName; }

private:
    // Closes the DFU device and unloads the firmware image, if any.
    void releaseDfuHandles();
    quint32 activeDeviceId() const;
    QList<DeviceProperties> audioUnits() const;
    QList<DeviceProperties> dfuUnits() const;
    QList<quint32> registeredVendorIds() const;
    bool usbDeviceOfAudioObject(quint32 audioObjectId, UsbDeviceInfo& device) const;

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

    std::unique_ptr<UsbRegistry> mUsbRegistry;
    std::unique_ptr<HostAudio> mHostAudio;
    std::unique_ptr<VolumeSource> mVolumes;
};
