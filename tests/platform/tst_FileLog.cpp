// Refused files and failed writes go out at the level the program's log file
// keeps, once per file and cause, whoever meets them: a save tried again and
// again leaves one line in the log file, and a failure after the file was
// written once more (by whatever writes files) leaves another. A failed copy
// is told of the file that failed.
#include "platform/files/FileLog.h"

#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

QList<QPair<QtMsgType, QString>> gMessages;

void capture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    gMessages.append({type, message});
}

} // namespace

class tst_FileLog : public QObject
{
    Q_OBJECT

private:
    QtMessageHandler mPrevious = nullptr;

private slots:
    void init()
    {
        gMessages.clear();
        mPrevious = qInstallMessageHandler(capture);
    }

    void cleanup() { qInstallMessageHandler(mPrevious); }

    void eachFileAndCauseIsToldOnceAtTheLogFilesLevel()
    {
        const SafeFile::Error full{SafeFile::Fault::NoSpace, QStringLiteral("cannot write file: No space left")};
        const SafeFile::Error readOnly{SafeFile::Fault::NotWritable, QStringLiteral("the file is not writable")};
        const SafeFile::Error refused{SafeFile::Fault::Link, QStringLiteral("the symbolic link leads to no file")};
        const QString live = QStringLiteral("/data/ZQ40_Prof_Live.ini");
        const QString state = QStringLiteral("/data/software_eq.ini");
        const QString curves = QStringLiteral("/data/curves.ini");

        FileLog::failed("WorkspaceSubject::saveFile", QStringLiteral("cannot save the workspace"), live, full);
        FileLog::failed("WorkspaceSubject::saveFile", QStringLiteral("cannot save the workspace"), live, full);
        FileLog::failed("WorkspaceSubject::exportWorkspace", QStringLiteral("failed to write file"), live, full);
        // Another cause of the same file, the same cause of another file.
        FileLog::failed("WorkspaceSubject::saveFile", QStringLiteral("cannot save the workspace"), live, readOnly);
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), state, full);
        // Written again: the next failure of that file is told again, the
        // other file's is not.
        FileLog::written(live);
        FileLog::failed("WorkspaceSubject::saveFile", QStringLiteral("cannot save the workspace"), live, full);
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), state, full);
        // A refused file read by one method and then not saved by another,
        // which tells the refusal in words of its own.
        FileLog::failed("SoftwareEqStore::curve", QStringLiteral("file refused"), curves, refused);
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), curves,
                        {refused.fault, QStringLiteral("file refused, ") + refused.text});

        const QString saveLine =
            QStringLiteral("WorkspaceSubject::saveFile //cannot save the workspace, cannot write file: No space left: "
                           "/data/ZQ40_Prof_Live.ini");
        const QList<QPair<QtMsgType, QString>> expected{
            {QtCriticalMsg, saveLine},
            {QtWarningMsg, saveLine},
            {QtWarningMsg, QStringLiteral("WorkspaceSubject::exportWorkspace //failed to write file, cannot write "
                                          "file: No space left: /data/ZQ40_Prof_Live.ini")},
            {QtCriticalMsg, QStringLiteral("WorkspaceSubject::saveFile //cannot save the workspace, the file is not "
                                           "writable: /data/ZQ40_Prof_Live.ini")},
            {QtCriticalMsg, QStringLiteral("SoftwareEqStore::saveCurve //cannot write, cannot write file: No space "
                                           "left: /data/software_eq.ini")},
            {QtCriticalMsg, saveLine},
            {QtWarningMsg, QStringLiteral("SoftwareEqStore::saveCurve //cannot write, cannot write file: No space "
                                          "left: /data/software_eq.ini")},
            {QtCriticalMsg, QStringLiteral("SoftwareEqStore::curve //file refused, the symbolic link leads to no "
                                           "file: /data/curves.ini")},
            {QtWarningMsg, QStringLiteral("SoftwareEqStore::saveCurve //cannot write, file refused, the symbolic "
                                          "link leads to no file: /data/curves.ini")},
        };
        QCOMPARE(gMessages, expected);
    }

    // Whatever writes the file through the file layer, its next failure is
    // told at the log file's level again.
    void aWriteLetsTheNextFailureBeToldAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("write") << "write";
        QTest::newRow("copy") << "copy";
        QTest::newRow("append") << "append";
    }

    void aWriteLetsTheNextFailureBeToldAgain()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("state.ini"));
        const QString source = dir.filePath(QStringLiteral("source.ini"));
        FileBytes::writeBytes(source, "[New]\n");
        const SafeFile::Error full{SafeFile::Fault::NoSpace, QStringLiteral("cannot write file: No space left")};
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), path, full);
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), path, full);
        if (how == "write") {
            QVERIFY(SafeFile::write(path, "[New]\n"));
        } else if (how == "copy") {
            QVERIFY(SafeFile::copy(source, path, 100));
        } else {
            const int fd = SafeFile::openForAppend(path);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        FileLog::failed("SoftwareEqStore::saveCurve", QStringLiteral("cannot write"), path, full);
        QCOMPARE(gMessages.size(), 3);
        QCOMPARE(gMessages.at(0).first, QtCriticalMsg);
        QCOMPARE(gMessages.at(1).first, QtWarningMsg);
        QCOMPARE(gMessages.at(2).first, QtCriticalMsg);
    }

    // A copy that fails on reading is told of its source, one that fails on
    // writing of its target.
    void aFailedCopyIsToldOfTheFileThatFailed()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("Room.txt"));
        const QString target = dir.filePath(QStringLiteral("Library/Room.txt"));
        SafeFile::Error error;
        QVERIFY(!SafeFile::copy(source, target, 100, &error));
        FileLog::failed("SoftwareEqStore::copyIntoLibrary", QStringLiteral("cannot copy"), target, error);
        FileBytes::writeBytes(source, "20 0\n");
        // A folder stands in the target's place.
        QVERIFY(QDir().mkpath(target));
        QVERIFY(!SafeFile::copy(source, target, 100, &error));
        FileLog::failed("SoftwareEqStore::copyIntoLibrary", QStringLiteral("cannot copy"), target, error);
        const QList<QPair<QtMsgType, QString>> expected{
            {QtCriticalMsg, "SoftwareEqStore::copyIntoLibrary //cannot copy, file does not exist: " + source},
            {QtCriticalMsg, "SoftwareEqStore::copyIntoLibrary //cannot copy, not a regular file: " + target},
        };
        QCOMPARE(gMessages, expected);
    }
};

QTEST_GUILESS_MAIN(tst_FileLog)
#include "tst_FileLog.moc"
