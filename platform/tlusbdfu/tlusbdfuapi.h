// TL-USBDFU API: the C interface of the USB DFU library that writes the
// firmware of the units. The program loads the library at run time and reaches
// every entry point through a table of pointers; this header gives the entry
// points, their pointer types and the status codes the program produces or
// tests. All handles and out-values are unsigned 32-bit numbers; 0 is no
// handle. Every entry point except the version, text and size queries returns
// a status, 0 for success.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TLDFU_EXPORT __declspec(dllexport)
#else
#define TLDFU_EXPORT __attribute__((visibility("default")))
#endif

typedef uint32_t TLSTATUS;
typedef uint32_t TLDfuHandle;

/* Status codes. */
#define TLSTATUS_SUCCESS 0x00000000u
#define TLSTATUS_OPEN_FAILED 0xE3FF8001u       /* the library file cannot be opened */
#define TLSTATUS_TIMEOUT 0xE3FF8003u           /* the unit did not go away in time */
#define TLSTATUS_ABORTED 0xE3FF8005u           /* the upgrade had been aborted */
#define TLSTATUS_INVALID_PARAMETER 0xE3FF8006u /* an argument is out of range or null */
#define TLSTATUS_INVALID_HANDLE 0xE3FF8007u    /* no object has that handle */
#define TLSTATUS_NOT_SUPPORTED 0xE3FF8010u     /* the operation is not available here */
#define TLSTATUS_DEVICE_GONE 0xE3FF8020u       /* the unit is no longer attached */
#define TLSTATUS_NO_DEVICES 0xE3FF8023u        /* the enumeration found no unit */
#define TLSTATUS_WRONG_RUN_MODE 0xE3FF8024u    /* the unit is not in the needed run mode */
#define TLSTATUS_BUSY 0xE3FF8025u              /* an upgrade already runs on the unit */
#define TLSTATUS_FILE_ERROR 0xE3FF8030u        /* a firmware file cannot be read */
#define TLSTATUS_MULTIPLE_DEVICES 0xE3FF8032u  /* more than one unit where one is needed */
#define TLSTATUS_ENTRY_NOT_LOADED 0xE3FF8034u  /* the needed entry point is not loaded */
#define TLSTATUS_VERSION_MISMATCH 0xE3FF8060u  /* the API version is not supported */
#define TLSTATUS_ENTRY_MISSING 0xE3FF8081u     /* a required entry point is missing */

/* Device properties (TLDFU_GetDevicePropertyUint / String). */
#define TLDFU_PROP_VENDOR_ID 1u
#define TLDFU_PROP_PRODUCT_ID 2u
#define TLDFU_PROP_BCD_DEVICE 3u
#define TLDFU_PROP_MANUFACTURER 4u
#define TLDFU_PROP_PRODUCT 5u
#define TLDFU_PROP_SERIAL_NUMBER 6u
#define TLDFU_PROP_CURRENT_RUN_MODE 7u

/* Run modes. */
#define TLDFU_RUN_MODE_APPLICATION 1u
#define TLDFU_RUN_MODE_BOOTLOADER 2u

/* Upgrade states reported by TLDFU_GetUpgradeStatus. */
#define TLDFU_UPGRADE_IDLE 0u
#define TLDFU_UPGRADE_RUNNING 1u
#define TLDFU_UPGRADE_FINISHED 3u
#define TLDFU_UPGRADE_FAILED 4u

typedef void (*TLDFU_DeviceChangeCallback)(void* context);

