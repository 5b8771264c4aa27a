// The TL-USBDFU library of platforms without a DFU driver: it offers every
// entry point with the contracts the program relies on, lists no units and
// refuses every operation on a unit or an image, so the program runs and its
// firmware updates through DFU fail cleanly with a status.
#define TLDFU_BUILDING_LIBRARY
#include "tlusbdfuapi.h"

#include "tlusbdfustatus.h"

namespace {

// Reported as API version 1.17; a caller asking for 1.x with x up to 17 passes
// TLDFU_CheckApiVersion.
constexpr uint32_t kApiMajor = 1;
constexpr uint32_t kApiMinor = 17;
// The one enumeration handle ever handed out; TLDFU_CloseEnumeration accepts only this value.
constexpr TLDfuHandle kEnumeration = 1;

// Leaves a caller's text buffer holding an empty, terminated string even though the call fails; a
// null buffer or a size of 0 is left untouched.
void clearText(char* buffer, uint32_t size)
{
    if (buffer != nullptr && size > 0) {
        buffer[0] = '\0';
    }
}

} // namespace

extern "C" {

uint32_t TLDFU_GetApiVersion(void)
{
    // Packs the major version into the upper 16 bits and the minor into the lower ones: 1.17 gives
    // 0x00010011 (65553).
    return (kApiMajor << 16) | kApiMinor;
}
uint32_t TLDFU_CheckApiVersion(uint32_t major, uint32_t minor)
{
    // Returns 1 only when the major matches exactly and the requested minor is not newer: (1, 17)
    // and (1, 3) give 1, (1, 18) and (2, 0) give 0.
    return major == kApiMajor && minor <= kApiMinor;
}
uint32_t TLDFU_GetUniCharSize(void)
{
    return 4;
}
const char* TLDFU_GetErrorText(TLSTATUS status)
{
    return tldfuStatusText(status);
}
TLSTATUS TLDFU_StartFileLogging(const char*, uint32_t)
{
    // Logging is refused whatever path and level are given.
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_EnumerateUsbDfuDevices(const char*, TLDfuHandle* enumeration, uint32_t* count, uint32_t, uint32_t,
                                      uint32_t)
{
    // Both outputs are required; with either missing nothing is written.
    if (enumeration == nullptr || count == nullptr) {
        return TLSTATUS_INVALID_PARAMETER;
    }
    *enumeration = kEnumeration;
    *count = 0;
    // Succeeds with an empty list, so callers see no units rather than an error and still close
    // the handle as usual.
    return TLSTATUS_SUCCESS;
}

TLSTATUS TLDFU_CloseEnumeration(TLDfuHandle enumeration)
{
    // No state is kept, so closing kEnumeration succeeds every time, even twice.
    return enumeration == kEnumeration ? TLSTATUS_SUCCESS : TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_CompareDeviceInstance(TLDfuHandle, uint32_t, TLDfuHandle, uint32_t*)
{
    // With an empty list no index names a unit, so every unit-level call below fails without
    // touching its outputs.
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_OpenDevice(TLDfuHandle, uint32_t, TLDfuHandle*, uint32_t)
{
    // Opening fails because the enumeration has no entry at any index; no device handle is
    // written.
    return TLSTATUS_INVALID_PARAMETER;
}
TLSTATUS TLDFU_CloseDevice(TLDfuHandle)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_CheckDeviceConnection(TLDfuHandle)
{
    // Every handle is reported as disconnected, so a caller polling the connection treats its unit
    // as gone.
    return TLSTATUS_DEVICE_GONE;
}
TLSTATUS TLDFU_GetDevicePropertyUint(TLDfuHandle, uint32_t, uint32_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetDevicePropertyString(TLDfuHandle, uint32_t, char* buffer, uint32_t bufferSize)
{
    // The buffer is emptied before failing so a caller that prints it anyway shows no leftover
    // text.
    clearText(buffer, bufferSize);
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_InterfaceVendorInRequest(TLDfuHandle, uint32_t, uint32_t, void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_InterfaceVendorOutRequest(TLDfuHandle, uint32_t, uint32_t, const void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_RebootDevice(TLDfuHandle, uint32_t, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_StartUpgrade(TLDfuHandle, TLDfuHandle, uint32_t, uint32_t)
{
    // An upgrade can never start, since neither a device nor an image handle can be obtained here.
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetUpgradeStatus(TLDfuHandle, uint32_t*, uint32_t*, uint32_t*, uint32_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_FinishUpgrade(TLDfuHandle, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_StartReadout(TLDfuHandle, uint32_t, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_GetReadoutStatus(TLDfuHandle, uint32_t*, uint32_t*, uint32_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_FinishReadout(TLDfuHandle, TLDfuHandle*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetTargetImagePropertyUint(TLDfuHandle, uint32_t, uint32_t, uint32_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetTargetImagePropertyUint64(TLDfuHandle, uint32_t, uint32_t, uint64_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetTargetImagePropertyString(TLDfuHandle, uint32_t, uint32_t, char* buffer, uint32_t bufferSize)
{
    clearText(buffer, bufferSize);
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_LoadFirmwareImageFromFile(const char*, uint32_t, TLDfuHandle*, uint32_t)
{
    // Loading reports not supported rather than an invalid handle; that status's text says DFU
    // updates are not available on this platform.
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_LoadFirmwareFromBuffer(const void*, uint32_t, uint32_t, TLDfuHandle*, uint32_t)
{
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_StoreFirmwareInBuffer(TLDfuHandle, void*, uint32_t, uint32_t*, uint32_t)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_UnloadFirmwareImage(TLDfuHandle)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_GetImagePropertyUint(TLDfuHandle, uint32_t, uint32_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}
TLSTATUS TLDFU_GetImagePropertyUint64(TLDfuHandle, uint32_t, uint64_t*)
{
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_GetImagePropertyString(TLDfuHandle, uint32_t, char* buffer, uint32_t bufferSize)
{
    clearText(buffer, bufferSize);
    return TLSTATUS_INVALID_HANDLE;
}

TLSTATUS TLDFU_RegisterDeviceChangeCallback(TLDFU_DeviceChangeCallback, void*, TLDfuHandle*)
{
    // Device-change notifications are refused and no registration handle is written, so
    // unregistering any handle fails too.
    return TLSTATUS_NOT_SUPPORTED;
}

TLSTATUS TLDFU_UnregisterDeviceChangeCallback(TLDfuHandle)
{
    return TLSTATUS_INVALID_HANDLE;
}

} // extern "C"
