// The update flow of the connection window against a local HTTPS server: the
// check at start and its version decisions, Retry and Cancel, the missing
// driver, the progress texts and the pauses after them, a firmware file onto
// an update volume and a software download kept for the user.
#include "ConnectFixture.h"
#include "UpdateTestServer.h"
#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "app/AppSettingsSubject.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "connect/TLDfuApi.h"
#include "connect/UpdaterSoftware.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using View = DeviceConnectorViewS1M1;

// Qt Test runs the private slots below in declaration order and wraps each test function and data
// row in init() and cleanup(), so every test builds its own DeviceConnector on fresh settings,
// server routes and platform tree.
class TestDeviceConnectorUpdates : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test: the server, its address in the settings, the zero pauses and the
    // loaded DFU library hold for the whole run.
    void initTestCase();
    // Runs before every test function and every data row, undoing the settings and server state
    // that earlier tests changed.
    void init();
    void cleanup();

    void startCheckDecides_data();
    void startCheckDecides();
    void noCheckWhenSwitchedOff();
    void retryAfterNetworkErrors();
    void missingDriverAlwaysOffers();
    void progressTexts();
    void pausesBeforeTheNextStep_data();
    void pausesBeforeTheNextStep();
    void firmwareFileOntoTheVolume();
    void softwareDownloadKeptForTheUser();
    void softwareDownloadWithWrongHash();
    void renderUpdatePages();

private:
    // Returns false if the fixture could not show the window or the check at start did not leave
    // the checking page in time.
    bool startConnector();
    void setManifest(const QByteArray& json);
    // Calls a slot of the connector by name with a key and value, as the updater would report
    // them.
    void report(const char* slot, const QString& key, const QString& value);
    int page() const { return mConnector->connectView()->currentPage(); }
    // Finds the label by object name anywhere under the connector window, not only on the current
    // page.
    QString text(const char* name) const { return mConnector->findChild<QLabel*>(QLatin1String(name))->text(); }
    void click(const char* name) { mConnector->findChild<QPushButton*>(QLatin1String(name))->click(); }

    // Lives for the whole run; its routes and request log are cleared in init().
    UpdateTestServer mServer;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    // Shared with the platform tree installed in init(), so the volume list the tree reads is the
    // one this fixture holds.
    std::shared_ptr<QList<FakeVolumeSource::Volume>> mVolumes;
    // Reset in cleanup() so no connector outlives its test.
    std::unique_ptr<DeviceConnector> mConnector;
};

void TestDeviceConnectorUpdates::initTestCase()
{
    // The server must be running before its client configuration and base address can be handed to
    // the updater.
    QVERIFY(mServer.start());
    UpdaterBase::setSslConfiguration(mServer.clientConfiguration());
    // Points every updater request at the local server instead of the configured address.
    AppSettingsSubject::writeSetting(UpdaterBase::kServerKey, mServer.base());
    AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1"));
    // The pauses of the update flow become posted calls, which the tests run
    // with sendPostedEvents() where the pause would end.
    ConnectionTimings& timings = ConnectionTimings::current();
    timings.firmwareSucceededMs = 0;
    timings.savedDownloadShownMs = 0;
    timings.volumeUpdateRestartMs = 0;
    // Every test expects the DFU library loaded; missingDriverAlwaysOffers unloads it and loads it
    // again at its end.
    USBAudioAPI::instance().loadDfuLibrary();
    QVERIFY(USBAudioAPI::instance().isDfuLibraryReady());
}

void TestDeviceConnectorUpdates::init()
{
    // Without clearing, a route from an earlier test would still answer, and the exact request
    // lists compared in startCheckDecides and softwareDownloadWithWrongHash would hold earlier
    // requests.
    mServer.routes.clear();
    mServer.requested.clear();
    // progressTexts and renderUpdatePages change the language and several tests switch the
    // automatic check off, so both are written back before each test.
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", true);
    // A new temporary directory and platform tree per test keep files and volumes from one test
    // out of the next.
    mDir = std::make_unique<QTemporaryDir>();
    mTree = std::make_unique<PlatformTree>(mDir->path());
    mVolumes = std::make_shared<QList<FakeVolumeSource::Volume>>();
    mTree->install(std::make_shared<FakeSoundServer::State>(), mVolumes);
}

