// The open workspace file: changes wait in memory for the next timed write
// instead of writing the file on every pass of the event loop, and nothing
// is lost when the file is let go or written on demand.

#include "app/WorkspaceSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file's text as it is on disk (a second settings object in the same
// process would share the first one's unwritten changes).
QByteArray onDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void passes(int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

class tst_WorkspaceSettings : public QObject
{
    Q_OBJECT

private slots:
    void changesWaitForTheTimedWrite()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("w.ini"));
        WorkspaceSettings settings(path);
        QVERIFY(!settings.isWritePending());
        // A level reported round after round: many passes, no write.
        for (int level = 0; level < 20; ++level) {
            settings.setValue(QStringLiteral("Custom/Gain"), level);
            passes(2);
        }
        QVERIFY(settings.isWritePending());
        QCOMPARE(settings.value(QStringLiteral("Custom/Gain")).toInt(), 19);
        QVERIFY(!onDisk(path).contains("Gain"));

        // The timer's write (or anyone's sync) writes the last value.
        settings.sync();
        QVERIFY(onDisk(path).contains("Gain=19"));
        // A later change asks for a write again.
        settings.setValue(QStringLiteral("Custom/Gain"), 3);
        passes(2);
        QVERIFY(settings.isWritePending());
    }

    void lettingGoWrites()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("w.ini"));
        {
            WorkspaceSettings settings(path);
            settings.setValue(QStringLiteral("Custom/Low"), -4.5);
            passes(2);
        }
        QVERIFY(onDisk(path).contains("Low=-4.5"));
    }
};

QTEST_GUILESS_MAIN(tst_WorkspaceSettings)
#include "tst_WorkspaceSettings.moc"
