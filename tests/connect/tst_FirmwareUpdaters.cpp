// The firmware and software updaters: archive checks, the mass-storage path
// against a temporary folder standing for the update volume, the DFU path
// against the scriptable DFU library, and the software installer.
#include "DfuSimulatorControl.h"

#include "connect/FirmwareArchive.h"
#include "connect/USBAudioAPI.h"
#include "connect/UpdaterFirmwareM1.h"
#include "connect/UpdaterFirmwareM2.h"
#include "connect/UpdaterSoftware.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Report = QPair<QString, QString>;

struct ZipMember
{
    QString name;
    QByteArray data;
    bool link = false;
};

// A zip archive of stored (uncompressed) members, written by hand so that a
// test can put in what no archive tool would: links, absolute and climbing names.
QByteArray makeZip(const QList<ZipMember>& members)
{
    QByteArray out;
    QByteArray directory;
    auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto le32 = [&le16](QByteArray& b, quint32 v) {
        le16(b, quint16(v & 0xFFFF));
        le16(b, quint16(v >> 16));
    };
    for (const ZipMember& m : members) {
        const QByteArray name = m.name.toUtf8();
        const quint32 crc = [&m] {
            quint32 c = 0xFFFFFFFF;
            for (char ch : m.data) {
                c ^= quint8(ch);
                for (int k = 0; k < 8; ++k) {
                    c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
                }
            }
            return ~c;
        }();
        const quint32 offset = quint32(out.size());
        le32(out, 0x04034b50);
        le16(out, 10);
        le16(out, 0);
        le16(out, 0);
        le16(out, 0);
        le16(out, 0);
        le32(out, crc);
        le32(out, quint32(m.data.size()));
        le32(out, quint32(m.data.size()));
        le16(out, quint16(name.size()));
        le16(out, 0);
        out += name + m.data;

        le32(directory, 0x02014b50);
        le16(directory, quint16(3 << 8 | 30)); // made on Unix
        le16(directory, 10);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, crc);
        le32(directory, quint32(m.data.size()));
        le32(directory, quint32(m.data.size()));
        le16(directory, quint16(name.size()));
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, quint32(m.link ? 0120777 : 0100644) << 16);
        le32(directory, offset);
        directory += name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, quint16(members.size()));
    le16(out, quint16(members.size()));
    le32(out, quint32(directory.size()));
    le32(out, directoryOffset);
    le16(out, 0);
    return out;
}

// Collects an updater's reports on the test thread.
class Reports : public QObject
{
public:
    explicit Reports(UpdaterBase* updater)
    {
        connect(updater, &UpdaterBase::sigProgress, this,
                [this](const QString& key, const QString& value) { list << Report(key, value); });
    }
    // Waits until a report with the key arrives (with the value, when one is given).
    bool waitFor(const QString& key, const QString& value = QString(), int timeoutMs = 15000)
    {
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
    bool waitForEnd(int timeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const Report& r : list) {
                if ((r.first == "UpdateState" && (r.second == "Success" || r.second == "Failed")) ||
                    r.first == "UDiskUpdateSuccess") {
                    QTest::qWait(20);
                    return true;
                }
            }
            QTest::qWait(10);
        }
        return false;
    }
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
    QList<Report> list;
};

} // namespace

class TestFirmwareUpdaters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void archiveInspection_data();
    void archiveInspection();
    void hostileArchiveIsNotUnpacked();

    void massStorageInstallsFromArchive();
    void massStorageFailures_data();
    void massStorageFailures();

    void dfuProgressIsReportedOnChange();
    void dfuFailures_data();
    void dfuFailures();

    void softwareDownloadIsKeptForTheUser();
    void installerScript();

private:
    QString write(const QString& name, const QByteArray& data);
    void activateDfuUnit();

    DfuSimulatorControl mSim;
    QTemporaryDir mFolder;
    QTemporaryDir mVolume;
};

void TestFirmwareUpdaters::initTestCase()
{
    QVERIFY(mFolder.isValid() && mVolume.isValid());
    QVERIFY(QFile::exists(FirmwareArchive::kUnzipProgram));
}

void TestFirmwareUpdaters::init()
{
    QDir(mVolume.path()).removeRecursively(), QDir().mkpath(mVolume.path());
}

void TestFirmwareUpdaters::cleanupTestCase()
{
    TLDfuApi::Instance().Unload();
}

QString TestFirmwareUpdaters::write(const QString& name, const QByteArray& data)
{
    const QString path = mFolder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write(data);
    return path;
}

void TestFirmwareUpdaters::archiveInspection_data()
{
    QTest::addColumn<QList<ZipMember>>("members");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain members") << QList<ZipMember>{{"ZQ40_FW_V1.Quorlan", "image"}, {"docs/readme.txt", "x"}}
                                   << true;
    QTest::newRow("climbing member") << QList<ZipMember>{{"../evil.sh", "x"}} << false;
    QTest::newRow("climbing inside") << QList<ZipMember>{{"a/../../evil.sh", "x"}} << false;
    QTest::newRow("absolute member") << QList<ZipMember>{{"/etc/evil", "x"}} << false;
    QTest::newRow("backslash member") << QList<ZipMember>{{"..\\evil", "x"}} << false;
    QTest::newRow("link member") << QList<ZipMember>{{"ZQ40_FW_V1.Quorlan", "/etc/passwd", true}} << false;
}