void TestDeviceConnectorUpdates::cleanup()
{
    // The connector goes first, then the objects deleted later by it are destroyed now, before the
    // next test installs a new platform tree.
    mConnector.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the connection window and waits for the end of the check at start.
bool TestDeviceConnectorUpdates::startConnector()
{
    mConnector = std::make_unique<DeviceConnector>();
    // qWaitFor gives up after its default five seconds, and the && skips the wait if the window
    // could not be shown.
    return showZqSeries(*mConnector) && QTest::qWaitFor([this] { return page() != View::PageCheckingUpdates; });
}

void TestDeviceConnectorUpdates::setManifest(const QByteArray& json)
{
    // Assigning a fresh Route first drops any status set earlier: retryAfterNetworkErrors sets 503
    // after setManifest(""), and its later setManifest with "2.0" brings the route back to a
    // normal answer.
    mServer.routes[UpdaterBase::kManifestPath] = UpdateTestServer::Route();
    mServer.routes[UpdaterBase::kManifestPath].body = json;
}

void TestDeviceConnectorUpdates::report(const char* slot, const QString& key, const QString& value)
{
    // The direct connection runs the slot before invokeMethod returns, so the labels can be
    // compared on the next line; invokeMethod returns false when no slot of that name takes two
    // QStrings.
    QVERIFY(QMetaObject::invokeMethod(mConnector.get(), slot, Qt::DirectConnection, Q_ARG(QString, key),
                                      Q_ARG(QString, value)));
}

void TestDeviceConnectorUpdates::startCheckDecides_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<int>("expected");
    // Builds a manifest with only a Linux software version, e.g. "1.3.1" gives
    // {"Software":{"Linux":{"Version":"1.3.1"}}}.
    auto version = [](const char* v) { return QByteArray(R"({"Software":{"Linux":{"Version":")") + v + R"("}}})"; };
    // The running version is 1.3.0, as the current-version label checked below shows; an equal
    // version offers nothing and the discovery starts.
    QTest::newRow("same version") << version("1.3.0") << int(View::PageNoDevice);
    QTest::newRow("patch") << version("1.3.1") << int(View::PageSoftwareOffer);
    // Compared as text, "1.10.0" would sort before "1.3.0"; compared part by part, 10 > 3 gives an
    // offer.
    QTest::newRow("two-digit minor") << version("1.10.0") << int(View::PageSoftwareOffer);
    // A two-part "2.0" still beats 1.3.0 on its first part, 2 > 1.
    QTest::newRow("two parts") << version("2.0") << int(View::PageSoftwareOffer);
    QTest::newRow("older two-digit patch") << version("1.2.10") << int(View::PageNoDevice);
    // A manifest without a Linux entry offers nothing, however high the version of the other
    // platform.
    QTest::newRow("only the Mac entry") << QByteArray(R"({"Software":{"Mac":{"Version":"9.0.0"}}})")
                                        << int(View::PageNoDevice);
    // An empty manifest means setManifest is never called, so the manifest path has no route and
    // the check ends on the network error page.
    QTest::newRow("network error") << QByteArray() << int(View::PageNetworkError);
}

void TestDeviceConnectorUpdates::startCheckDecides()
{
    QFETCH(QByteArray, manifest);
    QFETCH(int, expected);
    if (!manifest.isEmpty()) {
        setManifest(manifest);
    }
    // The window comes first, on the checking page; the check starts once it is on screen.
    mConnector = std::make_unique<DeviceConnector>();
    showZqSeriesWindow(*mConnector);
    QCOMPARE(page(), int(View::PageCheckingUpdates));
    // Running every posted event before the window is exposed shows that posting alone starts
    // neither the request nor the discovery.
    QCoreApplication::sendPostedEvents();
    QVERIFY(mServer.requested.isEmpty());
    QVERIFY(!mConnector->isDiscoveryRunning());
    QVERIFY(QTest::qWaitForWindowExposed(mConnector.get()));
    QTRY_VERIFY(page() != View::PageCheckingUpdates);
    // Exactly one request, for the manifest only, per check.
    QCOMPARE(mServer.requested, QStringList({UpdaterBase::kManifestPath}));
    QCOMPARE(page(), expected);
    // Only the no-device page runs the discovery; an offer or a network error holds it back until
    // the user answers.
    QCOMPARE(mConnector->isDiscoveryRunning(), expected == View::PageNoDevice);
    if (expected == View::PageSoftwareOffer) {
        QVERIFY(text("Page6Label1").startsWith("Available version : V"));
        QCOMPARE(text("Page6Label2"), QStringLiteral("Current version : V1.3.0"));
    }
}

void TestDeviceConnectorUpdates::noCheckWhenSwitchedOff()
{
    // With the automatic check off, the window goes straight to the no-device page even though the
    // manifest holds a newer version.
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    setManifest(R"({"Software":{"Linux":{"Version":"9.0.0"}}})");
    QVERIFY(startConnector());
    QCOMPARE(page(), int(View::PageNoDevice));
    QVERIFY(mConnector->isDiscoveryRunning());
    // The background fetch refreshes the manifest and changes no page.
    QTRY_COMPARE(UpdaterBase::updateData()["Software"].toObject()["Linux"].toObject()["Version"].toString(),
                 QStringLiteral("9.0.0"));
    QCOMPARE(page(), int(View::PageNoDevice));
}

void TestDeviceConnectorUpdates::retryAfterNetworkErrors()
{
    // An empty body with status 503 makes every check fail until the route is replaced.
    setManifest("");
    mServer.routes[UpdaterBase::kManifestPath].status = 503;
    QVERIFY(startConnector());
    QCOMPARE(page(), int(View::PageNetworkError));
    QVERIFY(!mConnector->isDiscoveryRunning());
    for (int i = 0; i < 3; ++i) {
        // Retry moves to the checking page at once, before any answer, so the page is compared
        // without waiting.
        click("Page7PushButton2");
        QCOMPARE(page(), int(View::PageCheckingUpdates));
        QTRY_COMPARE(page(), int(View::PageNetworkError));
    }
    // A newer version found on retry is offered, compared as a version.
    setManifest(R"({"Software":{"Linux":{"Version":"2.0"}}})");
    click("Page7PushButton2");
    QTRY_COMPARE(page(), int(View::PageSoftwareOffer));
    QVERIFY(!mConnector->isDiscoveryRunning());
    // Skipping the offer goes to the no-device page and only then starts the discovery.
    click("Page6PushButton1");
    QCOMPARE(page(), int(View::PageNoDevice));
    QVERIFY(mConnector->isDiscoveryRunning());

    // The check box switches the setting.
    mConnector->findChild<QCheckBox*>("Page6CheckBox")->setChecked(true);
    QCOMPARE(AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool(), false);
}

void TestDeviceConnectorUpdates::missingDriverAlwaysOffers()
{
    // Without the DFU driver library the offer appears even with the automatic check off and no
    // newer version than 1.3.0.
    TLDfuApi::Instance().Unload();
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    setManifest(R"({"Software":{"Linux":{"Version":"1.3.0"}}})");
    QVERIFY(startConnector());
    QCOMPARE(page(), int(View::PageSoftwareOffer));
    // From that offer, the same button that leads elsewhere to the no-device page leads to the
    // driver-missing page, and the discovery stays off.
    click("Page6PushButton1");
    QCOMPARE(page(), int(View::PageDriverMissing));
    QVERIFY(!mConnector->isDiscoveryRunning());
    USBAudioAPI::instance().loadDfuLibrary();
}

void TestDeviceConnectorUpdates::progressTexts()
{
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    QVERIFY(startConnector());
    const char* firmware = "in_Updater_UpdatingFirmware";
    const char* software = "in_Updater_UpdatingSoftware";
    // The progress page is set directly; the texts below come only from the reported values,
    // without any running update.
    mConnector->connectView()->setPage(View::PageProgress);
    auto* bar = mConnector->findChild<QProgressBar*>("Page8ProgressBar");
    QVERIFY(bar);

    // Starting a download shows 0% before any progress value arrives.
    report(firmware, "DownloadState", "Start");
    QCOMPARE(text("Page8Label1"), QStringLiteral("Downloading  0%"));
    // Size and speed not yet reported show as "0B", giving "12.0 KB / 0B  ( 0B/s )"; after 1.0 MB
    // and 300.0 KB/s arrive, 420.0 KB gives "420.0 KB / 1.0 MB  ( 300.0 KB/s )".
    report(firmware, "DownloadCompleted", "12.0 KB");
    QCOMPARE(text("Page8Label2"), QStringLiteral("12.0 KB / 0B  ( 0B/s )"));
    report(firmware, "DownloadFileSize", "1.0 MB");
    report(firmware, "DownloadSpeed", "300.0 KB/s");
    // One progress value sets both the percentage text and the bar, here 42.
    report(firmware, "DownloadProgress", "42");
    QCOMPARE(text("Page8Label1"), QStringLiteral("Downloading  42%"));
    QCOMPARE(bar->value(), 42);
    report(firmware, "DownloadCompleted", "420.0 KB");
    QCOMPARE(text("Page8Label2"), QStringLiteral("420.0 KB / 1.0 MB  ( 300.0 KB/s )"));
    report(firmware, "DownloadState", "Success");
    QCOMPARE(text("Page8Label1"), QStringLiteral("Download Success"));

    // A new stage starts from the initial size and speed texts.
    report(firmware, "UpdateState", "Ready");
    QCOMPARE(text("Page8Label1"), QStringLiteral("Preparing"));
    QCOMPARE(bar->value(), 0);
    report(firmware, "UpdateCompleted", "1.0 KB");
    QCOMPARE(text("Page8Label2"), QStringLiteral("1.0 KB / 0B  ( 0B/s )"));
    // The software slot keeps texts of its own.
    report(software, "DownloadCompleted", "2.0 KB");
    QCOMPARE(text("Page8Label2"), QStringLiteral("2.0 KB / 0B  ( 0B/s )"));

    // The language is read from the settings when each value is reported, so the next text comes
    // out in Chinese without touching the view.
    AppSettingsSubject::writeSetting("Language", QStringLiteral("Chinese"));
    report(firmware, "UpdateState", "Start");
    QCOMPARE(text("Page8Label1"), QStringLiteral("更新中  0%"));
    report(firmware, "UpdateProgress", "7");
    QCOMPARE(text("Page8Label1"), QStringLiteral("更新中  7%"));
    QCOMPARE(bar->value(), 7);

    // Another language sets no text, but the page still follows.
    AppSettingsSubject::writeSetting("Language", QStringLiteral("French"));
    report(firmware, "UpdateState", "Success");
    QCOMPARE(text("Page8Label1"), QStringLiteral("更新中  7%"));
    QCOMPARE(page(), int(View::PageProgress));
    // Only the connector's posted calls run here, which is where the pause after Success ends.
    QCoreApplication::sendPostedEvents(mConnector.get(), QEvent::MetaCall);
    QCOMPARE(page(), int(View::PageFirmwareSucceeded));

    struct Case
    {
        const char* slot;
        const char* key;
        const char* value;
        int page;
    };
    // A failed software update lands on the same page as a failed software download, and a
    // firmware copied onto the update volume goes to the no-device page with no pause.
    const Case cases[] = {
        {firmware, "UpdateState", "Failed", View::PageFirmwareFailed},
        {firmware, "DownloadState", "Failed", View::PageFirmwareDownloadFailed},
        {software, "DownloadState", "Failed", View::PageSoftwareDownloadFailed},
        {software, "UpdateState", "Failed", View::PageSoftwareDownloadFailed},
        {firmware, "UDiskUpdateSuccess", "", View::PageNoDevice},
    };
    for (const Case& c : cases) {
        // Each case starts again from the progress page, so the page compared afterwards comes
        // from that case's report alone.
        mConnector->connectView()->setPage(View::PageProgress);
        report(c.slot, c.key, c.value);
        QCOMPARE(page(), c.page);
    }
}

// What waits for the end of a pause: the success page after "Complete update",
// page 0 and the discovery after a kept download is shown (unless the window
// has moved on), and the discovery after a firmware copied onto the update
// volume, which restarts the unit.
void TestDeviceConnectorUpdates::pausesBeforeTheNextStep_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // -1 leaves the page alone after the report; any other value stands for the user moving the
    // window on during the pause.
    QTest::addColumn<int>("movedOnTo");
    // The page while the pause is still running, before posted calls are sent.
    QTest::addColumn<int>("during");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("discoveryAfter");
    const QString software = "in_Updater_UpdatingSoftware";
    const QString firmware = "in_Updater_UpdatingFirmware";
    QTest::newRow("firmware succeeded") << firmware << "UpdateState"
                                        << "Success" << -1 << int(View::PageProgress)
                                        << int(View::PageFirmwareSucceeded) << false;
    // The value of UpdateSaved is the folder the download was kept in.
    QTest::newRow("download kept") << software << "UpdateSaved"
                                   << "/tmp/zq-update-Ab12Cd" << -1 << int(View::PageProgress)
                                   << int(View::PageNoDevice) << true;
    // When the window has already moved on, the end of the pause leaves both the page and the
    // discovery as they are.
    QTest::newRow("download kept, window moved on")
        << software << "UpdateSaved"
        << "/tmp/zq-update-Ab12Cd" << int(View::PageSoftwareDownloadFailed) << int(View::PageSoftwareDownloadFailed)
        << int(View::PageSoftwareDownloadFailed) << false;
    // The volume update goes to the no-device page at once but starts the discovery only when its
    // pause ends.
    QTest::newRow("update volume") << firmware << "UDiskUpdateSuccess" << QString() << -1 << int(View::PageNoDevice)
                                   << int(View::PageNoDevice) << true;
}

