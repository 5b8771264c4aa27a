/*
 * Checks the host-audio API against a fake platform. Each test builds an ApiFixture whose
 * temporary folder holds fake sysfs and procfs trees, then plugs in or adds sound cards and USB
 * devices. It then asks the API for unit names, properties, duplicates, sample rates and buffer
 * sizes. A shared fake sound server records the rates and sizes the API sets and can be told to
 * refuse them, and a shared fake volume list supplies mounted volumes that may count as a unit's
 * update volume. The last two tests load a DFU simulator library and check that its units merge
 * with the audio units, and that a failed enumeration adds nothing.
 */
#include "ConnectFixture.h"
#include "DfuSimulatorControl.h"
#include "support/TestMain.h"

#include "connect/USBAudioAPI.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// One host-audio API object over a fixture tree, with a sound server and
// volumes the test controls.
struct ApiFixture
{
    // Declared first because members are built in declaration order: tree needs the folder's path,
    // and the folder is removed last, after the API is gone.
    QTemporaryDir dir;
    PlatformTree tree{dir.path()};
    // Shared with the FakeSoundServer handed to the API, so a test can change what the server
    // reports or refuses and read back the rates and quanta it was asked to set.
    std::shared_ptr<FakeSoundServer::State> sound = std::make_shared<FakeSoundServer::State>();
    // Shared with the FakeVolumeSource in the same way: volumes appended after construction are
    // what the API sees on its next query.
    std::shared_ptr<QList<FakeVolumeSource::Volume>> volumes = std::make_shared<QList<FakeVolumeSource::Volume>>();
    USBAudioAPI api;

    ApiFixture()
    {
        // Wires the API to the fixture tree: USB devices come from its sysfs root, sound cards
        // from its procfs root through the fake server, and volumes from the shared list.
        api.setPlatform(std::make_unique<SysfsUsbRegistry>(tree.sysfsRoot()),
                        std::make_unique<AlsaHostAudio>(tree.procfsRoot(), std::make_unique<FakeSoundServer>(sound)),
                        std::make_unique<FakeVolumeSource>(volumes));
        // Registers the single vendor/product pair the tests treat as the known model; tests that
        // clear this list make volumes and DFU units count as unregistered.
        api.setDeviceIDList({{QStringLiteral("0x152A"), QStringLiteral("0x875E")}});
    }

    // A folder that looks like the unit's update volume.
    FakeVolumeSource::Volume updateVolume(const QString& folder, const QString& json = R"({"Name":"ZQ40"})")
    {
        // Creates the folder under the temporary folder with the given DeviceInfo.json text;
        // passing an empty text leaves the volume without a usable JSON file.
        FakeVolumeSource::Volume volume = PlatformTree::updateVolume(dir.path() + QLatin1Char('/') + folder, json);
        volume.info.device = QStringLiteral("/dev/sdb1");
        return volume;
    }
};

class tst_USBAudioAPI : public QObject
{
    Q_OBJECT

private slots:
    void noActiveDeviceGivesFailureValues();
    void activeUnitReadsAndSetsRate();
    void continuousRatesOfferNothing();
    void bufferSizes_data();
    void bufferSizes();
    void bufferSizeNotSettableStillReportsCurrent();
    void negativeBufferSizeIsRefused();
    void unitsNeedTheMakersExactName();
    void identicalUnitsAreDuplicates();
    void updateVolumeFilter_data();
    void updateVolumeFilter();
    void updateVolumeEntries_data();
    void updateVolumeEntries();
    void updateVolumeWinsOverAudioUnit();
    void activeByNameKeepsNameWhenAbsent();
    void activeById();
    void dfuUnitsMergeWithAudioUnits();
    void dfuEnumerationFailureContributesNothing();
};

// With a unit plugged but none made active, every getter falls back to its failure value instead
// of reading the plugged unit.
void tst_USBAudioAPI::noActiveDeviceGivesFailureValues()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("None"));
    QCOMPARE(f.api.getSampleRateOfActiveDevice(), 0);
    // ignoreMessage both hides this warning and fails the test if it never appears, so it has to
    // be set before the call that logs it; here the buffer-size failure carries error code 1.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("获取当前BufferSize失败，错误码: 1$"));
    QCOMPARE(f.api.getBufferSizeOfActiveDevice(), 0);
    QVERIFY(!f.api.getSafeModeOfActiveDevice());
    QTest::ignoreMessage(QtWarningMsg, "Failed to get device ID");
    QVERIFY(f.api.getSampleRateOfActiveDeviceSupported().isEmpty());
    QVERIFY(!f.api.isActiveDeviceOnline());
    QVERIFY(f.api.getIDOfActiveDevice().isEmpty());
}