void TestFirmwareUpdaters::archiveInspection()
{
    QFETCH(QList<ZipMember>, members);
    QFETCH(bool, accepted);
    const QString archive = write("inspect.zip", makeZip(members));
    QStringList names;
    QString reason;
    QCOMPARE(FirmwareArchive::inspect(archive, &names, &reason), accepted);
    if (accepted) {
        QCOMPARE(names.size(), members.size());
    } else {
        QVERIFY(!reason.isEmpty());
    }
    QVERIFY(!FirmwareArchive::inspect(write("not.zip", "PK but not really"), nullptr, &reason));
}

void TestFirmwareUpdaters::hostileArchiveIsNotUnpacked()
{
    QTemporaryDir target;
    const QString archive =
        write("hostile.zip", makeZip({{"ZQ40_FW_V1.Quorlan", "image"}, {"../escaped.txt", "outside"}}));
    QString reason;
    QVERIFY(!FirmwareArchive::unpack(archive, target.path(), &reason));
    QVERIFY(reason.contains("unsafe name"));
    QVERIFY(QDir(target.path()).isEmpty());
    QVERIFY(!QFile::exists(QFileInfo(target.path()).absolutePath() + "/escaped.txt"));

    // The image taken from an archive comes out of a private folder, not from beside the archive.
    const QString image =
        FirmwareArchive::imageFrom(write("ZQ40_FW_V7.zip", makeZip({{"ZQ40_FW_V7.bin", "dfu"}})), ".bin", &reason);
    QVERIFY2(!image.isEmpty(), qPrintable(reason));
    QVERIFY(QFileInfo(image).absolutePath() != mFolder.path());
    QVERIFY(!QFile::exists(mFolder.filePath("ZQ40_FW_V7.bin")));
    QFile file(image);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("dfu"));
}

void TestFirmwareUpdaters::massStorageInstallsFromArchive()
{
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + mVolume.path());
    Reports reports(UpdaterFirmwareM2::instance());
    const QByteArray image(200000, 'q');
    UpdaterFirmwareM2::instance()->startUpdate(
        write("ZQ40_FW_V1.zip", makeZip({{"ZQ40_FW_V1.Quorlan", image}, {"ZQ40_FW_V1.bin", "other"}})));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Ready"}, {"UDiskUpdateSuccess", ""}}));
    QCOMPARE(QDir(mVolume.path()).entryList(QDir::Files), QStringList({"ZQ40_FW_V1.Quorlan"}));
    QFile copied(mVolume.filePath("ZQ40_FW_V1.Quorlan"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), image);

    // The bare image works as well.
    reports.list.clear();
    UpdaterFirmwareM2::instance()->startUpdate(write("ZQ40_FW_V2.Quorlan", image));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list.last(), Report("UDiskUpdateSuccess", ""));
}

void TestFirmwareUpdaters::massStorageFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ready");
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("other extension") << "extension" << false;
    QTest::newRow("archive without the image") << "noimage" << false;
    QTest::newRow("archive with a link") << "link" << false;
    QTest::newRow("image already on the volume") << "existing" << true;
}

