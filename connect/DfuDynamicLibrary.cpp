/*
 * Wraps dlopen, dlsym and dlclose so that a null path, handle or name gives a failure status or
 * null without calling the system. DynamicLibrary keeps one handle and routes its calls through
 * these functions.
 */
#include "connect/DfuDynamicLibrary.h"

#include "platform/tlusbdfu/tlusbdfuapi.h"

#include <dlfcn.h>

uint32_t DynamicLibraryOpen(const char* path, void** handle)
{
    *handle = path == nullptr ? nullptr : dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    return *handle == nullptr ? TLSTATUS_OPEN_FAILED : TLSTATUS_SUCCESS;
}

void DynamicLibraryClose(void* handle)
{
    if (handle != nullptr) {
        dlclose(handle);
    }
}

void* DynamicLibrarySymbol(void* handle, const char* name)
{
    return handle == nullptr || name == nullptr ? nullptr : dlsym(handle, name);
}

DynamicLibrary::~DynamicLibrary()
{
    Close();
}

uint32_t DynamicLibrary::Open(const char* path)
{
    // Closing first means reopening never leaks the earlier handle.
    Close();
    return DynamicLibraryOpen(path, &mHandle);
}

void DynamicLibrary::Close()
{
    DynamicLibraryClose(mHandle);
    mHandle = nullptr;
}

void* DynamicLibrary::Symbol(const char* name) const
{
    return DynamicLibrarySymbol(mHandle, name);
}