void tst_USBAudioAPI::activeUnitReadsAndSetsRate()
{
    ApiFixture f;
    // An unrelated host card sits beside the unit, so the API has to find the unit by name among
    // several cards.
    f.tree.addCard(0, {QStringLiteral("HDA Intel PCH"), QString(), QString()});
    f.tree.plugUnit(1);
    QVERIFY(f.api.setDeviceToActiveByName(QStringLiteral("ZQ40")));
    // These values are the fake tree's defaults for a plugged unit: four discrete rates, an open
    // rate of 48000 and a buffer size of 256.
    QCOMPARE(f.api.getSampleRateOfActiveDeviceSupported(), (QList<int>{44100, 48000, 88200, 96000}));
    QCOMPARE(f.api.getSampleRateOfActiveDevice(), 48000);
    QCOMPARE(f.api.getBufferSizeOfActiveDevice(), 256);
    QVERIFY(f.api.isActiveDeviceOnline());
    // The ID joins vendor and product in the same text form as the registered ID list.
    QCOMPARE(f.api.getIDOfActiveDevice(), QByteArray("0x152A:0x875E"));

    // A supported rate is passed to the sound server, which records it in rates.
    QVERIFY(f.api.setSampleRateOfActiveDevice(96000));
    QCOMPARE(f.sound->rates, QList<quint32>{96000});
    // 12345 is not in the supported list, so it is refused with a warning.
    QTest::ignoreMessage(QtWarningMsg, "Sample rate 12345 is not supported by the active device");
    QVERIFY(!f.api.setSampleRateOfActiveDevice(12345));
    QVERIFY(f.api.setBufferSizeOfActiveDevice(64));
    QCOMPARE(f.sound->quanta, QList<quint32>{64});

    // Even a supported rate fails once the server refuses it, and the warning carries the server's
    // error code 4.
    f.sound->accept = false;
    QTest::ignoreMessage(QtWarningMsg, R"(Failed to set sample rate for device "ZQ40" with error 4)");
    QVERIFY(!f.api.setSampleRateOfActiveDevice(44100));

    // After unplugging, the active unit is no longer found, so it reads as offline and its rate as
    // 0.
    f.tree.unplugUnit(1);
    QVERIFY(!f.api.isActiveDeviceOnline());
    QCOMPARE(f.api.getSampleRateOfActiveDevice(), 0);
}

void tst_USBAudioAPI::continuousRatesOfferNothing()
{
    ApiFixture f;
    // The stream lists a continuous range instead of discrete rates. The supported list is
    // therefore empty, so even the stream's own open rate of 48000 is refused and nothing reaches
    // the sound server.
    f.tree.addCard(0,
                   {QStringLiteral("ZQ40"), PlatformTree::streamWithRates(QStringLiteral("8000 - 96000 (continuous)")),
                    PlatformTree::openParams(48000, 256)});
    f.api.setDeviceToActiveByName(QStringLiteral("ZQ40"));
    QVERIFY(f.api.getSampleRateOfActiveDeviceSupported().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Sample rate 48000 is not supported by the active device");
    QVERIFY(!f.api.setSampleRateOfActiveDevice(48000));
    QVERIFY(f.sound->rates.isEmpty());
}

// The offered sizes are the powers of two between the server's minimum and maximum, both ends
// included, and none above 2048. For example, 32 to 4096 gives 32 through 2048, 100 to 200 gives
// only 128, and 3000 to 4000 gives none.
void tst_USBAudioAPI::bufferSizes_data()
{
    QTest::addColumn<quint32>("minimum");
    QTest::addColumn<quint32>("maximum");
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("32 to 4096") << 32u << 4096u << QList<int>{32, 64, 128, 256, 512, 1024, 2048};
    QTest::newRow("8 to 8") << 8u << 8u << QList<int>{8};
    QTest::newRow("100 to 200") << 100u << 200u << QList<int>{128};
    QTest::newRow("nothing in range") << 3000u << 4000u << QList<int>{};
}

void tst_USBAudioAPI::bufferSizes()
{
    QFETCH(quint32, minimum);
    QFETCH(quint32, maximum);
    QFETCH(QList<int>, offered);
    ApiFixture f;
    f.tree.plugUnit(0);
    // Written to the shared state before activation; the supported list is derived from these
    // limits when it is asked for.
    f.sound->minimum = minimum;
    f.sound->maximum = maximum;
    f.api.setDeviceToActiveByName(QStringLiteral("ZQ40"));
    QCOMPARE(f.api.getBufferSizeOfActiveDeviceSupported(), offered);
}

void tst_USBAudioAPI::bufferSizeNotSettableStillReportsCurrent()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    // With the server not running, the size cannot be set. The supported list is empty with a
    // warning and a set fails with error code 3, yet the current 256 is still read from the tree.
    f.sound->running = false;
    f.api.setDeviceToActiveByName(QStringLiteral("ZQ40"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("当前设备BufferSize属性不可设置"));
    QVERIFY(f.api.getBufferSizeOfActiveDeviceSupported().isEmpty());
    QCOMPARE(f.api.getBufferSizeOfActiveDevice(), 256);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("设置BufferSize失败，错误码: 3$"));
    QVERIFY(!f.api.setBufferSizeOfActiveDevice(128));
}

