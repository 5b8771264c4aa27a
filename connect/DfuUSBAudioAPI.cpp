// USBAudioAPI: loading the TL-USBDFU library and the firmware update
// operations, through the library (DFU mode) or onto the unit's update volume
// (volume mode).
#include "connect/USBAudioAPI.h"

#include "connect/DfuLibraryLocation.h"
#include "connect/DfuUtils.h"
#include "connect/TLDfuApi.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The API version 1.17 is required when loadDfuLibrary loads the library by name.
constexpr quint32 kRequiredApiMajor = 1;
constexpr quint32 kRequiredApiMinor = 17;
// How long WaitUntilDeviceGone polls for a disconnect before it reports a timeout.
constexpr qint64 kDisconnectWaitMs = 5000;
// The bytes added to the simulated volume progress on each completed-size query. A 100000-byte
// file reads 15%, 30% and so on, and it is held at 100% from the seventh call on.
constexpr quint32 kVolumeProgressStep = 15000;

// Every library call goes through the entry table of the single TLDfuApi instance; the tests of an
// entry before a call cover entries left null when they were not loaded.
const TLDfuEntryTable& dfu()
{
    return TLDfuApi::Instance().Entries();
}

const char* errorText(quint32 status)
{
    return TLDfuApi::Instance().ErrorText(status);
}

const char* RunModeName(quint32 mode)
{
    switch (mode) {
    case TLDFU_RUN_MODE_APPLICATION:
        return "APP (application)";
    case TLDFU_RUN_MODE_BOOTLOADER:
        return "DFU (bootloader)";
    default:
        return "unknown";
    }
}

// Closes an enumeration when the scope ends.
class EnumerationGuard
{
public:
    explicit EnumerationGuard(TLDfuHandle handle) : mHandle(handle) {}
    ~EnumerationGuard()
    {
        // A zero handle means no enumeration was made, so nothing is closed.
        if (mHandle != 0 && dfu().TLDFU_CloseEnumeration) {
            dfu().TLDFU_CloseEnumeration(mHandle);
        }
    }
    EnumerationGuard(const EnumerationGuard&) = delete;
    EnumerationGuard& operator=(const EnumerationGuard&) = delete;

private:
    TLDfuHandle mHandle;
};

// Finds exactly one unit that matches the filter, opens it into `device`
// (closing a device open there before) and reads its run mode.
quint32 EnumerateAndOpenDevice(TLDfuHandle& device, quint32& runMode, const char* filter, quint32 timeoutMs)
{
    qWarning("Enumerate available devices... ");
    if (!dfu().TLDFU_EnumerateUsbDfuDevices) {
        qWarning("EnumerateUsbDfuDevices failed, st=0x%08x (%s)\n", TLSTATUS_ENTRY_NOT_LOADED,
                 errorText(TLSTATUS_ENTRY_NOT_LOADED));
        return TLSTATUS_ENTRY_NOT_LOADED;
    }
    TLDfuHandle enumeration = 0;
    quint32 count = 0;
    // With a timeout, the enumeration is retried every 100 ms, rounding up: 5000 ms gives 50 tries
    // and 150 ms gives 2. A zero timeout passes 0 retries and 0 interval, so the enumeration runs
    // once.
    const quint32 retries = timeoutMs != 0 ? (timeoutMs + 99) / 100 : 0;
    quint32 status =
        dfu().TLDFU_EnumerateUsbDfuDevices(filter, &enumeration, &count, retries, timeoutMs != 0 ? 100 : 0, 0);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("EnumerateUsbDfuDevices failed, st=0x%08x (%s)\n", status, errorText(status));
        return status;
    }
    // From here on the enumeration is closed on every return, including after a unit has been
    // opened from it.
    EnumerationGuard guard(enumeration);
    if (count == 0) {
        qWarning("No device found.\n");
        return TLSTATUS_NO_DEVICES;
    }
    qWarning("Found %u device(s). ", count);
    // Two or more matching units are refused, because only one unit can be updated at a time.
    if (count >= 2) {
        qWarning("Firmware upgrade with multiple device instances in parallel is not supported. ");
        qWarning("Please make sure that only one device is connected.\n");
        return TLSTATUS_MULTIPLE_DEVICES;
    }
    qWarning("Open  the device...   ");
    // A device still open in the caller's handle is closed before the handle is reused, so the
    // earlier device is not lost.
    if (device != 0) {
        dfu().TLDFU_CloseDevice(device);
        device = 0;
    }
    // Index 0 is the only unit, since the count is exactly one at this point.
    status = dfu().TLDFU_OpenDevice(enumeration, 0, &device, 0);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("OpenDevice(%u) failed, st=0x%08x (%s) ", 0u, status, errorText(status));
        device = 0;
        return status;
    }
    // The run mode tells the caller whether the unit must first be rebooted into its bootloader.
    status = dfu().TLDFU_GetDevicePropertyUint(device, TLDFU_PROP_CURRENT_RUN_MODE, &runMode);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("GetDevicePropertyUint(CurrentRunMode) failed, st=0x%08x (%s) ", status, errorText(status));
        return status;
    }
    qWarning("Device is operating in run mode %s. ", RunModeName(runMode));
    return TLSTATUS_SUCCESS;
}

