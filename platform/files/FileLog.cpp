#include "platform/files/FileLog.h"

#include <QDebug>
#include <QDir>
#include <QSet>

#include <mutex>

namespace FileLog {

namespace {

struct Told
{
    std::mutex mutex;
    // "path\nfault" of every failure told so far.
    QSet<QString> causes;
};

Told& told()
{
    // Never destroyed: failures may still be told while the program ends.
    static auto* state = new Told;
    return *state;
}

// A file as the causes name it, however a caller spelled its path.
QString keyOf(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)) +
           QLatin1Char('\n');
}

} // namespace

void failed(const char* where, const QString& what, const QString& path, const SafeFile::Error& error)
{
    const QString& file = error.path.isEmpty() ? path : error.path;
    const QString line = QStringLiteral("%1 //%2, %3: %4").arg(QLatin1String(where), what, error.text, file);
    bool first = false;
    {
        Told& state = told();
        const std::lock_guard<std::mutex> lock(state.mutex);
        const QString cause = keyOf(file) + QString::number(int(error.fault));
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
    const QString key = keyOf(path);
    Told& state = told();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.causes.removeIf([&key](const QString& cause) { return cause.startsWith(key); });
}

} // namespace FileLog
