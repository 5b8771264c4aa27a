/*
 * Builds a folder tree laid out like sysfs and procfs under a test folder. It adds a sound server
 * and a volume list whose state lives in shared objects the test keeps editing. PlatformTree
 * writes USB attribute files and ALSA card folders, and rewrites asound/cards after each card
 * change so the listing matches the folders. plugUnit and unplugUnit pair a unit's USB device with
 * card index + 1. install hands the tree roots and both shared states to the global USBAudioAPI,
 * so the program sees whatever the test writes afterwards.
 */
#pragma once

// Fixture platform for the tests that reach the host (connection, settings
// pages) and the simulated program: a sysfs and a procfs tree on disk for the
// real Linux layers, and in-memory stand-ins for the sound server and the
// mounted volumes.

#include "connect/USBAudioAPI.h"
#include "platform/AlsaHostAudio.h"
#include "platform/SoundServer.h"
#include "platform/SysfsUsbRegistry.h"
#include "platform/VolumeSource.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTest>

#include <memory>

// A sound server that accepts every value and remembers it.
class FakeSoundServer : public SoundServer
{
public:
    // Shared through a shared_ptr, so the test can change running or accept and read back
    // requested values after the server belongs to the platform.
    struct State
    {
        bool running = true;
        // The answer each force call gives; refused values are still recorded.
        bool accept = true;
        quint32 minimum = 32;
        quint32 maximum = 2048;
        // Every rate and quantum asked for, in call order, repeats included.
        QList<quint32> rates;
        QList<quint32> quanta;
    };

    explicit FakeSoundServer(std::shared_ptr<State> state) : mState(std::move(state)) {}

    bool isRunning() const override { return mState->running; }
    bool forceRate(quint32 rate) override
    {
        mState->rates.append(rate);
        return mState->accept;
    }
    bool forceQuantum(quint32 frames) override
    {
        mState->quanta.append(frames);
        return mState->accept;
    }
    quint32 minimumQuantum() const override { return mState->minimum; }
    quint32 maximumQuantum() const override { return mState->maximum; }

private:
    std::shared_ptr<State> mState;
};

// Mounted volumes as a list the test edits.
class FakeVolumeSource : public VolumeSource
{
public:
    struct Volume
    {
        VolumeInfo info;
        quint32 usbVendorId = 0;
    };

    // Both lookups read the shared list at call time, so volumes the test adds or removes later
    // show up at once.
    explicit FakeVolumeSource(std::shared_ptr<QList<Volume>> volumes) : mVolumes(std::move(volumes)) {}

    QList<VolumeInfo> mountedVolumes() const override
    {
        QList<VolumeInfo> result;
        for (const Volume& volume : *mVolumes) {
            result.append(volume.info);
        }
        return result;
    }
    quint32 usbVendorId(const VolumeInfo& info) const override
    {
        for (const Volume& volume : *mVolumes) {
            // Matches by root path only; an unknown path gives vendor 0.
            if (volume.info.rootPath == info.rootPath) {
                return volume.usbVendorId;
            }
        }
        return 0;
    }

private:
    std::shared_ptr<QList<Volume>> mVolumes;
};

// Writes and edits a sysfs and a procfs tree under one folder.
class PlatformTree
{
public:
    struct Card
    {
        QString name;
        QString stream0;
        QString hwParams; // "closed" or the open parameters
    };

    // Creates the folders the readers expect and an asound/cards file that lists no cards yet.
    explicit PlatformTree(const QString& root) : mRoot(root)
    {
        QDir().mkpath(sysfsRoot() + QStringLiteral("/bus/usb/devices"));
        QDir().mkpath(procfsRoot() + QStringLiteral("/asound"));
        writeCards();
    }

    QString sysfsRoot() const { return mRoot + QStringLiteral("/sys"); }
    QString procfsRoot() const { return mRoot + QStringLiteral("/proc"); }

    // A stream0 file for a ZQ40 playback stream whose Rates line is the given text, e.g. "44100,
    // 48000".
    static QString streamWithRates(const QString& rates)
    {
        return QStringLiteral("Quorlan ZQ40 at usb-0000:00:14.0-2, high speed : USB Audio\n\nPlayback:\n"
                              "  Status: Running\n    Interface = 1\n    Altset = 1\n"
                              "    Momentary freq = 48000 Hz (0x6.0000)\n  Interface 1\n    Altset 1\n"
                              "    Format: S24_3LE\n    Channels: 2\n    Rates: %1\n")
            .arg(rates);
    }
    // Buffer size is four periods: openParams(48000, 256) gives rate 48000, period_size 256,
    // buffer_size 1024.
    static QString openParams(int rate, int period)
    {
        return QStringLiteral("access: MMAP_INTERLEAVED\nformat: S24_3LE\nsubformat: STD\nchannels: 2\n"
                              "rate: %1 (%1/1)\nperiod_size: %2\nbuffer_size: %3\n")
            .arg(rate)
            .arg(period)
            .arg(period * 4);
    }

