/*
 * Checks the platform layers against files laid out in temporary directories: the USB registry
 * from a sysfs tree, ALSA host audio from procfs card files, the PipeWire tool wrapper, and the
 * storage volume helpers. Most tests build their own PlatformTree; the PipeWire and volume tests
 * write files or a script by hand. Host audio reads sample rates and current values from the
 * files, and can set values only through a sound server object passed in. Nothing is shared
 * between tests, so each can run alone.
 */
#include "ConnectFixture.h"
#include "support/TestMain.h"

#include "platform/AlsaHostAudio.h"
#include "platform/PipeWireSoundServer.h"
#include "platform/StorageVolumeSource.h"
#include "platform/SysfsUsbRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_PlatformLayers : public QObject
{
    Q_OBJECT

private slots:
    void usbRegistryReadsDevicesAndSkipsInterfaces();
    void hostAudioListsCardsByShortName();
    void hostAudioRates_data();
    void hostAudioRates();
    void hostAudioCurrentValuesFollowOpenStream();
    void hostAudioSetsOnlyThroughSoundServer();
    void pipeWireToolGetsArgumentListNotShell();
    void pipeWireWithoutSocketCannotSet();
    void volumeFileSystemNames();
    void volumeVendorFoundThroughBlockDeviceAncestors();
};

void tst_PlatformLayers::usbRegistryReadsDevicesAndSkipsInterfaces()
{
    QTemporaryDir dir;
    PlatformTree tree(dir.path());
    // A device that has only vendor and product ids, without the descriptive files the unit has.
    tree.addUsbDevice(QStringLiteral("usb1"), {{QStringLiteral("idVendor"), QStringLiteral("1d6b")},
                                               {QStringLiteral("idProduct"), QStringLiteral("0002")}});
    // Adds the unit's device folder with serial "SN-1".
    tree.plugUnit(0, QStringLiteral("SN-1"));
    // An interface folder has no idVendor; a device with garbage in idVendor is skipped too.
    tree.addUsbDevice(QStringLiteral("1-2:1.0"), {{QStringLiteral("bInterfaceClass"), QStringLiteral("01")}});
    tree.addUsbDevice(QStringLiteral("1-9"), {{QStringLiteral("idVendor"), QStringLiteral("zz")}});

    // Two devices remain: the interface folder and the device with a non-hexadecimal vendor are
    // both dropped.
    const QList<UsbDeviceInfo> devices = SysfsUsbRegistry(tree.sysfsRoot()).devices();
    QCOMPARE(devices.size(), 2);
    const UsbDeviceInfo unit = devices.at(0);
    // Ids are parsed as hexadecimal text; usb1's "1d6b" comes back as 0x1D6B.
    QCOMPARE(unit.vendorId, 0x152Au);
    QCOMPARE(unit.productId, 0x875Eu);
    QCOMPARE(unit.releaseNumber, 0x0100u);
    QCOMPARE(unit.serialNumber, QStringLiteral("SN-1"));
    QCOMPARE(unit.manufacturer, QStringLiteral("Quorlan"));
    QCOMPARE(unit.productName, QStringLiteral("ZQ40"));
    QCOMPARE(devices.at(1).vendorId, 0x1D6Bu);
    // Without a product file the name is empty rather than an error.
    QVERIFY(devices.at(1).productName.isEmpty());

    // A missing root gives an empty list.
    QVERIFY(SysfsUsbRegistry(dir.path() + QStringLiteral("/missing")).devices().isEmpty());
}

