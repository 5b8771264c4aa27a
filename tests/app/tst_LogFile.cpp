/*
 * Tests LogFile, which keeps only critical and fatal messages and appends them as timestamped
 * lines to one file per run. Nothing is made on disk until the first kept message arrives. That
 * message fixes the file name from its time and the process id, and picks the first folder in the
 * list that can be created and written; if no folder works, the run logs nothing. filePath reports
 * the chosen file, and it stays empty after a failure. foldersFor and defaultFolders build the
 * folder list, and global().install routes Qt's message output into the shared instance.
 */
#include "app/LogFile.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Includes milliseconds so that the time in both the name and the line can be compared exactly;
// the 123 appears as the millisecond field in each.
const QDateTime kFirst(QDate(2026, 9, 15), QTime(17, 27, 48, 123));

QString expectedName()
{
    // Name for kFirst in this process: date, time, milliseconds and pid joined by dashes, so pid
    // 4567 gives ZQ-20260915-172748-123-4567.log.
    return QStringLiteral("ZQ-20260915-172748-123-%1.log").arg(QCoreApplication::applicationPid());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so the comparison that follows fails rather than
    // the test aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_LogFile : public QObject
{
    Q_OBJECT

private slots:
    void nameAndLineFormat()
    {
        QCOMPARE(LogFile::fileNameFor(kFirst, 4567), QStringLiteral("ZQ-20260915-172748-123-4567.log"));
        // The message arrives in the file unchanged, with %1 and // intact, which shows it is not
        // used as a format string.
        QCOMPARE(LogFile::lineFor(kFirst, QtCriticalMsg, "PeqRenderer::init // no GL 4.1, %1 drawing in software"),
                 QStringLiteral("2026-09-15 17:27:48.123 [Critical] PeqRenderer::init // no GL 4.1, %1 drawing in "
                                "software\n"));
        QCOMPARE(LogFile::lineFor(kFirst, QtFatalMsg, "x"), QStringLiteral("2026-09-15 17:27:48.123 [Fatal] x\n"));
    }

    void onlyCriticalAndFatalAreWritten()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("app/logs");
        LogFile log({folder});
        log.handle(QtDebugMsg, "debug", kFirst);
        log.handle(QtInfoMsg, "info", kFirst);
        log.handle(QtWarningMsg, "warning", kFirst);
        // Checking the parent "app" shows that messages below critical create no folder at any
        // level.
        QVERIFY(!QFileInfo::exists(dir.filePath("app")));

        log.handle(QtCriticalMsg, "first", kFirst);
        log.handle(QtWarningMsg, "dropped", kFirst.addSecs(1));
        // This message comes an hour later but goes into the same file, because the name was fixed
        // by the first kept message; the Chinese text is written as UTF-8.
        log.handle(QtFatalMsg, "second 中文", kFirst.addSecs(3600));
        QCOMPARE(log.filePath(), QDir(folder).filePath(expectedName()));
        QCOMPARE(readAll(log.filePath()), QByteArray("2026-09-15 17:27:48.123 [Critical] first\n"
                                                     "2026-09-15 18:27:48.123 [Fatal] second ") +
                                              QStringLiteral("中文").toUtf8() + "\n");
    }

    void unusableFoldersFallBack()
    {
        QTemporaryDir dir;
        // A plain file where the first folder would go: it cannot be created.
        QFile blocker(dir.filePath("readonly-install"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The second folder exists, but the file name is taken by a folder.
        QVERIFY(QDir().mkpath(dir.filePath("second/logs/" + expectedName())));
        const QString fallback = dir.filePath("data/logs");

        // The first folder fails because its path runs through a plain file, and the second
        // because the file name is taken by a folder, so the third one is used.
        LogFile log({dir.filePath("readonly-install/logs"), dir.filePath("second/logs"), fallback});
        log.handle(QtCriticalMsg, "kept", kFirst);
        QCOMPARE(log.filePath(), QDir(fallback).filePath(expectedName()));
        QCOMPARE(readAll(log.filePath()), QByteArray("2026-09-15 17:27:48.123 [Critical] kept\n"));
    }

    void noUsableFolderDropsTheRunQuietly()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogFile log({dir.filePath("blocker/logs")});
        log.handle(QtCriticalMsg, "lost", kFirst);
        QVERIFY(log.filePath().isEmpty());
        // No second attempt within the run, even once the folder could be made.
        QVERIFY(blocker.remove());
        log.handle(QtCriticalMsg, "also lost", kFirst);
        QVERIFY(log.filePath().isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("blocker/logs")));
    }

    void earlierFileOfTheSameNameIsContinued()
    {
        QTemporaryDir dir;
        QFile earlier(dir.filePath(expectedName()));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier line\n");
        earlier.close();
        LogFile log({dir.path()});
        log.handle(QtCriticalMsg, "later", kFirst);
        // The earlier content survives, so the file is opened for appending, not truncated.
        QCOMPARE(readAll(earlier.fileName()), QByteArray("earlier line\n2026-09-15 17:27:48.123 [Critical] later\n"));
    }

    void threadsNeverInterleave()
    {
        QTemporaryDir dir;
        LogFile log({dir.path()});
        constexpr int threads = 4;
        constexpr int perThread = 250;
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([&log, t] {
                for (int i = 0; i < perThread; ++i) {
                    // Each message is repeated eight times so that lines are long enough for
                    // interleaving to show.
                    log.handle(QtCriticalMsg, QStringLiteral("thread %1 message %2 ").arg(t).arg(i).repeated(8));
                }
            });
            workers.last()->start();
        }
        for (QThread* worker : workers) {
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        const QList<QByteArray> lines = readAll(log.filePath()).split('\n');
        // The trailing newline leaves an empty last piece, so there is one more piece than
        // messages.
        QCOMPARE(lines.size(), threads * perThread + 1);
        QVERIFY(lines.last().isEmpty());
        const QRegularExpression shape(
            R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[Critical\] (thread (\d) message (\d+) )\1{7}$)");
        for (int i = 0; i < lines.size() - 1; ++i) {
            QVERIFY2(shape.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).constData());
        }
    }

    // A portable copy (a "logs" folder beside the program) logs there first;
    // an installed program logs into the data folder only.
    void foldersBesideTheProgramOnlyWhenTheyExist()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("bin");
        const QString data = dir.filePath("data");
        QVERIFY(QDir().mkpath(program));
        // With no logs folder beside the program, only the data folder is listed.
        QCOMPARE(LogFile::foldersFor(program, data), QStringList{data + "/logs"});
        // A file named logs is no folder.
        QFile file(program + "/logs");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(LogFile::foldersFor(program, data), QStringList{data + "/logs"});
        QVERIFY(file.remove());
        QVERIFY(QDir().mkpath(program + "/logs"));
        QCOMPARE(LogFile::foldersFor(program, data), QStringList({program + "/logs", data + "/logs"}));
        // An empty program folder also gives only the data folder.
        QCOMPARE(LogFile::foldersFor(QString(), data), QStringList{data + "/logs"});

        LogFile portable(LogFile::foldersFor(program, data));
        portable.handle(QtCriticalMsg, "portable", kFirst);
        QCOMPARE(portable.filePath(), QDir(program + "/logs").filePath(expectedName()));
        // The portable copy writes beside the program and does not create the data folder as well.
        QVERIFY(!QFileInfo::exists(data + "/logs"));
    }

    // The installed handler of a program without a "logs" folder beside it
    // writes into the data folder and makes nothing beside the program.
    void installedHandlerWritesIntoTheDataFolder()
    {
        const QString besideProgram = QCoreApplication::applicationDirPath() + "/logs";
        if (QFileInfo::exists(besideProgram)) {
            QSKIP("a logs folder exists beside the test program");
        }
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/logs";
        QCOMPARE(LogFile::defaultFolders(), QStringList{data});
        // Checks that the data folder lies under XDG_DATA_HOME as set in this process's
        // environment.
        QVERIFY(data.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));

        LogFile::global().install();
        // A debug message reaches the handler but is not written.
        qDebug() << "dropped";
        qCritical() << "LogFile // installed handler";
        // Passing nullptr restores Qt's default handler, so later output no longer goes to the
        // log.
        qInstallMessageHandler(nullptr);

        const QString path = LogFile::global().filePath();
        QCOMPARE(QFileInfo(path).absolutePath(), data);
        QVERIFY(readAll(path).endsWith("[Critical] LogFile // installed handler\n"));
        QVERIFY(!QFileInfo::exists(besideProgram));
    }
};

ZQ_TEST_MAIN(tst_LogFile)
#include "tst_LogFile.moc"