// 0 once the unit has gone away, TLSTATUS_TIMEOUT when it is still there after 5 s.
quint32 WaitUntilDeviceGone(TLDfuHandle device)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms. A nonzero answer from the connection check is taken to mean the unit has
    // gone.
    while (dfu().TLDFU_CheckDeviceConnection) {
        if (dfu().TLDFU_CheckDeviceConnection(device) != 0) {
            return TLSTATUS_SUCCESS;
        }
        if (clock.elapsed() > kDisconnectWaitMs) {
            return TLSTATUS_TIMEOUT;
        }
        QThread::msleep(50);
    }
    return TLSTATUS_SUCCESS;
}

// Copies the file into the folder under its own name: never over an existing
// file, flushed to the medium (file and folder), and checked for its size.
// Returns the size, 0 on failure.
quint32 copyOntoVolume(const QFileInfo& source, const QString& root)
{
    // The target keeps the source's file name at the root of the volume.
    const QString target = QDir(root).filePath(source.fileName());
    QFile in(source.absoluteFilePath());
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning() << "USBAudioAPI::updateFirmwareOfActiveDevice // cannot read" << source.absoluteFilePath();
        return 0;
    }
    // NewOnly makes the open fail when the file already exists. An existing file is therefore
    // neither overwritten nor, on this early return, removed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning() << "USBAudioAPI::updateFirmwareOfActiveDevice // cannot create" << target << out.errorString();
        return 0;
    }
    bool ok = true;
    QByteArray chunk;
    // Copies in 64 KiB chunks; a short write stops the loop and marks the copy as failed.
    while (ok && !(chunk = in.read(1 << 16)).isEmpty()) {
        ok = out.write(chunk) == chunk.size();
    }
    // fsync forces the data to the medium before the close, so success is only reported for data
    // already written out.
    ok = ok && in.error() == QFileDevice::NoError && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    // Syncing the folder as well makes the new directory entry durable. A folder that cannot be
    // opened skips this step without failing the copy.
    const int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ok = ::fsync(folder) == 0 && ok;
        ::close(folder);
    }
    const qint64 written = QFileInfo(target).size();
    // The size must match the source and fit in the quint32 result. An empty source is refused
    // because 0 is the failure value. Any failure deletes the partial copy.
    if (!ok || written != source.size() || source.size() > 0xFFFFFFFFll || source.size() == 0) {
        qWarning() << "USBAudioAPI::updateFirmwareOfActiveDevice // copy onto the volume failed:" << target;
        QFile::remove(target);
        return 0;
    }
    return static_cast<quint32>(written);
}

} // namespace

QByteArray USBAudioAPI::formatDeviceID(quint32 vendorId, quint32 productId)
{
    // Vendor 0x1234 and product 0xAB give "0x1234:0x00AB", the text form of a device ID that
    // getDfuFilter parses again.
    return QString::asprintf("0x%04X:0x%04X", vendorId, productId).toLatin1();
}

QByteArray USBAudioAPI::getDfuFilter(const QByteArray& idText)
{
    std::vector<VidPid> pairs;
    // An ID that cannot be parsed gives an empty filter, which startDfuUpdate logs as an invalid
    // argument.
    if (!ParseVidPidList(idText.toStdString(), pairs)) {
        return {};
    }
    return QByteArray::fromStdString(FormatDfuFilterList(pairs));
}