void TestFirmwareUpdaters::massStorageFailures()
{
    QFETCH(QString, kind);
    QFETCH(bool, ready);
    USBAudioAPI::instance().setDeviceToActiveByName("ZQ40@" + mVolume.path());
    QString path;
    if (kind == "missing") {
        path = mFolder.filePath("ZQ40_FW_none.Quorlan");
    } else if (kind == "extension") {
        path = write("ZQ40_FW_V1.quorlan", "image");
    } else if (kind == "noimage") {
        path = write("ZQ40_FW_V3.zip", makeZip({{"other.Quorlan", "image"}}));
    } else if (kind == "link") {
        path = write("ZQ40_FW_V4.zip", makeZip({{"ZQ40_FW_V4.Quorlan", "/etc/passwd", true}}));
    } else if (kind == "existing") {
        path = write("ZQ40_FW_V5.Quorlan", "image");
        QFile existing(mVolume.filePath("ZQ40_FW_V5.Quorlan"));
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
    QCOMPARE(reports.list, expected);
}

void TestFirmwareUpdaters::activateDfuUnit()
{
    mSim.reset();
    QCOMPARE(DfuSimulatorControl::load(), 0u);
    mSim.addUnit(0x152A, 0x875E, 0x0102, TLDFU_RUN_MODE_APPLICATION, "Quorlan", "ZQ40", "SN1");
    USBAudioAPI& api = USBAudioAPI::instance();
    api.setDeviceIDList({{"0x152A", "0x875E"}});
    api.setDeviceToActiveByName("ZQ40");
    QCOMPARE(api.getIDOfActiveDevice(), QByteArray("0x152A:0x875E"));
}

void TestFirmwareUpdaters::dfuProgressIsReportedOnChange()
{
    activateDfuUnit();
    UpdaterFirmwareM1* updater = UpdaterFirmwareM1::instance();
    Reports reports(updater);
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 41, 4096);
    updater->startUpdate(write("ZQ40_FW_V1.zip", makeZip({{"ZQ40_FW_V1.bin", QByteArray(4096, 'd')}})));
    QVERIFY(reports.waitFor("UpdateProgress", "1"));
    // Several polls at the same percent report nothing new.
    const uint32_t calls = mSim.statusCallCount();
    QTRY_VERIFY(mSim.statusCallCount() >= calls + 3);
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 2048, 4096);
    QVERIFY(reports.waitFor("UpdateProgress", "50"));
    mSim.setUpgradeStatus(0, TLDFU_UPGRADE_FINISHED, 4096, 4096);
    QVERIFY(reports.waitForEnd());

    QCOMPARE(reports.list.mid(0, 3),
             QList<Report>({{"UpdateState", "Ready"}, {"UpdateState", "Start"}, {"UpdateFileSize", "4.0 KB"}}));
    QCOMPARE(reports.values("UpdateProgress"), QStringList({"1", "50", "100"}));
    QCOMPARE(reports.values("UpdateCompleted"), QStringList({"41.0 B", "2.0 KB", "4.0 KB"}));
    QCOMPARE(reports.list.last(), Report("UpdateState", "Success"));
    const QStringList calls2 = mSim.callLog();
    QVERIFY(calls2.contains("RebootDevice(2)") && calls2.contains("RebootDevice(1)"));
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
    updater->setStallTimeout(300);
    QString path = write("ZQ40_FW_V2.bin", QByteArray(4096, 'd'));
    if (kind == "state4") {
        mSim.setUpgradeStatus(0, TLDFU_UPGRADE_FAILED, 4096, 4096);
    } else if (kind == "gone") {
        mSim.setUpgradeStatus(TLSTATUS_DEVICE_GONE, 0, 0, 0);
    } else if (kind == "stall") {
        mSim.setUpgradeStatus(0, TLDFU_UPGRADE_RUNNING, 1024, 4096);
    } else if (kind == "capitals") {
        path = write("firmware.BIN", "x");
    }
    Reports reports(updater);
    QElapsedTimer clock;
    clock.start();
    updater->startUpdate(path);
    QVERIFY(reports.waitForEnd());
    updater->setStallTimeout(UpdaterFirmwareM1::kStallTimeoutMs);
    QCOMPARE(reports.list.last(), Report("UpdateState", "Failed"));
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
    QVERIFY(mSim.callLog().contains("FinishUpgrade()"));
}

void TestFirmwareUpdaters::softwareDownloadIsKeptForTheUser()
{
    UpdaterSoftware* updater = UpdaterSoftware::instance();
    QCOMPARE(updater->version(), QStringLiteral("1.3.0"));
    QCOMPARE(UpdaterSoftware::platformKey(), QStringLiteral("Linux"));
    Reports reports(updater);
    updater->startUpdate(mFolder.filePath("missing.deb"));
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Start"}, {"UpdateState", "Failed"}}));

    reports.list.clear();
    const QString package = write("zq-control-center_1.3.1_amd64.deb", "package");
    updater->startUpdate(package);
    QVERIFY(reports.waitForEnd());
    QCOMPARE(reports.list, QList<Report>({{"UpdateState", "Start"},
                                          {"UpdateProgress", "100"},
                                          {"UpdateSaved", mFolder.path()},
                                          {"UpdateState", "Success"}}));
    QVERIFY(QFile::exists(package));
}

void TestFirmwareUpdaters::installerScript()
{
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
    bash.start("/bin/bash", {"-n", script});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 0);

    // With a disk-image tool that cannot mount, the script stops at once and says why in its log.
    const QString tools = folder.filePath("bin");
    QVERIFY(QDir().mkpath(tools));
    QFile hdiutil(tools + "/hdiutil");
    QVERIFY(hdiutil.open(QIODevice::WriteOnly));
    hdiutil.write("#!/bin/sh\necho \"$@\" >> \"" + folder.filePath("hdiutil.args").toUtf8() + "\"\nexit 1\n");
    hdiutil.close();
    hdiutil.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", tools + ":/usr/bin:/bin");
    environment.insert("TMPDIR", folder.path());
    bash.setProcessEnvironment(environment);
    const QString log = folder.filePath("update.log");
    const QString image = folder.filePath("image with $(touch pwned) name.dmg");
    bash.start("/bin/bash", {script, image, log});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 1);
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QVERIFY(logFile.readAll().contains("Error: Failed to mount DMG"));
    QFile args(folder.filePath("hdiutil.args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QVERIFY(args.readAll().startsWith("attach " + image.toUtf8() + " -nobrowse -readonly -mountpoint "));
    QVERIFY(!QFile::exists("pwned") && !QFile::exists(folder.filePath("pwned")));
    // The mount point it made is cleaned up again.
    QCOMPARE(QDir(folder.path()).entryList({"zq-mount.*"}, QDir::Dirs), QStringList());
}

QTEST_MAIN(TestFirmwareUpdaters)
#include "tst_FirmwareUpdaters.moc"
