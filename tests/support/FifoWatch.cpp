/*
 * Creates a FIFO at the path and runs a thread that keeps opening its writing end and closing it
 * at once, so a reader's open returns. The destructor stops and joins that thread before it
 * unlinks the FIFO.
 */
#include "FifoWatch.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoWatch::FifoWatch(const QString& path) : mPath(path)
{
    // Mode 0600 lets only the owner open it. When mkfifo fails, no thread starts and nothing is
    // unlinked.
    mValid = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (mValid) {
        mThread = std::thread(&FifoWatch::watch, this);
    }
}

FifoWatch::~FifoWatch()
{
    if (mThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }
    if (mValid) {
        ::unlink(QFile::encodeName(mPath).constData());
    }
}

void FifoWatch::watch()
{
    const QByteArray name = QFile::encodeName(mPath);
    std::unique_lock<std::mutex> lock(mMutex);
    while (!mStop) {
        // Without a reader this fails at once (ENXIO); with one it lets the
        // reader's open return.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            mOpened = true;
            ::close(fd);
        }
        // The wait is on the condition variable, so the destructor's notify ends it at once
        // instead of after the two milliseconds.
        mWake.wait_for(lock, std::chrono::milliseconds(2), [this] { return mStop; });
    }
}
