// The console window behind the connection window, as the program and
// zq-simulated start it: discovery finds the simulated ZQ40, the console
// authenticates, shows the page of the unit's mode and keeps a heartbeat;
// unplugging the unit brings the connection window back.

#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioAPI.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "resources/ResourceBundle.h"
#include "support/SimulatedZQ40.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_MainWindowZQ40Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::load(ResourceBundle::applicationFonts()));
        QApplication::setFont(GlobalFont::font());
        useShortTimings();
        AppSettingsSubject::instance().initSettings();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1"));
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
        AppSettingsSubject::writeSetting("AutoStartOnBoot", false);
        USBAudioAPI::instance().loadDfuLibrary();
    }

    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mTree = std::make_unique<PlatformTree>(mDir->path());
        mTree->install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
        USBAudioAPI::instance().resetActiveDevice();
        mDevice = std::make_unique<SimulatedZQ40>();
    }

    void cleanup()
    {
        mConnector.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mDevice.reset();
    }

    void consoleOpensOnThePageOfTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::newRow("Prof") << 1 << 2;
        QTest::newRow("Game") << 2 << 1;
        QTest::newRow("HiFi") << 3 << 3;
    }

    void consoleOpensOnThePageOfTheMode()
    {
        QFETCH(int, mode);
        QFETCH(int, page);
        mTree->plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(mode);
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        QVERIFY(!mConnector->isVisible());
        QCOMPARE(console->ui->stackedWidget->currentIndex(), page);
        QCOMPARE(console->mCurrentPage, page);
        // The heartbeat follows the authentication.
        QVERIFY(mDevice->waitForFrame(0x110B));
    }

    void unpluggingDeletesTheConsole()
    {
        mTree->plugUnit(0);
        QPointer<MainWindow_ZQ40> console = start(1);
        QTRY_VERIFY(console && console->isVisible());
        mTree->unplugUnit(0);
        mDevice->setPresent(false);
        QTRY_VERIFY(!console);
        QTRY_VERIFY(mConnector->isVisible());
        QCOMPARE(mConnector->connectView()->currentPage(), 0);
    }

private:
    MainWindow_ZQ40* start(int mode)
    {
        mDevice->setDeviceMode(mode);
        mConnector = std::make_unique<DeviceConnector>();
        mCreated = nullptr;
        mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector*) {
            mCreated = new MainWindow_ZQ40();
            return mCreated.data();
        });
        if (!showZqSeries(*mConnector) || !QTest::qWaitFor([this] { return !mCreated.isNull(); }, 5000)) {
            return nullptr;
        }
        return mCreated;
    }

    QPointer<MainWindow_ZQ40> mCreated;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    std::unique_ptr<SimulatedZQ40> mDevice;
    std::unique_ptr<DeviceConnector> mConnector;
};

QTEST_MAIN(tst_MainWindowZQ40Connection)
#include "tst_MainWindowZQ40Connection.moc"
