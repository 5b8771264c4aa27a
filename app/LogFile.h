#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// The critical-message log file of one run. Only critical and fatal messages
// are kept; the file is opened at the first of them, in the first usable
// candidate folder, and every line is flushed at once. Opening is tried once
// per run; a failed open or a short write drops the rest of the run.
//
// The log folder is the "logs" folder of the user's data folder. A portable
// copy keeps its logs beside the program instead: a "logs" folder that
// already exists there comes first. No folder is ever made beside the
// program, which may be a system folder such as /usr/bin.
class LogFile
{
public:
    // Empty folders: defaultFolders(), resolved at first open.
    explicit LogFile(const QStringList& folders = QStringList());
    ~LogFile();

    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The state behind logMessageHandler, built before main() runs.
    static LogFile& global();

    // Makes logMessageHandler the process's message handler; the default
    // handler comes back when this object is destroyed.
    void install();

    void handle(QtMsgType type, const QString& message);
    void handle(QtMsgType type, const QString& message, const QDateTime& now);

    // Path of the open log file, or empty while none is open.
    QString filePath() const;

    static QStringList defaultFolders();
    // The candidates for a program in programFolder and the data folder
    // dataFolder: programFolder/logs when it exists as a folder, then
    // dataFolder/logs. Empty arguments are left out.
    static QStringList foldersFor(const QString& programFolder, const QString& dataFolder);
    static QString fileNameFor(const QDateTime& time, qint64 processId);
    static QString lineFor(const QDateTime& time, QtMsgType type, const QString& message);

private:
    void open(const QDateTime& now);

    QStringList mFolders;
    QFile mFile;
    // The open file's path.
    QString mPath;
    mutable std::mutex mMutex;
    bool mOpeningTried = false;
    bool mInstalled = false;
};

// Message handler for qInstallMessageHandler: writes critical and fatal
// messages into the run's log file and drops everything else.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
