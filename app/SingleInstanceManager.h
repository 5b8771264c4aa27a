#pragma once

#include <QAction>
#include <QList>
#include <QLocalServer>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSharedMemory>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLocalSocket;

// Keeps one instance of the program per user. A later start hands over to
// the running instance ("ACTIVATE" over a local socket, which brings its
// current window to the front) and ends with exit code 0. The running
// instance holds a shared-memory marker, listens on a local server that only
// the same user may reach, and shows the tray icon with Show and Quit.
//
// A marker left behind by a crashed instance does not lock the user out: when
// the instance it names cannot be reached, this process takes over.
//
// The socket lives in a folder only this user can reach: the runtime folder
// (XDG_RUNTIME_DIR) when it is private, otherwise a private folder in the
// user's cache. A second start trusts a listener only when it runs as the same
// user. The running instance keeps a few client connections at a time (a new
// one pushes out the oldest), so a flood of connections cannot use up its
// descriptors, and it listens again when the server stops by itself (Qt closes
// it when an accept fails).
class SingleInstanceManager : public QObject
{
public:
    // Client connections served at once.
    static constexpr int kMaxClients = 8;
    // Delay before another try when listening again fails.
    static constexpr int kRelistenRetryMs = 500;

    static SingleInstanceManager& instance();
    ~SingleInstanceManager() override;

    // Hands over and exits when another instance runs; otherwise sets this
    // process up as the running instance (server, tray icon).
    void start();
    // The same decision without handing over or exiting.
    bool isAnotherInstanceRunning();

    void setWindow(QWidget* window);
    QWidget* window() const { return mWindow; }
    void setTrayIcon(const QString& path);

    bool isPrimary() const { return mPrimary; }
    QString serverName() const { return mServerName; }
    QLocalServer* localServer() const { return mLocalServer; }
    QSystemTrayIcon* trayIcon() const { return mTrayIcon; }
    // The menu and its actions exist even where the platform has no tray,
    // so that Show and Quit can be reached without an icon.
    QMenu* trayMenu() const { return mTrayMenu.get(); }
    QAction* showAction() const { return mActionShow; }
    QAction* quitAction() const { return mActionQuit; }

    static constexpr const char* kActivateMessage = "ACTIVATE";

    // The local server's full name for a key: in the private runtime folder,
    // else in the private folder of the cache; empty when neither is private.
    static QString serverNameFor(const QString& key);

    // Listens again when the server has stopped; on failure, tries again after
    // kRelistenRetryMs.
    void in_mTimerRelisten_timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SingleInstanceManager();

    // Connects to the running instance's server; a live marker gives it a
    // moment to start listening. Returns whether the connection stands.
    bool connectToRunningInstance(QLocalSocket& socket);
    void becomePrimary();
    void activateRunningInstance(QLocalSocket& socket);
    void startLocalServer();
    void handleNewConnection();
    void handleReadyRead(QLocalSocket* socket);
    bool listen();
    void bringWindowToFront();
    void createTrayIcon();
    void createTrayMenu();
    void in_AppSettingsSubject_attributeChanged(const QString& objectName, const QString& attribute,
                                                const QString& value);
    void releaseTray();

    QSharedMemory* mSharedMemory = nullptr;
    QString mKey;
    QString mServerName;
    QLocalServer* mLocalServer = nullptr;
    // Connections being served, oldest first.
    QList<QLocalSocket*> mClients;
    QTimer mTimerRelisten;
    bool mPrimary = false;
    QSystemTrayIcon* mTrayIcon = nullptr;
    std::unique_ptr<QMenu> mTrayMenu;
    QAction* mActionShow = nullptr;
    QAction* mActionQuit = nullptr;
    QPointer<QWidget> mWindow;
};
