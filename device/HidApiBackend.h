/*
 * Declares the production HidBackend, whose overrides call hidapi directly; USBHidDevice falls
 * back to it when no other backend is set.
 */
#pragma once

#include "device/HidBackend.h"

// The real HID library (hidapi).
class HidApiBackend : public HidBackend
{
public:
    int init() override;
    int exit() override;
    Handle open(unsigned short vendorId, unsigned short productId) override;
    int readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds) override;
    int write(Handle handle, const unsigned char* data, std::size_t length) override;
    void close(Handle handle) override;
};
