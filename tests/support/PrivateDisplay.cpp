/*
 * Starts Xvfb as a child process and reads the display number it chooses from a pipe passed with
 * -displayfd. On success it sets DISPLAY and the xcb platform. When no number arrives, or later in
 * the destructor, the child is sent SIGTERM and reaped, so no server outlives the object.
 */
#include "PrivateDisplay.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QtGlobal>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 15000;

// The display number Xvfb writes to its -displayfd pipe, or -1.
int readDisplayNumber(int fd)
{
    QByteArray text;
    char buffer[32];
    pollfd waiting{fd, POLLIN, 0};
    // Reads until a newline arrives. End of file, a read error, or a poll with no data for 15 s
    // stops early.
    while (!text.contains('\n') && poll(&waiting, 1, kStartTimeoutMs) > 0) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, int(got));
    }
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Needs a full line: "1\n" gives 1, a bare "1" gives -1.
    return ok && text.contains('\n') ? number : -1;
}

} // namespace

PrivateDisplay::PrivateDisplay()
{
    const QByteArray xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toLocal8Bit();
    int pipeFds[2];
    if (xvfb.isEmpty() || pipe(pipeFds) != 0) {
        qWarning("PrivateDisplay::PrivateDisplay // no Xvfb: OpenGL tests skip");
        return;
    }
    // The child inherits the write end, so its descriptor number is passed as text.
    const QByteArray fd = QByteArray::number(pipeFds[1]);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        execl(xvfb.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the parent's exit handlers.
        _exit(127);
    }
    // With the parent's write copy closed, a dying child gives end of file instead of a wait for
    // the timeout.
    close(pipeFds[1]);
    const int number = child > 0 ? readDisplayNumber(pipeFds[0]) : -1;
    close(pipeFds[0]);
    if (number < 0) {
        qWarning("PrivateDisplay::PrivateDisplay // Xvfb did not start: OpenGL tests skip");
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        return;
    }
    mServer = child;
    // Display number 1 gives DISPLAY ":1".
    qputenv("DISPLAY", ":" + QByteArray::number(number));
    qputenv("QT_QPA_PLATFORM", "xcb");
}

PrivateDisplay::~PrivateDisplay()
{
    if (mServer > 0) {
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
    }
}
