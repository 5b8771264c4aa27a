// zq-simulated as a person runs it, as a process of its own in this test's
// user folders: it keeps every file in its own home, writes no login item
// and none of the real program's files, and runs beside the real program.
#include "TestPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

QString simulatorPath()
{
    return QStringLiteral(ZQ_BINARY_DIR "/bin/zq-simulated");
}

QString programPath()
{
    return QStringLiteral(ZQ_BINARY_DIR "/app/zq-control-center");
}

// Reads the process's output until it holds the text (the vendor library
// writes to it too, without line ends); false when the process ends or the
// time is up first.
bool readUntil(QProcess& process, const QByteArray& text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    while (!output.contains(text)) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        }
        output += process.readAllStandardOutput();
    }
    return true;
}

} // namespace

class tst_SimulatedProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(simulatorPath()).isExecutable(), "build zq-simulated first");
        QVERIFY2(QFileInfo(programPath()).isExecutable(), "build zq-control-center first");
        QVERIFY(mRoot.isValid());
        for (const char* folder : {"home", "config", "data", "cache", "state", "runtime"}) {
            QVERIFY(QDir(mRoot.path()).mkpath(QLatin1String(folder)));
        }
        QVERIFY(QFile::setPermissions(folder("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", folder("home"));
        mEnvironment.insert("XDG_CONFIG_HOME", folder("config"));
        mEnvironment.insert("XDG_DATA_HOME", folder("data"));
        mEnvironment.insert("XDG_CACHE_HOME", folder("cache"));
        mEnvironment.insert("XDG_STATE_HOME", folder("state"));
        mEnvironment.insert("XDG_RUNTIME_DIR", folder("runtime"));
        mEnvironment.insert("QT_QPA_PLATFORM", "offscreen");
    }

    void keepsItsFilesInItsOwnHome()
    {
        QProcess simulated;
        QVERIFY(startSimulated(simulated));
        simulated.write("quit\n");
        QVERIFY(simulated.waitForFinished(20000));
        QCOMPARE(simulated.exitStatus(), QProcess::NormalExit);
        QCOMPARE(simulated.exitCode(), 0);

        const QString own = folder("data") + QStringLiteral("/zq-simulated/");
        const QStringList written = filesIn({"home", "config", "data", "cache", "state"});
        for (const QString& path : written) {
            QVERIFY2(path.startsWith(own), qPrintable(path));
        }
        // What it keeps is there: its settings and the workspace of the page it showed.
        QVERIFY(written.contains(own + QStringLiteral("config/QUORLAN/zq-simulated.conf")));
        QVERIFY(std::any_of(written.cbegin(), written.cend(),
                            [](const QString& path) { return path.contains(QLatin1String("/Workspace/ZQ40/Prof/")); }));
        QVERIFY(!QFileInfo::exists(folder("config") + QStringLiteral("/autostart")));
    }

    void runsBesideTheProgram()
    {
        // The program runs first and listens for later starts.
        QProcess program;
        program.setProcessEnvironment(mEnvironment);
        const QString socket = folder("runtime") + QStringLiteral("/ZQ Control Center");
        QFileSystemWatcher watcher({folder("runtime")});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        program.start(programPath(), {});
        while (!QFileInfo::exists(socket)) {
            QVERIFY2(changed.wait(20000), "the program never listened");
        }

        // The simulated program opens its console rather than handing over.
        QProcess simulated;
        QVERIFY(startSimulated(simulated));
        QCOMPARE(program.state(), QProcess::Running);
        simulated.write("quit\n");
        QVERIFY(simulated.waitForFinished(20000));
        QCOMPARE(simulated.exitCode(), 0);

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
    }

private:
    QString folder(const char* name) const { return QDir(mRoot.path()).filePath(QLatin1String(name)); }

    // Starts the simulated program and waits until its console shows.
    bool startSimulated(QProcess& simulated)
    {
        QProcessEnvironment environment = mEnvironment;
        environment.insert("ZQ_STARTUP_PROBE", "console");
        simulated.setProcessEnvironment(environment);
        simulated.start(simulatorPath(), {});
        return simulated.waitForStarted(10000) && readUntil(simulated, "console-shown ", 30000);
    }

    // Every file in the folders, by path.
    QStringList filesIn(std::initializer_list<const char*> names) const
    {
        QStringList files;
        for (const char* name : names) {
            QDirIterator it(folder(name), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                files << it.next();
            }
        }
        return files;
    }

    QTemporaryDir mRoot;
    QProcessEnvironment mEnvironment;
};

QTEST_GUILESS_MAIN(tst_SimulatedProgram)
#include "tst_SimulatedProgram.moc"
