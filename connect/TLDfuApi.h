#pragma once

#include "connect/DfuDynamicLibrary.h"
#include "platform/tlusbdfu/tlusbdfuapi.h"

// The entry points of the TL-USBDFU library, each null until resolved.
struct TLDfuEntryTable
{
#define TLDFU_TABLE_ENTRY(ret, name, args) PFN_##name name = nullptr;
    TLDFU_ENTRY_POINTS(TLDFU_TABLE_ENTRY)
#undef TLDFU_TABLE_ENTRY
};

// Loader of the TL-USBDFU library: opens it, checks its API version and fills
// the entry-point table. One global instance; it is loaded once on the GUI
// thread and only read afterwards (from the GUI and the updaters' thread).
// When the library is missing or refused every entry stays null, and callers
// treat a null entry as the status TLSTATUS_ENTRY_NOT_LOADED.
class TLDfuApi
{
public:
    static TLDfuApi& Instance();

    // Status: 0, TLSTATUS_OPEN_FAILED, TLSTATUS_ENTRY_MISSING or TLSTATUS_VERSION_MISMATCH.
    uint32_t LoadByName(const char* path, bool checkVersion, uint32_t requiredMajor, uint32_t requiredMinor);
    void Unload();
    bool IsApiVersionAtLeast(uint32_t major, uint32_t minor) const;

    uint32_t ApiVersion() const { return mApiVersion; }
    const TLDfuEntryTable& Entries() const { return mEntries; }
    // The library's text for a status, the empty text when that entry is not loaded.
    const char* ErrorText(uint32_t status) const;

private:
    uint32_t ResolveEntryPoints(bool checkVersion, uint32_t requiredMajor, uint32_t requiredMinor);
    template <typename Pointer> uint32_t Resolve(Pointer& entry, const char* name);

    DynamicLibrary mLibrary;
    uint32_t mApiVersion = 0;
    TLDfuEntryTable mEntries;
};
