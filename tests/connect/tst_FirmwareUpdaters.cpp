// The firmware and software updaters: the archive reader against hostile
// archives, the mass-storage path against a temporary folder standing for the
// update volume, the DFU path against the scriptable DFU library, downloads
// and their folders, and the software installer.
#include "DfuSimulatorControl.h"
#include "TestArchives.h"
#include "UpdateTestServer.h"
#include "support/TestMain.h"

#include "connect/FirmwareArchive.h"
#include "connect/USBAudioAPI.h"
#include "connect/UpdaterFirmwareM1.h"
#include "connect/UpdaterFirmwareM2.h"
#include "connect/UpdaterSoftware.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Report = QPair<QString, QString>;

using namespace TestArchives;

// The folders of unpacked images and downloads still in the temporary folder.
QStringList updateFolders()
{
    return QDir(QDir::tempPath()).entryList({"zq-update-*"}, QDir::Dirs | QDir::Hidden);
}

// Collects an updater's reports on the test thread.
class Reports : public QObject
{
public:
    // The connection has this object as its context, so it ends when the Reports object is
    // destroyed; a report emitted on another thread is queued and reaches list only while the test
    // thread runs its event loop, which QTest::qWait does.
    explicit Reports(UpdaterBase* updater)
    {
        connect(updater, &UpdaterBase::sigProgress, this,
                [this](const QString& key, const QString& value) { list << Report(key, value); });
    }
    // Waits until a report with the key arrives (with the value, when one is given).
    bool waitFor(const QString& key, const QString& value = QString(), int timeoutMs = 15000)
    {
        // Scans the whole list, earlier reports included, every 10 ms until the timeout (15 s by
        // default). A null value matches any value, while an empty but non-null string matches
        // only an empty value.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const Report& r : list) {
                if (r.first == key && (value.isNull() || r.second == value)) {
                    return true;
                }
            }
            QTest::qWait(10);
        }
        return false;
    }
    // Ends on UpdateState Success or Failed, or on UDiskUpdateSuccess, which the mass-storage path
    // sends with no Success state at all. Old reports count too, so callers clear list before
    // starting another update with the same Reports.
    bool waitForEnd(int timeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const Report& r : list) {
                if ((r.first == "UpdateState" && (r.second == "Success" || r.second == "Failed")) ||
                    r.first == "UDiskUpdateSuccess") {
                    return true;
                }
            }
            QTest::qWait(10);
        }
        return false;
    }
    // Values of one key in arrival order, used to check sequences such as the progress percents.
    QStringList values(const QString& key) const
    {
        QStringList out;
        for (const Report& r : list) {
            if (r.first == key) {
                out << r.second;
            }
        }
        return out;
    }
    // Every (key, value) pair sigProgress delivered, oldest first; tests compare or clear it
    // directly.
    QList<Report> list;
};

} // namespace

// QtTest runs the slots in declaration order and calls init before each function and each data
// row. softwareDownloadIsKeptForTheUser leaves a zq-update folder behind on purpose and is
// declared after every function that expects none.
class TestFirmwareUpdaters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void archiveReading_data();
    void archiveReading();
    void linksOfOtherHostsStayPlainFiles();
    void writingStopsAtTheCap();

    void massStorageInstallsFromArchive();
    void massStorageFailures_data();
    void massStorageFailures();
    void downloadedFirmwareLeavesNoFolder_data();
    void downloadedFirmwareLeavesNoFolder();

    void dfuProgressIsReportedOnChange();
    void dfuFailures_data();
    void dfuFailures();

    void softwareDownloadIsKeptForTheUser();
    void installerScript();

private:
    QString write(const QString& name, const QByteArray& data);
    void activateDfuUnit();

    // Scripts the simulated DFU library: its units, upgrade status, status call count and call
    // log.
    DfuSimulatorControl mSim;
    // Holds the files the tests hand to the updaters; write() puts them here, and several tests
    // reuse the same names.
    QTemporaryDir mFolder;
    // Emptied by init, so each test sees a bare volume.
    QTemporaryDir mVolume;
};

