#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kExitRetryMs = 10;

} // namespace

void StartupProbe::installFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("ZQ_STARTUP_PROBE") || !QCoreApplication::instance()) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new StartupProbe(QCoreApplication::instance()));
}

StartupProbe::StartupProbe(QObject* parent) : QObject(parent) {}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!mReported && event->type() == QEvent::Expose) {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isExposed()) {
            mReported = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-window-shown %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            // The window may be exposed while start-up still runs a nested
            // loop, before the main loop exists; ask again until it has ended.
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
            timer->start(kExitRetryMs);
        }
    }
    return QObject::eventFilter(watched, event);
}
