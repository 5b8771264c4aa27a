#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO put where a file is expected, for tests of code that must never open
// one. A reader that opens it would wait forever for a writer; the watch is
// that writer: a thread that opens the writing end whenever someone waits at
// the reading end and closes it again at once. The reader then reads an empty
// file instead of hanging the test, and wasOpened() tells that it happened.
class FifoWatch
{
public:
    explicit FifoWatch(const QString& path);
    // Stops watching and removes the FIFO.
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool isValid() const { return mValid; }
    const QString& path() const { return mPath; }
    bool wasOpened() const { return mOpened; }

private:
    void watch();

    QString mPath;
    bool mValid = false;
    std::atomic<bool> mOpened{false};
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::thread mThread;
};
