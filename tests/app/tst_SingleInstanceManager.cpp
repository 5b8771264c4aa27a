#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Re-started as a child process (ZQ_SI_CHILD set), this program plays a
// second start of the application: "start" runs the guard and reports
// "primary" when it did not hand over; "probe" asks isAnotherInstanceRunning.
namespace {

constexpr int kPrimaryExitCode = 3;

int childMain(int argc, char** argv, const QByteArray& mode)
{
    QApplication app(argc, argv);
    SingleInstanceManager& guard = SingleInstanceManager::instance();
    if (mode == "probe") {
        std::puts(guard.isAnotherInstanceRunning() ? "running" : "alone");
        return 0;
    }
    guard.start();
    std::puts("primary");
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("ZQ_SI_LINGER")) {
        return QApplication::exec();
    }
    return kPrimaryExitCode;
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

void startChild(QProcess& process, const QByteArray& mode, bool linger = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZQ_SI_CHILD", QString::fromLatin1(mode));
    if (linger) {
        env.insert("ZQ_SI_LINGER", "1");
    }
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {});
}

// Runs a child to its end while this process keeps serving its events.
ChildResult runChild(const QByteArray& mode)
{
    QProcess process;
    startChild(process, mode);
    if (!process.waitForStarted(10000)) {
        return {};
    }
    QDeadlineTimer deadline(20000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(10);
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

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

    void secondStartHandsOver_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }

    void secondStartHandsOver()
    {
        QFETCH(bool, minimise);
        QWidget window;
        window.resize(200, 100);
        if (minimise) {
            window.showMinimized();
        }
        SingleInstanceManager::instance().setWindow(&window);

        const ChildResult second = runChild("start");
        QCOMPARE(second.exitCode, 0);
        QVERIFY(second.out.isEmpty());
        // The hand-over may still be in flight when the child has ended.
        QTRY_VERIFY(window.isVisible() && !window.isMinimized());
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
    QApplication app(argc, argv);
    tst_SingleInstanceManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstanceManager.moc"
