/*
 * Writes critical and fatal Qt messages to a per-run log file. logMessageHandler passes each
 * message to the global LogFile. Under the mutex, handle() opens the file at the first kept
 * message and appends a flushed line. open() takes the first candidate folder that gives an append
 * descriptor and records its path there.
 */
#include "app/LogFile.h"

#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The reference is unused; the call alone builds the object during static initialisation.
[[maybe_unused]] LogFile& gLogFile = LogFile::global();

} // namespace

LogFile::LogFile(const QStringList& folders) : mFolders(folders) {}

LogFile::~LogFile()
{
    // Only an object that installed the handler resets it, so destroying one that never installed
    // leaves the process handler as it was.
    if (mInstalled) {
        qInstallMessageHandler(nullptr);
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mFile.close();
}

LogFile& LogFile::global()
{
    static LogFile logFile;
    return logFile;
}

void LogFile::install()
{
    mInstalled = true;
    qInstallMessageHandler(logMessageHandler);
}

void LogFile::handle(QtMsgType type, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg) {
        return;
    }
    handle(type, message, QDateTime::currentDateTime());
}

void LogFile::handle(QtMsgType type, const QString& message, const QDateTime& now)
{
    if (type != QtCriticalMsg && type != QtFatalMsg) {
        return;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mOpeningTried) {
        // Set before open() so a failed open is not retried during the run.
        mOpeningTried = true;
        open(now);
    }
    if (!mFile.isOpen()) {
        return;
    }
    const QByteArray line = lineFor(now, type, message).toUtf8();
    // A short write or failed flush closes the file; mOpeningTried stays true, so every later
    // message is dropped.
    if (mFile.write(line) != line.size() || !mFile.flush()) {
        mFile.close();
    }
}

void LogFile::open(const QDateTime& now)
{
    const QString name = fileNameFor(now, QCoreApplication::applicationPid());
    // An empty list is resolved here, at the first kept message, not in the constructor.
    const QStringList folders = mFolders.isEmpty() ? defaultFolders() : mFolders;
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            continue;
        }
        // Never waiting on a FIFO in the file's place, nor writing where a
        // link there ends at anything but a regular file.
        // A file opened on a descriptor has no name of its own: mPath keeps it.
        const QString path = QDir(folder).filePath(name);
        const int descriptor = SafeFile::openForAppend(path);
        if (descriptor >= 0 &&
            mFile.open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
            mPath = path;
            return;
        }
        // A descriptor that QFile did not take is closed here before the next folder is tried.
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    mPath.clear();
}

QString LogFile::filePath() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFile.isOpen() ? mPath : QString();
}

QStringList LogFile::defaultFolders()
{
    // Without an application object the program folder is empty, and foldersFor leaves out the
    // beside-the-program candidate.
    return foldersFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(),
                      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QStringList LogFile::foldersFor(const QString& programFolder, const QString& dataFolder)
{
    QStringList folders;
    const QString portable = programFolder + QStringLiteral("/logs");
    if (!programFolder.isEmpty() && QFileInfo(portable).isDir()) {
        folders << portable;
    }
    if (!dataFolder.isEmpty()) {
        folders << dataFolder + QStringLiteral("/logs");
    }
    return folders;
}

QString LogFile::fileNameFor(const QDateTime& time, qint64 processId)
{
    return QStringLiteral("%1-%2-%3.log")
        .arg(QStringLiteral("ZQ"), time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
        .arg(processId);
}

QString LogFile::lineFor(const QDateTime& time, QtMsgType type, const QString& message)
{
    // Any type other than fatal is labelled Critical.
    const QString level = type == QtFatalMsg ? QStringLiteral("Fatal") : QStringLiteral("Critical");
    return QStringLiteral("%1 [%2] %3\n").arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), level, message);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Q_UNUSED(context);
    LogFile::global().handle(type, message);
}