void TestFirmwareUpdaters::initTestCase()
{
    // Both folders must exist, since later tests write into them.
    QVERIFY(mFolder.isValid() && mVolume.isValid());
}

void TestFirmwareUpdaters::init()
{
    // Removing and recreating the folder empties it but keeps its path, which the device names in
    // the mass-storage tests point at.
    QDir(mVolume.path()).removeRecursively(), QDir().mkpath(mVolume.path());
}

void TestFirmwareUpdaters::cleanupTestCase()
{
    // Releases the DFU library once all tests are done; activateDfuUnit loads it again for each
    // DFU test.
    TLDfuApi::Instance().Unload();
}

QString TestFirmwareUpdaters::write(const QString& name, const QByteArray& data)
{
    // Overwrites any earlier file of the same name. An empty path means the file could not be
    // opened; the QFile closes when the function returns, so the data is written before the caller
    // uses the path.
    const QString path = mFolder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write(data);
    return path;
}

void TestFirmwareUpdaters::archiveReading_data()
{
    QTest::addColumn<QList<Member>>("members");
    // count goes to makeZip along with the members. Rows giving 0 still expect the image to come
    // out, or a link to be refused, so the reader cannot stop at that count.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("refusal"); // empty: the image comes out
    const QByteArray image(70000, 'i');
    const QString name = "ZQ40_FW_V1.bin";
    // 4 << 20 is 4 MiB of zeros, declared as 1000 bytes by the row's own name, so a reader must
    // stop once the output passes what was declared.
    const Member bomb{name, QByteArray(4 << 20, '\0'), kFile, 3, true, 1000};
    // Only a top-level member with exactly the asked name and the .bin suffix given counts: the
    // .Quorlan member here and the fw/ copy further down are passed over.
    QTest::newRow("image among other members")
        << QList<Member>{{"docs/", "", 040755}, {"docs/readme.txt", "x"}, {name, image}, {"ZQ40_FW_V1.Quorlan", "o"}}
        << -1 << "";
    QTest::newRow("deflated image") << QList<Member>{{name, image, kFile, 3, true}} << -1 << "";
    QTest::newRow("made on MS-DOS") << QList<Member>{{name, image, 0, 0}} << -1 << "";
    QTest::newRow("entry count 0") << QList<Member>{{name, image}} << 0 << "";
    QTest::newRow("entry count 0 hiding a link")
        << QList<Member>{{name, image}, {"evil", "/etc", kLink}} << 0 << "member is a link: evil";
    QTest::newRow("link as the image") << QList<Member>{{name, "/etc/passwd", kLink}} << -1 << "member is a link";
    QTest::newRow("link beside the image")
        << QList<Member>{{name, image}, {"lib", "/usr/lib", kLink}} << -1 << "member is a link: lib";
    QTest::newRow("character device") << QList<Member>{{name, image}, {"tty", "", kCharacterDevice}} << -1
                                      << "not a plain file: tty";
    QTest::newRow("block device as the image") << QList<Member>{{name, "", kBlockDevice}} << -1 << "not a plain file";
    QTest::newRow("socket") << QList<Member>{{"socket", "", kSocket}, {name, image}} << -1 << "not a plain file";
    // One unsafe member refuses the whole archive, whether it comes after the image, as here, or
    // before it, as in the next row.
    QTest::newRow("climbing member") << QList<Member>{{name, image}, {"../evil.sh", "x"}} << -1 << "unsafe name";
    QTest::newRow("climbing inside") << QList<Member>{{"a/../../evil.sh", "x"}, {name, image}} << -1 << "unsafe name";
    QTest::newRow("absolute name") << QList<Member>{{"/etc/evil", "x"}, {name, image}} << -1 << "unsafe name";
    QTest::newRow("backslash name") << QList<Member>{{"..\\evil", "x"}, {name, image}} << -1 << "unsafe name";
    QTest::newRow("drive name") << QList<Member>{{"C:/evil", "x"}, {name, image}} << -1 << "unsafe name";
    // A second member of the same name is refused rather than one of the two being chosen.
    QTest::newRow("image stored twice") << QList<Member>{{name, image}, {name, "other"}} << -1 << "stored twice";
    QTest::newRow("image declares 1000 bytes, unpacks to 4 MiB")
        << QList<Member>{bomb} << -1 << "larger than the 1000 bytes it declares";
    QTest::newRow("bad checksum") << QList<Member>{{name, image, kFile, 3, true, -1, true}} << -1 << "damaged image";
    QTest::newRow("image only in a folder") << QList<Member>{{"fw/" + name, image}} << -1 << "no image";
    QTest::newRow("no members") << QList<Member>{} << -1 << "no image";
}

