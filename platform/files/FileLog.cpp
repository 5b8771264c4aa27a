#include "platform/files/FileLog.h"

#include <QDebug>
#include <QSet>

#include <mutex>

namespace FileLog {

namespace {

struct Told
{
    std::mutex mutex;
    // "path\nfault\nreason" of every failure told so far.
    QSet<QString> causes;
};

Told& told()
{
    // Never destroyed: failures may still be told while the program ends.
    static auto* state = new Told;
    return *state;
}

QString causeOf(const QString& path, const SafeFile::Error& error)
{
    return path + QLatin1Char('\n') + QString::number(int(error.fault)) + QLatin1Char('\n') + error.text;
}

} // namespace

void failed(const char* where, const QString& what, const QString& path, const SafeFile::Error& error)
{
    const QString line = QStringLiteral("%1 //%2, %3: %4").arg(QLatin1String(where), what, error.text, path);
    bool first = false;
    {
        Told& state = told();
        const std::lock_guard<std::mutex> lock(state.mutex);
        const QString cause = causeOf(path, error);
        first = !state.causes.contains(cause);
        state.causes.insert(cause);
    }
    // Outside the lock: the message handler may itself write a file.
    if (first) {
        qCritical().noquote() << line;
    } else {
        qWarning().noquote() << line;
    }
}

void written(const QString& path)
{
    Told& state = told();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const QString prefix = path + QLatin1Char('\n');
    state.causes.removeIf([&prefix](const QString& cause) { return cause.startsWith(prefix); });
}

} // namespace FileLog
