#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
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

long long steadyNs()
{
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

StartupProbe* gProbe = nullptr;

} // namespace

void StartupProbe::installFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("ZQ_STARTUP_PROBE") || !QCoreApplication::instance() || gProbe) {
        return;
    }
    const bool console = qEnvironmentVariable("ZQ_STARTUP_PROBE") == QLatin1String("console");
    gProbe = new StartupProbe(QCoreApplication::instance(), console);
    QCoreApplication::instance()->installEventFilter(gProbe);
}

void StartupProbe::consoleCreated(QWidget* console)
{
    if (!gProbe || !gProbe->mConsoleMode || gProbe->mConsole) {
        return;
    }
    gProbe->mConsole = console;
    std::printf("console-created %lld\n", steadyNs());
    std::fflush(stdout);
}

StartupProbe::StartupProbe(QObject* parent, bool consoleMode) : QObject(parent), mConsoleMode(consoleMode) {}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!mExposed && event->type() == QEvent::Expose) {
        const auto* window = qobject_cast<QWindow*>(watched);
        // In console mode only the console's own window counts.
        const bool counted = !mConsoleMode || (mConsole && mConsole->windowHandle() == window);
        if (window && window->isExposed() && counted) {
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
    std::printf("%s %lld %lld\n", mConsoleMode ? "console-shown" : "first-window-shown", steadyNs(), peakResidentKb());
    std::fflush(stdout);
    if (mConsoleMode) {
        return;
    }
    // The window may be shown while start-up still runs a nested loop, before
    // the main loop exists; ask again until it has ended.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
    timer->start(kExitRetryMs);
}
