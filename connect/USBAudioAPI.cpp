/*
 * Implements the program's access point to host audio and to attached units through three
 * replaceable platform layers (USB registry, host audio, volume source) plus the loaded DFU
 * library's entry table. The active device is held only as a name, or as a "name@root" entry for
 * an update volume, and each host-audio call looks its ID up again through getAudioObjectIDByName.
 * Unit listings merge three sources: audio devices matched to USB devices by product name and
 * maker, units the DFU library enumerates for each registered ID pair, and mounted volumes that
 * pass the update-volume checks. Static helpers convert gains between decibels, percent and the
 * 2^25 fixed-point factor.
 */
#include "connect/USBAudioAPI.h"

#include "connect/TLDfuApi.h"
#include "platform/AlsaHostAudio.h"
#include "platform/HostAudio.h"
#include "platform/PipeWireSoundServer.h"
#include "platform/StorageVolumeSource.h"
#include "platform/SysfsUsbRegistry.h"
#include "platform/UsbRegistry.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <QScopeGuard>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

namespace {
constexpr double kUnity = 33554432.0;                       // 2^25
constexpr double kUnityReciprocal = 2.9802322387695312e-08; // 2^-25
// Unity in integer form keeps the percent conversions in integer arithmetic: 50 percent gives 50 *
// 33554432 / 100 = 16777216.
constexpr qint64 kUnityInteger = qint64(1) << 25;
constexpr double kDecibelFactor = 20.0;
// Reported by fixedToDecibel for zero or negative gain, where log10 has no finite value.
constexpr double kSilenceDecibel = -90.0;

// The active name when no device is chosen; it matches the member's initial value.
const QString kNoDevice = QStringLiteral("None");
const QString kMakerName = QStringLiteral("Quorlan");
// Splits "name@root" update-volume entries.
const QChar kEntrySeparator = QLatin1Char('@');

// The buffer sizes offered to the user, where the device's range allows them.
constexpr int kBufferSizeCandidates[] = {8, 16, 32, 64, 128, 256, 512, 1024, 2048};

// Update volumes: a small FAT volume named after the model with a
// DeviceInfo.json at its root.
const QString kVolumeFileSystem = QStringLiteral("msdos");
const QString kVolumeName = QStringLiteral("ZQ40");
const QString kDeviceInfoFile = QStringLiteral("DeviceInfo.json");
// A volume's bytesTotal must lie within these inclusive bounds (2 MiB to 10 MiB).
constexpr qint64 kVolumeMinimumSize = 2097152;
constexpr qint64 kVolumeMaximumSize = 10485760;
// DeviceInfo.json is read only up to this size.
constexpr qint64 kDeviceInfoMaximumSize = 64 * 1024;

// Accepts surrounding spaces and an optional 0x or 0X prefix; text that is not hexadecimal, or
// that does not fit in 32 bits, gives 0. " 0x152A" gives 0x152A, and "0x100000000" gives 0.
quint32 parseHexId(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

// A text property of a DFU unit, at most 255 characters; empty when it cannot be read.
QString dfuTextProperty(const TLDfuEntryTable& dfu, TLDfuHandle device, quint32 property)
{
    // The zeroed buffer plus the forced last byte keep the text terminated even when the library
    // fills all 256 bytes.
    char buffer[256] = {};
    if (!dfu.TLDFU_GetDevicePropertyString ||
        dfu.TLDFU_GetDevicePropertyString(device, property, buffer, sizeof(buffer)) != TLSTATUS_SUCCESS) {
        return {};
    }
    buffer[sizeof(buffer) - 1] = '\0';
    return DeviceProperties::clipText(QString::fromUtf8(buffer));
}
} // namespace

USBAudioAPI& USBAudioAPI::instance()
{
    static USBAudioAPI api;
    return api;
}

// The default layers: the sysfs USB registry, ALSA host audio reading /proc with a PipeWire sound
// server, and the storage volume source.
USBAudioAPI::USBAudioAPI()
    : mUsbRegistry(std::make_unique<SysfsUsbRegistry>()),
      mHostAudio(std::make_unique<AlsaHostAudio>(QStringLiteral("/proc"), std::make_unique<PipeWireSoundServer>())),
      mVolumes(std::make_unique<StorageVolumeSource>())
{
}

USBAudioAPI::~USBAudioAPI()
{
    // Open DFU device and firmware-image handles are released before the instance goes away.
    releaseDfuHandles();
}

void USBAudioAPI::setPlatform(std::unique_ptr<UsbRegistry> registry, std::unique_ptr<HostAudio> hostAudio,
                              std::unique_ptr<VolumeSource> volumes)
{
    // Each null argument leaves its layer in place, so a test can replace just one layer.
    if (registry) {
        mUsbRegistry = std::move(registry);
    }
    if (hostAudio) {
        mHostAudio = std::move(hostAudio);
    }
    if (volumes) {
        mVolumes = std::move(volumes);
    }
}

// Gain conversions

qint64 USBAudioAPI::decibelToFixed(double dB, double floor)
{
    // Not above the floor is silence; so is a value that is not a number.
    if (!(dB > floor)) {
        return 0;
    }
    // Beyond what 64 bits hold the value saturates rather than overflowing.
    const double fixed = std::pow(10.0, dB / kDecibelFactor) * kUnity;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // The negated test also catches infinity, which saturates to the largest value as well.
    if (!(fixed < static_cast<double>(kLargest))) {
        return kLargest;
    }
    return static_cast<qint64>(fixed);
}

double USBAudioAPI::fixedToDecibel(qint64 value)
{
    if (value <= 0) {
        return kSilenceDecibel;
    }
    // 16777216 is half of unity and gives 20 * log10(0.5), about -6.02 dB.
    return kDecibelFactor * std::log10(static_cast<double>(value) * kUnityReciprocal);
}

qint64 USBAudioAPI::fixedToPercent(qint64 value)
{
    // Integer division truncates: 33554431 gives 99, not 100.
    return value * 100 / kUnityInteger;
}

qint64 USBAudioAPI::percentToFixed(qint64 percent)
{
    return percent * kUnityInteger / 100;
}

double USBAudioAPI::fixedToLinear(qint64 value)
{
    return static_cast<double>(value) * kUnityReciprocal;
}

qint64 USBAudioAPI::linearToFixed(double factor)
{
    // The cast truncates toward zero.
    return static_cast<qint64>(factor * kUnity);
}

// Entries

QString USBAudioAPI::nameOfEntry(const QString& entry)
{
    // Only the first separator counts: "X@/media/a@b" gives the name "X" and the root
    // "/media/a@b".
    const qsizetype at = entry.indexOf(kEntrySeparator);
    return at < 0 ? entry : entry.left(at);
}

QString USBAudioAPI::rootPathOfEntry(const QString& entry)
{
    const qsizetype at = entry.indexOf(kEntrySeparator);
    return at < 0 ? QString() : entry.mid(at + 1);
}

// Host audio of the active device

quint32 USBAudioAPI::getAudioObjectIDByName(const char* name) const
{
    // A null name is treated as empty. Names are compared as exact UTF-8 bytes, the first matching
    // ID wins, and 0 means no match.
    const QByteArray wanted(name ? name : "");
    const QList<quint32> ids = mHostAudio->deviceIds();
    for (quint32 id : ids) {
        QString deviceName;
        if (mHostAudio->deviceName(id, deviceName) == HostAudio::StatusOk && deviceName.toUtf8() == wanted) {
            return id;
        }
    }
    return 0;
}

quint32 USBAudioAPI::activeDeviceId() const
{
    // An update-volume entry is passed whole, separator and root path included.
    return getAudioObjectIDByName(mActiveDeviceName.toUtf8().constData());
}

QList<int> USBAudioAPI::getSampleRateOfActiveDeviceSupported() const
{
    const quint32 id = activeDeviceId();
    if (id == 0) {
        qWarning() << "Failed to get device ID";
        return {};
    }
    QList<HostAudioRange> ranges;
    if (mHostAudio->availableSampleRates(id, ranges) != HostAudio::StatusOk) {
        return {};
    }
    QList<int> rates;
    for (const HostAudioRange& range : ranges) {
        // Only single-value ranges count as discrete rates; a span such as 8000 to 192000 is
        // dropped.
        if (range.minimum == range.maximum) {
            rates.append(int(range.minimum));
        }
    }
    return rates;
}

int USBAudioAPI::getSampleRateOfActiveDevice() const
{
    double rate = 0.0;
    // Any failure status gives 0, the same answer as when no rate is known.
    if (mHostAudio->nominalSampleRate(activeDeviceId(), rate) != HostAudio::StatusOk) {
        return 0;
    }
    return int(rate);
}

bool USBAudioAPI::setSampleRateOfActiveDevice(quint32 rate)
{
    // Checking against the discrete list first refuses any rate the device lists nowhere, or
    // offers only inside a span, before anything is set.
    if (!getSampleRateOfActiveDeviceSupported().contains(int(rate))) {
        qWarning().noquote() << "Sample rate" << rate << "is not supported by the active device";
        return false;
    }
    const quint32 id = activeDeviceId();
    if (id == 0) {
        qWarning() << "Failed to get AudioObjectID for device" << mActiveDeviceName;
        return false;
    }
    const qint32 status = mHostAudio->setNominalSampleRate(id, double(rate));
    if (status != HostAudio::StatusOk) {
        qWarning() << "Failed to set sample rate for device" << mActiveDeviceName << "with error" << status;
        return false;
    }
    return true;
}

QList<int> USBAudioAPI::getBufferSizeOfActiveDeviceSupported() const
{
    const quint32 id = activeDeviceId();
    bool settable = false;
    qint32 status = mHostAudio->isBufferFrameSizeSettable(id, settable);
    if (status != HostAudio::StatusOk) {
        qWarning("【USBAudioAPI::getBufferSizeOfActiveDeviceSupported】 查询BufferSize属性是否可设置失败，错误码: %d",
                 int(status));
        return {};
    }
    if (!settable) {
        qWarning("【USBAudioAPI::getBufferSizeOfActiveDeviceSupported】 当前设备BufferSize属性不可设置！");
        return {};
    }
    HostAudioRange range;
    status = mHostAudio->bufferFrameSizeRange(id, range);
    if (status != HostAudio::StatusOk) {
        qWarning("【USBAudioAPI::getBufferSizeOfActiveDeviceSupported】 获取BufferSize范围失败，错误码: %d",
                 int(status));
        return {};
    }
    // The bounds are truncated to unsigned and compared inclusively: a range of 32 to 512 gives
    // 32, 64, 128, 256 and 512.
    const quint32 minimum = quint32(range.minimum);
    const quint32 maximum = quint32(range.maximum);
    QList<int> sizes;
    for (int candidate : kBufferSizeCandidates) {
        if (quint32(candidate) >= minimum && quint32(candidate) <= maximum) {
            sizes.append(candidate);
        }
    }
    return sizes;
}

int USBAudioAPI::getBufferSizeOfActiveDevice() const
{
    quint32 frames = 0;
    const qint32 status = mHostAudio->bufferFrameSize(activeDeviceId(), frames);
    if (status != HostAudio::StatusOk) {
        qWarning("【USBAudioAPI::getBufferSizeOfActiveDevice】 获取当前BufferSize失败，错误码: %d", int(status));
        return 0;
    }
    return int(frames);
}

bool USBAudioAPI::isSettableOnActiveDevice(HostSetting setting) const
{
    const quint32 id = activeDeviceId();
    bool settable = false;
    const qint32 status = setting == HostSetting::SampleRate ? mHostAudio->isNominalSampleRateSettable(id, settable)
                                                             : mHostAudio->isBufferFrameSizeSettable(id, settable);
    // False on a failed query as well as on a setting that cannot be changed.
    return status == HostAudio::StatusOk && settable;
}

bool USBAudioAPI::setBufferSizeOfActiveDevice(int frames)
{
    // Sizes of zero or below are turned away before reaching the layer and are logged with the
    // StatusRejected code.
    if (frames <= 0) {
        qWarning("【USBAudioAPI::setBufferSizeOfActiveDevice】 设置BufferSize失败，错误码: %d",
                 int(HostAudio::StatusRejected));
        return false;
    }
    const qint32 status = mHostAudio->setBufferFrameSize(activeDeviceId(), quint32(frames));
    if (status != HostAudio::StatusOk) {
        qWarning("【USBAudioAPI::setBufferSizeOfActiveDevice】 设置BufferSize失败，错误码: %d", int(status));
        return false;
    }
    return true;
}

void USBAudioAPI::resetActiveDevice()
{
    mActiveDeviceName = kNoDevice;
}

namespace {
// Prints the header and one "->" line per value, framed by blank lines.
void showValues(const char* header, const QList<int>& values)
{
    qInfo() << "";
    qInfo() << "";
    qInfo().noquote() << header;
    for (int value : values) {
        qInfo() << " ->" << value;
    }
    qInfo() << "";
    qInfo() << "";
}
} // namespace

void USBAudioAPI::showSampleRateOfActiveDeviceSupported() const
{
    showValues("USBAudioAPI::showSampleRateOfActiveDeviceSupported //show list below",
               getSampleRateOfActiveDeviceSupported());
}

void USBAudioAPI::showSampleRateOfActiveDevice() const
{
    // The single current value is wrapped in a one-item list.
    showValues("USBAudioAPI::showSampleRateOfActiveDevice //show list below", {getSampleRateOfActiveDevice()});
}

void USBAudioAPI::showBufferSizeOfActiveDeviceSupported() const
{
    showValues("USBAudioAPI::showBufferSizeOfActiveDeviceSupported //show list below",
               getBufferSizeOfActiveDeviceSupported());
}

void USBAudioAPI::showBufferSizeOfActiveDevice() const
{
    showValues("USBAudioAPI::showBufferSizeOfActiveDevice //show list below", {getBufferSizeOfActiveDevice()});
}

// Attached units and update volumes

void USBAudioAPI::setDeviceIDList(const QList<QPair<QString, QString>>& list)
{
    mDeviceIDList = list;
}

QList<DeviceProperties> USBAudioAPI::audioUnits() const
{
    QList<DeviceProperties> units;
    const QList<quint32> ids = mHostAudio->deviceIds();
    // With no host audio devices, the USB registry is not read at all.
    if (ids.isEmpty()) {
        return units;
    }
    const QList<UsbDeviceInfo> usbDevices = mUsbRegistry->devices();
    for (quint32 id : ids) {
        QString name;
        // A name that cannot be read becomes empty, so it pairs only with a USB device whose
        // product name is empty too.
        if (mHostAudio->deviceName(id, name) != HostAudio::StatusOk) {
            name.clear();
        }
        for (const UsbDeviceInfo& usb : usbDevices) {
            // The product name must match and the manufacturer must equal kMakerName; the break
            // keeps at most one unit per audio device.
            if (usb.productName != name || usb.manufacturer != kMakerName) {
                continue;
            }
            DeviceProperties unit;
            unit.vendorId = usb.vendorId;
            unit.productId = usb.productId;
            unit.releaseNumber = usb.releaseNumber;
            unit.serialNumber = DeviceProperties::clipText(usb.serialNumber);
            unit.manufacturer = DeviceProperties::clipText(usb.manufacturer);
            unit.productName = DeviceProperties::clipText(usb.productName);
            units.append(unit);
            break;
        }
    }
    return units;
}

quint32 USBAudioAPI::getPropertiesOfAllDfuDevice(const QByteArray& filter, QList<DeviceProperties>& list) const
{
    const TLDfuEntryTable& dfu = TLDfuApi::Instance().Entries();
    const auto errorText = [](quint32 status) { return TLDfuApi::Instance().ErrorText(status); };
    // These three entries are required up front; CloseEnumeration, CloseDevice and the string
    // entry are tested for null where they are used.
    if (!dfu.TLDFU_EnumerateUsbDfuDevices || !dfu.TLDFU_OpenDevice || !dfu.TLDFU_GetDevicePropertyUint) {
        std::printf("EnumerateUsbDfuDevices failed, st=0x%08x (%s)\n", TLSTATUS_ENTRY_NOT_LOADED,
                    errorText(TLSTATUS_ENTRY_NOT_LOADED));
        return TLSTATUS_ENTRY_NOT_LOADED;
    }
    TLDfuHandle enumeration = 0;
    quint32 count = 0;
    quint32 status = dfu.TLDFU_EnumerateUsbDfuDevices(filter.constData(), &enumeration, &count, 0, 0, 0);
    if (status != TLSTATUS_SUCCESS) {
        std::printf("EnumerateUsbDfuDevices failed, st=0x%08x (%s)\n", status, errorText(status));
        return status;
    }
    // Closes the enumeration on every return after it succeeded, including the early returns
    // inside the device loop.
    const auto closeEnumeration = qScopeGuard([&dfu, enumeration] {
        if (dfu.TLDFU_CloseEnumeration) {
            dfu.TLDFU_CloseEnumeration(enumeration);
        }
    });
    if (count == 0) {
        std::printf("No device found.");
        return TLSTATUS_NO_DEVICES;
    }
    std::printf("Found %u device(s).\n", count);
    struct UintProperty
    {
        quint32 id;
        const char* name;
    };
    const UintProperty uintProperties[] = {{TLDFU_PROP_VENDOR_ID, "VendorId"},
                                           {TLDFU_PROP_PRODUCT_ID, "ProductId"},
                                           {TLDFU_PROP_BCD_DEVICE, "BcdDevice"},
                                           {TLDFU_PROP_CURRENT_RUN_MODE, "CurrentRunMode"}};
    // A failure on any device ends the whole call with that status; units already appended to list
    // stay there.
    for (quint32 index = 0; index < count; ++index) {
        std::printf("Open device...");
        TLDfuHandle device = 0;
        status = dfu.TLDFU_OpenDevice(enumeration, index, &device, 0);
        if (status != TLSTATUS_SUCCESS) {
            std::printf("OpenDevice(%u) failed, st=0x%08x (%s)\n", index, status, errorText(status));
            return status;
        }
        // Each device is closed when its iteration ends or returns early, before the enumeration
        // guard runs.
        const auto closeDevice = qScopeGuard([&dfu, device] {
            if (dfu.TLDFU_CloseDevice) {
                dfu.TLDFU_CloseDevice(device);
            }
        });
        // The values follow the order of uintProperties: 0 vendor, 1 product, 2 release; the run
        // mode at index 3 must be readable but is not stored.
        quint32 values[std::size(uintProperties)] = {};
        for (std::size_t i = 0; i < std::size(uintProperties); ++i) {
            status = dfu.TLDFU_GetDevicePropertyUint(device, uintProperties[i].id, &values[i]);
            if (status != TLSTATUS_SUCCESS) {
                std::printf("GetDevicePropertyUint(%s) failed, st=0x%08x (%s)\n", uintProperties[i].name, status,
                            errorText(status));
                return status;
            }
        }
        DeviceProperties unit;
        unit.vendorId = values[0];
        unit.productId = values[1];
        unit.releaseNumber = values[2];
        // A text property that cannot be read becomes empty and does not fail the call.
        unit.manufacturer = dfuTextProperty(dfu, device, TLDFU_PROP_MANUFACTURER);
        unit.productName = dfuTextProperty(dfu, device, TLDFU_PROP_PRODUCT);
        unit.serialNumber = dfuTextProperty(dfu, device, TLDFU_PROP_SERIAL_NUMBER);
        list.append(unit);
    }
    return TLSTATUS_SUCCESS;
}

QList<DeviceProperties> USBAudioAPI::dfuUnits() const
{
    QList<DeviceProperties> units;
    for (const auto& pair : mDeviceIDList) {
        // An unreadable ID text becomes 0 in the formatted pair.
        const QByteArray idText = formatDeviceID(parseHexId(pair.first), parseHexId(pair.second));
        QByteArray filter = getDfuFilter(idText);
        if (filter.isEmpty()) {
            qWarning("Invalid argument '%s'", idText.constData());
        }
        // Drops the final line break that getDfuFilter ends each line with; an empty filter stays
        // empty.
        if (filter.size() > 1) {
            filter.chop(1);
        }
        QList<DeviceProperties> found;
        // A pair whose query fails, including one with no devices, adds nothing, and the remaining
        // pairs are still queried.
        if (getPropertiesOfAllDfuDevice(filter, found) == TLSTATUS_SUCCESS) {
            units.append(found);
        }
    }
    return units;
}

QList<DeviceProperties> USBAudioAPI::getPropertiesOfAllDevice() const
{
    // A unit seen both as audio device and by the DFU library (same name and
    // release number) is listed once, as its audio record.
    QMap<QString, QList<DeviceProperties>> audio;
    for (const DeviceProperties& unit : audioUnits()) {
        audio[unit.productName].append(unit);
    }
    QMap<QString, QList<DeviceProperties>> dfu;
    for (const DeviceProperties& unit : dfuUnits()) {
        dfu[unit.productName].append(unit);
    }
    QList<DeviceProperties> result;
    for (auto it = audio.cbegin(); it != audio.cend(); ++it) {
        // Each audio unit removes at most one DFU unit with the same name and release. With two
        // audio units and three DFU units all named "A" at one release, two DFU units are removed
        // and one stays to be appended.
        QList<DeviceProperties>& seen = dfu[it.key()];
        for (const DeviceProperties& unit : it.value()) {
            for (qsizetype i = 0; i < seen.size(); ++i) {
                if (seen.at(i).releaseNumber == unit.releaseNumber) {
                    seen.removeAt(i);
                    break;
                }
            }
            result.append(unit);
        }
    }
    // The remaining DFU units follow in the map's name order.
    for (const QList<DeviceProperties>& rest : std::as_const(dfu)) {
        result.append(rest);
    }
    return result;
}

QStringList USBAudioAPI::getNameOfAllDevice() const
{
    QStringList names;
    const QList<DeviceProperties> units = getPropertiesOfAllDevice();
    for (const DeviceProperties& unit : units) {
        names.append(unit.productName);
    }
    // Update-volume entries come after the unit names, so this list mixes plain names with
    // "name@root" entries.
    names.append(getNameOfAllUDisk());
    return names;
}

int USBAudioAPI::getCountOfAllDevice() const
{
    // Each call enumerates every source anew.
    return int(getNameOfAllDevice().size());
}

QList<quint32> USBAudioAPI::registeredVendorIds() const
{
    QList<quint32> vendors;
    for (const auto& pair : mDeviceIDList) {
        const quint32 vendor = parseHexId(pair.first);
        // 0, from an unreadable vendor text, is skipped, and repeated vendors are kept once.
        if (vendor != 0 && !vendors.contains(vendor)) {
            vendors.append(vendor);
        }
    }
    return vendors;
}

QList<VolumeInfo> USBAudioAPI::getStorageOfAllUDisk() const
{
    QList<VolumeInfo> kept;
    const QList<quint32> vendors = registeredVendorIds();
    const QList<VolumeInfo> volumes = mVolumes->mountedVolumes();
    for (const VolumeInfo& volume : volumes) {
        // Cheap metadata checks run first; the file check and the USB vendor lookup run only for
        // volumes that pass them.
        if (volume.fileSystemType != kVolumeFileSystem || volume.displayName != kVolumeName) {
            continue;
        }
        if (volume.bytesTotal < kVolumeMinimumSize || volume.bytesTotal > kVolumeMaximumSize) {
            continue;
        }
        if (!volume.valid || !volume.ready) {
            continue;
        }
        if (!QFileInfo::exists(volume.rootPath + QLatin1Char('/') + kDeviceInfoFile)) {
            continue;
        }
        // A volume is only trusted as a unit's update volume when it lives on a
        // USB device of a registered vendor.
        const quint32 vendor = mVolumes->usbVendorId(volume);
        if (!vendors.contains(vendor)) {
            qWarning() << "USBAudioAPI::getStorageOfAllUDisk // volume" << volume.rootPath
                       << "is not on a registered USB device, ignored";
            continue;
        }
        kept.append(volume);
    }
    return kept;
}

int USBAudioAPI::getCountOfAllUDisk() const
{
    return int(getStorageOfAllUDisk().size());
}

QStringList USBAudioAPI::getNameOfAllUDisk() const
{
    QStringList entries;
    const QList<VolumeInfo> volumes = getStorageOfAllUDisk();
    for (const VolumeInfo& volume : volumes) {
        QString name;
        QByteArray bytes;
        // A file that cannot be read, is over the size cap, is not a JSON object, or has no string
        // Name leaves the name empty, and the entry becomes "@<root>".
        if (SafeFile::read(volume.rootPath + QLatin1Char('/') + kDeviceInfoFile, kDeviceInfoMaximumSize, &bytes)) {
            const QJsonDocument document = QJsonDocument::fromJson(bytes);
            const QJsonValue value = document.object().value(QStringLiteral("Name"));
            if (document.isObject() && value.isString()) {
                name = value.toString();
            }
        }
        // A Name of "Studio" on /media/vol gives "Studio@/media/vol".
        entries.append(name + kEntrySeparator + volume.rootPath);
    }
    return entries;
}

bool USBAudioAPI::setDeviceToActiveByName(const QString& name)
{
    // Update volumes are searched first by their name part; the whole entry is stored so the root
    // path stays with the active device.
    const QStringList volumes = getNameOfAllUDisk();
    for (const QString& entry : volumes) {
        if (nameOfEntry(entry) == name) {
            mActiveDeviceName = entry;
            return true;
        }
    }
    // The name is stored even when no unit has it; the result says whether it is present. Because
    // volume entries carry "@root", a plain name here matches only units.
    mActiveDeviceName = name;
    return getNameOfAllDevice().contains(name);
}

bool USBAudioAPI::setDeviceToActiveByID(quint32 vendorId, quint32 productId)
{
    const QList<DeviceProperties> units = getPropertiesOfAllDevice();
    for (const DeviceProperties& unit : units) {
        if (unit.vendorId == vendorId && unit.productId == productId) {
            // The first unit with the pair wins, and audio units come before DFU-only units.
            mActiveDeviceName = unit.productName;
            return true;
        }
    }
    qWarning() << "USBAudioAPI::setDeviceToActiveByID //invalid device VID/PID";
    return false;
}

QByteArray USBAudioAPI::getIDOfActiveDevice() const
{
    const QList<DeviceProperties> units = getPropertiesOfAllDevice();
    for (const DeviceProperties& unit : units) {
        if (unit.productName == mActiveDeviceName) {
            // The whole active name is compared, so an active update-volume entry never matches
            // and gives the empty ID.
            return formatDeviceID(unit.vendorId, unit.productId);
        }
    }
    return {};
}

bool USBAudioAPI::isActiveDeviceOnline() const
{
    // Membership in the full list works both for plain unit names and for whole volume entries.
    return getNameOfAllDevice().contains(mActiveDeviceName);
}

bool USBAudioAPI::getNameOfDuplicateDevice(QStringList& names) const
{
    names.clear();
    QMap<QString, int> counts;
    const QStringList all = getNameOfAllDevice();
    for (const QString& entry : all) {
        // Counting by name part means a unit and an update volume with the same name count as
        // duplicates; each such name is reported once, in map order.
        ++counts[nameOfEntry(entry)];
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1) {
            names.append(it.key());
        }
    }
    return !names.isEmpty();
}

