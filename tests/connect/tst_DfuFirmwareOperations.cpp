// The firmware update operations of the host-audio API: the DFU flow against
// the scriptable DFU library, and the copy onto an update volume (a temporary
// folder stands for the volume).
#include "DfuSimulatorControl.h"

#include "connect/USBAudioAPI.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each test starts from a reset simulator and a freshly loaded library in init, and all of them
// share the one firmware image written in initTestCase.
class TestDfuFirmwareOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void unitInApplicationModeIsRebootedAndUpdated();
    void unitInBootloaderIsNotRebootedFirst();
    void startFailures_data();
    void startFailures();
    void unitThatStaysAttachedAfterRebootFailsTheStart();
    void progressReadsTheLibraryStatus();
    void failedStatusQueryLeavesTheUnitInItsBootloader();

    void volumeCopyIsCompleteAndSimulatesProgress();
    void volumeCopyRefuses_data();
    void volumeCopyRefuses();

private:
    QString writeImage(const QString& name, int size);

    // The simulator control lives for the whole run; init resets it before each test.
    DfuSimulatorControl mSim;
    // The folder and the images written into it last until the test object is destroyed after the
    // last test.
    QTemporaryDir mFolder;
    QString mImage;
};

void TestDfuFirmwareOperations::initTestCase()
{
    QVERIFY(mFolder.isValid());
    // The image is 4096 bytes, the same total the tests later set in the simulated upgrade status.
    mImage = writeImage("ZQ40_FW_V2.bin", 4096);
}

void TestDfuFirmwareOperations::init()
{
    mSim.reset();
    // A load status of 0 is required before any test runs against the library.
    QCOMPARE(DfuSimulatorControl::load(), 0u);
    // The active device is picked by name alone here; the volume tests add "@" and a folder path
    // to the name instead.
    USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40"));
}

void TestDfuFirmwareOperations::cleanupTestCase()
{
    TLDfuApi::Instance().Unload();
}

QString TestDfuFirmwareOperations::writeImage(const QString& name, int size)
{
    const QString path = mFolder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A file that cannot be opened gives an empty path, which callers receive as the image
        // path.
        return QString();
    }
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i) {
        // Each byte is i * 7 cut to a char, so the content varies along the file and a copy that
        // shifts or drops bytes compares unequal.
        data[i] = char(i * 7);
    }
    file.write(data);
    return path;
}

void TestDfuFirmwareOperations::unitInApplicationModeIsRebootedAndUpdated()
{
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_APPLICATION, "Quorlan", "ZQ40", "SN1");
    USBAudioAPI& api = USBAudioAPI::instance();
    QVERIFY(api.startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    const QStringList calls = mSim.callLog();
    // The reboot must precede StartUpgrade: a unit in application mode is rebooted first and the
    // upgrade starts only on the unit found again afterwards.
    const int reboot = calls.indexOf("RebootDevice(2)");
    const int start = calls.indexOf("StartUpgrade(0)");
    QVERIFY2(reboot >= 0 && start > reboot, qPrintable(calls.join(' ')));
    // The search after the reboot waits up to 20 s: 200 tries 100 ms apart.
    QVERIFY(calls.contains("EnumerateUsbDfuDevices(200)"));

    // With 1024 of 4096 bytes written the API reports 25 percent done and 75 remaining.
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 1024, 4096);
    QCOMPARE(api.getUpdateFileSizeOfActiveDevice(), 4096u);
    QCOMPARE(api.getUpdateCompletedSizeOfActiveDevice(), 1024u);
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 25u);
    QCOMPARE(api.getUpdateRemainingOfActiveDevice(), 75u);
    // Finished with every byte written reads as 100.
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_FINISHED, 4096, 4096);
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 100u);

    QVERIFY(api.finishUpdateOfActiveDevice());
    // Only the calls made after the start are compared, and they must come in this order.
    const QStringList after = mSim.callLog().mid(calls.size());
    QCOMPARE(after, QStringList({"FinishUpgrade()", "RebootDevice(1)", "UnloadFirmwareImage()"}));
    // Only the device handle stays open until the next update or the end.
    QCOMPARE(mSim.openHandleCount(), 1u);
}

void TestDfuFirmwareOperations::unitInBootloaderIsNotRebootedFirst()
{
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "SN1");
    QVERIFY(USBAudioAPI::instance().startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    const QStringList calls = mSim.callLog();
    // A unit already in its bootloader skips the reboot but still goes through the 200-try search
    // before the upgrade.
    QVERIFY(!calls.contains("RebootDevice(2)"));
    QVERIFY(calls.contains("EnumerateUsbDfuDevices(200)"));
    QVERIFY(calls.contains("StartUpgrade(0)"));
}

