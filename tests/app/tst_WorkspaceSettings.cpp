// The open workspace file: changes wait in memory for the next timed write
// instead of writing the file on every pass of the event loop, nothing is
// lost when the file is let go or written on demand, and a write that fails
// is tried again until one works.

#include "app/WorkspaceSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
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
        settings.setAutoSave(true);
        QVERIFY(!settings.isWritePending());
        // A level reported round after round: many passes, no write.
        for (int level = 0; level < 20; ++level) {
            settings.setValue(QStringLiteral("Custom/Gain"), level);
            passes(2);
        }
        QVERIFY(settings.isWritePending());
        QCOMPARE(settings.value(QStringLiteral("Custom/Gain")).toInt(), 19);
        QVERIFY(!onDisk(path).contains("Gain"));

        // The timer's write (or anyone's save) writes the last value.
        QVERIFY(QMetaObject::invokeMethod(&settings, "in_mWrite_timeout"));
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
            settings.setAutoSave(true);
            settings.setValue(QStringLiteral("Custom/Low"), -4.5);
            passes(2);
        }
        QVERIFY(onDisk(path).contains("Low=-4.5"));
    }

    void failedWritesAreTriedAgain()
    {
        QTemporaryDir folder;
        const QString away = folder.filePath(QStringLiteral("away"));
        const QString home = folder.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QString path = home + QStringLiteral("/w.ini");
        WorkspaceSettings settings(path);
        settings.setAutoSave(true);
        QSignalSpy saved(&settings, &SettingsFile::saved);
        // The folder goes and a plain file takes its place: nothing can be
        // written there.
        QVERIFY(QDir().rename(home, away));
        QFile blocker(home);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settings.setValue(QStringLiteral("Custom/Gain"), 4);
        passes(2);
        QVERIFY(QMetaObject::invokeMethod(&settings, "in_mWrite_timeout"));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toBool(), false);
        // Tried again later, without a further change.
        QVERIFY(settings.isWritePending());
        QVERIFY(blocker.remove());
        QVERIFY(QDir().rename(away, home));
        QVERIFY(QMetaObject::invokeMethod(&settings, "in_mWrite_timeout"));
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(1).at(0).toBool(), true);
        QVERIFY(onDisk(path).contains("Gain=4"));
        QVERIFY(!settings.isWritePending());
    }
};

QTEST_GUILESS_MAIN(tst_WorkspaceSettings)
#include "tst_WorkspaceSettings.moc"