bool USBAudioAPI::usbDeviceOfAudioObject(quint32 audioObjectId, UsbDeviceInfo& device) const
{
    QString name;
    if (mHostAudio->deviceName(audioObjectId, name) != HostAudio::StatusOk) {
        qWarning() << "Failed to get device name";
        return false;
    }
    const QList<UsbDeviceInfo> usbDevices = mUsbRegistry->devices();
    for (const UsbDeviceInfo& usb : usbDevices) {
        // The first USB device with the same product name is taken; unlike audioUnits, the
        // manufacturer is not checked.
        if (usb.productName == name) {
            device = usb;
            return true;
        }
    }
    return false;
}

quint32 USBAudioAPI::getVendorIDOfDevice(quint32 audioObjectId) const
{
    UsbDeviceInfo device;
    // 0 when no USB device matches.
    return usbDeviceOfAudioObject(audioObjectId, device) ? device.vendorId : 0;
}

quint32 USBAudioAPI::getProductIDOfDevice(quint32 audioObjectId) const
{
    UsbDeviceInfo device;
    return usbDeviceOfAudioObject(audioObjectId, device) ? device.productId : 0;
}

void USBAudioAPI::showNameOfAllDevice() const
{
    qInfo() << "";
    qInfo() << "";
    qInfo() << "USBAudioAPI::showNameOfAllDevice //show list below";
    const QStringList names = getNameOfAllDevice();
    for (const QString& name : names) {
        qInfo() << " ->" << name;
    }
    qInfo() << "";
    qInfo() << "";
}

void USBAudioAPI::showPropertiesOfAllDevice() const
{
    qInfo() << "";
    qInfo() << "";
    qInfo() << "USBAudioAPI::showPropertiesOfAllDevice //show list below";
    qInfo("Index\tDevice\tVID\tPID\tREV\tSerial\t\tDFU supported\tUSB mode");
    const QList<DeviceProperties> units = getPropertiesOfAllDevice();
    int index = 0;
    for (const DeviceProperties& unit : units) {
        // The USB mode column always prints "Not obtained".
        qInfo("%02u\t%s\t0x%04X\t0x%04X\t0x%04X\t%s\t%s\t\t%s", unsigned(index),
              unit.productName.toLocal8Bit().constData(), unit.vendorId, unit.productId, unit.releaseNumber,
              unit.serialNumber.toLocal8Bit().constData(), unit.dfuSupported ? "yes" : "no ", "Not obtained");
        ++index;
    }
    const QStringList volumes = getNameOfAllUDisk();
    for (const QString& entry : volumes) {
        // Volume entries continue the index numbering after the units.
        qInfo("%02u     %s", unsigned(index), entry.toLocal8Bit().constData());
        ++index;
    }
    qInfo() << "";
    qInfo() << "";
}
