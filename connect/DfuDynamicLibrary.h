#pragma once

#include <cstdint>

// A dynamic library opened by path with lazy binding, closed when the wrapper
// goes away. The three free functions do the same on a bare handle.
class DynamicLibrary
{
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Closes an open library first; 0 on success, 0xE3FF8001 when the file cannot be opened.
    uint32_t Open(const char* path);
    void Close();
    // The address of the symbol; null when no library is open or the name is missing.
    void* Symbol(const char* name) const;
    bool IsOpen() const { return mHandle != nullptr; }

private:
    void* mHandle = nullptr;
};

uint32_t DynamicLibraryOpen(const char* path, void** handle);
void DynamicLibraryClose(void* handle);
void* DynamicLibrarySymbol(void* handle, const char* name);