void TestFirmwareUpdaters::archiveReading()
{
    QFETCH(QList<Member>, members);
    QFETCH(int, count);
    QFETCH(QString, refusal);
    // The archive sits alone in its own folder, so the final check can prove nothing is unpacked
    // beside it.
    QTemporaryDir beside;
    QFile archive(beside.filePath("ZQ40_FW_V1.zip"));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write(makeZip(members, count));
    archive.close();
    QTemporaryDir unpacked;
    QString reason;
    // imageFrom gives the unpacked image's path, or an empty string with reason filled in.
    const QString image = FirmwareArchive::imageFrom(archive.fileName(), ".bin", unpacked.path(), &reason);
    if (refusal.isEmpty()) {
        QVERIFY2(!image.isEmpty(), qPrintable(reason));
        QCOMPARE(image, unpacked.filePath("ZQ40_FW_V1.bin"));
        // Every accepted row holds a member of this exact name, so find_if never returns end here.
        const auto stored =
            std::find_if(members.begin(), members.end(), [](const Member& m) { return m.name == "ZQ40_FW_V1.bin"; });
        QFile file(image);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored->data);
        // Only the image was taken out.
        QCOMPARE(QDir(unpacked.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"ZQ40_FW_V1.bin"}));
    } else {
        QVERIFY(image.isEmpty());
        // contains lets a row give only part of a reason, e.g. "member is a link" where the reason
        // also names the member.
        QVERIFY2(reason.contains(refusal), qPrintable(reason));
        // A refusal leaves nothing in the target folder, not even a partly written image.
        QVERIFY(QDir(unpacked.path()).isEmpty());
    }
    // Nothing is ever unpacked beside the archive.
    QCOMPARE(QDir(beside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"ZQ40_FW_V1.zip"}));
}

void TestFirmwareUpdaters::linksOfOtherHostsStayPlainFiles()
{
    // Only Unix attributes say "link"; under other hosts' ids the same bits
    // make no link: the image is the plain file of the bytes stored.
    for (const int host : {0, 5, 16, 19, 30}) {
        // The same archive name is rewritten each round. The member holds the 11 bytes of
        // "/etc/passwd" with link bits, so a plain file of size 11 shows the bits were not read as
        // a link under this host id.
        const QString archive =
            write("ZQ40_FW_V2.zip", makeZip({{"ZQ40_FW_V2.bin", "/etc/passwd", kLink, quint8(host)}}));
        QTemporaryDir unpacked;
        QString reason;
        const QString image = FirmwareArchive::imageFrom(archive, ".bin", unpacked.path(), &reason);
        QVERIFY2(!image.isEmpty(), qPrintable(reason));
        const QFileInfo info(image);
        QVERIFY(!info.isSymLink() && info.isFile());
        QCOMPARE(info.size(), qint64(11));
    }
}

