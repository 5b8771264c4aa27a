// Scriptable TL-USBDFU library for the tests: the entry points of the real
// library over an in-memory set of units whose behaviour the test scripts
// through the TLDFUSIM_ functions.
#define TLDFU_BUILDING_LIBRARY
#include "tlusbdfusim.h"
#include "tlusbdfustatus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Unit
{
    uint32_t vendorId;
    uint32_t productId;
    uint32_t bcdDevice;
    uint32_t runMode;
    std::string manufacturer;
    std::string product;
    std::string serial;
    uint32_t generation = 0; // raised by every reboot: handles of an older generation are gone
    bool attached = true;
};

// One open device handle. upgrading is set by TLDFU_StartUpgrade and cleared by
// TLDFU_FinishUpgrade; imageSize is what an unscripted status poll reports as written and total.
struct Device
{
    // Index into State::units. It stays valid because units are only appended, and TLDFUSIM_Reset
    // clears devices and enumerations together with units.
    size_t unit;
    uint32_t generation;
    bool upgrading = false;
    uint32_t imageSize = 0;
};

// The single simulated library. Every function that reads or changes it first locks mutex.
struct State
{
    std::mutex mutex;
    std::vector<Unit> units;
    // Each enumeration keeps the unit indices found when it was made, so a unit attached later is
    // not in it.
    std::map<TLDfuHandle, std::vector<size_t>> enumerations;
    std::map<TLDfuHandle, Device> devices;
    std::map<TLDfuHandle, uint32_t> images; // handle to image size
    // Keyed by the entry name without the TLDFU_ prefix, as passed to enter(), e.g. "OpenDevice".
    std::map<std::string, TLSTATUS> failures;
    // Once scripted, the status fields apply to every upgrading device. Reset clears only
    // statusScripted, so the old values stay unused until they are scripted again.
    bool statusScripted = false;
    TLSTATUS status = TLSTATUS_SUCCESS;
    uint32_t upgradeState = TLDFU_UPGRADE_IDLE;
    uint32_t written = 0;
    uint32_t total = 0;
    uint32_t statusCalls = 0;
    // When false, a reboot succeeds but changes neither the run mode nor the generation, so open
    // handles stay live.
    bool rebootDisconnects = true;
    // Major in the upper 16 bits, minor in the lower: (1 << 16) | 17 is version 1.17.
    uint32_t apiVersion = (1u << 16) | 17u;
    std::string log;
    // Starts at 1 so that 0 stays "no handle". Reset does not rewind it, so a handle from before a
    // reset is never given out again.
    TLDfuHandle nextHandle = 1;
};

State& state()
{
    static State s;
    return s;
}

// Logs the call and returns the scripted failure of the entry, 0 when none.
TLSTATUS enter(State& s, const std::string& entry, const std::string& arguments = std::string())
{
    // Logged before the failure lookup, so failed calls appear too, as "OpenDevice(0)\n".
    s.log += entry + "(" + arguments + ")\n";
    auto it = s.failures.find(entry);
    return it == s.failures.end() ? TLSTATUS_SUCCESS : it->second;
}

bool matches(const Unit& unit, const char* filter)
{
    // A null or empty filter matches every unit.
    if (filter == nullptr || *filter == '\0') {
        return true;
    }
    const char* line = filter;
    while (*line != '\0') {
        unsigned vid = 0;
        unsigned pid = 0;
        // Each line must read "VID=0x..,PID=0x.." in hex. "VID=0x10,PID=0x20" matches vendorId 16
        // and productId 32; a line that does not parse matches nothing.
        if (std::sscanf(line, "VID=0x%x,PID=0x%x", &vid, &pid) == 2 && vid == unit.vendorId && pid == unit.productId) {
            return true;
        }
        // The next line starts after the newline; a trailing newline ends the loop at the
        // terminator.
        const char* next = std::strchr(line, '\n');
        if (next == nullptr) {
            break;
        }
        line = next + 1;
    }
    return false;
}

