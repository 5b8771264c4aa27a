/*
 * Routes SIGTERM, SIGINT and SIGHUP through a non-blocking socket pair. The handler writes one
 * byte into one end, and a socket notifier on the other end wakes the GUI thread, which drains the
 * bytes, records the request and exits the event loop with 0. install needs the application object
 * and does nothing once the pair exists.
 */
#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalFds[2] = {-1, -1};
bool gRequested = false;

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(gSignalFds[0], &byte, 1);
}

} // namespace

void TerminationSignals::install()
{
    if (gSignalFds[0] >= 0 || !QCoreApplication::instance()) {
        return;
    }
    // Non-blocking ends keep the handler's write from stalling and let the drain loop stop once
    // the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalFds) != 0) {
        qWarning().noquote() << "TerminationSignals::install // no socket pair, signals end the program abruptly";
        return;
    }
    new TerminationSignals(gSignalFds[1], QCoreApplication::instance());
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::TerminationSignals(int readFd, QObject* parent)
    : QObject(parent), mReadFd(readFd), mSocketNotifier(new QSocketNotifier(readFd, QSocketNotifier::Read, this))
{
    connect(mSocketNotifier, &QSocketNotifier::activated, this, &TerminationSignals::in_mSocketNotifier_activated);
}

void TerminationSignals::in_mSocketNotifier_activated()
{
    char buffer[16];
    while (::read(mReadFd, buffer, sizeof buffer) > 0) {
    }
    // The flag persists, so start-up can still end after a nested loop swallowed the exit.
    gRequested = true;
    QCoreApplication::exit(0);
}

bool TerminationSignals::requested()
{
    return gRequested;
}
