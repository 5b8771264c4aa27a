#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Re-started as a child process (ZQ_SI_CHILD set), this program plays a
// second start of the application: "start" runs the guard and reports
// "primary" when it did not hand over; "probe" asks isAnotherInstanceRunning;
// "name" prints the server name and ends. More settings, from the
// environment: ZQ_SI_KEY gives the scenario an application name (so its
// instances meet only each other), ZQ_SI_FDS lowers the descriptor limit,
// ZQ_SI_LINGER keeps the running instance up until "quit" arrives on its
// standard input, and ZQ_SI_HOARD makes it take every free descriptor until
// "release" arrives.
namespace {

constexpr int kPrimaryExitCode = 3;
constexpr uid_t kNobody = 65534;

void setDescriptorLimit(rlim_t limit)
{
    rlimit now = {};
    getrlimit(RLIMIT_NOFILE, &now);
    now.rlim_cur = std::min(limit, now.rlim_max);
    setrlimit(RLIMIT_NOFILE, &now);
}

int childMain(int argc, char** argv, const QByteArray& mode)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ZQ_SI_KEY")) {
        QCoreApplication::setApplicationName(qEnvironmentVariable("ZQ_SI_KEY"));
    }
    if (qEnvironmentVariableIsSet("ZQ_SI_FDS")) {
        setDescriptorLimit(rlim_t(qEnvironmentVariableIntValue("ZQ_SI_FDS")));
    }
    SingleInstanceManager& guard = SingleInstanceManager::instance();
    if (mode == "name") {
        std::puts(qPrintable(guard.serverName()));
        return 0;
    }
    if (mode == "probe") {
        std::puts(guard.isAnotherInstanceRunning() ? "running" : "alone");
        return 0;
    }
    guard.start();
    std::puts("primary");
    std::fflush(stdout);
    if (!qEnvironmentVariableIsSet("ZQ_SI_LINGER")) {
        return kPrimaryExitCode;
    }
    std::vector<int> hoard;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&hoard, &input] {
        char command[16] = {};
        const ssize_t size = ::read(STDIN_FILENO, command, sizeof(command) - 1);
        if (size <= 0 || QByteArray(command).startsWith("quit")) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        for (int fd : hoard) {
            ::close(fd);
        }
        hoard.clear();
        std::puts("released");
        std::fflush(stdout);
    });
    if (qEnvironmentVariableIsSet("ZQ_SI_HOARD")) {
        // UndefinedBehaviorSanitizer checks an object's type through a pipe
        // the first time it meets it, which it cannot open once every
        // descriptor is taken: the log line awaited below meets its types
        // here first.
        qWarning().noquote() << "hoarding every free descriptor under the limit" << qEnvironmentVariable("ZQ_SI_FDS");
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) {
            hoard.push_back(fd);
        }
        std::puts("hoarding");
        std::fflush(stdout);
    }
    return QApplication::exec();
}

class WindowRefusingToClose : public QWidget
{
public:
    bool mRefuse = false;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!mRefuse); }
};

struct ChildResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

using Environment = std::function<void(QProcessEnvironment&)>;

void startChild(QProcess& process, const QByteArray& mode, bool linger = false, const Environment& adapt = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZQ_SI_CHILD", QString::fromLatin1(mode));
    if (linger) {
        env.insert("ZQ_SI_LINGER", "1");
    }
    if (adapt) {
        adapt(env);
    }
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {});
}

// An environment whose instances use their own application name.
Environment keyed(const QString& key, const Environment& more = {})
{
    return [key, more](QProcessEnvironment& env) {
        env.insert("ZQ_SI_KEY", key);
        if (more) {
            more(env);
        }
    };
}

// Runs a child to its end while this process keeps serving its events.
ChildResult runChild(const QByteArray& mode, const Environment& adapt = {})
{
    QProcess process;
    startChild(process, mode, false, adapt);
    if (!process.waitForStarted(10000)) {
        return {};
    }
    QDeadlineTimer deadline(20000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning) {
        // A child that did not end has no exit code to report.
        process.kill();
        process.waitForFinished(5000);
        return {-1, process.readAllStandardOutput(), process.readAllStandardError() + "\n(the child did not end)"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// A running instance in a child process, ended through its standard input.
class LingeringInstance
{
public:
    explicit LingeringInstance(const Environment& adapt)
    {
        startChild(mProcess, "start", true, adapt);
        mProcess.setReadChannel(QProcess::StandardOutput);
    }
    ~LingeringInstance()
    {
        mProcess.write("quit\n");
        if (!mProcess.waitForFinished(10000)) {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }
    bool waitForLine(const QByteArray& line)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            while (mProcess.canReadLine()) {
                if (mProcess.readLine().trimmed() == line) {
                    return true;
                }
            }
            mProcess.waitForReadyRead(100);
        }
        return false;
    }
    QByteArray errors()
    {
        mErrors += mProcess.readAllStandardError();
        return mErrors;
    }
    void send(const QByteArray& command) { mProcess.write(command); }

private:
    QProcess mProcess;
    QByteArray mErrors;
};

// Sends raw bytes to the running instance and waits until it hangs up.
bool sendRaw(const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstanceManager::instance().serverName());
    if (!socket.waitForConnected(2000)) {
        return false;
    }
    socket.write(bytes);
    socket.flush();
    QDeadlineTimer deadline(5000);
    while (socket.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (socket.state() != QLocalSocket::UnconnectedState) {
            socket.waitForDisconnected(10);
        }
    }
    QCoreApplication::processEvents();
    return socket.state() == QLocalSocket::UnconnectedState;
}

} // namespace