void tst_USBAudioAPI::negativeBufferSizeIsRefused()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    f.api.setDeviceToActiveByName(QStringLiteral("ZQ40"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("设置BufferSize失败"));
    // A negative size is refused with a warning, and quanta stays empty, so the server never saw
    // it.
    QVERIFY(!f.api.setBufferSizeOfActiveDevice(-64));
    QVERIFY(f.sound->quanta.isEmpty());
}

void tst_USBAudioAPI::unitsNeedTheMakersExactName()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    // Rewrites the USB device behind the plugged unit with the maker's name in a different letter
    // case; the match is case-sensitive, so no unit is listed.
    f.tree.addUsbDevice(QStringLiteral("1-2"), {{QStringLiteral("manufacturer"), QStringLiteral("QUORLAN")}});
    QVERIFY(f.api.getNameOfAllDevice().isEmpty());
    // A sound card without a USB device of the maker behind it is no unit either.
    f.tree.addCard(5, {QStringLiteral("Other"), QString(), QString()});
    // Restoring the exact maker name makes the plugged card a unit again. Card 5 still has no
    // maker device behind it, so exactly one unit is listed.
    f.tree.addUsbDevice(QStringLiteral("1-2"), {{QStringLiteral("manufacturer"), QStringLiteral("Quorlan")}});
    const QList<DeviceProperties> units = f.api.getPropertiesOfAllDevice();
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.at(0).productName, QStringLiteral("ZQ40"));
    // The serial number is the name of the USB device's sysfs folder, and the release number 0x100
    // is read from that device.
    QCOMPARE(units.at(0).serialNumber, QStringLiteral("1-2"));
    QCOMPARE(units.at(0).releaseNumber, 0x100u);
    QCOMPARE(units.at(0).usbMode, -1);
}

void tst_USBAudioAPI::identicalUnitsAreDuplicates()
{
    ApiFixture f;
    // The output list is cleared even when no unit exists, so a stale entry never survives a false
    // result.
    QStringList duplicates{QStringLiteral("stale")};
    QVERIFY(!f.api.getNameOfDuplicateDevice(duplicates));
    QVERIFY(duplicates.isEmpty());
    // Two units share one model name: the name list holds it twice, the duplicate list once, and
    // the count still includes both.
    f.tree.plugUnit(0, QStringLiteral("A"));
    f.tree.plugUnit(1, QStringLiteral("B"));
    QCOMPARE(f.api.getNameOfAllDevice(), (QStringList{"ZQ40", "ZQ40"}));
    QVERIFY(f.api.getNameOfDuplicateDevice(duplicates));
    QCOMPARE(duplicates, QStringList{"ZQ40"});
    QCOMPARE(f.api.getCountOfAllDevice(), 2);
}

// Each row changes one property of a volume that would otherwise count. The size must lie from 2
// MiB to 10 MiB inclusive (2097152 to 10485760 bytes), and the display name must match the model
// exactly. The file system, readiness and DeviceInfo.json file must also pass, and the volume must
// sit on a USB device whose vendor is in a non-empty registered ID list.
void tst_USBAudioAPI::updateVolumeFilter_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("update volume") << QString() << true;
    QTest::newRow("2 MiB exactly") << "size=2097152" << true;
    QTest::newRow("10 MiB exactly") << "size=10485760" << true;
    QTest::newRow("1.9 MiB") << "size=1992294" << false;
    QTest::newRow("10 MiB and a byte") << "size=10485761" << false;
    QTest::newRow("lower-case name") << "name=zq40" << false;
    QTest::newRow("other file system") << "fs=exfat" << false;
    QTest::newRow("not ready") << "ready=0" << false;
    QTest::newRow("no DeviceInfo.json") << "nojson" << false;
    QTest::newRow("not on a USB device") << "vendor=0" << false;
    QTest::newRow("another vendor's stick") << "vendor=0781" << false;
    QTest::newRow("no registered models") << "noids" << false;
}