void TestFirmwareUpdaters::writingStopsAtTheCap()
{
    // 1 << 20 is 1 MiB of one letter.
    const QByteArray honest(1 << 20, 'h');
    const Member bomb{"ZQ40_FW_V3.bin", QByteArray(4 << 20, '\0'), kFile, 3, true, 1000};
    // archive is the zip bytes, limit goes to extract, and mostWritten bounds what may reach the
    // output, even on refusal.
    struct Case
    {
        QByteArray archive;
        qint64 limit;
        bool accepted;
        qint64 mostWritten;
    };
    // A deflated 1 MiB image passes when the limit equals its size, and is refused after at most
    // 64 KiB with a limit of 65536; the third archive builds the member with makeZip's defaults
    // and a limit one byte short; the bomb must stop at its declared 1000 bytes although
    // kImageLimit is larger.
    const Case cases[] = {
        {makeZip({{"ZQ40_FW_V3.bin", honest, kFile, 3, true}}), honest.size(), true, honest.size()},
        {makeZip({{"ZQ40_FW_V3.bin", honest, kFile, 3, true}}), 65536, false, 65536},
        {makeZip({{"ZQ40_FW_V3.bin", honest}}), honest.size() - 1, false, honest.size() - 1},
        {makeZip({bomb}), FirmwareArchive::kImageLimit, false, 1000},
    };
    for (const Case& c : cases) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QString reason;
        // extract writes straight into the given device; whether it accepts must match the case
        // exactly.
        QCOMPARE(FirmwareArchive::extract(c.archive, "ZQ40_FW_V3.bin", &output, &reason, c.limit), c.accepted);
        // Checked on refusal too, so a refused image has not written past the bound.
        QVERIFY2(output.size() <= c.mostWritten, qPrintable(reason));
        if (c.accepted) {
            QCOMPARE(output.data(), honest);
        }
    }
    // A file that is no zip archive at all.
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QString reason;
    // Bytes that start with PK but have no zip structure; the default limit applies.
    QVERIFY(!FirmwareArchive::extract(QByteArray("PK but not really"), "x.bin", &output, &reason));
    QVERIFY(reason.startsWith("not a zip archive"));
}

void TestFirmwareUpdaters::massStorageInstallsFromArchive()
{
    // The active device's name carries the volume path after "@", and the image below is copied
    // into that folder.
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + mVolume.path());
    Reports reports(UpdaterFirmwareM2::instance());
    const QByteArray image(200000, 'q');
    // The archive holds a .Quorlan and a .bin member; the mass-storage updater copies only the
    // .Quorlan one, as the volume listing shows.
    UpdaterFirmwareM2::instance()->startUpdate(
        write("ZQ40_FW_V1.zip", makeZip({{"ZQ40_FW_V1.Quorlan", image}, {"ZQ40_FW_V1.bin", "other"}})));
    QVERIFY(reports.waitForEnd());
    // The whole sequence is fixed: Ready, then UDiskUpdateSuccess with an empty value, and no
    // progress reports in between.
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Ready"}, {"UDiskUpdateSuccess", ""}}));
    QCOMPARE(QDir(mVolume.path()).entryList(QDir::Files), QStringList({"ZQ40_FW_V1.Quorlan"}));
    QFile copied(mVolume.filePath("ZQ40_FW_V1.Quorlan"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), image);
    // The unpacked image goes when the installation ends; the archive the user gave stays.
    QTRY_COMPARE(updateFolders(), QStringList());
    QVERIFY(QFile::exists(mFolder.filePath("ZQ40_FW_V1.zip")));

    // The bare image works as well.
    reports.list.clear();
    // The list was cleared just before, so waitForEnd cannot return on the earlier success.
    UpdaterFirmwareM2::instance()->startUpdate(write("ZQ40_FW_V2.Quorlan", image));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list.last(), Report("UDiskUpdateSuccess", ""));
}

void TestFirmwareUpdaters::massStorageFailures_data()
{
    QTest::addColumn<QString>("kind");
    // ready tells whether the updater got as far as Ready before failing.
    QTest::addColumn<bool>("ready");
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("other extension") << "extension" << false;
    QTest::newRow("archive without the image") << "noimage" << false;
    QTest::newRow("archive with a link") << "link" << false;
    // Only here do the checks before Ready pass; the failure comes afterwards, from the file of
    // that name the test leaves on the volume.
    QTest::newRow("image already on the volume") << "existing" << true;
}