void TestDfuFirmwareOperations::startFailures_data()
{
    // The columns give the number of simulated units, the run mode they report, the library entry
    // made to fail (empty for none) and text the warning must contain.
    QTest::addColumn<int>("units");
    QTest::addColumn<uint>("runMode");
    QTest::addColumn<QString>("failingEntry");
    QTest::addColumn<QString>("message");
    QTest::newRow("no unit") << 0 << 1u << ""
                             << "No device found.";
    QTest::newRow("two units") << 2 << 1u << ""
                               << "multiple device instances in parallel is not supported";
    QTest::newRow("unexpected run mode") << 1 << 5u << ""
                                         << "Unexpected run mode 5. Upgrade failed.";
    QTest::newRow("image refused") << 1 << 1u << "LoadFirmwareImageFromFile"
                                   << "LoadFirmwareImageFromFile(";
    QTest::newRow("reboot refused") << 1 << 1u << "RebootDevice"
                                    << "RebootDevice(BOOTLOADER) failed";
    QTest::newRow("start refused") << 1 << 2u << "StartUpgrade"
                                   << "StartUpgrade(0) failed";
}

void TestDfuFirmwareOperations::startFailures()
{
    QFETCH(int, units);
    QFETCH(uint, runMode);
    QFETCH(QString, failingEntry);
    QFETCH(QString, message);
    for (int i = 0; i < units; ++i) {
        mSim.addUnit(0x152A, 0x875E, 0x0102, runMode, "Quorlan", "ZQ40", "SN");
    }
    if (!failingEntry.isEmpty()) {
        // The entry named in the row returns this status instead of success.
        mSim.setFailure(failingEntry.toUtf8().constData(), 0xE3FF8099u);
    }
    // The expected text is escaped and unanchored, so it matches literally anywhere in the
    // warning; the image row gives only the entry name and its opening parenthesis.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    QVERIFY(!USBAudioAPI::instance().startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    // StartUpgrade may appear in the log only in the row that makes it fail; every other failure
    // must stop before the upgrade is started.
    QVERIFY(!mSim.callLog().contains("StartUpgrade(0)") || failingEntry == "StartUpgrade");
}

void TestDfuFirmwareOperations::unitThatStaysAttachedAfterRebootFailsTheStart()
{
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_APPLICATION, "Quorlan", "ZQ40", "SN1");
    mSim.setRebootDisconnects(0);
    QTest::ignoreMessage(QtWarningMsg, "Device did not disconnect after reboot request. Upgrade failed. ");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!USBAudioAPI::instance().startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    // The start waits at least 5000 ms for the rebooted unit to detach before it gives up, and no
    // upgrade is started.
    QVERIFY(clock.elapsed() >= 5000);
    QVERIFY(!mSim.callLog().contains("StartUpgrade(0)"));
}

void TestDfuFirmwareOperations::progressReadsTheLibraryStatus()
{
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "SN1");
    USBAudioAPI& api = USBAudioAPI::instance();
    QVERIFY(api.startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    struct Case
    {
        uint32_t state, written, total, percent;
    };
    // Each case gives the simulated state, bytes written, total and the percentage expected.
    const Case cases[] = {
        {TLDFU_UPGRADE_RUNNING, 0, 4096, 1},     // nothing written yet still reads as running
        {TLDFU_UPGRADE_RUNNING, 40, 4096, 1},    // below one percent
        {TLDFU_UPGRADE_RUNNING, 0, 0, 1},        // total not known yet
        {TLDFU_UPGRADE_RUNNING, 2048, 4096, 50}, //
        {TLDFU_UPGRADE_RUNNING, 5000, 4096, 100},
        {TLDFU_UPGRADE_FAILED, 4096, 4096, 0}, // ended without success although all bytes were written
    };
    // Worked cases: 40 of 4096 is under one percent yet reads 1 while running, a total of 0 also
    // reads 1, 2048 of 4096 reads 50, 5000 of 4096 is capped at 100, and a failed state reads 0
    // even with all bytes written.
    for (const Case& c : cases) {
        mSim.setUpgradeStatus(0, c.state, c.written, c.total);
        QCOMPARE(api.getUpdateProgressOfActiveDevice(), c.percent);
    }
    // A unit that disconnects during the download fails the progress.
    mSim.setUpgradeStatus(TLSTATUS_DEVICE_GONE, 0, 0, 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("GetUpgradeStatus failed, st=0xe3ff8020"));
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 0u);
}

