#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kExitRetryMs = 10;

// The process's peak resident set so far (VmHWM), in kB; 0 when unknown.
long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
        }
    }
    return 0;
}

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
    if (!mExposed && event->type() == QEvent::Expose) {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isExposed()) {
            // The window paints while it handles this event; the report
            // waits until that is done.
            mExposed = true;
            QMetaObject::invokeMethod(this, &StartupProbe::report, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::report()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-window-shown %lld %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                peakResidentKb());
    std::fflush(stdout);
    // The window may be shown while start-up still runs a nested loop, before
    // the main loop exists; ask again until it has ended.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
    timer->start(kExitRetryMs);
}
