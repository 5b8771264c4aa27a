#include "TestPaths.h"

#include <QDir>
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
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZQ_STARTUP_PROBE", "1");
        program.setProcessEnvironment(env);
        program.start(programPath(), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains("first-window-shown "));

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
};

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_Startup.moc"