    // A USB device under bus/usb/devices/<busId>.
    void addUsbDevice(const QString& busId, const QMap<QString, QString>& attributes)
    {
        const QString dir = sysfsRoot() + QStringLiteral("/bus/usb/devices/") + busId;
        QDir().mkpath(dir);
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
            // Each key becomes one file holding its value plus a newline.
            writeFile(dir + QLatin1Char('/') + it.key(), it.value() + QLatin1Char('\n'));
        }
    }
    void removeUsbDevice(const QString& busId)
    {
        QDir(sysfsRoot() + QStringLiteral("/bus/usb/devices/") + busId).removeRecursively();
    }

    void addCard(int number, const Card& card)
    {
        // Recorded before writeCards runs so the listing includes it; reusing a number replaces
        // that entry.
        mCards.insert(number, card);
        const QString dir = procfsRoot() + QStringLiteral("/asound/card") + QString::number(number);
        QDir().mkpath(dir + QStringLiteral("/pcm0p/sub0"));
        // Without stream0 text the card folder gets no stream0 file.
        if (!card.stream0.isEmpty()) {
            writeFile(dir + QStringLiteral("/stream0"), card.stream0);
        }
        writeFile(dir + QStringLiteral("/pcm0p/sub0/hw_params"),
                  card.hwParams.isEmpty() ? QStringLiteral("closed\n") : card.hwParams);
        writeCards();
    }
    void removeCard(int number)
    {
        mCards.remove(number);
        QDir(procfsRoot() + QStringLiteral("/asound/card") + QString::number(number)).removeRecursively();
        writeCards();
    }

    // One attached ZQ40: its USB device and its sound card.
    void plugUnit(int index, const QString& serial = QString(), const QString& hwParams = openParams(48000, 256))
    {
        // Unit 0 sits at bus id 1-2 with card 1. Without a serial, the bus id serves as the
        // serial, so units differ.
        addUsbDevice(busIdOf(index), {{QStringLiteral("idVendor"), QStringLiteral("152a")},
                                      {QStringLiteral("idProduct"), QStringLiteral("875e")},
                                      {QStringLiteral("bcdDevice"), QStringLiteral("0100")},
                                      {QStringLiteral("serial"), serial.isEmpty() ? busIdOf(index) : serial},
                                      {QStringLiteral("manufacturer"), QStringLiteral("Quorlan")},
                                      {QStringLiteral("product"), QStringLiteral("ZQ40")}});
        // unplugUnit removes this same card number.
        addCard(index + 1,
                {QStringLiteral("ZQ40"), streamWithRates(QStringLiteral("44100, 48000, 88200, 96000")), hwParams});
    }
    void unplugUnit(int index)
    {
        removeUsbDevice(busIdOf(index));
        removeCard(index + 1);
    }

    // A folder at root that looks like the unit's update volume: a FAT volume
    // named "ZQ40" of 4 MiB on a ZQ40, its device file holding json (none when
    // json is null).
    static FakeVolumeSource::Volume updateVolume(const QString& root, const QString& json)
    {
        QDir().mkpath(root);
        if (!json.isNull()) {
            writeFile(root + QStringLiteral("/DeviceInfo.json"), json);
        }
        FakeVolumeSource::Volume volume;
        volume.info.rootPath = root;
        volume.info.displayName = QStringLiteral("ZQ40");
        volume.info.fileSystemType = QStringLiteral("msdos");
        // 4 MiB, that is 4,194,304 bytes.
        volume.info.bytesTotal = 4 * 1024 * 1024;
        volume.info.valid = true;
        volume.info.ready = true;
        // The same vendor as the idVendor 152a that plugUnit writes.
        volume.usbVendorId = 0x152A;
        return volume;
    }

    // Makes the global host-audio API use this tree.
    void install(std::shared_ptr<FakeSoundServer::State> sound,
                 std::shared_ptr<QList<FakeVolumeSource::Volume>> volumes)
    {
        // Replaces the platform objects of the process-wide USBAudioAPI; the sound and volume
        // states stay shared with the caller.
        USBAudioAPI::instance().setPlatform(
            std::make_unique<SysfsUsbRegistry>(sysfsRoot()),
            std::make_unique<AlsaHostAudio>(procfsRoot(), std::make_unique<FakeSoundServer>(std::move(sound))),
            std::make_unique<FakeVolumeSource>(std::move(volumes)));
    }

    static void writeFile(const QString& path, const QString& text)
    {
        QFile file(path);
        // When the file cannot be opened, nothing is written and nothing is reported, so the
        // folder must exist beforehand.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(text.toUtf8());
        }
    }

private:
    // Index 0 gives "1-2", index 3 gives "1-5".
    static QString busIdOf(int index) { return QStringLiteral("1-%1").arg(index + 2); }

    void writeCards()
    {
        QString text;
        for (auto it = mCards.cbegin(); it != mCards.cend(); ++it) {
            // Two lines per card, in QMap key order: the number right-aligned to width 2 and the
            // name padded to 15. Card 1 named ZQ40 starts " 1 [ZQ40           ]: USB-Audio -
            // ZQ40".
            text += QStringLiteral("%1 [%2]: USB-Audio - %3\n                      Quorlan %3 at usb-0000:00:14.0-2\n")
                        .arg(it.key(), 2)
                        .arg(it.value().name.leftJustified(15))
                        .arg(it.value().name);
        }
        // With no cards, the file holds the no-soundcards line instead of being empty.
        if (text.isEmpty()) {
            text = QStringLiteral("--- no soundcards ---\n");
        }
        writeFile(procfsRoot() + QStringLiteral("/asound/cards"), text);
    }

    QString mRoot;
    QMap<int, Card> mCards;
};
