#pragma once

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>

// The sender thread of a device: writes queued output buffers, strictly in the
// order they were put, as HID output reports. The exit marker ends it.
class Sender : public QThread
{
    Q_OBJECT

public:
    // Ends the sender thread when taken from the queue; no frame can equal it.
    static const QByteArray& exitMarker();

    explicit Sender(QObject* parent = nullptr);

    void put(const QByteArray& bytes);
    // Blocks while the queue is empty.
    QByteArray take();
    // Reports written so far; the stop sequence watches it for progress.
    quint64 writtenCount() const { return mWritten.load(std::memory_order_relaxed); }

signals:
    void sendFailed();

protected:
    void run() override;

private:
    std::deque<QByteArray> mQueue;
    QMutex mMutex;
    QWaitCondition mWaitCondition;
    std::atomic<quint64> mWritten{0};
};
