#include "app/SingleInstanceManager.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "platform/UserAccess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 30000;
constexpr int kConnectRetryMs = 50;
constexpr int kIdleTimeoutMs = 1000;
// Longest message a client may send; a connection that sends more is cut.
constexpr qint64 kMaxMessageSize = 16;

const char* const kTrayMenuStyle = "QMenu { background-color: #1e1e1e; color: #ffffff; border: 1px solid #444;"
                                   " border-radius: 5px; padding: 12px; font-size: 12pt; }"
                                   "QMenu::item { padding: 5px 10px 5px 10px; }"
                                   "QMenu::item:selected { background-color: #3a3a3a; border-left: 2px solid #4CAF50; }"
                                   "QMenu::separator { height: 1px; background-color: #444; margin: 5px 0; }";

} // namespace

QString SingleInstanceManager::serverNameFor(const QString& key)
{
#ifdef Q_OS_MACOS
    // The temporary folder is already the user's own.
    return key;
#else
    QString reason;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (UserAccess::isPrivateFolder(runtime, &reason)) {
            return QDir(runtime).filePath(key);
        }
        qWarning().noquote() << "SingleInstanceManager::serverNameFor // the runtime folder is not private:" << reason;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString folder = cache + QStringLiteral("/Instance");
    if (cache.isEmpty() || !UserAccess::makePrivateFolder(folder, &reason)) {
        qWarning().noquote() << "SingleInstanceManager::serverNameFor // no private folder for the local server:"
                             << reason;
        return {};
    }
    return QDir(folder).filePath(key);
#endif
}

SingleInstanceManager& SingleInstanceManager::instance()
{
    static SingleInstanceManager manager;
    return manager;
}

SingleInstanceManager::SingleInstanceManager()
    : mSharedMemory(new QSharedMemory(this)), mKey(QCoreApplication::applicationName()),
      mServerName(serverNameFor(mKey))
{
    mSharedMemory->setKey(mKey);
    mTimerRelisten.setSingleShot(true);
    connect(&mTimerRelisten, &QTimer::timeout, this, &SingleInstanceManager::in_mTimerRelisten_timeout);
}

SingleInstanceManager::~SingleInstanceManager() = default;

void SingleInstanceManager::start()
{
    QLocalSocket socket;
    if (connectToRunningInstance(socket)) {
        activateRunningInstance(socket);
        std::exit(0);
    }
    becomePrimary();
}

bool SingleInstanceManager::isAnotherInstanceRunning()
{
    QLocalSocket socket;
    if (connectToRunningInstance(socket)) {
        return true;
    }
    becomePrimary();
    return false;
}

bool SingleInstanceManager::connectToRunningInstance(QLocalSocket& socket)
{
    if (mServerName.isEmpty()) {
        return false;
    }
    const bool marked = mSharedMemory->attach(QSharedMemory::ReadWrite);
    if (marked) {
        mSharedMemory->detach();
    }
    // A live marker whose server does not answer yet may belong to an
    // instance that is just starting: keep trying for the connect timeout.
    const QDeadlineTimer deadline(marked ? kConnectTimeoutMs : 0);
    do {
        socket.connectToServer(mServerName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            // Only an instance of this user is told anything.
            const std::optional<uint> peer = UserAccess::peerUserId(socket.socketDescriptor());
            if (peer == UserAccess::currentUserId()) {
                return true;
            }
            socket.abort();
            qWarning().noquote() << "SingleInstanceManager::start // the listener on" << mServerName
                                 << (peer ? QStringLiteral("runs as user %1").arg(*peer)
                                          : QStringLiteral("has no known user"))
                                 << "and is ignored";
            return false;
        }
        socket.abort();
        if (!deadline.hasExpired()) {
            QThread::msleep(kConnectRetryMs);
        }
    } while (!deadline.hasExpired());
    if (marked) {
        qWarning().noquote() << "SingleInstanceManager::start // the running instance cannot be reached, taking over";
    }
    return false;
}

void SingleInstanceManager::becomePrimary()
{
    if (mPrimary) {
        return;
    }
    // A stale segment of a crashed instance already exists: hold it instead.
    if (!mSharedMemory->create(1, QSharedMemory::ReadWrite)) {
        mSharedMemory->attach(QSharedMemory::ReadWrite);
    }
    mPrimary = true;
    startLocalServer();
    createTrayIcon();
    // The tray's widgets must not outlive the application object: they go
    // when the event loop ends, or as the application object goes when the
    // process ends without it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SingleInstanceManager::releaseTray);
    qAddPostRoutine([] { instance().releaseTray(); });
}

void SingleInstanceManager::activateRunningInstance(QLocalSocket& socket)
{
    socket.write(kActivateMessage);
    socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kConnectTimeoutMs);
    }
}

void SingleInstanceManager::startLocalServer()
{
    if (!mLocalServer) {
        mLocalServer = new QLocalServer(this);
        mLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
        mLocalServer->setMaxPendingConnections(kMaxClients);
        // Qt closes the server when an accept fails (no descriptors left) and
        // drops its notifier: that child's removal is the only sign of it.
        mLocalServer->installEventFilter(this);
        connect(mLocalServer, &QLocalServer::newConnection, this, &SingleInstanceManager::handleNewConnection);
    }
    if (mLocalServer->isListening()) {
        mLocalServer->close();
    }
    if (!listen()) {
        qWarning().noquote() << "The local server cannot be started:" << mLocalServer->errorString();
    }
}

