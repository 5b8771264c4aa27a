#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>

// The program as a whole, started as a separate process in this test's
// private folders (offscreen platform): first-run settings, hand-over of a
// second start and an orderly end on SIGTERM.
namespace {

QString programPath()
{
    return QStringLiteral(ZQ_BINARY_DIR "/app/zq-control-center");
}

QString serverSocketPath()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("ZQ Control Center");
}

// The program's own settings file.
QString settingsPath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "ZQ Control Center").fileName();
}

// Starts the program, which ends by itself once its first window shows;
// whether it did so, in order.
bool startUntilTheFirstWindow()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZQ_STARTUP_PROBE", "1");
    program.setProcessEnvironment(env);
    program.start(programPath(), {});
    return program.waitForFinished(30000) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 &&
           program.readAllStandardOutput().contains("first-window-shown ");
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(programPath()).isExecutable(), "build the program first (target zq-control-center)");
    }

    void firstStartWritesSettingsBeforeTheFirstWindow()
    {
        QVERIFY(startUntilTheFirstWindow());

        QSettings location(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "SoftwareLocation");
        QCOMPARE(QFileInfo(location.value("SeriesZQ").toString()).canonicalFilePath(),
                 QFileInfo(programPath()).canonicalFilePath());
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "ZQ Control Center");
        QCOMPARE(settings.value("ResetFlag").toInt(), 6);
        QCOMPARE(settings.value("ZQ40/Theme").toString(), QStringLiteral("#fff1a2"));
        QVERIFY(settings.contains("Language"));
        // The marker and the server are gone after an orderly end.
        QVERIFY(!QFileInfo::exists(serverSocketPath()));
    }

    void secondStartHandsOverAndTerminationEndsInOrder()
    {
        QProcess first;
        first.start(programPath(), {});
        QVERIFY(first.waitForStarted(10000));
        QVERIFY2(waitFor([] { return QFileInfo::exists(serverSocketPath()); }, 20000),
                 "the first start never listened");

        QProcess second;
        second.start(programPath(), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(serverSocketPath()));
    }

    // The settings file as a link to a regular file elsewhere keeps the
    // user's values from one start to the next, written through the link.
    void settingsFileAsALinkKeepsItsValuesAcrossStarts()
    {
        const QString path = settingsPath();
        QFile::remove(path);
        const QString kept = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("dotfiles/zq.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nResetFlag=6\nLanguage=Chinese\nScaleFactor=1.25\n");
        file.close();
        QVERIFY(QFile::link(kept, path));

        for (int start = 1; start <= 2; ++start) {
            QVERIFY(startUntilTheFirstWindow());
            QVERIFY(QFileInfo(path).isSymLink());
            const QSettings settings(kept, QSettings::IniFormat);
            QCOMPARE(settings.value("Language").toString(), QStringLiteral("Chinese"));
            QCOMPARE(settings.value("ScaleFactor").toString(), QStringLiteral("1.25"));
            // The defaults the first start added are there for the second.
            QCOMPARE(settings.value("ZQ40/Theme").toString(), QStringLiteral("#fff1a2"));
            QVERIFY(settings.contains("ZQ40/ShowSelectDefaultMode"));
        }
        QVERIFY(QFile::remove(path));
    }

    // A settings file that is refused leaves a line in the run's log file.
    void refusedSettingsFileIsInTheLogFile()
    {
        const QString path = settingsPath();
        QFile::remove(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nResetFlag=6\n");
        QVERIFY(file.resize(2 * 1024 * 1024));
        file.close();
        const QString logs = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("QUORLAN/ZQ Control Center/logs");
        QDir(logs).removeRecursively();
        QVERIFY(startUntilTheFirstWindow());

        const QStringList written = QDir(logs).entryList({QStringLiteral("ZQ-*.log")}, QDir::Files);
        QCOMPARE(written.size(), 1);
        QFile log(QDir(logs).filePath(written.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(QStringLiteral("[Critical] AppSettingsSubject::initSettings //settings file refused")) &&
                     text.contains(path),
                 qPrintable(text));
        QCOMPARE(QFileInfo(path).size(), 2 * 1024 * 1024);
        QVERIFY(QFile::remove(path));
    }
};

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_Startup.moc"