// The open device of a handle that still reaches its unit, or null with the status.
Device* liveDevice(State& s, TLDfuHandle handle, TLSTATUS& status)
{
    // An unknown handle gives INVALID_HANDLE, while a known handle whose unit is detached or
    // rebooted since opening gives DEVICE_GONE. Either way the handle stays in devices until
    // TLDFU_CloseDevice.
    auto it = s.devices.find(handle);
    if (it == s.devices.end()) {
        status = TLSTATUS_INVALID_HANDLE;
        return nullptr;
    }
    const Unit& unit = s.units[it->second.unit];
    if (!unit.attached || unit.generation != it->second.generation) {
        status = TLSTATUS_DEVICE_GONE;
        return nullptr;
    }
    status = TLSTATUS_SUCCESS;
    return &it->second;
}

// Logs the call; its scripted failure, or the state of the device handle.
TLSTATUS enterDevice(State& s, const std::string& entry, const std::string& arguments, TLDfuHandle handle,
                     Device*& device)
{
    // Null on every failure path, so callers test the device rather than the status. A scripted
    // failure returns with it null even for a valid handle.
    device = nullptr;
    const TLSTATUS failure = enter(s, entry, arguments);
    if (failure != TLSTATUS_SUCCESS) {
        return failure;
    }
    TLSTATUS status = TLSTATUS_SUCCESS;
    device = liveDevice(s, handle, status);
    return status;
}

void copyText(const std::string& text, char* buffer, uint32_t size)
{
    if (buffer == nullptr || size == 0) {
        return;
    }
    // Truncates to size - 1 and always terminates: "ABCDEF" into 4 bytes gives "ABC". A null
    // buffer or a size of 0 writes nothing.
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

} // namespace

extern "C" {

void TLDFUSIM_Reset(void)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Dropping all maps leaves TLDFUSIM_OpenHandleCount at 0. nextHandle and the scripted status
    // values are kept.
    s.units.clear();
    s.enumerations.clear();
    s.devices.clear();
    s.images.clear();
    s.failures.clear();
    s.statusScripted = false;
    s.statusCalls = 0;
    s.rebootDisconnects = true;
    s.apiVersion = (1u << 16) | 17u;
    s.log.clear();
}

void TLDFUSIM_SetApiVersion(uint32_t major, uint32_t minor)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Minor is cut to 16 bits: (2, 3) gives 0x00020003.
    s.apiVersion = (major << 16) | (minor & 0xFFFFu);
}

void TLDFUSIM_AddUnit(uint32_t vendorId, uint32_t productId, uint32_t bcdDevice, uint32_t runMode,
                      const char* manufacturer, const char* product, const char* serial)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Null strings become empty. The unit starts attached with generation 0, and its index is its
    // position in units.
    s.units.push_back(Unit{vendorId, productId, bcdDevice, runMode, manufacturer ? manufacturer : "",
                           product ? product : "", serial ? serial : ""});
}

void TLDFUSIM_SetFailure(const char* entry, TLSTATUS status)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Scripting success removes the entry's failure.
    if (status == TLSTATUS_SUCCESS) {
        s.failures.erase(entry);
    } else {
        s.failures[entry] = status;
    }
}

void TLDFUSIM_SetRebootDisconnects(int on)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.rebootDisconnects = on != 0;
}

void TLDFUSIM_SetUpgradeStatus(TLSTATUS status, uint32_t upgradeState, uint32_t written, uint32_t total)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // From now on an upgrading device reports these values instead of finishing at its first poll.
    s.statusScripted = true;
    s.status = status;
    s.upgradeState = upgradeState;
    s.written = written;
    s.total = total;
}

uint32_t TLDFUSIM_StatusCallCount(void)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.statusCalls;
}

uint32_t TLDFUSIM_CallLog(char* buffer, uint32_t bufferSize)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    copyText(s.log, buffer, bufferSize);
    // Returns the full length, not the copied one, so a result of bufferSize or more means the
    // text was cut.
    return static_cast<uint32_t>(s.log.size());
}

uint32_t TLDFUSIM_OpenHandleCount(void)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The number of enumerations, devices and images not yet closed or unloaded.
    return static_cast<uint32_t>(s.enumerations.size() + s.devices.size() + s.images.size());
}

uint32_t TLDFU_GetApiVersion(void)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.apiVersion;
}