void tst_PlatformLayers::hostAudioListsCardsByShortName()
{
    QTemporaryDir dir;
    PlatformTree tree(dir.path());
    // Card 0 has a name and no stream or open-parameter files.
    tree.addCard(0, {QStringLiteral("HDA Intel PCH"), QString(), QString()});
    tree.plugUnit(0); // card 1

    AlsaHostAudio audio(tree.procfsRoot());
    // Each id is the card index plus one, so card 0 is 1 and card 1 is 2, leaving 0 for "no
    // device".
    QCOMPARE(audio.deviceIds(), (QList<quint32>{1, 2}));
    QString name;
    QCOMPARE(audio.deviceName(1, name), qint32(HostAudio::StatusOk));
    QCOMPARE(name, QStringLiteral("HDA Intel PCH"));
    QCOMPARE(audio.deviceName(2, name), qint32(HostAudio::StatusOk));
    QCOMPARE(name, QStringLiteral("ZQ40"));
    // Id 0 is "no device"; unknown ids fail.
    QCOMPARE(audio.deviceName(0, name), qint32(HostAudio::StatusNoDevice));
    QCOMPARE(audio.deviceName(7, name), qint32(HostAudio::StatusNoDevice));

    tree.removeCard(1);
    // After card 1 goes, id 2 is no longer listed.
    QCOMPARE(audio.deviceIds(), (QList<quint32>{1}));
    // A missing procfs root gives no ids.
    QVERIFY(AlsaHostAudio(dir.path() + QStringLiteral("/none")).deviceIds().isEmpty());
}

void tst_PlatformLayers::hostAudioRates_data()
{
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QList<double>>("bounds"); // minimum, maximum pairs
    // Discrete rates come back sorted, each as a range whose minimum equals its maximum.
    QTest::newRow("discrete") << PlatformTree::streamWithRates(QStringLiteral("48000, 44100, 96000"))
                              << QList<double>{44100, 44100, 48000, 48000, 96000, 96000};
    // A continuous range becomes a single pair from 8000 to 96000.
    QTest::newRow("continuous") << PlatformTree::streamWithRates(QStringLiteral("8000 - 96000 (continuous)"))
                                << QList<double>{8000, 96000};
    QString twoFormats = PlatformTree::streamWithRates(QStringLiteral("44100, 48000"));
    twoFormats += QStringLiteral("  Interface 1\n    Altset 2\n    Rates: 48000, 192000\n");
    // The second altset's rates are merged in, with 48000 listed once.
    QTest::newRow("formats merged without duplicates")
        << twoFormats << QList<double>{44100, 44100, 48000, 48000, 192000, 192000};
    // A word and a negative number are dropped and only 48000 is kept.
    QTest::newRow("garbage ignored") << PlatformTree::streamWithRates(QStringLiteral("fast, -5, 48000"))
                                     << QList<double>{48000, 48000};
}

void tst_PlatformLayers::hostAudioRates()
{
    QFETCH(QString, stream);
    QFETCH(QList<double>, bounds);
    QTemporaryDir dir;
    PlatformTree tree(dir.path());
    // Card 0 is addressed below as id 1.
    tree.addCard(0, {QStringLiteral("ZQ40"), stream, QString()});
    AlsaHostAudio audio(tree.procfsRoot());
    QList<HostAudioRange> ranges;
    QCOMPARE(audio.availableSampleRates(1, ranges), qint32(HostAudio::StatusOk));
    QList<double> actual;
    for (const HostAudioRange& range : ranges) {
        actual << range.minimum << range.maximum;
    }
    QCOMPARE(actual, bounds);
}

void tst_PlatformLayers::hostAudioCurrentValuesFollowOpenStream()
{
    QTemporaryDir dir;
    PlatformTree tree(dir.path());
    // The open stream's parameters give the current values, not the rates list: 96000 here, not
    // the listed 48000.
    tree.addCard(0, {QStringLiteral("ZQ40"), PlatformTree::streamWithRates(QStringLiteral("48000")),
                     PlatformTree::openParams(96000, 128)});
    AlsaHostAudio audio(tree.procfsRoot());
    double rate = 0;
    quint32 frames = 0;
    QCOMPARE(audio.nominalSampleRate(1, rate), qint32(HostAudio::StatusOk));
    QCOMPARE(rate, 96000.0);
    QCOMPARE(audio.bufferFrameSize(1, frames), qint32(HostAudio::StatusOk));
    QCOMPARE(frames, 128u);

    // A closed stream has no current values to show.
    PlatformTree::writeFile(tree.procfsRoot() + QStringLiteral("/asound/card0/pcm0p/sub0/hw_params"),
                            QStringLiteral("closed\n"));
    QCOMPARE(audio.nominalSampleRate(1, rate), qint32(HostAudio::StatusNotAvailable));
    QCOMPARE(audio.bufferFrameSize(1, frames), qint32(HostAudio::StatusNotAvailable));
    QCOMPARE(audio.nominalSampleRate(2, rate), qint32(HostAudio::StatusNoDevice));
}