void TestDfuFirmwareOperations::failedStatusQueryLeavesTheUnitInItsBootloader()
{
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "SN1");
    USBAudioAPI& api = USBAudioAPI::instance();
    QVERIFY(api.startDfuUpdate("0x152A:0x875E", mImage.toUtf8()));
    // A failing status query reads as 0 without ending the update; finishing afterwards with an
    // aborted status still returns true, logs the abort and makes no RebootDevice(1) call.
    mSim.setFailure("GetUpgradeStatus", 0xE3FF8099u);
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 0u);
    mSim.setFailure("FinishUpgrade", TLSTATUS_ABORTED);
    QTest::ignoreMessage(QtWarningMsg, "Upgrade was aborted. ");
    QVERIFY(api.finishUpdateOfActiveDevice());
    QVERIFY(!mSim.callLog().contains("RebootDevice(1)"));
}

void TestDfuFirmwareOperations::volumeCopyIsCompleteAndSimulatesProgress()
{
    QTemporaryDir volume;
    QVERIFY(volume.isValid());
    USBAudioAPI& api = USBAudioAPI::instance();
    // A name with "@" and a folder path makes the update copy the image into that folder instead
    // of running the DFU flow.
    api.setDeviceToActiveByName(QStringLiteral("ZQ40@") + volume.path());
    const QString image = writeImage("ZQ40_FW_V3.Quorlan", 1000000);

    // The copy returns the number of bytes written, here the whole 1000000-byte image, and the
    // copied content must match byte for byte.
    QCOMPARE(api.updateFirmwareOfActiveDevice(image), 1000000u);
    QFile copied(volume.filePath("ZQ40_FW_V3.Quorlan"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QFile original(image);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), original.readAll());

    QCOMPARE(api.getUpdateFileSizeOfActiveDevice(), 1000000u);
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 1u);
    // Pass n expects a completed size of 15000 * n bytes and a percentage of 15 * n / 10
    // truncated, kept between 1 and 100: n = 3 gives 45000 bytes and 4 percent, and n = 67 gives
    // 100.
    for (int n = 1; n <= 67; ++n) {
        QCOMPARE(api.getUpdateCompletedSizeOfActiveDevice(), quint32(15000 * n));
        QCOMPARE(api.getUpdateProgressOfActiveDevice(), quint32(qMax(1, qMin(15 * n / 10, 100))));
    }
    QVERIFY(api.finishUpdateOfActiveDevice());
    // A volume update makes no call into the DFU library.
    QVERIFY(mSim.callLog().isEmpty());

    // A second update starts its simulated count afresh.
    QVERIFY(QFile::remove(copied.fileName()));
    QCOMPARE(api.updateFirmwareOfActiveDevice(image), 1000000u);
    // Progress back at 1 shows the new copy restarted the simulated count.
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 1u);
}

void TestDfuFirmwareOperations::volumeCopyRefuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("file already on the volume") << "existing";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("volume gone") << "gone";
}

void TestDfuFirmwareOperations::volumeCopyRefuses()
{
    QFETCH(QString, what);
    QTemporaryDir volume;
    // Only the "gone" row changes root, to a subfolder that was never created.
    QString root = volume.path();
    QString source = writeImage("ZQ40_FW_V4.Quorlan", 5000);
    QByteArray kept;
    if (what == "existing") {
        QFile existing(volume.filePath("ZQ40_FW_V4.Quorlan"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        kept = "older image";
        existing.write(kept);
    } else if (what == "missing") {
        source = mFolder.filePath("nothing.Quorlan");
    } else if (what == "folder") {
        source = mFolder.filePath("folder.Quorlan");
        QVERIFY(QDir().mkpath(source));
    } else if (what == "empty") {
        // A zero-byte image is refused, so a copy needs at least one byte.
        source = writeImage("ZQ40_FW_empty.Quorlan", 0);
    } else if (what == "gone") {
        root += "/unplugged";
    }
    USBAudioAPI& api = USBAudioAPI::instance();
    api.setDeviceToActiveByName(QStringLiteral("ZQ40@") + root);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("USBAudioAPI::updateFirmwareOfActiveDevice //"));
    // Every refusal returns 0, logs a warning that starts with the method name, and leaves
    // progress at 0.
    QCOMPARE(api.updateFirmwareOfActiveDevice(source), 0u);
    QCOMPARE(api.getUpdateProgressOfActiveDevice(), 0u);
    // A refused copy must leave the volume untouched: an existing file keeps its old content, and
    // in every other row no file is left behind.
    if (what == "existing") {
        QFile existing(volume.filePath("ZQ40_FW_V4.Quorlan"));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), kept);
    } else {
        QCOMPARE(QDir(volume.path()).entryList(QDir::Files), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestDfuFirmwareOperations)
#include "tst_DfuFirmwareOperations.moc"
