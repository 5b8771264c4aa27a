#pragma once

#include <cstddef>

// The HID library operations the program uses, behind an interface so that a
// simulated device can stand in for the real library in tests. Handles are
// opaque to callers: only the backend that produced a handle may use it.
class HidBackend
{
public:
    using Handle = void*;

    virtual ~HidBackend() = default;

    virtual int init() = 0;
    virtual int exit() = 0;
    // The first device with these ids (no serial number), or nullptr.
    virtual Handle open(unsigned short vendorId, unsigned short productId) = 0;
    // Bytes read, 0 when nothing arrived within the time-out, -1 on error.
    virtual int readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds) = 0;
    // Bytes written or -1 on error. The first byte is the report number.
    virtual int write(Handle handle, const unsigned char* data, std::size_t length) = 0;
    // Releases the handle; it is never used again afterwards.
    virtual void close(Handle handle) = 0;
};