void tst_PlatformLayers::hostAudioSetsOnlyThroughSoundServer()
{
    QTemporaryDir dir;
    PlatformTree tree(dir.path());
    tree.addCard(0, {QStringLiteral("ZQ40"), PlatformTree::streamWithRates(QStringLiteral("48000")), QString()});

    // Without a sound server nothing can be set, and the layer says so.
    AlsaHostAudio bare(tree.procfsRoot());
    bool settable = true;
    // The query succeeds but reports that nothing can be set; the setters return NotSettable.
    QCOMPARE(bare.isBufferFrameSizeSettable(1, settable), qint32(HostAudio::StatusOk));
    QVERIFY(!settable);
    QCOMPARE(bare.setNominalSampleRate(1, 48000), qint32(HostAudio::StatusNotSettable));
    QCOMPARE(bare.setBufferFrameSize(1, 256), qint32(HostAudio::StatusNotSettable));

    auto state = std::make_shared<FakeSoundServer::State>();
    // The server shares its state with the test, so the calls it receives can be inspected.
    AlsaHostAudio audio(tree.procfsRoot(), std::make_unique<FakeSoundServer>(state));
    QCOMPARE(audio.isBufferFrameSizeSettable(1, settable), qint32(HostAudio::StatusOk));
    QVERIFY(settable);
    HostAudioRange range;
    QCOMPARE(audio.bufferFrameSizeRange(1, range), qint32(HostAudio::StatusOk));
    // The buffer range reported with a server is 32 to 2048 frames.
    QCOMPARE(range.minimum, 32.0);
    QCOMPARE(range.maximum, 2048.0);
    QCOMPARE(audio.setNominalSampleRate(1, 44100), qint32(HostAudio::StatusOk));
    QCOMPARE(audio.setBufferFrameSize(1, 512), qint32(HostAudio::StatusOk));
    // Each successful set reaches the server exactly once.
    QCOMPARE(state->rates, QList<quint32>{44100});
    QCOMPARE(state->quanta, QList<quint32>{512});
    // While no stream is open the values set through the server are the current ones.
    double rate = 0;
    quint32 frames = 0;
    QCOMPARE(audio.nominalSampleRate(1, rate), qint32(HostAudio::StatusOk));
    QCOMPARE(rate, 44100.0);
    QCOMPARE(audio.bufferFrameSize(1, frames), qint32(HostAudio::StatusOk));
    QCOMPARE(frames, 512u);

    state->accept = false;
    // A server that refuses gives Rejected; an unknown id gives NoDevice.
    QCOMPARE(audio.setNominalSampleRate(1, 96000), qint32(HostAudio::StatusRejected));
    QCOMPARE(audio.setNominalSampleRate(5, 96000), qint32(HostAudio::StatusNoDevice));
}

void tst_PlatformLayers::pipeWireToolGetsArgumentListNotShell()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("args.txt"));
    const QString tool = dir.filePath(QStringLiteral("pw-metadata"));
    PlatformTree::writeFile(
        tool, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(log));
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An empty pipewire-0 file in the runtime directory is enough for isRunning to report true.
    PlatformTree::writeFile(dir.filePath(QStringLiteral("pipewire-0")), QString());

    PipeWireSoundServer server(tool, dir.path());
    QVERIFY(server.isRunning());
    QVERIFY(server.forceRate(96000));
    QVERIFY(server.forceQuantum(64));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each call passes -n settings 0, then the key and the value, as separate arguments.
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"-n", "settings", "0", "clock.force-rate", "96000", "-n", "settings", "0",
                          "clock.force-quantum", "64"}));

    // A tool that fails is reported as a refusal.
    PlatformTree::writeFile(tool, QStringLiteral("#!/bin/sh\nexit 3\n"));
    QVERIFY(!server.forceRate(48000));
}