void tst_USBAudioAPI::updateVolumeFilter()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    ApiFixture f;
    FakeVolumeSource::Volume volume =
        f.updateVolume(QStringLiteral("vol"), change == QLatin1String("nojson") ? QString() : R"({"Name":"ZQ40"})");
    // Row text has the form key=value. A row without '=' gives its whole text as the key and an
    // empty value, and the empty row changes nothing.
    const QString key = change.section(QLatin1Char('='), 0, 0);
    const QString value = change.section(QLatin1Char('='), 1);
    if (key == QLatin1String("size")) {
        volume.info.bytesTotal = value.toLongLong();
    } else if (key == QLatin1String("name")) {
        volume.info.displayName = value;
    } else if (key == QLatin1String("fs")) {
        volume.info.fileSystemType = value;
    } else if (key == QLatin1String("ready")) {
        volume.info.ready = false;
    } else if (key == QLatin1String("vendor")) {
        // Parsed as hexadecimal, so "0781" gives 0x781, and "0" gives a vendor ID of zero.
        volume.usbVendorId = value.toUInt(nullptr, 16);
    } else if (key == QLatin1String("noids")) {
        f.api.setDeviceIDList({});
    }
    f.volumes->append(volume);
    // The vendor and empty-ID-list rejections log this warning, and ignoreMessage makes its
    // absence fail the row.
    if (!kept && (key == QLatin1String("vendor") || key == QLatin1String("noids"))) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not on a registered USB device"));
    }
    QCOMPARE(f.api.getCountOfAllUDisk(), kept ? 1 : 0);
}

// Only a JSON object whose Name is text yields a name. A missing or non-text Name, an array root
// or corrupt JSON still lists the volume, just with an empty name.
void tst_USBAudioAPI::updateVolumeEntries_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << R"({"Name":"ZQ40","Version":"1"})"
                          << "ZQ40";
    QTest::newRow("no name") << R"({"Model":"ZQ40"})"
                             << "";
    QTest::newRow("name not a text") << R"({"Name":40})"
                                     << "";
    QTest::newRow("not an object") << R"(["ZQ40"])"
                                   << "";
    QTest::newRow("corrupt") << "{\"Name\":\"ZQ"
                             << "";
}

void tst_USBAudioAPI::updateVolumeEntries()
{
    QFETCH(QString, json);
    QFETCH(QString, name);
    ApiFixture f;
    f.volumes->append(f.updateVolume(QStringLiteral("vol"), json));
    // Entries read name@root, where root is the volume's folder. Empty-name rows prove the volume
    // is listed regardless of its JSON.
    QCOMPARE(f.api.getNameOfAllUDisk(), QStringList{name + QLatin1Char('@') + f.dir.path() + QStringLiteral("/vol")});
}

void tst_USBAudioAPI::updateVolumeWinsOverAudioUnit()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    // A mount path that holds "@" stays whole.
    f.volumes->append(f.updateVolume(QStringLiteral("media/user@host/ZQ40")));
    const QString root = f.dir.path() + QStringLiteral("/media/user@host/ZQ40");
    // With both the audio unit and a same-named volume present, activation by name chooses the
    // volume entry.
    QVERIFY(f.api.setDeviceToActiveByName(QStringLiteral("ZQ40")));
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("ZQ40@") + root);
    // The name is what precedes the first "@" and the root is everything after it, so the "@"
    // inside the mount path stays part of the root.
    QCOMPARE(USBAudioAPI::nameOfEntry(f.api.activeDeviceName()), QStringLiteral("ZQ40"));
    QCOMPARE(USBAudioAPI::rootPathOfEntry(f.api.activeDeviceName()), root);
    QVERIFY(f.api.isActiveDeviceOnline());
    // The same unit as audio device and as volume counts twice.
    QStringList duplicates;
    QVERIFY(f.api.getNameOfDuplicateDevice(duplicates));
    QCOMPARE(duplicates, QStringList{"ZQ40"});
    // A volume entry never matches an audio device.
    QCOMPARE(f.api.getSampleRateOfActiveDevice(), 0);
}

