/*
 * Forwards each HidBackend operation unchanged to the matching hidapi call and casts the opaque
 * handle back to hid_device. Return values pass through exactly as hidapi gives them.
 */
#include "device/HidApiBackend.h"

#include <hidapi.h>

int HidApiBackend::init()
{
    return hid_init();
}

int HidApiBackend::exit()
{
    return hid_exit();
}

HidBackend::Handle HidApiBackend::open(unsigned short vendorId, unsigned short productId)
{
    // A null serial number makes hidapi open the first matching device.
    return hid_open(vendorId, productId, nullptr);
}

int HidApiBackend::readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds)
{
    return hid_read_timeout(static_cast<hid_device*>(handle), data, length, milliseconds);
}

int HidApiBackend::write(Handle handle, const unsigned char* data, std::size_t length)
{
    return hid_write(static_cast<hid_device*>(handle), data, length);
}

void HidApiBackend::close(Handle handle)
{
    hid_close(static_cast<hid_device*>(handle));
}