void tst_PlatformLayers::pipeWireWithoutSocketCannotSet()
{
    QTemporaryDir dir;
    // The tool exists, but without the socket file the server is not running and cannot set
    // anything.
    PipeWireSoundServer noSocket(QStringLiteral("/bin/true"), dir.path());
    QVERIFY(!noSocket.isRunning());
    QVERIFY(!noSocket.forceRate(48000));
    PlatformTree::writeFile(dir.filePath(QStringLiteral("pipewire-0")), QString());
    // A socket file with a missing tool also counts as not running.
    PipeWireSoundServer noTool(dir.filePath(QStringLiteral("absent-tool")), dir.path());
    QVERIFY(!noTool.isRunning());
}

void tst_PlatformLayers::volumeFileSystemNames()
{
    // vfat is reported as msdos; msdos, exfat and ext4 keep their own names.
    QCOMPARE(StorageVolumeSource::fileSystemName("vfat"), QStringLiteral("msdos"));
    QCOMPARE(StorageVolumeSource::fileSystemName("msdos"), QStringLiteral("msdos"));
    QCOMPARE(StorageVolumeSource::fileSystemName("exfat"), QStringLiteral("exfat"));
    QCOMPARE(StorageVolumeSource::fileSystemName("ext4"), QStringLiteral("ext4"));
}

void tst_PlatformLayers::volumeVendorFoundThroughBlockDeviceAncestors()
{
    QTemporaryDir dir;
    const QString sys = dir.path() + QStringLiteral("/sys");
    const QString usbDevice = sys + QStringLiteral("/devices/pci0000:00/usb1/1-2");
    // The partition folder lies several levels below the USB device folder, as in a real sysfs
    // tree.
    const QString partition = usbDevice + QStringLiteral("/1-2:1.0/host0/target0:0:0/0:0:0:0/block/sdb/sdb1");
    QVERIFY(QDir().mkpath(partition));
    // The vendor file sits on the USB device folder, which is reached by walking up from the
    // partition.
    PlatformTree::writeFile(usbDevice + QStringLiteral("/idVendor"), QStringLiteral("152a\n"));
    const QString internal = sys + QStringLiteral("/devices/pci0000:00/ata1/host1/block/sda/sda1");
    QVERIFY(QDir().mkpath(internal));
    QVERIFY(QDir().mkpath(sys + QStringLiteral("/class/block")));
    // class/block entries are links to the partition folders, which the lookup resolves.
    QVERIFY(QFile::link(partition, sys + QStringLiteral("/class/block/sdb1")));
    QVERIFY(QFile::link(internal, sys + QStringLiteral("/class/block/sda1")));
    // A vendor file above the devices tree must not count.
    PlatformTree::writeFile(sys + QStringLiteral("/idVendor"), QStringLiteral("152a\n"));

    StorageVolumeSource source(sys);
    VolumeInfo volume;
    volume.device = QStringLiteral("/dev/sdb1");
    // /dev/sdb1 leads through class/block/sdb1 up to the USB device folder's "152a", giving
    // 0x152A.
    QCOMPARE(source.usbVendorId(volume), 0x152Au);
    volume.device = QStringLiteral("/dev/sda1");
    // The internal disk has no USB ancestor, so the result is 0.
    QCOMPARE(source.usbVendorId(volume), 0u);
    for (const QString& device :
         {QStringLiteral("/dev/.."), QStringLiteral("/dev/"), QStringLiteral("tmpfs"), QStringLiteral("/dev/sdz9")}) {
        volume.device = device;
        QCOMPARE(source.usbVendorId(volume), 0u);
    }
}

ZQ_TEST_MAIN(tst_PlatformLayers)
#include "tst_PlatformLayers.moc"