void TestFirmwareUpdaters::massStorageFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, ready);
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + mVolume.path());
    QString path;
    if (kind == "missing") {
        // Never written, so the path does not exist.
        path = mFolder.filePath("ZQ40_FW_none.Quorlan");
    } else if (kind == "extension") {
        // The suffix is in lower case, and the updater refuses it, so .Quorlan is matched
        // case-sensitively.
        path = write("ZQ40_FW_V1.quorlan", "image");
    } else if (kind == "noimage") {
        path = write("ZQ40_FW_V3.zip", makeZip({{"other.Quorlan", "image"}}));
    } else if (kind == "link") {
        path = write("ZQ40_FW_V4.zip", makeZip({{"ZQ40_FW_V4.Quorlan", "/etc/passwd", kLink}}));
    } else if (kind == "existing") {
        path = write("ZQ40_FW_V5.Quorlan", "image");
        QFile existing(mVolume.filePath("ZQ40_FW_V5.Quorlan"));
        // Opening for writing creates an empty file with the image's name on the volume.
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }
    Reports reports(UpdaterFirmwareM2::instance());
    UpdaterFirmwareM2::instance()->startUpdate(path);
    QVERIFY(reports.waitForEnd());
    QList<Report> expected;
    if (ready) {
        expected << Report("UpdateState", "Ready");
    }
    expected << Report("UpdateState", "Failed");
    // Apart from that Ready, Failed is the only report, and each failure also leaves no zq-update
    // folder behind.
    QCOMPARE(reports.list, expected);
    QTRY_COMPARE(updateFolders(), QStringList());
}

void TestFirmwareUpdaters::downloadedFirmwareLeavesNoFolder_data()
{
    QTest::addColumn<QByteArray>("archive");
    // last is the key of the final report: the install ends on UDiskUpdateSuccess, the refused
    // archives on an UpdateState report.
    QTest::addColumn<QString>("last");
    const QByteArray image(50000, 'q');
    QTest::newRow("installed") << makeZip({{"ZQ40_FW_V6.Quorlan", image}}) << "UDiskUpdateSuccess";
    // The image is present, but the ../x member makes the whole archive refused.
    QTest::newRow("hostile archive") << makeZip({{"ZQ40_FW_V6.Quorlan", image}, {"../x", "x"}}) << "UpdateState";
    QTest::newRow("archive without the image") << makeZip({{"other.Quorlan", image}}) << "UpdateState";
}

void TestFirmwareUpdaters::downloadedFirmwareLeavesNoFolder()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, last);
    UpdateTestServer server;
    QVERIFY(server.start());
    // The SSL setting is static on UpdaterBase, so it is set before the download and then holds
    // for every updater.
    UpdaterBase::setSslConfiguration(server.clientConfiguration());
    // The route's body is what the server sends for that path.
    server.routes["/fw/ZQ40_FW_V6.zip"].body = archive;
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + mVolume.path());
    Reports reports(UpdaterFirmwareM2::instance());
    UpdaterFirmwareM2::instance()->downloadFile(server.url("/fw/ZQ40_FW_V6.zip"));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list.last().first, last);
    // The download succeeds in every row and only the installation differs; the download's folder
    // goes either way.
    QVERIFY(reports.list.contains(Report("DownloadState", "Success")));
    QTRY_COMPARE(updateFolders(), QStringList());
}

void TestFirmwareUpdaters::activateDfuUnit()
{
    // Each DFU test starts from a clean simulator and a freshly loaded library, whose load must
    // return 0.
    mSim.reset();
    QCOMPARE(DfuSimulatorControl::load(), 0u);
    // One unit in application run mode, with the same ids the device list below names.
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_APPLICATION, "Quorlan", "ZQ40", "SN1");
    USBAudioAPI& api = USBAudioAPI::instance();
    // The ids as strings; the active device's id then reads back as the pair joined by a colon.
    api.setDeviceIDList({{"0x152A", "0x875E"}});
    api.setDeviceToActiveByName("ZQ40");
    QCOMPARE(api.getIDOfActiveDevice(), QByteArray("0x152A:0x875E"));
}

