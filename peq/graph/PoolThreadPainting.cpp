#include "peq/graph/PoolThreadPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

void paintOnPoolThread(const std::function<void()>& job)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        job();
        return;
    }
    QSemaphore done;
    const bool started = pool->tryStart([&job, &done] {
        job();
        done.release();
    });
    if (!started) {
        job();
        return;
    }
    done.acquire();
}