class tst_SingleInstanceManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before this process claims the key.
    void crashedInstanceDoesNotLockTheUserOut()
    {
        QProcess crashed;
        startChild(crashed, "start", true);
        QVERIFY(crashed.waitForReadyRead(10000));
        QCOMPARE(crashed.readLine().trimmed(), QByteArray("primary"));
        ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished(5000));

        const ChildResult next = runChild("start");
        QCOMPARE(next.exitCode, kPrimaryExitCode);
        QCOMPARE(next.out.trimmed(), QByteArray("primary"));
        QVERIFY2(next.err.contains("cannot be reached, taking over"), next.err.constData());
    }

    // Without a private runtime folder the socket goes into a private folder
    // of the user's cache, never into the shared temporary folder. A folder
    // there that is a link, or another user's, is not used.
    void socketFolderIsPrivate_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<bool>("served");
        QTest::newRow("runtime folder") << "private"
                                        << "" << true;
        QTest::newRow("no runtime folder") << ""
                                           << "" << true;
        QTest::newRow("shared runtime folder") << "shared"
                                               << "" << true;
        QTest::newRow("runtime folder is a link") << "link"
                                                  << "" << true;
        QTest::newRow("cache folder is a link") << ""
                                                << "link" << false;
        QTest::newRow("cache folder is open to all") << ""
                                                     << "open" << true;
        QTest::newRow("cache folder of another user") << ""
                                                      << "foreign" << false;
    }

    void socketFolderIsPrivate()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, plant);
        QFETCH(bool, served);
        if (plant == "foreign" && ::geteuid() != 0) {
            QSKIP("only root can give a folder to another user");
        }
        QTemporaryDir scratch;
        const QString privateRuntime = scratch.filePath("runtime");
        QVERIFY(QDir().mkpath(privateRuntime));
        QVERIFY(QFile::setPermissions(privateRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString shared = scratch.filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        QVERIFY(QFile::link(privateRuntime, scratch.filePath("link")));

        const QString cache = scratch.filePath("cache");
        const QString folder = cache + "/QUORLAN/zq-instance-test/Instance";
        const QString elsewhere = scratch.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        if (plant == "link") {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (plant == "open" || plant == "foreign") {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
            if (plant == "foreign") {
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
            }
        }

        const ChildResult child = runChild(
            "name", keyed("zq-instance-test", [&](QProcessEnvironment& env) {
                env.remove("XDG_RUNTIME_DIR");
                if (!runtime.isEmpty()) {
                    env.insert("XDG_RUNTIME_DIR", runtime == "private" ? privateRuntime : scratch.filePath(runtime));
                }
                env.insert("XDG_CACHE_HOME", cache);
            }));
        const QString name = QString::fromLocal8Bit(child.out.trimmed());
        if (!served) {
            QCOMPARE(name, QString());
            QVERIFY2(child.err.contains("no private folder for the local server"), child.err.constData());
            QVERIFY(QDir(elsewhere).isEmpty());
            return;
        }
        const QString expected = (runtime == "private" ? privateRuntime : folder) + "/zq-instance-test";
        QCOMPARE(name, expected);
        QVERIFY(!name.startsWith(QDir::tempPath() + "/zq-instance-test"));
        const QFileInfo info(QFileInfo(name).absolutePath());
        QVERIFY(!info.isSymLink());
        QCOMPARE(info.ownerId(), ::geteuid());
        QCOMPARE(info.permissions() & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());
        QCOMPARE(child.err.contains("the runtime folder is not private"), runtime == "shared" || runtime == "link");
    }

    // A listener of another user on the socket's name gets nothing, and the
    // start goes on as the running instance. The listener is made as root
    // and drops to another user before it listens, so that its credentials
    // are that user's: only root can make one.
    void foreignListenerIsIgnored()
    {
        if (::geteuid() != 0) {
            QSKIP("only root can run a listener as another user");
        }
        QTemporaryDir scratch;
        const QString runtime = scratch.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = QFile::encodeName(runtime + "/zq-foreign-test");

        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        int received[2] = {-1, -1};
        QCOMPARE(::pipe(received), 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Another user from here on; it reports what a client sent.
            if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0 ||
                ::listen(listener, 8) != 0) {
                ::_exit(1);
            }
            const int client = ::accept(listener, nullptr, nullptr);
            char bytes[16] = {};
            const ssize_t size = client >= 0 ? ::read(client, bytes, sizeof(bytes)) : -1;
            ::write(received[1], bytes, size > 0 ? std::size_t(size) : 0);
            ::_exit(0);
        }
        ::close(listener);
        ::close(received[1]);

        const ChildResult child = runChild("start", keyed("zq-foreign-test", [&](QProcessEnvironment& env) {
                                               env.insert("XDG_RUNTIME_DIR", runtime);
                                           }));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        char bytes[16] = {};
        const ssize_t size = ::read(received[0], bytes, sizeof(bytes));
        ::close(received[0]);

        QCOMPARE(child.exitCode, kPrimaryExitCode);
        QCOMPARE(child.out.trimmed(), QByteArray("primary"));
        QVERIFY2(child.err.contains("runs as user 65534 and is ignored"), child.err.constData());
        QCOMPARE(size, ssize_t(0));
    }

    // A flood of connections that stay open uses up no descriptors of the
    // running instance: a second start after it still hands over.
    void floodThenSecondStart()
    {
        constexpr int kFlood = 1058;
        setDescriptorLimit(4096);
        rlimit limit = {};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (limit.rlim_cur < kFlood + 64) {
            QSKIP("this process may not open enough descriptors for the flood");
        }
        const Environment scenario =
            keyed("zq-flood-test", [](QProcessEnvironment& env) { env.insert("ZQ_SI_FDS", "128"); });
        LingeringInstance running(scenario);
        QVERIFY(running.waitForLine("primary"));
        const QByteArray path = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zq-flood-test");
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);

        std::vector<int> flood;
        QDeadlineTimer deadline(10000);
        while (int(flood.size()) < kFlood && !deadline.hasExpired()) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            QVERIFY(fd >= 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
                flood.push_back(fd);
                continue;
            }
            const int error = errno;
            ::close(fd);
            if (error != EAGAIN) {
                break; // nobody listens any more
            }
        }
        const int connected = int(flood.size());
        const ChildResult second = runChild("start", scenario);
        for (int fd : flood) {
            ::close(fd);
        }
        QCOMPARE(connected, kFlood);
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.out.isEmpty());
        QVERIFY2(!running.errors().contains("stopped"), running.errors().constData());
    }

    // An accept that fails for want of descriptors stops Qt's server; the
    // running instance says so, listens again once it can (at once, when the
    // closed server's own descriptor is enough), and a later start still
    // hands over.
    void failedAcceptListensAgain()
    {
        const Environment scenario =
            keyed("zq-hoard-test", [](QProcessEnvironment& env) { env.insert("ZQ_SI_FDS", "128"); });
        LingeringInstance running(keyed("zq-hoard-test", [](QProcessEnvironment& env) {
            env.insert("ZQ_SI_FDS", "128");
            env.insert("ZQ_SI_HOARD", "1");
        }));
        QVERIFY(running.waitForLine("primary"));
        QVERIFY(running.waitForLine("hoarding"));
        QLocalSocket client;
        client.connectToServer(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/zq-hoard-test");
        QVERIFY(client.waitForConnected(5000));
        QTRY_VERIFY_WITH_TIMEOUT(running.errors().contains("the local server stopped"), 10000);
        running.send("release\n");
        QVERIFY(running.waitForLine("released"));
        QTRY_VERIFY_WITH_TIMEOUT(running.errors().contains("listening again"), 10000);

        const ChildResult second = runChild("start", scenario);
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.out.isEmpty());
    }

    void firstStartBecomesTheRunningInstance()
    {
        SingleInstanceManager& guard = SingleInstanceManager::instance();
        guard.start();
        QVERIFY(guard.isPrimary());
        QVERIFY(guard.localServer()->isListening());
        QCOMPARE(guard.localServer()->socketOptions(), QLocalServer::UserAccessOption);
        const QFileInfo socketFile(guard.localServer()->fullServerName());
        QVERIFY(socketFile.exists());
        QCOMPARE(socketFile.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        // Offscreen has no system tray: no icon, but the menu is there.
        QCOMPARE(guard.trayIcon(), nullptr);
        guard.setTrayIcon(":/Icon/AppIcon.svg");
        QMenu* menu = guard.trayMenu();
        QVERIFY(menu);
        // The menu takes its dark look when it opens.
        menu->popup(QPoint(10, 10));
        QVERIFY(menu->styleSheet().contains(QLatin1String("background-color: #1e1e1e")));
        QCOMPARE(menu->palette().color(QPalette::Window), QColor(0x1e, 0x1e, 0x1e));
        menu->hide();
    }

    // The window comes back shown normal, whatever state it was left in.
    void secondStartHandsOver_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("maximised") << "maximised";
        QTest::newRow("full screen") << "full screen";
    }

    void secondStartHandsOver()
    {
        QFETCH(QString, state);
        QWidget window;
        window.resize(200, 100);
        if (state == "minimised") {
            window.showMinimized();
        } else if (state == "maximised") {
            window.showMaximized();
        } else if (state == "full screen") {
            window.showFullScreen();
        }
        SingleInstanceManager::instance().setWindow(&window);

        const ChildResult second = runChild("start");
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.out.isEmpty());
        // The hand-over may still be in flight when the child has ended.
        QTRY_VERIFY(window.isVisible() && window.windowState() == Qt::WindowNoState);
        QTRY_COMPARE(QApplication::activeWindow(), &window);

        const ChildResult probe = runChild("probe");
        QCOMPARE(probe.out.trimmed(), QByteArray("running"));
        SingleInstanceManager::instance().setWindow(nullptr);
    }

    void onlyTheExactMessageActivates()
    {
        QWidget window;
        SingleInstanceManager::instance().setWindow(&window);
        for (const QByteArray& bytes : {QByteArray("ACTIVATE\n"), QByteArray("ACTIV"), QByteArray("activate"),
                                        QByteArray("ACTIVATE").repeated(40), QByteArray()}) {
            // Each connection is closed by the server, a silent one included.
            QVERIFY(sendRaw(bytes));
            QVERIFY2(!window.isVisible(), bytes.constData());
        }
        QVERIFY(sendRaw("ACTIVATE"));
        QVERIFY(window.isVisible());
    }

    void activationWithoutWindowDoesNothing()
    {
        SingleInstanceManager& guard = SingleInstanceManager::instance();
        guard.setWindow(nullptr);
        QVERIFY(sendRaw("ACTIVATE"));
        auto* gone = new QWidget;
        guard.setWindow(gone);
        delete gone;
        QCOMPARE(guard.window(), nullptr);
        QVERIFY(sendRaw("ACTIVATE"));
        guard.showAction()->trigger();
    }

    void trayMenuFollowsLanguage()
    {
        SingleInstanceManager& guard = SingleInstanceManager::instance();
        const QList<QAction*> actions = guard.trayMenu()->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0), guard.showAction());
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2), guard.quitAction());

        const auto texts = [&guard] { return QStringList{guard.showAction()->text(), guard.quitAction()->text()}; };
        QCOMPARE(texts(), QStringList({"显示", "退出"}));
        AppSettingsSubject::instance().modifyLanguage("English");
        QCOMPARE(texts(), QStringList({"Show", "Quit"}));
        AppSettingsSubject::instance().modifyLanguage("Klingon");
        QCOMPARE(texts(), QStringList({"Show", "Quit"}));
        emit AppSettingsSubject::instance().attributeChanged("Elsewhere", "ModifyTheme", "Chinese");
        QCOMPARE(texts(), QStringList({"Show", "Quit"}));
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        QCOMPARE(texts(), QStringList({"显示", "退出"}));
    }

    void showBringsTheWindowBackAndQuitEndsTheLoop()
    {
        SingleInstanceManager& guard = SingleInstanceManager::instance();
        WindowRefusingToClose window;
        window.show();
        window.close();
        guard.setWindow(&window);
        guard.showAction()->trigger();
        QVERIFY(window.isVisible());

        // Quit ends the loop with 0 and frees the menu, even with a window
        // open that refuses to close.
        QApplication::setQuitOnLastWindowClosed(false);
        window.mRefuse = true;
        QTimer::singleShot(0, guard.quitAction(), &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(window.isVisible());
        QCOMPARE(guard.trayMenu(), nullptr);
    }
};

int main(int argc, char** argv)
{
    const QByteArray mode = qgetenv("ZQ_SI_CHILD");
    if (!mode.isEmpty()) {
        return childMain(argc, argv, mode);
    }
    ZQ_TEST_SETUP()
    tst_SingleInstanceManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstanceManager.moc"