void TestFirmwareUpdaters::dfuProgressIsReportedOnChange()
{
    activateDfuUnit();
    UpdaterFirmwareM1* updater = UpdaterFirmwareM1::instance();
    Reports reports(updater);
    // Set before the start, so the first poll already sees 41 of 4096 bytes: 41 × 100 / 4096 ≈
    // 1.0, reported as "1".
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 41, 4096);
    // A zip is passed; the DFU updater takes the .bin member into a zq-update folder, which must
    // be gone at the end.
    updater->startUpdate(write("ZQ40_FW_V1.zip", makeZip({{"ZQ40_FW_V1.bin", QByteArray(4096, 'd')}})));
    QVERIFY(reports.waitFor("UpdateProgress", "1"));
    // Several polls at the same percent report nothing new.
    const uint32_t calls = mSim.statusCallCount();
    // Waits for three more polls at the same status; since the percent list ends up exactly 1, 50,
    // 100, those polls added no report.
    QTRY_VERIFY(mSim.statusCallCount() >= calls + 3);
    // 2048 of 4096 bytes is 50 percent.
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 2048, 4096);
    QVERIFY(reports.waitFor("UpdateProgress", "50"));
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_FINISHED, 4096, 4096);
    QVERIFY(reports.waitForEnd());

    // Sizes print with one decimal on a 1024 base: 4096 bytes is "4.0 KB", 2048 is "2.0 KB", 41 is
    // "41.0 B".
    QCOMPARE(reports.list.mid(0, 3),
             QList<Report>({{"UpdateState", "Ready"}, {"UpdateState", "Start"}, {"UpdateFileSize", "4.0 KB"}}));
    QCOMPARE(reports.values("UpdateProgress"), QStringList({"1", "50", "100"}));
    QCOMPARE(reports.values("UpdateCompleted"), QStringList({"41.0 B", "2.0 KB", "4.0 KB"}));
    QCOMPARE(reports.list.last(), Report("UpdateState", "Success"));
    const QStringList calls2 = mSim.callLog();
    // Both reboot calls must appear in the call log; their order is not checked.
    QVERIFY(calls2.contains("RebootDevice(2)") && calls2.contains("RebootDevice(1)"));
    QTRY_COMPARE(updateFolders(), QStringList());
}

void TestFirmwareUpdaters::dfuFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("first poll fails") << "state4";
    QTest::newRow("unit disconnects") << "gone";
    QTest::newRow("progress stalls") << "stall";
    QTest::newRow("extension in capitals") << "capitals";
}

void TestFirmwareUpdaters::dfuFailures()
{
    QFETCH(QString, kind);
    activateDfuUnit();
    UpdaterFirmwareM1* updater = UpdaterFirmwareM1::instance();
    // 300 ms in place of kStallTimeoutMs keeps the stall row short.
    updater->setStallTimeout(300);
    // Every row but capitals hands in a 4096-byte .bin file directly, with no archive.
    QString path = write("ZQ40_FW_V2.bin", QByteArray(4096, 'd'));
    if (kind == "state4") {
        mSim.setUpgradeStatus(0, TLDFU_UPGRADE_FAILED, 4096, 4096);
    } else if (kind == "gone") {
        // The status call itself reports the unit gone, with all counts 0. The reported file size
        // is then "0.0 B" although the file has 4096 bytes, so that size comes from the status,
        // not the file.
        mSim.setUpgradeStatus(TLSTATUS_DEVICE_GONE, 0, 0, 0);
    } else if (kind == "stall") {
        // 1024 of 4096 bytes is 25 percent, reported once; with no change for 300 ms the updater
        // fails.
        mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 1024, 4096);
    } else if (kind == "capitals") {
        // A capital .BIN suffix is refused before Ready, so Failed is the only report.
        path = write("firmware.BIN", "x");
    }
    Reports reports(updater);
    QElapsedTimer clock;
    clock.start();
    updater->startUpdate(path);
    QVERIFY(reports.waitForEnd());
    // The default is restored before the remaining checks, so one of them failing does not leave
    // the short timeout in place.
    updater->setStallTimeout(UpdaterFirmwareM1::kStallTimeoutMs);
    QCOMPARE(reports.list.last(), Report("UpdateState", "Failed"));
    QTRY_COMPARE(updateFolders(), QStringList());
    if (kind == "capitals") {
        QCOMPARE(reports.list.size(), 1);
        return;
    }
    QCOMPARE(reports.list.mid(0, 3), QList<Report>({{"UpdateState", "Ready"},
                                                    {"UpdateState", "Start"},
                                                    {"UpdateFileSize", kind == "gone" ? "0.0 B" : "4.0 KB"}}));
    QCOMPARE(reports.values("UpdateProgress"), kind == "stall" ? QStringList({"25"}) : QStringList());
    if (kind == "stall") {
        QVERIFY(clock.elapsed() >= 300);
    }
    // Every failure that got past Start still calls FinishUpgrade on the library.
    QVERIFY(mSim.callLog().contains("FinishUpgrade()"));
}

