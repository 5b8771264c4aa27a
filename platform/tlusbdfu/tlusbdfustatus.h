// The status texts of the TL-USBDFU libraries built here.
#pragma once

#include "tlusbdfuapi.h"

// Maps each status to a fixed English text, and any value not listed to "Unknown status". The
// results are string literals with static lifetime, so callers may keep the pointer and must not
// free it. Being static inline, each including file gets its own copy.
static inline const char* tldfuStatusText(TLSTATUS status)
{
    switch (status) {
    case TLSTATUS_SUCCESS:
        return "Success";
    case TLSTATUS_TIMEOUT:
        return "Timed out";
    case TLSTATUS_ABORTED:
        return "Upgrade aborted";
    case TLSTATUS_INVALID_PARAMETER:
        return "Invalid parameter";
    case TLSTATUS_INVALID_HANDLE:
        return "Invalid handle";
    case TLSTATUS_NOT_SUPPORTED:
        return "DFU updates are not available on this platform";
    case TLSTATUS_DEVICE_GONE:
        return "Device disconnected";
    case TLSTATUS_NO_DEVICES:
        return "No DFU device found";
    case TLSTATUS_WRONG_RUN_MODE:
        return "Wrong run mode";
    case TLSTATUS_BUSY:
        return "An upgrade is already running";
    case TLSTATUS_FILE_ERROR:
        return "Firmware file error";
    case TLSTATUS_MULTIPLE_DEVICES:
        return "More than one device found";
    default:
        return "Unknown status";
    }
}