uint32_t TLDFU_CheckApiVersion(uint32_t major, uint32_t minor)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Gives 1 only for the same major and a minor no higher than the simulated one. With 1.17, (1,
    // 16) gives 1, while (1, 18) and (2, 0) give 0.
    return major == (s.apiVersion >> 16) && minor <= (s.apiVersion & 0xFFFFu);
}

uint32_t TLDFU_GetUniCharSize(void)
{
    return 4u;
}

const char* TLDFU_GetErrorText(TLSTATUS status)
{
    return tldfuStatusText(status);
}

#ifndef TLDFUSIM_WITHOUT_FILE_LOGGING
// Unless the build defines TLDFUSIM_WITHOUT_FILE_LOGGING, file logging is refused with
// NOT_SUPPORTED.
TLSTATUS TLDFU_StartFileLogging(const char*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}
#endif

TLSTATUS TLDFU_EnumerateUsbDfuDevices(const char* filter, TLDfuHandle* enumeration, uint32_t* count,
                                      uint32_t retryCount, uint32_t retryIntervalMs, uint32_t)
{
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // The logged argument is retryCount.
    const TLSTATUS failure = enter(s, "EnumerateUsbDfuDevices", std::to_string(retryCount));
    if (failure != TLSTATUS_SUCCESS) {
        return failure;
    }
    if (enumeration == nullptr || count == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    std::vector<size_t> found;
    // Makes at most retryCount + 1 scans and stops at the first that finds a unit. retryCount 2
    // with 100 ms makes up to three scans with 200 ms of sleep.
    for (uint32_t attempt = 0;; ++attempt) {
        found.clear();
        for (size_t i = 0; i < s.units.size(); ++i) {
            if (s.units[i].attached && matches(s.units[i], filter)) {
                found.push_back(i);
            }
        }
        // Finding nothing still succeeds, with a handle and a count of 0, never NO_DEVICES.
        if (!found.empty() || attempt >= retryCount) {
            break;
        }
        // The lock is released while sleeping, so another thread can add units between scans.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(retryIntervalMs));
        lock.lock();
    }
    *enumeration = s.nextHandle++;
    *count = static_cast<uint32_t>(found.size());
    s.enumerations[*enumeration] = found;
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_CloseEnumeration(TLDfuHandle enumeration)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Logged, but any scripted failure is ignored; the result depends only on whether the handle
    // is known.
    enter(s, "CloseEnumeration");
    return s.enumerations.erase(enumeration) ? TLSTATUS_SUCCESS : TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_CompareDeviceInstance(TLDfuHandle enumeration, uint32_t index, TLDfuHandle device, uint32_t* same)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto e = s.enumerations.find(enumeration);
    auto d = s.devices.find(device);
    // Any bad argument, a null same included, gives INVALID_HANDLE. The call is not logged. It
    // compares unit indices, so a device opened before a reboot still compares the same.
    if (e == s.enumerations.end() || d == s.devices.end() || index >= e->second.size() || same == nullptr) {
        return TLSTATUS_INVALID_HANDLE;
    }
    *same = e->second[index] == d->second.unit;
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_OpenDevice(TLDfuHandle enumeration, uint32_t index, TLDfuHandle* device, uint32_t)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const TLSTATUS failure = enter(s, "OpenDevice", std::to_string(index));
    if (failure != TLSTATUS_SUCCESS) {
        return failure;
    }
    auto e = s.enumerations.find(enumeration);
    if (e == s.enumerations.end() || index >= e->second.size() || device == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    // The index is not checked for attachment here; a detached unit gets a handle whose later
    // calls report DEVICE_GONE.
    const size_t unit = e->second[index];
    *device = s.nextHandle++;
    // Records the unit's current generation; a later reboot raises the unit's and strands this
    // handle.
    s.devices[*device] = Device{unit, s.units[unit].generation};
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_CloseDevice(TLDfuHandle device)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // As with enumerations, a scripted failure is logged but not returned.
    enter(s, "CloseDevice");
    return s.devices.erase(device) ? TLSTATUS_SUCCESS : TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_CheckDeviceConnection(TLDfuHandle device)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    TLSTATUS status = TLSTATUS_SUCCESS;
    // Neither logged nor subject to a scripted failure.
    liveDevice(s, device, status);
    return status;
}

TLSTATUS TLDFU_GetDevicePropertyUint(TLDfuHandle device, uint32_t property, uint32_t* value)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Device* d = nullptr;
    const TLSTATUS status = enterDevice(s, "GetDevicePropertyUint", std::to_string(property), device, d);
    if (d == nullptr) {
        return status;
    }
    if (value == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    const Unit& unit = s.units[d->unit];
    switch (property) {
    case TLDFU_PROP_VENDOR_ID:
        *value = unit.vendorId;
        return TLSTATUS_SUCCESS;
    case TLDFU_PROP_PRODUCT_ID:
        *value = unit.productId;
        return TLSTATUS_SUCCESS;
    case TLDFU_PROP_BCD_DEVICE:
        *value = unit.bcdDevice;
        return TLSTATUS_SUCCESS;
    case TLDFU_PROP_CURRENT_RUN_MODE:
        *value = unit.runMode;
        return TLSTATUS_SUCCESS;
    // String properties asked for as numbers land here.
    default:
        return TLSTATUS_INVALID_PARAMETER;
    }
}

TLSTATUS TLDFU_GetDevicePropertyString(TLDfuHandle device, uint32_t property, char* buffer, uint32_t bufferSize)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Device* d = nullptr;
    const TLSTATUS status = enterDevice(s, "GetDevicePropertyString", std::to_string(property), device, d);
    if (d == nullptr) {
        return status;
    }
    const Unit& unit = s.units[d->unit];
    // Number properties land in default. A null buffer still returns success with nothing written.
    switch (property) {
    case TLDFU_PROP_MANUFACTURER:
        copyText(unit.manufacturer, buffer, bufferSize);
        return TLSTATUS_SUCCESS;
    case TLDFU_PROP_PRODUCT:
        copyText(unit.product, buffer, bufferSize);
        return TLSTATUS_SUCCESS;
    case TLDFU_PROP_SERIAL_NUMBER:
        copyText(unit.serial, buffer, bufferSize);
        return TLSTATUS_SUCCESS;
    default:
        return TLSTATUS_INVALID_PARAMETER;
    }
}

// Vendor requests are not modelled.
TLSTATUS TLDFU_InterfaceVendorInRequest(TLDfuHandle, uint32_t, uint32_t, void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_InterfaceVendorOutRequest(TLDfuHandle, uint32_t, uint32_t, const void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_RebootDevice(TLDfuHandle device, uint32_t runMode, uint32_t)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Device* d = nullptr;
    const TLSTATUS status = enterDevice(s, "RebootDevice", std::to_string(runMode), device, d);
    if (d == nullptr) {
        return status;
    }
    // The unit takes the new run mode and a new generation, so this and every other open handle to
    // it report DEVICE_GONE until the unit is enumerated and opened again.
    if (s.rebootDisconnects) {
        Unit& unit = s.units[d->unit];
        unit.runMode = runMode;
        ++unit.generation;
    }
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_StartUpgrade(TLDfuHandle device, TLDfuHandle image, uint32_t target, uint32_t)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Device* d = nullptr;
    const TLSTATUS status = enterDevice(s, "StartUpgrade", std::to_string(target), device, d);
    if (d == nullptr) {
        return status;
    }
    // The checks run in this order: image handle, run mode, busy. A unit in application mode gives
    // WRONG_RUN_MODE even with a valid image.
    auto img = s.images.find(image);
    if (img == s.images.end()) {
        return TLSTATUS_INVALID_HANDLE;
    }
    if (s.units[d->unit].runMode != TLDFU_RUN_MODE_BOOTLOADER) {
        return TLSTATUS_WRONG_RUN_MODE;
    }
    if (d->upgrading) {
        return TLSTATUS_BUSY;
    }
    d->upgrading = true;
    d->imageSize = img->second;
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_GetUpgradeStatus(TLDfuHandle device, uint32_t* stateOut, uint32_t* written, uint32_t* total,
                                uint32_t* detail)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counted before the failure lookup, so failed polls count too. This entry is never logged.
    ++s.statusCalls;
    auto failure = s.failures.find("GetUpgradeStatus");
    if (failure != s.failures.end()) {
        return failure->second;
    }
    TLSTATUS status = TLSTATUS_SUCCESS;
    Device* d = liveDevice(s, device, status);
    if (d == nullptr) {
        return status;
    }
    if (stateOut == nullptr || written == nullptr || total == nullptr || detail == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    *detail = 0;
    // A device that was never started or has finished reports idle with zero counts.
    if (!d->upgrading) {
        *stateOut = TLDFU_UPGRADE_IDLE;
        *written = 0;
        *total = 0;
        return TLSTATUS_SUCCESS;
    }
    // Unscripted, the upgrade is finished at the first poll, with written and total equal to the
    // image size.
    if (!s.statusScripted) {
        *stateOut = TLDFU_UPGRADE_FINISHED;
        *written = d->imageSize;
        *total = d->imageSize;
        return TLSTATUS_SUCCESS;
    }
    if (s.status == TLSTATUS_DEVICE_GONE) {
        // The unit stays detached until TLDFUSIM_Reset. Later calls on any handle to it report
        // DEVICE_GONE, and enumeration skips it.
        s.units[d->unit].attached = false;
    }
    if (s.status != TLSTATUS_SUCCESS) {
        // A scripted error status returns without filling the outputs.
        return s.status;
    }
    *stateOut = s.upgradeState;
    *written = s.written;
    *total = s.total;
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_FinishUpgrade(TLDfuHandle device, uint32_t)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const TLSTATUS failure = enter(s, "FinishUpgrade");
    // Liveness is not checked, so a known handle is taken out of its upgrade even after a reboot
    // or a disconnect. The scripted failure is returned afterwards.
    auto it = s.devices.find(device);
    if (it == s.devices.end()) {
        return TLSTATUS_INVALID_HANDLE;
    }
    it->second.upgrading = false;
    return failure;
}

// Readout and target image properties are not modelled.
TLSTATUS TLDFU_StartReadout(TLDfuHandle, uint32_t, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetReadoutStatus(TLDfuHandle, uint32_t*, uint32_t*, uint32_t*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_FinishReadout(TLDfuHandle, TLDfuHandle*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetTargetImagePropertyUint(TLDfuHandle, uint32_t, uint32_t, uint32_t*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetTargetImagePropertyUint64(TLDfuHandle, uint32_t, uint32_t, uint64_t*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetTargetImagePropertyString(TLDfuHandle, uint32_t, uint32_t, char*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_LoadFirmwareImageFromFile(const char* path, uint32_t, TLDfuHandle* image, uint32_t)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A null path is logged as empty.
    const TLSTATUS failure = enter(s, "LoadFirmwareImageFromFile", path ? path : "");
    if (failure != TLSTATUS_SUCCESS) {
        return failure;
    }
    if (path == nullptr || image == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return TLSTATUS_FILE_ERROR;
    }
    // Only the size is used and the content is never read. An empty file, or a size that cannot be
    // told, gives FILE_ERROR.
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    if (size <= 0) {
        return TLSTATUS_FILE_ERROR;
    }
    *image = s.nextHandle++;
    s.images[*image] = static_cast<uint32_t>(size);
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_LoadFirmwareFromBuffer(const void*, uint32_t, uint32_t, TLDfuHandle*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_StoreFirmwareInBuffer(TLDfuHandle, void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_UnloadFirmwareImage(TLDfuHandle image)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const TLSTATUS failure = enter(s, "UnloadFirmwareImage");
    // The image is erased before the scripted failure is returned, so the handle is freed either
    // way.
    const bool known = s.images.erase(image) != 0;
    if (failure != TLSTATUS_SUCCESS) {
        return failure;
    }
    return known ? TLSTATUS_SUCCESS : TLSTATUS_INVALID_HANDLE;
}

// Image properties and change callbacks are not modelled.
TLSTATUS TLDFU_GetImagePropertyUint(TLDfuHandle, uint32_t, uint32_t*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetImagePropertyUint64(TLDfuHandle, uint32_t, uint64_t*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_GetImagePropertyString(TLDfuHandle, uint32_t, char*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_RegisterDeviceChangeCallback(TLDFU_DeviceChangeCallback, void*, TLDfuHandle*)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_UnregisterDeviceChangeCallback(TLDfuHandle)
{
    return TLSTATUS_NOT_SUPPORTED;
}

} // extern "C"
