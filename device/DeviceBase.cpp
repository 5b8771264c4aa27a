#include "device/DeviceBase.h"

#include "device/USBHidDevice.h"

#include <QDebug>
#include <QElapsedTimer>

DeviceBase::DeviceBase(QObject* parent) : QThread(parent), mSender(std::make_unique<Sender>()) {}

DeviceBase::~DeviceBase()
{
    stop();
    // Only the link this device ran on: a device object that goes late (its
    // window waited for a modal loop) leaves the next connection's link alone.
    USBHidDevice::instance().closeLink(mLink);
}

void DeviceBase::setUsbId(int vendorId, int productId)
{
    mVendorId = vendorId;
    mProductId = productId;
}

void DeviceBase::setStopTimeouts(int stallMs, int finalMs)
{
    mStallTimeoutMs = stallMs;
    mFinalTimeoutMs = finalMs;
}

void DeviceBase::start()
{
    linkStarting();
    mLink = USBHidDevice::instance().link();
    mStopFlag = false;
    QThread::start(QThread::InheritPriority);
    mSender->start(QThread::InheritPriority);
}

void DeviceBase::stop()
{
    mStopFlag = true;
    mSender->put(Sender::exitMarker());
    quit();
    mSender->quit();
    // A read returns within its time-out, so the read thread ends on its own.
    wait();
    linkStopped();
    if (!waitForSender()) {
        // The thread keeps the frames it still holds and deletes itself once its
        // blocked write returns; every write after that fails without a handle.
        qCritical() << "DeviceBase::stop // sender thread still blocked in a HID write, leaving it behind";
        Sender* blocked = mSender.release();
        connect(blocked, &QThread::finished, blocked, &QObject::deleteLater);
        if (blocked->isFinished()) {
            blocked->deleteLater();
        }
        mSender = std::make_unique<Sender>();
    }
}

bool DeviceBase::waitForSender()
{
    constexpr int kPollMs = 20;
    quint64 written = mSender->writtenCount();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    while (!mSender->wait(kPollMs)) {
        const quint64 now = mSender->writtenCount();
        if (now != written) {
            written = now;
            sinceProgress.restart();
        } else if (sinceProgress.elapsed() >= mStallTimeoutMs) {
            qWarning() << "DeviceBase::stop // the device accepts no more frames, closing the HID handle";
            USBHidDevice::instance().close();
            return mSender->wait(mFinalTimeoutMs);
        }
    }
    return true;
}

void DeviceBase::run()
{
    while (!mStopFlag) {
        if (readFrame() == -1) {
            mStopFlag = true;
            emit deviceDisconnected();
            return;
        }
    }
}

void DeviceBase::queueOutput(const QByteArray& bytes)
{
    mSender->put(bytes);
}