void TestFirmwareUpdaters::softwareDownloadIsKeptForTheUser()
{
    UpdaterSoftware* updater = UpdaterSoftware::instance();
    // The test expects version 1.3.0 and the Linux platform key.
    QCOMPARE(updater->version(), QStringLiteral("1.3.0"));
    QCOMPARE(UpdaterSoftware::platformKey(), QStringLiteral("Linux"));
    Reports reports(updater);
    // Unlike the firmware updaters, the software updater reports Start before failing on a missing
    // file.
    updater->startUpdate(mFolder.filePath("missing.deb"));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Start"}, {"UpdateState", "Failed"}}));

    reports.list.clear();
    const QString package = write("zq-control-center_1.3.1_amd64.deb", "package");
    updater->startUpdate(package);
    QVERIFY(reports.waitForEnd());
    // A local package gets progress 100, its own folder as UpdateSaved, then Success, and the file
    // stays where it was.
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Start"},
                                          {"UpdateProgress", "100"},
                                          {"UpdateSaved", mFolder.path()},
                                          {"UpdateState", "Success"}}));
    QVERIFY(QFile::exists(package));

    // A downloaded package is kept in its folder for the user.
    UpdateTestServer server;
    QVERIFY(server.start());
    UpdaterBase::setSslConfiguration(server.clientConfiguration());
    server.routes["/app/zq-control-center_1.4.0_amd64.deb"].body = "package";
    reports.list.clear();
    // The download goes to a new zq-update-* folder in the system temporary folder, which is kept
    // and reported as UpdateSaved.
    updater->downloadFile(server.url("/app/zq-control-center_1.4.0_amd64.deb"));
    QVERIFY(reports.waitForEnd());
    const QStringList saved = reports.values("UpdateSaved");
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().startsWith(QDir::tempPath() + "/zq-update-"));
    // That folder is the only zq-update one present, and nothing here removes it.
    QCOMPARE(updateFolders(), QStringList({QFileInfo(saved.first()).fileName()}));
    QVERIFY(QFile::exists(saved.first() + "/zq-control-center_1.4.0_amd64.deb"));
}

