#pragma once

#include "device/Sender.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

// The link to one connected unit. Its own thread is the device read thread,
// which reads input reports until it is stopped or a read fails; the sender
// thread writes the queued output reports. Model classes add the map from
// attribute triples to frames.
class DeviceBase : public QThread
{
    Q_OBJECT

public:
    explicit DeviceBase(QObject* parent = nullptr);
    ~DeviceBase() override;

    void setUsbId(int vendorId, int productId);
    int vendorId() const { return mVendorId; }
    int productId() const { return mProductId; }

    // Ten decimal digits; a device firmware below it is offered an update.
    void setFirmwareThreshold(const QString& threshold) { mFirmwareThreshold = threshold; }
    QString firmwareThreshold() const { return mFirmwareThreshold; }

    // Starts the read thread and the sender thread at the caller's priority.
    // Call once, after the HID device was opened; that link is the device's,
    // closed when the device object goes.
    void start();
    // Ends both threads. Frames queued before the call are written while the
    // device accepts them; when it accepts nothing for a while the HID handle is
    // closed so the sender can end. Reports read and not yet delivered are
    // dropped: nothing reaches a receiver after the call. Returns at once when
    // the threads never ran.
    void stop();
    // How long stop() waits for a sender that makes no progress before it closes
    // the handle, and then for the sender to end.
    void setStopTimeouts(int stallMs, int finalMs);

signals:
    void deviceDisconnected();

protected:
    void run() override;
    // One read turn: -1 read failed, 0 nothing accepted, 1 one frame taken.
    virtual int readFrame() = 0;
    // Called by start() on the caller's thread before the threads run; models
    // reset what the device forgets across a reconnect.
    virtual void linkStarting() {}
    // Called by stop() once the read thread has ended; models drop the
    // reports they hold for delivery.
    virtual void linkStopped() {}
    void queueOutput(const QByteArray& bytes);

private:
    bool waitForSender();

    int mVendorId = 0;
    int mProductId = 0;
    QString mFirmwareThreshold;
    quint64 mLink = 0;
    std::atomic<bool> mStopFlag{true};
    std::unique_ptr<Sender> mSender;
    int mStallTimeoutMs = 1000;
    int mFinalTimeoutMs = 6000;
};