bool SingleInstanceManager::listen()
{
    if (mServerName.isEmpty()) {
        return false;
    }
    // Nobody answered on the name, so a socket file there is stale.
    QLocalServer::removeServer(mServerName);
    return mLocalServer->listen(mServerName);
}

bool SingleInstanceManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLocalServer && event->type() == QEvent::ChildRemoved && !mLocalServer->isListening() &&
        !mTimerRelisten.isActive() && !mServerName.isEmpty()) {
        qWarning().noquote() << "SingleInstanceManager::eventFilter // the local server stopped:"
                             << mLocalServer->errorString();
        // Not from inside the server's own notification.
        mTimerRelisten.start(0);
    }
    return QObject::eventFilter(watched, event);
}

void SingleInstanceManager::in_mTimerRelisten_timeout()
{
    if (!mLocalServer || mLocalServer->isListening()) {
        return;
    }
    if (listen()) {
        qWarning().noquote() << "SingleInstanceManager::in_mTimerRelisten_timeout // listening again";
        return;
    }
    // Said once; the later tries stay quiet.
    if (mTimerRelisten.interval() == 0) {
        qWarning().noquote() << "SingleInstanceManager::in_mTimerRelisten_timeout // cannot listen yet:"
                             << mLocalServer->errorString();
    }
    mTimerRelisten.start(kRelistenRetryMs);
}

void SingleInstanceManager::handleNewConnection()
{
    while (QLocalSocket* socket = mLocalServer->nextPendingConnection()) {
        // A new client pushes out the oldest one, so the connections held
        // never grow with the number of clients.
        if (mClients.size() >= kMaxClients) {
            QLocalSocket* oldest = mClients.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
        mClients.append(socket);
        socket->setReadBufferSize(kMaxMessageSize);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { handleReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { mClients.removeOne(socket); });
        // A client that connects and stays silent is cut off.
        QTimer::singleShot(kIdleTimeoutMs, socket, &QLocalSocket::abort);
    }
}

void SingleInstanceManager::handleReadyRead(QLocalSocket* socket)
{
    const QByteArray message = socket->read(kMaxMessageSize);
    if (message == kActivateMessage) {
        bringWindowToFront();
    }
    // One message per connection: whatever it was, the client is done.
    socket->disconnectFromServer();
}

void SingleInstanceManager::setWindow(QWidget* window)
{
    mWindow = window;
}

void SingleInstanceManager::bringWindowToFront()
{
    if (!mWindow) {
        return;
    }
    // Shown normal, as a second start asks: out of minimised, maximised or full screen.
    mWindow->showNormal();
    mWindow->raise();
    mWindow->activateWindow();
}

void SingleInstanceManager::setTrayIcon(const QString& path)
{
    if (mTrayIcon) {
        mTrayIcon->setIcon(QIcon(path));
    }
}

void SingleInstanceManager::createTrayIcon()
{
    createTrayMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    mTrayIcon = new QSystemTrayIcon(this);
    connect(mTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            bringWindowToFront();
        }
    });
    mTrayIcon->setIcon(QIcon(QStringLiteral(":/Icon/AppIcon.svg")));
    mTrayIcon->setContextMenu(mTrayMenu.get());
    mTrayIcon->setVisible(true);
}

void SingleInstanceManager::createTrayMenu()
{
    mTrayMenu = std::make_unique<QMenu>();
    mTrayMenu->setWindowFlags(mTrayMenu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    mTrayMenu->setAttribute(Qt::WA_TranslucentBackground);
    mTrayMenu->setFont(GlobalFont::font());
    // A style sheet polishes the menu at once; it waits for the first time
    // the menu opens, which most runs never see.
    QMenu* menu = mTrayMenu.get();
    connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (menu->styleSheet().isEmpty()) {
            menu->setStyleSheet(QString::fromLatin1(kTrayMenuStyle));
        }
    });

    mActionShow = new QAction(QStringLiteral("显示"), this);
    connect(mActionShow, &QAction::triggered, this, &SingleInstanceManager::bringWindowToFront);
    mActionQuit = new QAction(QStringLiteral("退出"), this);
    // exit() rather than quit(): quit() first asks every window to close, and
    // a window that hides itself instead of closing would cancel it.
    connect(mActionQuit, &QAction::triggered, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
            &SingleInstanceManager::in_AppSettingsSubject_attributeChanged);

    mTrayMenu->addAction(mActionShow);
    mTrayMenu->addSeparator();
    mTrayMenu->addAction(mActionQuit);
}

void SingleInstanceManager::in_AppSettingsSubject_attributeChanged(const QString& objectName, const QString& attribute,
                                                                   const QString& value)
{
    Q_UNUSED(objectName);
    if (attribute != QLatin1String("ModifyLanguage")) {
        return;
    }
    if (value == QLatin1String("English")) {
        mActionShow->setText(QStringLiteral("Show"));
        mActionQuit->setText(QStringLiteral("Quit"));
    } else if (value == QLatin1String("Chinese")) {
        mActionShow->setText(QStringLiteral("显示"));
        mActionQuit->setText(QStringLiteral("退出"));
    }
}

void SingleInstanceManager::releaseTray()
{
    delete mTrayIcon;
    mTrayIcon = nullptr;
    mTrayMenu.reset();
}