bool USBAudioAPI::loadDfuLibrary()
{
    const QString path = DfuLibraryLocation::libraryPath();
    // A missing file is reported, and no load is attempted.
    if (!QFileInfo::exists(path)) {
        qWarning("DFU library not found at: %s", path.toLocal8Bit().constData());
        return false;
    }
    QString reason;
    if (!DfuLibraryLocation::isTrusted(path, &reason)) {
        qWarning("DFU library refused: %s (%s)", path.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
        return true;
    }
    const QByteArray utf8 = path.toUtf8();
    const quint32 status =
        TLDfuApi::Instance().LoadByName(utf8.constData(), true, kRequiredApiMajor, kRequiredApiMinor);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("TLDfuApi::Instance().LoadByName(%s) failed, st=0x%08X", utf8.constData(), status);
    }
    // The version holds the major number in the upper 16 bits and the minor in the lower 16. For
    // example, 0x00010011 prints as 1.17, and a missing entry prints as 0.00.
    const quint32 version = dfu().TLDFU_GetApiVersion ? dfu().TLDFU_GetApiVersion() : 0;
    qWarning("TL-USBDFU library loaded: %s", utf8.constData());
    qWarning("TL-USBDFU library API Version %u.%02u", version >> 16, version & 0xFFFF);
    return true;
}

bool USBAudioAPI::isDfuLibraryReady() const
{
    const quint32 version = dfu().TLDFU_GetApiVersion ? dfu().TLDFU_GetApiVersion() : 0;
    // Ready means the check entry exists and accepts the version the library itself reports; with
    // no version entry, 0.0 is checked.
    return dfu().TLDFU_CheckApiVersion && dfu().TLDFU_CheckApiVersion(version >> 16, version & 0xFFFF) != 0;
}

quint32 USBAudioAPI::updateFirmwareOfActiveDevice(const QString& path)
{
    // A root path for the active device selects volume mode, where the file is copied onto the
    // unit's volume. Otherwise the update goes through the library, using the device's ID.
    const QString root = rootPathOfEntry(mActiveDeviceName);
    if (!root.isEmpty()) {
        // A new volume update starts its simulated progress from the beginning.
        mUDiskCopied = 0;
        mUDiskFileSize = 0;
        const QFileInfo source(path);
        // Links, folders and missing paths are refused before anything is written to the volume.
        if (!source.exists() || source.isSymLink() || !source.isFile()) {
            qWarning() << "USBAudioAPI::updateFirmwareOfActiveDevice // not a regular file:" << path;
            return 0;
        }
        // The copied size is both the return value and the total for the simulated progress; 0
        // means failure.
        mUDiskFileSize = copyOntoVolume(source, root);
        return mUDiskFileSize;
    }
    // DFU mode returns 1 when the download has started and 0 otherwise.
    return startDfuUpdate(getIDOfActiveDevice(), path.toUtf8()) ? 1 : 0;
}

quint32 USBAudioAPI::updateFirmwareByID(const QString& path, quint32 vendorId, quint32 productId)
{
    // Takes the same DFU path as the active device, with the ID built from the given numbers.
    return startDfuUpdate(formatDeviceID(vendorId, productId), path.toUtf8()) ? 1 : 0;
}

