/*
 * Keeps the process-wide HID connection as a shared pointer to its open handle, guarded by one
 * mutex. Read and write copy the pointer under the lock and call the backend without holding it. A
 * concurrent close or reopen therefore only drops the device's own reference, and the library
 * handle is closed when the last call using it finishes. Each successful open gets a new link
 * number, so callers can close only the connection they saw.
 */
#include "device/USBHidDevice.h"

#include "device/HidApiBackend.h"

// Owns one library handle; the last holder releases it.
class USBHidDevice::OpenHandle
{
public:
    // The backend is stored with the handle, so a later setBackend does not change which backend
    // closes it.
    OpenHandle(HidBackend* backend, HidBackend::Handle handle) : mBackend(backend), mHandle(handle) {}
    ~OpenHandle() { mBackend->close(mHandle); }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;

    HidBackend* backend() const { return mBackend; }
    HidBackend::Handle handle() const { return mHandle; }

private:
    HidBackend* mBackend;
    HidBackend::Handle mHandle;
};

USBHidDevice& USBHidDevice::instance()
{
    static USBHidDevice device;
    return device;
}

void USBHidDevice::setBackend(HidBackend* backend)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBackend = backend;
}

HidBackend* USBHidDevice::backend() const
{
    // Used when no backend has been set.
    static HidApiBackend library;
    std::lock_guard<std::mutex> lock(mMutex);
    return mBackend ? mBackend : &library;
}

int USBHidDevice::init()
{
    return backend()->init();
}

int USBHidDevice::exit()
{
    return backend()->exit();
}

bool USBHidDevice::open(int vendorId, int productId)
{
    // Drops any earlier connection before opening, so a failed open leaves the device closed.
    close();
    HidBackend* hid = backend();
    HidBackend::Handle handle =
        hid->open(static_cast<unsigned short>(vendorId), static_cast<unsigned short>(productId));
    if (!handle) {
        return false;
    }
    auto opened = std::make_shared<OpenHandle>(hid, handle);
    std::lock_guard<std::mutex> lock(mMutex);
    mHandle.swap(opened);
    // Link numbers count from 1, which leaves 0 for link() to mean no connection.
    mLink = ++mOpens;
    return true;
}

std::shared_ptr<USBHidDevice::OpenHandle> USBHidDevice::acquire() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandle;
}

void USBHidDevice::closeAfterFailure(const std::shared_ptr<OpenHandle>& failed)
{
    // Declared before the lock so that its destructor, which may close the library handle, runs
    // after the mutex is released.
    std::shared_ptr<OpenHandle> released;
    std::lock_guard<std::mutex> lock(mMutex);
    // Another thread may have closed it, or a new device may be open by now.
    if (mHandle == failed) {
        released.swap(mHandle);
    }
}

int USBHidDevice::read(unsigned char* data, int length)
{
    std::shared_ptr<OpenHandle> handle = acquire();
    // Negative lengths are refused before the cast to size_t could turn them into huge values.
    if (!handle || !data || length < 0) {
        return -1;
    }
    int result =
        handle->backend()->readTimeout(handle->handle(), data, static_cast<std::size_t>(length), kReadTimeoutMs);
    if (result < 0) {
        closeAfterFailure(handle);
        return -1;
    }
    return result;
}

int USBHidDevice::write(const unsigned char* data, int length)
{
    std::shared_ptr<OpenHandle> handle = acquire();
    if (!handle || !data || length < 0) {
        return -1;
    }
    int result = handle->backend()->write(handle->handle(), data, static_cast<std::size_t>(length));
    if (result < 0) {
        closeAfterFailure(handle);
        return -1;
    }
    return result;
}

void USBHidDevice::close()
{
    std::shared_ptr<OpenHandle> released;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        released.swap(mHandle);
    }
}

bool USBHidDevice::isOpen() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandle != nullptr;
}

quint64 USBHidDevice::link() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandle ? mLink : 0;
}

void USBHidDevice::closeLink(quint64 link)
{
    std::shared_ptr<OpenHandle> released;
    std::lock_guard<std::mutex> lock(mMutex);
    if (mHandle && mLink == link) {
        released.swap(mHandle);
    }
}