void TestFirmwareUpdaters::installerScript()
{
    // The text is checked for its fixed paths and for the quoted rm target after --, so a path
    // starting with a dash is not read as an option.
    const QString text = UpdaterSoftware::installerScriptText();
    QVERIFY(text.startsWith("#!/bin/bash\n"));
    QVERIFY(text.contains("APP_NAME=\"ZQ Control Center.app\"\n"));
    QVERIFY(text.contains("DEST_PATH=\"/Applications/$APP_NAME\"\n"));
    QVERIFY(text.contains("rm -rf -- \"$DEST_PATH\""));
    // Nothing is read back from the image's own output or names into a command.
    QVERIFY(!text.contains("/tmp/testlog.txt"));
    QVERIFY(!text.contains("xargs"));
    QVERIFY(!text.contains("find "));
    QVERIFY(!text.contains("awk"));
    QVERIFY(!text.contains("$@"));

    QTemporaryDir folder;
    const QString script = folder.filePath("update.sh");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QProcess bash;
    // bash -n parses the script without running it; exit 0 means no syntax error.
    bash.start("/bin/bash", {"-n", script});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 0);

    // With a disk-image tool that cannot mount, the script stops at once and says why in its log.
    const QString tools = folder.filePath("bin");
    QVERIFY(QDir().mkpath(tools));
    // Each fake tool appends its arguments to <name>.args in the folder, then runs body. A QVERIFY
    // failing inside this lambda returns from the lambda only, not from the test function.
    auto fakeTool = [&tools, &folder](const QString& name, const QByteArray& body) {
        QFile tool(tools + "/" + name);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho \"$@\" >> \"" + folder.filePath(name + ".args").toUtf8() + "\"\n" + body);
        tool.close();
        // Kept writable: a later case writes the same tool anew.
        tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    fakeTool("hdiutil", "exit 1\n");
    fakeTool("logger", "exit 0\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The fake tools come first on PATH so they shadow the real ones; TMPDIR points into the
    // folder so the script's mount points can be looked for there.
    environment.insert("PATH", tools + ":/usr/bin:/bin");
    environment.insert("TMPDIR", folder.path());
    bash.setProcessEnvironment(environment);
    const QString log = folder.filePath("update.log");
    // The image name holds a command substitution; the checks below show it reached hdiutil as
    // text and was never run, in either the working folder or the test folder.
    const QString image = folder.filePath("image with $(touch pwned) name.dmg");
    // Only the image and the log path are given, no work folder.
    bash.start("/bin/bash", {script, image, log});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 1);
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QVERIFY(logFile.readAll().contains("Error: Failed to mount DMG"));
    QFile args(folder.filePath("hdiutil.args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The recorded arguments start with attach, the image name unchanged, then the read-only mount
    // options.
    QVERIFY(args.readAll().startsWith("attach " + image.toUtf8() + " -nobrowse -readonly -mountpoint "));
    QVERIFY(!QFile::exists("pwned") && !QFile::exists(folder.filePath("pwned")));
    // The mount point it made is cleaned up again.
    QCOMPARE(QDir(folder.path()).entryList({"zq-mount.*"}, QDir::Dirs), QStringList());

    // Given its work folder, the script removes it when it ends, either way;
    // a failure's log goes to the system log first.
    for (const bool mounts : {false, true}) {
        // One run where mounting fails and one where it works, each with its own work folder
        // holding an empty ZQ.dmg.
        const QString work = folder.filePath(mounts ? "work-ok" : "work-failed");
        QVERIFY(QDir().mkpath(work));
        QFile dmg(work + "/ZQ.dmg");
        QVERIFY(dmg.open(QIODevice::WriteOnly));
        dmg.close();
        if (mounts) {
            // This hdiutil makes the app folder in its sixth argument, the mount point after
            // attach, the image, -nobrowse, -readonly and -mountpoint, and removes it again on
            // detach; ditto and open succeed without doing anything.
            fakeTool("hdiutil", "case \"$1\" in\n"
                                "attach) mkdir -p \"$6/ZQ Control Center.app\" ;;\n"
                                "detach) rm -rf -- \"$2/ZQ Control Center.app\" ;;\n"
                                "esac\n");
            fakeTool("ditto", "exit 0\n");
            fakeTool("open", "exit 0\n");
        }
        // Removed first, so the file's presence after the run shows logger was called in this run.
        QFile::remove(folder.filePath("logger.args"));
        // The third argument is the work folder, which the script removes when it ends.
        bash.start("/bin/bash", {script, work + "/ZQ.dmg", work + "/update.log", work});
        QVERIFY(bash.waitForFinished());
        QCOMPARE(bash.exitCode(), mounts ? 0 : 1);
        QVERIFY(!QFileInfo::exists(work));
        QFile logged(folder.filePath("logger.args"));
        // logger runs only when the script fails.
        QCOMPARE(logged.open(QIODevice::ReadOnly), !mounts);
        if (!mounts) {
            // The system log gets the whole log file, tagged with the application's name.
            QCOMPARE(logged.readAll(), "-t ZQ Control Center -f " + work.toUtf8() + "/update.log\n");
        }
    }
    // Neither run leaves a mount folder behind.
    QCOMPARE(QDir(folder.path()).entryList({"zq-mount.*"}, QDir::Dirs), QStringList());
}

ZQ_TEST_MAIN(TestFirmwareUpdaters)
#include "tst_FirmwareUpdaters.moc"