void TestDeviceConnectorUpdates::pausesBeforeTheNextStep()
{
    QFETCH(QString, slot);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, movedOnTo);
    // An offer at start holds the discovery back.
    setManifest(R"({"Software":{"Linux":{"Version":"9.0.0"}}})");
    QVERIFY(startConnector());
    QCOMPARE(page(), int(View::PageSoftwareOffer));
    QVERIFY(!mConnector->isDiscoveryRunning());
    mConnector->connectView()->setPage(View::PageProgress);
    // qPrintable's buffer lives until the end of this full expression, long enough for report to
    // use it.
    report(qPrintable(slot), key, value);
    if (movedOnTo >= 0) {
        mConnector->connectView()->setPage(movedOnTo);
    }
    QTEST(page(), "during");
    QVERIFY(!mConnector->isDiscoveryRunning());
    // The window stays shown for the whole pause.
    QVERIFY(mConnector->isVisible());
    QCoreApplication::sendPostedEvents(mConnector.get(), QEvent::MetaCall);
    QTEST(page(), "after");
    QTEST(mConnector->isDiscoveryRunning(), "discoveryAfter");
}

void TestDeviceConnectorUpdates::firmwareFileOntoTheVolume()
{
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    QVERIFY(startConnector());
    QTemporaryDir volume;
    // The active device is named after the temporary directory that plays the update volume.
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + volume.path());
    QTemporaryDir files;
    // A 100000-byte image whose name the test looks for again on the volume.
    const QString image = files.filePath("ZQ40_FW_V9.Quorlan");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100000, 'q'));
    file.close();
    // Hidden first so the check below shows that an update request brings the window back.
    mConnector->hide();
    QVERIFY(QMetaObject::invokeMethod(mConnector.get(), "in_widgetMainWindow_attributeChanged", Qt::DirectConnection,
                                      Q_ARG(QString, "ZQ40"), Q_ARG(QString, "UpdateFirmware"), Q_ARG(QString, image)));
    // The progress page appears before the copy, synchronously within the call.
    QCOMPARE(page(), int(View::PageProgress));
    QVERIFY(mConnector->isVisible());
    QTRY_COMPARE(page(), int(View::PageNoDevice));
    // The image arrives on the volume under its own file name.
    QVERIFY(QFile::exists(volume.filePath("ZQ40_FW_V9.Quorlan")));
    // A local file is copied, not downloaded, so the download text never appears.
    QVERIFY(!text("Page8Label1").startsWith("Downloading"));
}

