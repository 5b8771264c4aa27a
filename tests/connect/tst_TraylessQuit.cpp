#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "app/SingleInstanceManager.h"
#include "app/TraylessQuit.h"
#include "app/WorkspaceSubject.h"
#include "connect/DeviceConnector.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/USBAudioAPI.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "support/EventsUntil.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/windows/FramelessWindow.h"

#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The program's windows over the simulated unit where the desktop has no
// system tray: closing the last window on screen ends the program as the
// tray's Quit does; the program's own hand-overs between its windows,
// floating windows, modal dialogs and an update on its way never end it.
// With a tray, closing only hides.
namespace {

// Lets a close take effect: the watcher looks once the window's own handler has run.
void afterClose()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace

class tst_TraylessQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useShortTimings();
        AppSettingsSubject::instance().initSettings();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1"));
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
        AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);
        for (const char* key : {"ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips", "ZQ40/HiFiTeachingTips"}) {
            AppSettingsSubject::writeSetting(key, false);
        }
        USBAudioAPI::instance().loadDfuLibrary();
        // This process is the running instance, with the tray menu's Show and Quit.
        QVERIFY(!SingleInstanceManager::instance().isAnotherInstanceRunning());
        QVERIFY(SingleInstanceManager::instance().quitAction());
    }

    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mTree = std::make_unique<PlatformTree>(mDir->path());
        mTree->install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
        USBAudioAPI::instance().resetActiveDevice();
        mSim = std::make_unique<SimulatedZQ40>();
        mQuits = 0;
    }

    void cleanup()
    {
        mWatch.reset();
        mConnector.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mSim.reset();
    }

    void closingTheConsoleEndsTheProgramAsTheTrayQuitDoes()
    {
        mTree->plugUnit(0);
        QVERIFY(start(false, [] { SingleInstanceManager::instance().quitAction()->trigger(); }));
        // The user closes the console once it has settled; the event loop
        // gets a bound of its own.
        QTimer user;
        connect(&user, &QTimer::timeout, this, [this] {
            if (consoleSettled()) {
                mConsole->close();
            }
        });
        user.start(20);
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        bound.start(20000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!mConsole->isVisible());
        QVERIFY(!mConnector->isVisible());
        const QString workspace = WorkspaceSubject::instance().currentFile();
        // As after the tray's Quit, the connection window goes with the
        // console, whose end stops the device threads and closes the link.
        mConnector.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mConsole);
        QVERIFY(!mSim->isOpen());
        QCOMPARE(mSim->closeCount(), mSim->openCount());
        QCOMPARE(mSim->callsOnClosedHandle(), 0);
        // The workspace stays where it was.
        QVERIFY(!workspace.isEmpty());
        QVERIFY(QFileInfo::exists(workspace));
    }

    void handOversBetweenWindowsDoNotEndIt()
    {
        QVERIFY(start(false));
        QVERIFY(mConnector->isVisible());
        // The unit answers: the console shows and the connection window hides.
        mTree->plugUnit(0);
        QVERIFY(eventsUntil(10000, [this] { return consoleSettled(); }));
        QVERIFY(!mConnector->isVisible());
        // Unplugged: the console hides while the connection window shows.
        mTree->unplugUnit(0);
        mSim->setPresent(false);
        QVERIFY(eventsUntil(10000, [this] { return mConnector->isVisible() && !mConsole; }));
        // And back.
        mTree->plugUnit(0);
        mSim->setPresent(true);
        QVERIFY(eventsUntil(10000, [this] { return consoleSettled(); }));
        afterClose();
        QCOMPARE(mQuits, 0);
    }

    void floatingWindowsAndModalDialogsDoNotEndIt()
    {
        mTree->plugUnit(0);
        QVERIFY(start(false));
        QVERIFY(eventsUntil(10000, [this] { return consoleSettled(); }));
        EqualizerS1M2& eq = *mConsole->mEqIN1;
        eq.show();
        eq.close();
        afterClose();
        QCOMPARE(mQuits, 0);
        // A question asked while no other window shows (as the first run's mode chooser is).
        mConsole->hide();
        QDialog question;
        question.setModal(true);
        question.show();
        question.close();
        afterClose();
        QCOMPARE(mQuits, 0);
        // Closing the console closes its floating windows with it.
        mConsole->show();
        eq.show();
        mConsole->close();
        afterClose();
        QVERIFY(!eq.isVisible());
        QCOMPARE(mQuits, 1);
    }

    void closingTheConnectionWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<int>("quits");
        QTest::newRow("close button") << int(DeviceConnectorViewS1M1::PageNoDevice) << true << 1;
        QTest::newRow("window manager") << int(DeviceConnectorViewS1M1::PageNoDevice) << false << 1;
        QTest::newRow("update on its way") << int(DeviceConnectorViewS1M1::PageProgress) << true << 0;
    }

    void closingTheConnectionWindow()
    {
        QFETCH(int, page);
        QFETCH(bool, closeButton);
        QFETCH(int, quits);
        QVERIFY(start(false));
        QVERIFY(mConnector->isVisible());
        mConnector->connectView()->setPage(page);
        if (closeButton) {
            mConnector->done(mConnector->closeResult());
        } else {
            mConnector->close();
        }
        afterClose();
        QCOMPARE(mQuits, quits);
        // An update is not cut off: its window stays on screen.
        QCOMPARE(mConnector->isVisible(), quits == 0);
    }

    void withATrayClosingOnlyHides()
    {
        mTree->plugUnit(0);
        QVERIFY(start(true));
        QVERIFY(eventsUntil(10000, [this] { return consoleSettled(); }));
        mConsole->close();
        afterClose();
        QCOMPARE(mQuits, 0);
        QVERIFY(!mConsole->isVisible());
        QVERIFY(!mConnector->isVisible());
        // The tray's Show brings the console back.
        SingleInstanceManager::instance().showAction()->trigger();
        QVERIFY(mConsole->isVisible());
    }

private:
    // The program's windows: the connection window, and the console once the unit answers.
    bool start(bool trayInUse, std::function<void()> quit = {})
    {
        mConnector = std::make_unique<DeviceConnector>();
        // The program's creator: the console is a window of its own with the connection window as parent.
        mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector* connector) {
            mConsole = MainWindow_ZQ40::create(connector);
            return mConsole.data();
        });
        if (!quit) {
            quit = [this] { ++mQuits; };
        }
        mWatch = std::make_unique<TraylessQuit>(
            std::move(quit), [trayInUse] { return trayInUse; }, [this] { return mConnector->isUpdating(); });
        return showZqSeries(*mConnector);
    }

    bool consoleSettled() const { return mConsole && mConsole->isVisible() && !mConsole->mLoadingWindow->isVisible(); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    std::unique_ptr<SimulatedZQ40> mSim;
    std::unique_ptr<DeviceConnector> mConnector;
    std::unique_ptr<TraylessQuit> mWatch;
    QPointer<MainWindow_ZQ40> mConsole;
    int mQuits = 0;
};

ZQ_TEST_MAIN(tst_TraylessQuit)
#include "tst_TraylessQuit.moc"