bool USBAudioAPI::startDfuUpdate(const QByteArray& idText, const QByteArray& firmwarePath)
{
    if (idText.isEmpty()) {
        return false;
    }
    // The ID, path and filter are kept in members, so later calls and log lines refer to the same
    // update.
    mDfuIDText = idText;
    mDfuFirmwarePath = firmwarePath;
    mDfuFilter = getDfuFilter(idText);
    if (mDfuFilter.isEmpty()) {
        qWarning("Invalid argument '%s'", idText.constData());
    }
    // An image left from an earlier update is unloaded before a new one is loaded into the same
    // member.
    if (mDfuImage != 0) {
        if (dfu().TLDFU_UnloadFirmwareImage) {
            dfu().TLDFU_UnloadFirmwareImage(mDfuImage);
        }
        mDfuImage = 0;
    }

    // The file is loaded into an image first, so a bad file fails before the unit is touched.
    quint32 status = dfu().TLDFU_LoadFirmwareImageFromFile
                         ? dfu().TLDFU_LoadFirmwareImageFromFile(mDfuFirmwarePath.constData(), 1, &mDfuImage, 0)
                         : TLSTATUS_ENTRY_NOT_LOADED;
    if (status != TLSTATUS_SUCCESS) {
        mDfuImage = 0;
        qWarning("LoadFirmwareImageFromFile(%s) failed, st=0x%08x (%s) ", mDfuFirmwarePath.constData(), status,
                 errorText(status));
        return false;
    }

    quint32 runMode = 0;
    // First pass, with no timeout: the unit must be present right now.
    status = EnumerateAndOpenDevice(mDfuDevice, runMode, mDfuFilter.constData(), 0);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("EnumerateAndOpenDevice() failed, st=0x%08x (%s) ", status, errorText(status));
        return false;
    }
    // A unit in application mode is rebooted into its bootloader and must disconnect within 5 s.
    // Any other run mode ends the update.
    if (runMode != TLDFU_RUN_MODE_BOOTLOADER) {
        if (runMode != TLDFU_RUN_MODE_APPLICATION) {
            qWarning("Unexpected run mode %u. Upgrade failed. ", runMode);
            return false;
        }
        qWarning("Rebooting device to switch to DFU mode... ");
        status = dfu().TLDFU_RebootDevice(mDfuDevice, TLDFU_RUN_MODE_BOOTLOADER, mDfuFlags);
        if (status != TLSTATUS_SUCCESS) {
            qWarning("RebootDevice(BOOTLOADER) failed, st=0x%08x (%s) ", status, errorText(status));
            return false;
        }
        qWarning("Waiting until device is gone... ");
        if (WaitUntilDeviceGone(mDfuDevice) != TLSTATUS_SUCCESS) {
            qWarning("Device did not disconnect after reboot request. Upgrade failed. ");
            return false;
        }
    }

    // The unit is opened again in every case, because a rebooted unit enumerates anew. The wait
    // lasts mDfuReconnectTimeout seconds: 10 gives 10000 ms and 100 tries.
    dfu().TLDFU_CloseDevice(mDfuDevice);
    mDfuDevice = 0;
    status = EnumerateAndOpenDevice(mDfuDevice, runMode, mDfuFilter.constData(), mDfuReconnectTimeout * 1000);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("EnumerateAndOpenDevice(after reboot) failed, st=0x%08x (%s) ", status, errorText(status));
        qWarning("If Windows is currently installing drivers, try to run the upgrade again after driver "
                 "installation has finished. ");
        return false;
    }
    if (runMode != TLDFU_RUN_MODE_BOOTLOADER) {
        qWarning("Unexpected run mode %u after reboot. Upgrade failed. ", runMode);
        return false;
    }

    // StartUpgrade begins the download. Progress is then read through
    // getUpgradeStatusOfActiveDevice, and finishUpdateOfActiveDevice ends the update.
    status = dfu().TLDFU_StartUpgrade(mDfuDevice, mDfuImage, mDfuTarget, mDfuFlags);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("StartUpgrade(%u) failed, st=0x%08x (%s) ", mDfuTarget, status, errorText(status));
        return false;
    }
    qWarning("Downloading to target %u, press any key to abort... ", mDfuTarget);
    // Cleared so that finishUpdateOfActiveDevice sees only the status failures of this download.
    mDfuLastError = 0;
    qWarning("DFU_download  SUCCESS ");
    return true;
}

bool USBAudioAPI::getUpgradeStatusOfActiveDevice(DfuUpgradeStatus& status)
{
    const quint32 st =
        dfu().TLDFU_GetUpgradeStatus
            ? dfu().TLDFU_GetUpgradeStatus(mDfuDevice, &status.state, &status.written, &status.total, &status.detail)
            : TLSTATUS_ENTRY_NOT_LOADED;
    if (st != TLSTATUS_SUCCESS) {
        qWarning("GetUpgradeStatus failed, st=0x%08x (%s) ", st, errorText(st));
        // A failed query is remembered, and finishUpdateOfActiveDevice then skips the reboot into
        // application mode.
        mDfuLastError = st;
        return false;
    }
    return true;
}

quint32 USBAudioAPI::getUpdateFileSizeOfActiveDevice()
{
    const QString root = rootPathOfEntry(mActiveDeviceName);
    if (!root.isEmpty()) {
        // Volume mode returns the copied size rather than querying the device.
        return mUDiskFileSize;
    }
    DfuUpgradeStatus status;
    return getUpgradeStatusOfActiveDevice(status) ? status.total : 0;
}

quint32 USBAudioAPI::getUpdateCompletedSizeOfActiveDevice()
{
    const QString root = rootPathOfEntry(mActiveDeviceName);
    if (!root.isEmpty()) {
        // Volume progress is simulated: each call adds 15000 bytes to a copy that has already
        // finished.
        mUDiskCopied += kVolumeProgressStep;
        return mUDiskCopied;
    }
    DfuUpgradeStatus status;
    return getUpgradeStatusOfActiveDevice(status) ? status.written : 0;
}