void TestDeviceConnectorUpdates::softwareDownloadKeptForTheUser()
{
    const QByteArray package(50000, 'p');
    // The path in the URL gives the name the kept file is looked for under below.
    mServer.routes["/app/zq-control-center_1.4.0_amd64.deb"].body = package;
    // The manifest carries the lowercase hex SHA-256 of the exact bytes served.
    const QByteArray hash = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex();
    setManifest(R"({"Software":{"Linux":{"Version":"1.4.0","URL":")" +
                mServer.url("/app/zq-control-center_1.4.0_amd64.deb").toUtf8() + R"(","SHA256":")" + hash + R"("}}})");
    QVERIFY(startConnector());
    QCOMPARE(page(), int(View::PageSoftwareOffer));
    // The second button of the offer starts the download instead of skipping.
    click("Page6PushButton2");
    QCOMPARE(page(), int(View::PageProgress));
    QTRY_COMPARE(text("Page8Label1"), QStringLiteral("Update downloaded, please install it"));
    // Once the download is kept, the second label holds the folder it was saved in, under the
    // system temp path.
    const QString folder = text("Page8Label2");
    QVERIFY(folder.startsWith(QDir::tempPath() + "/zq-update-"));
    QFile saved(folder + "/zq-control-center_1.4.0_amd64.deb");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), package);
    // A finished and kept download leaves the bar full.
    QCOMPARE(mConnector->findChild<QProgressBar*>("Page8ProgressBar")->value(), 100);
}

