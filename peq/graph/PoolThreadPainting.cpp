#include "peq/graph/PoolThreadPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <limits>

void paintOnPoolThread(const std::function<void()>& job)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        job();
        return;
    }
    // Never drawn here, where Qt would spread the spans over the pool: when
    // every pool thread is busy (for a moment after Qt's own fills, say),
    // the job goes first to the next one free.
    QSemaphore done;
    pool->start(
        [&job, &done] {
            job();
            done.release();
        },
        std::numeric_limits<int>::max());
    done.acquire();
}
