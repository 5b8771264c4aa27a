// Control interface of the scriptable TL-USBDFU library that the tests load in
// place of a real DFU driver: it lists the units a test adds, follows their run
// modes through reboots, plays a scripted sequence of upgrade states and fails
// any entry point on request. Every call is thread-safe.
#pragma once

#include "tlusbdfuapi.h"

#ifdef __cplusplus
extern "C" {
#endif

// Forgets units, handles, failures, the upgrade status and the call log; API version 1.17;
// a reboot disconnects the unit.
TLDFU_EXPORT void TLDFUSIM_Reset(void);
TLDFU_EXPORT void TLDFUSIM_SetApiVersion(uint32_t major, uint32_t minor);
TLDFU_EXPORT void TLDFUSIM_AddUnit(uint32_t vendorId, uint32_t productId, uint32_t bcdDevice, uint32_t runMode,
                                   const char* manufacturer, const char* product, const char* serial);
// Every later call of the entry point (name without the "TLDFU_" prefix) fails
// with the status; status 0 lifts the failure.
TLDFU_EXPORT void TLDFUSIM_SetFailure(const char* entry, TLSTATUS status);
// Whether a reboot request makes the unit go away and come back in the new run mode (default on).
TLDFU_EXPORT void TLDFUSIM_SetRebootDisconnects(int on);
// What TLDFU_GetUpgradeStatus reports from now on for a running upgrade: a
// non-zero status makes it fail (TLSTATUS_DEVICE_GONE also detaches the unit),
// otherwise the state (TLDFU_UPGRADE_*) and the byte counts. Until the first
// call a started upgrade reports itself finished with the image size.
TLDFU_EXPORT void TLDFUSIM_SetUpgradeStatus(TLSTATUS status, uint32_t state, uint32_t written, uint32_t total);
// Number of TLDFU_GetUpgradeStatus calls so far.
TLDFU_EXPORT uint32_t TLDFUSIM_StatusCallCount(void);
// Copies the call log (one call a line) into the buffer; returns its full length.
TLDFU_EXPORT uint32_t TLDFUSIM_CallLog(char* buffer, uint32_t bufferSize);
// Number of enumerations, devices and images that are open.
TLDFU_EXPORT uint32_t TLDFUSIM_OpenHandleCount(void);

typedef void (*PFN_TLDFUSIM_Reset)(void);
typedef void (*PFN_TLDFUSIM_SetApiVersion)(uint32_t, uint32_t);
typedef void (*PFN_TLDFUSIM_AddUnit)(uint32_t, uint32_t, uint32_t, uint32_t, const char*, const char*, const char*);
typedef void (*PFN_TLDFUSIM_SetFailure)(const char*, TLSTATUS);
typedef void (*PFN_TLDFUSIM_SetRebootDisconnects)(int);
typedef void (*PFN_TLDFUSIM_SetUpgradeStatus)(TLSTATUS, uint32_t, uint32_t, uint32_t);
typedef uint32_t (*PFN_TLDFUSIM_StatusCallCount)(void);
typedef uint32_t (*PFN_TLDFUSIM_CallLog)(char*, uint32_t);
typedef uint32_t (*PFN_TLDFUSIM_OpenHandleCount)(void);

#ifdef __cplusplus
}
#endif
