// Refused files and failed writes go out at the level the program's log file
// keeps, once per file and cause: a save tried again and again leaves one
// line in the log file, and a failure after the file was written once more
// leaves another.
#include "platform/files/FileLog.h"

#include <QtTest>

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
        const QString live = QStringLiteral("/data/ZQ40_Prof_Live.ini");
        const QString state = QStringLiteral("/data/software_eq.ini");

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
        };
        QCOMPARE(gMessages, expected);
    }
};

QTEST_GUILESS_MAIN(tst_FileLog)
#include "tst_FileLog.moc"