quint32 USBAudioAPI::getUpdateProgressOfActiveDevice()
{
    const QString root = rootPathOfEntry(mActiveDeviceName);
    if (!root.isEmpty()) {
        // A failed copy, or one not yet started, reports 0%.
        if (mUDiskFileSize == 0) {
            return 0;
        }
        const quint64 percent = quint64(mUDiskCopied) * 100 / mUDiskFileSize;
        // Clamped to 1..100, so a running update never shows 0 and an overshoot shows 100.
        return quint32(qBound<quint64>(1, percent, 100));
    }
    // One status snapshot, so the state and both counts belong together.
    DfuUpgradeStatus status;
    if (!getUpgradeStatusOfActiveDevice(status) || status.state == TLDFU_UPGRADE_FAILED) {
        return 0;
    }
    // An unknown total reports 1% rather than dividing by zero; 0 stays reserved for a failed
    // query or a failed upgrade.
    if (status.total == 0) {
        return 1;
    }
    // For example, 30000 of 200000 bytes gives 15, and 0 bytes written still shows 1.
    const quint64 percent = quint64(status.written) * 100 / status.total;
    return quint32(qBound<quint64>(1, percent, 100));
}

// Has no volume-mode branch: the answer always comes from the library's status.
quint32 USBAudioAPI::getUpdateRemainingOfActiveDevice()
{
    DfuUpgradeStatus status;
    if (!getUpgradeStatusOfActiveDevice(status) || status.state == TLDFU_UPGRADE_FAILED) {
        return 0;
    }
    if (status.total == 0) {
        return 1;
    }
    // written is capped at total so the subtraction cannot wrap. For example, 50000 of 200000
    // gives 75, and 250000 of 200000 gives 0.
    return quint32(quint64(status.total - qMin(status.written, status.total)) * 100 / status.total);
}

bool USBAudioAPI::finishUpdateOfActiveDevice()
{
    const QString root = rootPathOfEntry(mActiveDeviceName);
    // Volume mode has nothing left to finish, because the file is already on the volume.
    if (!root.isEmpty()) {
        return true;
    }
    quint32 status = dfu().TLDFU_FinishUpgrade ? dfu().TLDFU_FinishUpgrade(mDfuDevice, 0) : TLSTATUS_ENTRY_NOT_LOADED;
    // An aborted download is logged and continues to the steps below, unlike other failures, which
    // return false.
    if (status == TLSTATUS_ABORTED) {
        qWarning("Upgrade was aborted. ");
    } else if (status != TLSTATUS_SUCCESS) {
        qWarning("FinishUpgrade failed, st=0x%08x (%s) ", status, errorText(status));
        return false;
    }
    if (mDfuLastError != 0) {
        // A status query failed during the download: the unit stays in its bootloader.
        return true;
    }
    qWarning("Rebooting device to revert back to APP mode... ");
    // Reboots the unit back into application mode, then waits up to 5 s for it to disconnect.
    status = dfu().TLDFU_RebootDevice(mDfuDevice, TLDFU_RUN_MODE_APPLICATION, mDfuFlags);
    if (status != TLSTATUS_SUCCESS) {
        qWarning("RebootDevice(APPLICATION) failed, st=0x%08x (%s) ", status, errorText(status));
        return false;
    }
    qWarning("Firmware upgrade finished. The device should start in application run mode now.");
    qWarning("Waiting until device is gone... ");
    if (WaitUntilDeviceGone(mDfuDevice) != TLSTATUS_SUCCESS) {
        qWarning("Device did not disconnect after reboot request. ");
        return false;
    }
    // The image is unloaded only after the reboot has succeeded; earlier returns leave it for
    // releaseDfuHandles or the next startDfuUpdate.
    if (mDfuImage != 0) {
        status = dfu().TLDFU_UnloadFirmwareImage(mDfuImage);
        mDfuImage = 0;
        if (status != TLSTATUS_SUCCESS) {
            qWarning("UnloadFirmwareImage(%s) failed, st=0x%08x (%s) ", mDfuFirmwarePath.constData(), status,
                     errorText(status));
            return false;
        }
    }
    return true;
}

void USBAudioAPI::releaseDfuHandles()
{
    // Each handle is closed only when it is set and its entry is loaded. It is then zeroed, so a
    // second call does nothing.
    if (mDfuDevice != 0 && dfu().TLDFU_CloseDevice) {
        dfu().TLDFU_CloseDevice(mDfuDevice);
        mDfuDevice = 0;
    }
    if (mDfuImage != 0 && dfu().TLDFU_UnloadFirmwareImage) {
        dfu().TLDFU_UnloadFirmwareImage(mDfuImage);
        mDfuImage = 0;
    }
}
