/*
 * A single consumer thread drains a mutex-guarded FIFO. put appends from any thread, and take
 * blocks the sender until an item exists. run writes each item through the USBHidDevice singleton
 * until it takes the exit marker or a write fails.
 */
#include "device/Sender.h"

#include "device/USBHidDevice.h"

#include <QDebug>
#include <QMutexLocker>

const QByteArray& Sender::exitMarker()
{
    static const QByteArray marker = QByteArrayLiteral("--##--<<__EXIT__>>--##--");
    return marker;
}

Sender::Sender(QObject* parent) : QThread(parent) {}

void Sender::put(const QByteArray& bytes)
{
    QMutexLocker locker(&mMutex);
    // The sender thread waits only on an empty queue.
    const bool wasEmpty = mQueue.empty();
    mQueue.push_back(bytes);
    if (wasEmpty) {
        mWaitCondition.wakeOne();
    }
}

QByteArray Sender::take()
{
    QMutexLocker locker(&mMutex);
    // This is a loop rather than an if because wait can return spuriously.
    while (mQueue.empty()) {
        mWaitCondition.wait(&mMutex);
    }
    QByteArray item = std::move(mQueue.front());
    mQueue.pop_front();
    return item;
}

void Sender::run()
{
    for (;;) {
        const QByteArray item = take();
        // The marker is compared by content, not by identity.
        if (item == exitMarker()) {
            return;
        }
        const int written = USBHidDevice::instance().write(reinterpret_cast<const unsigned char*>(item.constData()),
                                                           static_cast<int>(item.size()));
        // The thread stops without draining the queue, so items still queued are never written.
        if (written == -1) {
            qWarning() << "Sender::run // HID write failed, sender stops";
            emit sendFailed();
            return;
        }
        mWritten.fetch_add(1, std::memory_order_relaxed);
    }
}