/* Every entry point as a function-pointer type and as a declaration. */
#define TLDFU_ENTRY_POINTS(X)                                                                                          \
    X(uint32_t, TLDFU_GetApiVersion, (void))                                                                           \
    X(uint32_t, TLDFU_CheckApiVersion, (uint32_t major, uint32_t minor))                                               \
    X(uint32_t, TLDFU_GetUniCharSize, (void))                                                                          \
    X(const char*, TLDFU_GetErrorText, (TLSTATUS status))                                                              \
    X(TLSTATUS, TLDFU_StartFileLogging, (const char* path, uint32_t flags))                                            \
    X(TLSTATUS, TLDFU_EnumerateUsbDfuDevices,                                                                          \
      (const char* filter, TLDfuHandle* enumeration, uint32_t* count, uint32_t retryCount, uint32_t retryIntervalMs,   \
       uint32_t flags))                                                                                                \
    X(TLSTATUS, TLDFU_CloseEnumeration, (TLDfuHandle enumeration))                                                     \
    X(TLSTATUS, TLDFU_CompareDeviceInstance,                                                                           \
      (TLDfuHandle enumeration, uint32_t index, TLDfuHandle device, uint32_t * same))                                  \
    X(TLSTATUS, TLDFU_OpenDevice, (TLDfuHandle enumeration, uint32_t index, TLDfuHandle * device, uint32_t flags))     \
    X(TLSTATUS, TLDFU_CloseDevice, (TLDfuHandle device))                                                               \
    X(TLSTATUS, TLDFU_CheckDeviceConnection, (TLDfuHandle device))                                                     \
    X(TLSTATUS, TLDFU_GetDevicePropertyUint, (TLDfuHandle device, uint32_t property, uint32_t * value))                \
    X(TLSTATUS, TLDFU_GetDevicePropertyString,                                                                         \
      (TLDfuHandle device, uint32_t property, char* buffer, uint32_t bufferSize))                                      \
    X(TLSTATUS, TLDFU_InterfaceVendorInRequest,                                                                        \
      (TLDfuHandle device, uint32_t request, uint32_t value, void* buffer, uint32_t length, uint32_t* transferred,     \
       uint32_t timeoutMs))                                                                                            \
    X(TLSTATUS, TLDFU_InterfaceVendorOutRequest,                                                                       \
      (TLDfuHandle device, uint32_t request, uint32_t value, const void* buffer, uint32_t length,                      \
       uint32_t* transferred, uint32_t timeoutMs))                                                                     \
    X(TLSTATUS, TLDFU_RebootDevice, (TLDfuHandle device, uint32_t runMode, uint32_t flags))                            \
    X(TLSTATUS, TLDFU_StartUpgrade, (TLDfuHandle device, TLDfuHandle image, uint32_t target, uint32_t flags))          \
    X(TLSTATUS, TLDFU_GetUpgradeStatus,                                                                                \
      (TLDfuHandle device, uint32_t * state, uint32_t * written, uint32_t * total, uint32_t * detail))                 \
    X(TLSTATUS, TLDFU_FinishUpgrade, (TLDfuHandle device, uint32_t flags))                                             \
    X(TLSTATUS, TLDFU_StartReadout, (TLDfuHandle device, uint32_t target, uint32_t flags))                             \
    X(TLSTATUS, TLDFU_GetReadoutStatus, (TLDfuHandle device, uint32_t * state, uint32_t * read, uint32_t * total))     \
    X(TLSTATUS, TLDFU_FinishReadout, (TLDfuHandle device, TLDfuHandle * image))                                        \
    X(TLSTATUS, TLDFU_GetTargetImagePropertyUint,                                                                      \
      (TLDfuHandle image, uint32_t target, uint32_t property, uint32_t * value))                                       \
    X(TLSTATUS, TLDFU_GetTargetImagePropertyUint64,                                                                    \
      (TLDfuHandle image, uint32_t target, uint32_t property, uint64_t * value))                                       \
    X(TLSTATUS, TLDFU_GetTargetImagePropertyString,                                                                    \
      (TLDfuHandle image, uint32_t target, uint32_t property, char* buffer, uint32_t bufferSize))                      \
    X(TLSTATUS, TLDFU_LoadFirmwareImageFromFile,                                                                       \
      (const char* path, uint32_t format, TLDfuHandle* image, uint32_t flags))                                         \
    X(TLSTATUS, TLDFU_LoadFirmwareFromBuffer,                                                                          \
      (const void* buffer, uint32_t size, uint32_t format, TLDfuHandle* image, uint32_t flags))                        \
    X(TLSTATUS, TLDFU_StoreFirmwareInBuffer,                                                                           \
      (TLDfuHandle image, void* buffer, uint32_t bufferSize, uint32_t* needed, uint32_t flags))                        \
    X(TLSTATUS, TLDFU_UnloadFirmwareImage, (TLDfuHandle image))                                                        \
    X(TLSTATUS, TLDFU_GetImagePropertyUint, (TLDfuHandle image, uint32_t property, uint32_t * value))                  \
    X(TLSTATUS, TLDFU_GetImagePropertyUint64, (TLDfuHandle image, uint32_t property, uint64_t * value))                \
    X(TLSTATUS, TLDFU_GetImagePropertyString,                                                                          \
      (TLDfuHandle image, uint32_t property, char* buffer, uint32_t bufferSize))                                       \
    X(TLSTATUS, TLDFU_RegisterDeviceChangeCallback,                                                                    \
      (TLDFU_DeviceChangeCallback callback, void* context, TLDfuHandle* registration))                                 \
    X(TLSTATUS, TLDFU_UnregisterDeviceChangeCallback, (TLDfuHandle registration))

#define TLDFU_DECLARE_POINTER_TYPE(ret, name, args) typedef ret(*PFN_##name) args;
TLDFU_ENTRY_POINTS(TLDFU_DECLARE_POINTER_TYPE)
#undef TLDFU_DECLARE_POINTER_TYPE

#ifdef TLDFU_BUILDING_LIBRARY
#define TLDFU_DECLARE_FUNCTION(ret, name, args) TLDFU_EXPORT ret name args;
TLDFU_ENTRY_POINTS(TLDFU_DECLARE_FUNCTION)
#undef TLDFU_DECLARE_FUNCTION
#endif

#ifdef __cplusplus
}
#endif