void TestDeviceConnectorUpdates::softwareDownloadWithWrongHash()
{
    mServer.routes["/app/zq.deb"].body = "tampered";
    // A hash of 64 'a' characters does not match the served body, so the check of the download
    // fails.
    setManifest(R"({"Software":{"Linux":{"Version":"1.4.0","URL":")" + mServer.url("/app/zq.deb").toUtf8() +
                R"(","SHA256":")" + QByteArray(64, 'a') + R"("}}})");
    QVERIFY(startConnector());
    click("Page6PushButton2");
    QTRY_COMPARE(page(), int(View::PageSoftwareDownloadFailed));
    // Retry downloads again.
    mServer.requested.clear();
    click("Page9PushButton2");
    // Retry downloads the package again without fetching the manifest first.
    QTRY_COMPARE(mServer.requested, QStringList({"/app/zq.deb"}));
    QTRY_COMPARE(page(), int(View::PageSoftwareDownloadFailed));
}

void TestDeviceConnectorUpdates::renderUpdatePages()
{
    // The pages are rendered only when this variable names an output folder; otherwise the test is
    // skipped.
    const QString folder = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (folder.isEmpty()) {
        QSKIP("set ZQ_SHOTS_DIR to render the update pages");
    }
    AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
    // Written before the window is built, so the pages are drawn at 1.5 times their size.
    AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1.5"));
    QVERIFY(startConnector());
    QDir().mkpath(folder);
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::writeSetting("Language", language);
        // Both the setting and the view get the language: the setting for texts built when values
        // are reported, the view for the fixed texts.
        mConnector->connectView()->setLanguage(language);
        mConnector->connectView()->setVersion("1.3.0", "1.4.0");
        // Walks every page number from the driver-missing page to the firmware success page,
        // saving each as page<number>-<language>.png.
        for (int p = View::PageDriverMissing; p <= View::PageFirmwareSucceeded; ++p) {
            mConnector->connectView()->setPage(p);
            // The progress page is filled with sample figures so the picture shows real texts
            // rather than the empty start.
            if (p == View::PageProgress) {
                report("in_Updater_UpdatingFirmware", "DownloadState", "Start");
                report("in_Updater_UpdatingFirmware", "DownloadFileSize", "1.2 MB");
                report("in_Updater_UpdatingFirmware", "DownloadSpeed", "356.0 KB/s");
                report("in_Updater_UpdatingFirmware", "DownloadProgress", "37");
                report("in_Updater_UpdatingFirmware", "DownloadCompleted", "454.7 KB");
            }
            // Waits for the page to be painted again so the grab shows the new page.
            QVERIFY(repainted(*mConnector));
            QVERIFY(mConnector->grab().save(QStringLiteral("%1/page%2-%3.png").arg(folder).arg(p).arg(language)));
        }
    }
    mConnector->connectView()->setPage(View::PageProgress);
    // The language setting still holds Chinese from the last pass of the loop, so this picture is
    // the Chinese one.
    report("in_Updater_UpdatingSoftware", "UpdateSaved", "/tmp/zq-update-Ab12Cd");
    QVERIFY(mConnector->grab().save(folder + "/page8-saved-Chinese.png"));
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    // Reported again after the switch, since the text is built in the language read at report
    // time.
    report("in_Updater_UpdatingSoftware", "UpdateSaved", "/tmp/zq-update-Ab12Cd");
    QVERIFY(mConnector->grab().save(folder + "/page8-saved-English.png"));
}

ZQ_TEST_MAIN(TestDeviceConnectorUpdates)
#include "tst_DeviceConnectorUpdates.moc"
