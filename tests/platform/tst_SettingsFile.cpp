// The INI files the program keeps: the settings class works on a private copy
// and never opens the file itself, so nothing in the file's place can make it
// wait, be read beyond the cap or be written through.
#include "platform/files/SettingsFile.h"

#include "support/FifoWatch.h"
#include "support/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileBytes::readBytes;
using FileBytes::writeBytes;

// A state file one byte over the cap that the settings class would read well.
QByteArray overTheCap()
{
    QByteArray bytes("[View]\naxisScaleMode=0\n");
    bytes += "; " + QByteArray(SafeFile::kStateFileCap - bytes.size() - 2, 'x') + '\n';
    return bytes;
}

QStringList gCritical;

void captureCritical(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg) {
        gCritical << message;
    }
}

} // namespace

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    QString at(const QString& name) const { return mDir.filePath(name); }

private slots:
    void init()
    {
        QVERIFY(mDir.isValid());
        QDir(mDir.path()).removeRecursively();
        QDir().mkpath(mDir.path());
    }

    // Refused: no key is read, nothing is written over it, and it stays as
    // it was.
    void refusedFilesReadAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SafeFile::Fault>("fault");
        QTest::newRow("one byte over the cap") << overTheCap() << SafeFile::Fault::TooLarge;
        QTest::newRow("binary") << QByteArray("[View]\naxisScaleMode=0\n\x01\x02") << SafeFile::Fault::Binary;
        QTest::newRow("fifo") << QByteArray() << SafeFile::Fault::NotRegular;
    }

    void refusedFilesReadAsEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SafeFile::Fault, fault);
        QCOMPARE(overTheCap().size(), SafeFile::kStateFileCap + 1);
        const QString path = at(QStringLiteral("software_eq.ini"));
        std::unique_ptr<FifoWatch> fifo;
        if (fault == SafeFile::Fault::NotRegular) {
            fifo = std::make_unique<FifoWatch>(path);
            QVERIFY(fifo->isValid());
        } else {
            writeBytes(path, bytes);
        }
        {
            SettingsFile file(path);
            QVERIFY(file.isRefused());
            QCOMPARE(file.refusal().fault, fault);
            QVERIFY(file.allKeys().isEmpty());
            QVERIFY(file.save());
            file.setValue(QStringLiteral("View/axisScaleMode"), 2);
            SafeFile::Error error;
            QVERIFY(!file.save(&error));
            QCOMPARE(error.fault, fault);
            file.setAutoSave(true);
        }
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
            QVERIFY(!QFileInfo(path).isFile());
        } else {
            QCOMPARE(readBytes(path), bytes);
        }
    }

    // A link in the file's place that ends at a regular file, outside, is
    // read and written through, and stays a link; one that leads to no file
    // or to a FIFO is refused, never waited on, and nothing is made where it
    // points.
    void linksAreFollowedToRegularFilesOnly()
    {
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("kept.ini"));
        writeBytes(victim, "[View]\naxisScaleMode=0\n");
        const QString path = at(QStringLiteral("software_eq.ini"));
        QVERIFY(QFile::link(victim, path));
        {
            SettingsFile file(path);
            QVERIFY(!file.isRefused());
            QCOMPARE(file.value(QStringLiteral("View/axisScaleMode")).toInt(), 0);
            file.setValue(QStringLiteral("View/axisScaleMode"), 2);
            SafeFile::Error error;
            QVERIFY2(file.save(&error), qPrintable(error.text));
        }
        QCOMPARE(readBytes(victim), QByteArray("[View]\naxisScaleMode=2\n"));
        QVERIFY(QFileInfo(path).isSymLink());

        const QString nowhere = outside.filePath(QStringLiteral("nothing.ini"));
        const QString dangling = at(QStringLiteral("dangling.ini"));
        QVERIFY(QFile::link(nowhere, dangling));
        FifoWatch fifo(outside.filePath(QStringLiteral("pipe")));
        const QString piped = at(QStringLiteral("piped.ini"));
        QVERIFY(QFile::link(fifo.path(), piped));
        for (const auto& [link, fault] :
             {std::pair{dangling, SafeFile::Fault::Link}, std::pair{piped, SafeFile::Fault::NotRegular}}) {
            {
                SettingsFile file(link);
                QCOMPARE(file.refusal().fault, fault);
                file.setValue(QStringLiteral("A/k"), 1);
                SafeFile::Error error;
                QVERIFY(!file.save(&error));
                QCOMPARE(error.fault, fault);
                file.setAutoSave(true);
            }
            QVERIFY(QFileInfo(link).isSymLink());
        }
        QVERIFY(!fifo.wasOpened());
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void valuesReachTheFileOnlyWhenSaved()
    {
        const QString path = at(QStringLiteral("sub/state.ini"));
        {
            SettingsFile file(path);
            QVERIFY(!file.isRefused());
            // Nothing changed: nothing is written, not even the folder.
            QVERIFY(file.save());
            QVERIFY(!QFileInfo::exists(path));
            file.setValue(QStringLiteral("A/k"), 1);
            QCoreApplication::processEvents();
            QVERIFY(!QFileInfo::exists(path));
            QSignalSpy saved(&file, &SettingsFile::saved);
            QVERIFY(file.save());
            QCOMPARE(saved.size(), 1);
            QVERIFY(file.save());
            QCOMPARE(saved.size(), 1);
            QVERIFY(file.fileName() != path);
            file.setValue(QStringLiteral("A/k"), 2);
        }
        // Values not saved go with the object.
        QCOMPARE(SettingsFile(path).value(QStringLiteral("A/k")).toInt(), 1);
        QVERIFY(!readBytes(path).contains("k=2"));
    }

    void automaticSavingWritesWhenControlReturns()
    {
        const QString path = at(QStringLiteral("auto.ini"));
        QString copy;
        {
            SettingsFile file(path);
            file.setAutoSave(true);
            copy = file.fileName();
            file.setValue(QStringLiteral("A/k"), 1);
            QVERIFY(!QFileInfo::exists(path));
            QCoreApplication::processEvents();
            QVERIFY(readBytes(path).contains("k=1"));
            file.setValue(QStringLiteral("A/k"), 2);
        }
        QVERIFY(readBytes(path).contains("k=2"));
        // The private copy goes with the object.
        QVERIFY(!QFileInfo::exists(copy));
    }

    void startEmptyReplacesWhateverIsThere()
    {
        const QString path = at(QStringLiteral("fresh.ini"));
        writeBytes(path, QByteArray("junk\0", 5));
        SettingsFile file(path, SettingsFile::StartEmpty);
        QVERIFY(!file.isRefused());
        file.setValue(QStringLiteral("A/k"), 1);
        QVERIFY(file.save());
        QCOMPARE(readBytes(path), QByteArray("[A]\nk=1\n"));
    }

    // The private copy lies in a folder of its own that only the user may
    // enter, so that nobody else can put anything where the settings class
    // takes its lock beside the copy; the folder goes with the object.
    void privateCopyIsInAFolderOfTheUsersOwn()
    {
        const QString path = at(QStringLiteral("state.ini"));
        QString folder;
        {
            SettingsFile file(path);
            QVERIFY(file.hasCopy());
            folder = QFileInfo(file.fileName()).path();
            QCOMPARE(QFileInfo(folder).path(), QDir::tempPath());
            struct stat info = {};
            QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
            QCOMPARE(info.st_uid, ::geteuid());
            file.setValue(QStringLiteral("A/k"), 1);
            QVERIFY(file.save());
        }
        QCOMPARE(readBytes(path), QByteArray("[A]\nk=1\n"));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Without a folder for the copy (the temporary folder is missing or
    // takes none) the object tells that it has no copy, the log file's
    // level has a line, and nothing is written over the file.
    void failedFolderForTheCopyIsTold_data()
    {
        QTest::addColumn<QString>("temporary");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("takes no folder") << QStringLiteral("/proc");
    }

    void failedFolderForTheCopyIsTold()
    {
        QFETCH(QString, temporary);
        if (QDir::isRelativePath(temporary)) {
            temporary = at(temporary);
        }
        const QString path = at(QStringLiteral("state.ini"));
        const QByteArray bytes("[A]\nk=1\n");
        writeBytes(path, bytes);
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary));
        gCritical.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureCritical);
        {
            SettingsFile file(path);
            QVERIFY(!file.hasCopy());
            QCOMPARE(file.copyError().fault, SafeFile::Fault::Unwritable);
            QVERIFY2(file.copyError().text.startsWith(QStringLiteral("cannot make a private folder: ")),
                     qPrintable(file.copyError().text));
            file.setValue(QStringLiteral("A/k"), 2);
            SafeFile::Error error;
            QVERIFY(!file.save(&error));
            QCOMPARE(error.text, file.copyError().text);
        }
        qInstallMessageHandler(previous);
        if (before.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", before);
        }

        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(gCritical.size(), 1);
        QVERIFY2(gCritical.first().startsWith(QStringLiteral(
                     "SettingsFile::SettingsFile //no private copy of settings files, cannot make a private folder: ")),
                 qPrintable(gCritical.first()));
        QVERIFY2(gCritical.first().endsWith(QStringLiteral(": ") + temporary), qPrintable(gCritical.first()));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_SettingsFile.moc"