void tst_USBAudioAPI::activeByNameKeepsNameWhenAbsent()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    // An unknown name is refused but is still stored as the active name; only resetActiveDevice
    // brings back "None".
    QVERIFY(!f.api.setDeviceToActiveByName(QStringLiteral("J57")));
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("J57"));
    f.api.resetActiveDevice();
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("None"));
}

void tst_USBAudioAPI::activeById()
{
    ApiFixture f;
    f.tree.plugUnit(0);
    // Matching by vendor and product ID activates the unit under its model name.
    QVERIFY(f.api.setDeviceToActiveByID(0x152A, 0x875E));
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("ZQ40"));
    f.api.resetActiveDevice();
    QTest::ignoreMessage(QtWarningMsg, "USBAudioAPI::setDeviceToActiveByID //invalid device VID/PID");
    // An unregistered product ID is refused with a warning and leaves the active device in its
    // reset state.
    QVERIFY(!f.api.setDeviceToActiveByID(0x152A, 0x875C));
    QCOMPARE(f.api.activeDeviceName(), QStringLiteral("None"));
}

void tst_USBAudioAPI::dfuUnitsMergeWithAudioUnits()
{
    DfuSimulatorControl simulator;
    simulator.reset();
    // The simulator starts empty, and the test requires load() to return 0 before any DFU unit is
    // added.
    QCOMPARE(DfuSimulatorControl::load(), 0u);
    ApiFixture f;
    f.tree.plugUnit(0);
    // The same unit seen by the library: listed once, as its audio record.
    simulator.addUnit(0x152A, 0x875E, 0x0100, TLDFU_RUN_MODE_APPLICATION, "Quorlan", "ZQ40", "DFU-1");
    QList<DeviceProperties> units = f.api.getPropertiesOfAllDevice();
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.at(0).serialNumber, QStringLiteral("1-2"));

    // A second unit with another release number, waiting in its bootloader.
    simulator.addUnit(0x152A, 0x875E, 0x0042, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "DFU-2");
    units = f.api.getPropertiesOfAllDevice();
    QCOMPARE(units.size(), 2);
    QCOMPARE(units.at(1).serialNumber, QStringLiteral("DFU-2"));
    QCOMPARE(units.at(1).releaseNumber, 0x42u);
    QCOMPARE(units.at(1).vendorId, 0x152Au);
    QStringList duplicates;
    QVERIFY(f.api.getNameOfDuplicateDevice(duplicates));
    QCOMPARE(duplicates, QStringList{"ZQ40"});

    // Units of models that are not registered are never asked for.
    f.api.setDeviceIDList({});
    QCOMPARE(f.api.getPropertiesOfAllDevice().size(), 1);
    // The library is unloaded so that its process-wide instance does not stay loaded for later
    // tests.
    TLDfuApi::Instance().Unload();
}

void tst_USBAudioAPI::dfuEnumerationFailureContributesNothing()
{
    DfuSimulatorControl simulator;
    simulator.reset();
    QCOMPARE(DfuSimulatorControl::load(), 0u);
    ApiFixture f;
    // No sound card is plugged, so both units are listed only through the library.
    simulator.addUnit(0x152A, 0x875E, 0x0100, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "A");
    simulator.addUnit(0x152A, 0x875E, 0x0100, TLDFU_RUN_MODE_BOOTLOADER, "Quorlan", "ZQ40", "B");
    QCOMPARE(f.api.getNameOfAllDevice(), (QStringList{"ZQ40", "ZQ40"}));
    // A failed property read ends the enumeration, and none of its records count.
    simulator.setFailure("GetDevicePropertyUint", TLSTATUS_DEVICE_GONE);
    QVERIFY(f.api.getNameOfAllDevice().isEmpty());
    simulator.setFailure("GetDevicePropertyUint", 0);
    // Every handle the failed enumeration opened has been closed again.
    QCOMPARE(simulator.openHandleCount(), 0u);
    // Without the library nothing is listed through it.
    TLDfuApi::Instance().Unload();
    // After unloading, the API lists nothing, rather than failing on the missing library.
    QVERIFY(f.api.getNameOfAllDevice().isEmpty());
}

// Runs every private slot through the project's test main.
ZQ_TEST_MAIN(tst_USBAudioAPI)
#include "tst_USBAudioAPI.moc"
