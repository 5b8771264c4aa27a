/*
 * Loads the DFU library into the single global loader and fills its entry table. LoadByName drops
 * any earlier library, opens the file, then has ResolveEntryPoints look up each symbol in turn,
 * stopping at the first one that is missing. The two version entries come first, so the library's
 * version word can be read and, when asked, checked before anything else; entries added in later
 * API versions are looked up only when that word reaches their version. On failure the table is
 * reset to all null and the library closed, while mApiVersion keeps the word that was read.
 */
#include "connect/TLDfuApi.h"

TLDfuApi& TLDfuApi::Instance()
{
    static TLDfuApi instance;
    return instance;
}

uint32_t TLDfuApi::LoadByName(const char* path, bool checkVersion, uint32_t requiredMajor, uint32_t requiredMinor)
{
    // Unloading first means entries from an earlier library never outlive the handle they came
    // from, even when the new open fails.
    Unload();
    uint32_t status = mLibrary.Open(path);
    if (status != TLSTATUS_SUCCESS) {
        return status;
    }
    status = ResolveEntryPoints(checkVersion, requiredMajor, requiredMinor);
    if (status != TLSTATUS_SUCCESS) {
        // The version word read during resolution stays for the log line.
        mEntries = TLDfuEntryTable();
        mLibrary.Close();
    }
    return status;
}

void TLDfuApi::Unload()
{
    // With the version word at 0, IsApiVersionAtLeast is false for every requirement above 0.0.
    mApiVersion = 0;
    mEntries = TLDfuEntryTable();
    mLibrary.Close();
}

bool TLDfuApi::IsApiVersionAtLeast(uint32_t major, uint32_t minor) const
{
    // The word packs the major version in the upper 16 bits and the minor in the lower 16:
    // 0x00010010 is 1.16, which passes (1, 14) because 16 >= 14 and fails (1, 17).
    const uint32_t loadedMajor = mApiVersion >> 16;
    const uint32_t loadedMinor = mApiVersion & 0xFFFF;
    return loadedMajor > major || (loadedMajor == major && loadedMinor >= minor);
}

const char* TLDfuApi::ErrorText(uint32_t status) const
{
    // A missing entry and a null text both give "", so callers can pass the result straight to
    // printf's %s.
    const char* text = mEntries.TLDFU_GetErrorText ? mEntries.TLDFU_GetErrorText(status) : nullptr;
    return text ? text : "";
}

template <typename Pointer> uint32_t TLDfuApi::Resolve(Pointer& entry, const char* name)
{
    // The symbol is cast to the slot's exact function-pointer type; a missing symbol leaves that
    // slot null.
    entry = reinterpret_cast<Pointer>(mLibrary.Symbol(name));
    return entry ? TLSTATUS_SUCCESS : TLSTATUS_ENTRY_MISSING;
}

// Returns from the enclosing function at the first missing symbol, so every later slot stays null;
// the member name is also the exported symbol name.
#define TLDFU_RESOLVE(name)                                                                                            \
    do {                                                                                                               \
        const uint32_t st = Resolve(mEntries.name, #name);                                                             \
        if (st != TLSTATUS_SUCCESS) {                                                                                  \
            return st;                                                                                                 \
        }                                                                                                              \
    } while (false)

uint32_t TLDfuApi::ResolveEntryPoints(bool checkVersion, uint32_t requiredMajor, uint32_t requiredMinor)
{
    TLDFU_RESOLVE(TLDFU_GetApiVersion);
    TLDFU_RESOLVE(TLDFU_CheckApiVersion);
    // The version is stored before the check, so it survives a refusal.
    mApiVersion = mEntries.TLDFU_GetApiVersion();
    // A zero result means the library refuses the required version; with checkVersion false,
    // loading goes on whatever the version.
    if (checkVersion && mEntries.TLDFU_CheckApiVersion(requiredMajor, requiredMinor) == 0) {
        return TLSTATUS_VERSION_MISMATCH;
    }

    TLDFU_RESOLVE(TLDFU_GetUniCharSize);
    TLDFU_RESOLVE(TLDFU_GetErrorText);
    TLDFU_RESOLVE(TLDFU_StartFileLogging);
    TLDFU_RESOLVE(TLDFU_EnumerateUsbDfuDevices);
    TLDFU_RESOLVE(TLDFU_CloseEnumeration);
    TLDFU_RESOLVE(TLDFU_CompareDeviceInstance);
    TLDFU_RESOLVE(TLDFU_OpenDevice);
    TLDFU_RESOLVE(TLDFU_CloseDevice);
    TLDFU_RESOLVE(TLDFU_CheckDeviceConnection);
    TLDFU_RESOLVE(TLDFU_GetDevicePropertyUint);
    TLDFU_RESOLVE(TLDFU_GetDevicePropertyString);
    TLDFU_RESOLVE(TLDFU_RebootDevice);
    TLDFU_RESOLVE(TLDFU_StartUpgrade);
    TLDFU_RESOLVE(TLDFU_GetUpgradeStatus);
    TLDFU_RESOLVE(TLDFU_FinishUpgrade);
    TLDFU_RESOLVE(TLDFU_LoadFirmwareImageFromFile);
    TLDFU_RESOLVE(TLDFU_LoadFirmwareFromBuffer);
    TLDFU_RESOLVE(TLDFU_UnloadFirmwareImage);
    TLDFU_RESOLVE(TLDFU_GetImagePropertyUint);
    TLDFU_RESOLVE(TLDFU_GetImagePropertyUint64);
    TLDFU_RESOLVE(TLDFU_GetImagePropertyString);
    TLDFU_RESOLVE(TLDFU_RegisterDeviceChangeCallback);
    TLDFU_RESOLVE(TLDFU_UnregisterDeviceChangeCallback);

    // Entry points that came with later API versions.
    if (IsApiVersionAtLeast(1, 14)) {
        // A 1.15 library fills this group but not the 1.16 or 1.17 groups, so these slots can stay
        // null after a successful load.
        TLDFU_RESOLVE(TLDFU_InterfaceVendorInRequest);
        TLDFU_RESOLVE(TLDFU_InterfaceVendorOutRequest);
    }
    if (IsApiVersionAtLeast(1, 16)) {
        TLDFU_RESOLVE(TLDFU_StartReadout);
        TLDFU_RESOLVE(TLDFU_GetReadoutStatus);
        TLDFU_RESOLVE(TLDFU_FinishReadout);
        TLDFU_RESOLVE(TLDFU_StoreFirmwareInBuffer);
    }
    if (IsApiVersionAtLeast(1, 17)) {
        TLDFU_RESOLVE(TLDFU_GetTargetImagePropertyUint);
        TLDFU_RESOLVE(TLDFU_GetTargetImagePropertyUint64);
        TLDFU_RESOLVE(TLDFU_GetTargetImagePropertyString);
    }
    return TLSTATUS_SUCCESS;
}
