#pragma once

#include "device/HidBackend.h"

#include <QtGlobal>

#include <memory>
#include <mutex>

// The one place that reaches the HID library: holds the handle of the one open
// device, reads and writes raw reports for the device threads and closes the
// handle. Any failed read or write closes the handle at once, so the next read
// of the device read thread fails and the device object reports itself gone.
//
// Reads and writes may run on two threads at once while a third closes the
// handle: every library call holds a reference on the handle, and the library
// handle is released only when the last call that uses it has returned.
class USBHidDevice
{
public:
    static constexpr int kReadTimeoutMs = 200;

    // The one instance of the process.
    static USBHidDevice& instance();

    USBHidDevice() = default;
    ~USBHidDevice() = default;
    USBHidDevice(const USBHidDevice&) = delete;
    USBHidDevice& operator=(const USBHidDevice&) = delete;

    // Puts a backend in place of the HID library (tests); nullptr restores the
    // library. Call it only while no device is open.
    void setBackend(HidBackend* backend);

    int init();
    int exit();
    // Opens the first device with these ids; a handle still stored is closed first.
    bool open(int vendorId, int productId);
    // Waits up to 200 ms for one input report. Bytes read, 0 on time-out, -1 when
    // no device is open or the read failed (the handle is then closed).
    int read(unsigned char* data, int length);
    // Bytes written, or -1 when no device is open or the write failed (the handle
    // is then closed).
    int write(const unsigned char* data, int length);
    // Safe without a handle and more than once.
    void close();
    bool isOpen() const;
    // The number of the link open now, new with each open; 0 when none is open.
    quint64 link() const;
    // Closes the link numbered, unless a later open has replaced it.
    void closeLink(quint64 link);

private:
    class OpenHandle;

    HidBackend* backend() const;
    std::shared_ptr<OpenHandle> acquire() const;
    void closeAfterFailure(const std::shared_ptr<OpenHandle>& failed);

    mutable std::mutex mMutex;
    HidBackend* mBackend = nullptr;
    std::shared_ptr<OpenHandle> mHandle;
    quint64 mLink = 0;
    quint64 mOpens = 0;
};
