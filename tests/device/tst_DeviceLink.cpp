#include "device/DeviceType1.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "support/MeterReports.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using FrameInfo = DeviceType1::FrameInfo;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values) {
        result.append(char(value));
    }
    return result;
}

FrameInfo frame(quint16 command, qint32 value)
{
    FrameInfo info;
    info.command = command;
    info.value = value;
    return info;
}

// Opens the simulated device and starts the device threads, as the main window does.
bool startLink(DeviceBase& device)
{
    if (!USBHidDevice::instance().open(SimulatedZQ40::kVendorId, SimulatedZQ40::kProductId)) {
        return false;
    }
    device.start();
    return true;
}

// Starts the link and queues two frames behind a write that the device holds.
bool startWithHeldWrite(SimulatedZQ40& sim, DeviceType1& device)
{
    if (!startLink(device)) {
        return false;
    }
    sim.blockWrites();
    device.sendFrame(frame(0x110D, 1));
    device.sendFrame(frame(0x1101, 1));
    return sim.waitForBlockedWrite();
}

// Collects the frames a device reports, on the GUI thread as the main window does.
struct FrameLog : QObject
{
    explicit FrameLog(DeviceType1* device)
    {
        connect(device, &DeviceType1::newFrameReceived, this, [this](const FrameInfo& info) {
            frames.append(info);
            offGuiThread += QThread::currentThread() != thread();
            if (then) {
                then(frames.size());
            }
        });
        connect(device, &DeviceBase::deviceDisconnected, this, [this] {
            ++disconnects;
            framesBeforeDisconnect = frames.size();
        });
    }
    QList<FrameInfo> frames;
    int offGuiThread = 0;
    int disconnects = 0;
    qsizetype framesBeforeDisconnect = -1;
    // Called with the number of frames so far after each one.
    std::function<void(qsizetype)> then;
};

// Counts the queued calls the GUI thread runs: each is a wake-up by another thread.
struct QueuedCalls : QObject
{
    QueuedCalls() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::MetaCall;
        return false;
    }
    int count = 0;
};

// A started link whose reports a log collects; start() returns once the reader waits for reports.
struct LoggedLink
{
    bool start() { return startLink(device) && sim.waitForReaderIdle(); }
    // Queues the reports and waits until the reader has taken them all.
    bool send(const QList<FrameInfo>& reports)
    {
        sim.injectFrames(reports);
        return sim.waitForReaderIdle();
    }

    SimulatedZQ40 sim;
    DeviceType1 device;
    FrameLog log{&device};
};

// Reports of one command with values that tell them apart.
QList<FrameInfo> burst(quint16 command, int count)
{
    QList<FrameInfo> frames;
    for (int i = 0; i < count; ++i) {
        frames.append(frame(command, -i));
    }
    return frames;
}

} // namespace

class tst_DeviceLink : public QObject
{
    Q_OBJECT

private slots:
    void encodesTheOutputReport_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("positive") << 0x2105 << 300
                                  << bytes({0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0x21, 0x05, 0x00, 0x00, 0x01, 0x2C,
                                            0x00, 0x00, 0x66, 0x77});
        QTest::newRow("negative") << 0x1101 << -1
                                  << bytes({0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0x11, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0x00, 0x00, 0x66, 0x77});
        QTest::newRow("most significant first")
            << 0xFFFF << 0x12345678
            << bytes({0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0xFF, 0xFF, 0x12, 0x34, 0x56, 0x78, 0x00, 0x00, 0x66, 0x77});
    }
    void encodesTheOutputReport()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(DeviceType1::encodeFrame(frame(quint16(command), value)), expected);
    }

    void acceptsOnlyWellFormedReports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("accepted");
        const QByteArray valid = bytes({0x22, 0x33, 0x20, 0x01, 0x01, 0x11, 0x01, 0, 0, 0, 1, 0, 0, 0x66, 0x77, 0x5A});
        QTest::newRow("valid") << valid << true;
        QByteArray spare = valid;
        spare[11] = 0x12;
        spare[12] = 0x34;
        spare[15] = char(0xFF);
        QTest::newRow("spare bytes set") << spare << true;
        QTest::newRow("15 bytes") << valid.left(15) << false;
        QTest::newRow("17 bytes") << valid + '\0' << false;
        QTest::newRow("empty") << QByteArray() << false;
        for (int index : {0, 1, 13, 14}) {
            QByteArray broken = valid;
            broken[index] = char(broken[index] ^ 0x01);
            QTest::addRow("byte %d wrong", index) << broken << false;
        }
        QByteArray zero = valid;
        zero[5] = 0;
        zero[6] = 0;
        QTest::newRow("command 0") << zero << false;
        QByteArray lowOnly = zero;
        lowOnly[6] = 1;
        QTest::newRow("command 0x0001") << lowOnly << true;
    }
    void acceptsOnlyWellFormedReports()
    {
        QFETCH(QByteArray, report);
        QFETCH(bool, accepted);
        FrameInfo info;
        QCOMPARE(
            DeviceType1::parseReport(reinterpret_cast<const unsigned char*>(report.constData()), report.size(), &info),
            accepted);
    }

    void decodesEveryField()
    {
        const QByteArray report =
            bytes({0x22, 0x33, 0x21, 0x02, 0x03, 0x11, 0x01, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0x66, 0x77, 0});
        FrameInfo info;
        QVERIFY(DeviceType1::parseReport(reinterpret_cast<const unsigned char*>(report.constData()), 16, &info));
        QCOMPARE(info.command, quint16(0x1101));
        QCOMPARE(info.value, -2);
        QCOMPARE(info.op, quint8(0x21));
        QCOMPARE(info.aux1, quint8(0x02));
        QCOMPARE(info.aux2, quint8(0x03));
    }

    // Valid reports arrive in order on the GUI thread; malformed ones in between vanish.
    void reportsReachTheGuiThreadAndMalformedOnesAreDropped()
    {
        SimulatedZQ40 sim;
        DeviceType1 device;
        FrameLog log(&device);
        QVERIFY(startLink(device));
        const QByteArray valid = SimulatedZQ40::inputReport(0x2105, 300);
        sim.injectReport(valid.left(15));
        sim.injectFrame(0x1101, 1);
        sim.injectReport(valid + "xyz");
        sim.injectFrame(0x0000, 5);
        QByteArray badTrailer = valid;
        badTrailer[14] = 0;
        sim.injectReport(badTrailer);
        sim.injectReport(QByteArray(16, '\xFF'));
        sim.injectFrame(0x2105, -1);
        QTRY_COMPARE(log.frames.size(), 2);
        QCOMPARE(log.frames.at(0), frame(0x1101, 1));
        QCOMPARE(log.frames.at(1), frame(0x2105, -1));
        QCOMPARE(log.disconnects, 0);
    }

    // The reports read while the GUI thread is busy reach it in one wake-up,
    // all of them, in order, and the receivers run on the GUI thread.
    void aBurstOfReportsWakesTheGuiThreadOnce()
    {
        LoggedLink link;
        QVERIFY(link.start());
        QueuedCalls calls;
        const QList<FrameInfo> reports = burst(0x2104, 200);
        QVERIFY(link.send(reports));
        QCoreApplication::processEvents();
        QCOMPARE(link.log.frames, reports);
        QCOMPARE(calls.count, 1);
        QCOMPARE(link.log.offGuiThread, 0);
    }

    // The unit's meter rounds come on the link's own time: nothing injects them.
    void meterRoundsArriveWithoutAnInjection()
    {
        LoggedLink link;
        QVERIFY(link.start());
        link.sim.sendMeterRounds(std::chrono::milliseconds(1));
        const int mode = link.sim.shownMode();
        QTRY_VERIFY(link.log.frames.size() >= 2 * MeterReports::count(mode));
        link.sim.sendMeterRounds(std::chrono::milliseconds(0));
        // Round after round, each whole and in order, with levels that move.
        QList<FrameInfo> rounds;
        for (int round : {0, 1}) {
            MeterReports::sendRound(mode, round,
                                    [&rounds](quint16 command, qint32 value) { rounds.append(frame(command, value)); });
        }
        QCOMPARE(link.log.frames.mid(0, rounds.size()), rounds);
    }

    void framesReadBeforeALostLinkArriveBeforeTheLoss()
    {
        LoggedLink link;
        QVERIFY(link.start());
        QVERIFY(link.send(burst(0x2104, 50)));
        link.sim.failNextRead();
        QVERIFY(link.device.wait(1000));
        QTRY_COMPARE(link.log.disconnects, 1);
        QCOMPARE(link.log.framesBeforeDisconnect, 50);
    }

    // A device stopped or destroyed with frames still queued, or by a
    // receiver in the middle of a delivery, delivers nothing more.
    void aStoppedOrDestroyedDeviceDeliversNoMore_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::addColumn<int>("endedAfter");
        QTest::newRow("destroyed before the delivery") << true << 0;
        QTest::newRow("destroyed by a receiver of the third frame") << true << 3;
        QTest::newRow("stopped before the delivery") << false << 0;
        QTest::newRow("stopped by a receiver of the third frame") << false << 3;
    }
    void aStoppedOrDestroyedDeviceDeliversNoMore()
    {
        QFETCH(bool, destroyed);
        QFETCH(int, endedAfter);
        SimulatedZQ40 sim;
        auto device = std::make_unique<DeviceType1>();
        FrameLog log(device.get());
        const auto end = [&] {
            if (destroyed) {
                device.reset();
            } else {
                device->stop();
            }
        };
        log.then = [&](qsizetype count) {
            if (count == endedAfter) {
                end();
            }
        };
        QVERIFY(startLink(*device));
        sim.injectFrames(burst(0x2104, 10));
        QVERIFY(sim.waitForReaderIdle());
        if (endedAfter == 0) {
            end();
        }
        QCoreApplication::processEvents();
        QCOMPARE(!device, destroyed);
        QCOMPARE(log.frames.size(), endedAfter);
    }

    // A receiver that runs an event loop (a message box) while the unit
    // sends more sees the later frames in that loop, after the earlier ones.
    void aReceiverRunningAnEventLoopKeepsTheOrder()
    {
        LoggedLink link;
        const QList<FrameInfo> first = burst(0x2104, 10);
        const QList<FrameInfo> second = burst(0x2204, 10);
        qsizetype deliveredInTheLoop = 0;
        link.log.then = [&](qsizetype count) {
            if (count == 3) {
                link.send(second);
                QCoreApplication::processEvents();
                deliveredInTheLoop = link.log.frames.size();
            }
        };
        QVERIFY(link.start());
        QVERIFY(link.send(first));
        QCoreApplication::processEvents();
        QCOMPARE(deliveredInTheLoop, first.size() + second.size());
        QCOMPARE(link.log.frames, first + second);
    }

    void failedReadReportsOneDisconnect()
    {
        SimulatedZQ40 sim;
        DeviceType1 device;
        FrameLog log(&device);
        QVERIFY(startLink(device));
        sim.injectFrame(0x1101, 2);
        QTRY_COMPARE(log.frames.size(), 1);
        sim.failNextRead();
        QTRY_COMPARE(log.disconnects, 1);
        QVERIFY(device.wait(1000));
        sim.injectFrame(0x1101, 3);
        QTest::qWait(300);
        QCOMPARE(log.frames.size(), 1);
        QCOMPARE(log.disconnects, 1);
        QVERIFY(!USBHidDevice::instance().isOpen());
    }

    // A failed write closes the link: later frames are never written and the read side reports the loss.
    void failedWriteEndsTheLink()
    {
        SimulatedZQ40 sim;
        DeviceType1 device;
        FrameLog log(&device);
        QVERIFY(startLink(device));
        device.sendFrame(frame(0x2101, 1));
        QVERIFY(sim.waitForWrites(1));
        sim.failNextWrite();
        device.sendFrame(frame(0x2101, 2));
        QTRY_COMPARE(log.disconnects, 1);
        device.sendFrame(frame(0x2101, 3));
        device.stop(); // the sender has had frame 3 by the time it ends
        QCOMPARE(sim.writtenReports(), QList<QByteArray>{SimulatedZQ40::outputReport(0x2101, 1)});
        QCOMPARE(sim.callsOnClosedHandle(), 0);
    }

    void framesQueuedBeforeStartAndStopAreAllWrittenInOrder()
    {
        SimulatedZQ40 sim;
        QList<QByteArray> expected;
        {
            DeviceType1 device;
            for (int i = 0; i < 100; ++i) {
                device.sendFrame(frame(0x9103, i));
                expected.append(SimulatedZQ40::outputReport(0x9103, i));
            }
            QVERIFY(startLink(device));
            device.stop();
            QCOMPARE(sim.writtenReports(), expected);
        }
        QVERIFY(!sim.isOpen());
    }

    // The device holds a write until stop() runs and then takes it: stop()
    // waits, and everything is written by the time it returns.
    void stopWaitsForASlowDevice()
    {
        SimulatedZQ40 sim;
        DeviceType1 device;
        device.setStopTimeouts(10000, 10000); // no stall time-out, however loaded the machine
        QVERIFY(startWithHeldWrite(sim, device));
        // Only stop() ends the read thread: once it has, stop() is under way.
        std::thread releaser([&sim, &device] {
            const QDeadlineTimer deadline(10000);
            while (!device.isFinished() && !deadline.hasExpired()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            sim.releaseWrites();
        });
        device.stop();
        const QList<QByteArray> written = sim.writtenReports();
        releaser.join();
        QCOMPARE(written,
                 (QList<QByteArray>{SimulatedZQ40::outputReport(0x110D, 1), SimulatedZQ40::outputReport(0x1101, 1)}));
    }

    // A device that accepts nothing: stop() gives up, closes the link and returns.
    void stopDoesNotHangOnABlockedWrite()
    {
        SimulatedZQ40 sim;
        {
            DeviceType1 device;
            device.setStopTimeouts(200, 200);
            QVERIFY(startWithHeldWrite(sim, device));
            device.stop();
            QVERIFY(device.isFinished());
            QVERIFY(!USBHidDevice::instance().isOpen());
            // The library handle stays valid until the held write returns.
            QVERIFY(sim.isOpen());
        }
        sim.releaseWrites();
        QTRY_VERIFY(!sim.isOpen());
        QCOMPARE(sim.writtenReports(), QList<QByteArray>{SimulatedZQ40::outputReport(0x110D, 1)});
        QCOMPARE(sim.callsOnClosedHandle(), 0);
    }

    // The simulated ZQ40 answers the console over the real frames as a unit
    // does. Each row ends with a heartbeat, whose reply comes after every
    // answer to the frames before it.
    void simulatedUnitAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("answersAuthentication");
        QTest::addColumn<QList<FrameInfo>>("sent");
        QTest::addColumn<QList<FrameInfo>>("answers");
        QTest::addColumn<int>("modeAfter");
        const FrameInfo heartbeat = frame(0x110B, 1);
        // The unit's state, reported on a sync request before the sync end.
        const FrameInfo state = frame(0x1102, 2);
        QTest::newRow("authentication") << 3 << true << QList{frame(0x1101, 1), heartbeat}
                                        << QList{frame(0x1101, 3), heartbeat} << 3;
        QTest::newRow("sync request, Prof")
            << 1 << true << QList{frame(0x1109, 1), heartbeat} << QList{state, frame(0x110A, 1), heartbeat} << 1;
        QTest::newRow("sync request, HiFi")
            << 3 << true << QList{frame(0x1109, 1), heartbeat} << QList{state, frame(0x1387, 1), heartbeat} << 3;
        QTest::newRow("workspace load, its end only")
            << 2 << true << QList{frame(0x1108, 1), frame(0x2105, 30), frame(0x1108, 0), heartbeat}
            << QList{frame(0x110A, 1), heartbeat} << 2;
        QTest::newRow("mode choice Game")
            << 1 << true << QList{frame(0x1107, 1), heartbeat} << QList{frame(0x1101, 2), heartbeat} << 2;
        QTest::newRow("mode choice HiFi, then in HiFi")
            << 1 << true << QList{frame(0x1107, 0), frame(0x1101, 1), frame(0x1109, 1), heartbeat}
            << QList{frame(0x1101, 3), frame(0x1101, 3), state, frame(0x1387, 1), heartbeat} << 3;
        QTest::newRow("mode choice Pro audio from HiFi")
            << 3 << true << QList{frame(0x1107, 2), heartbeat} << QList{frame(0x1101, 1), heartbeat} << 1;
        QTest::newRow("mode choice of the mode in use")
            << 1 << true << QList{frame(0x1107, 2), heartbeat} << QList{heartbeat} << 1;
        QTest::newRow("mode choice out of range")
            << 1 << true << QList{frame(0x1107, 3), frame(0x1107, -1), heartbeat} << QList{heartbeat} << 1;
        QTest::newRow("mode choice to a silent unit")
            << 1 << false << QList{frame(0x1107, 1), heartbeat} << QList{heartbeat} << 1;
    }

    void simulatedUnitAnswers()
    {
        QFETCH(int, mode);
        QFETCH(bool, answersAuthentication);
        QFETCH(QList<FrameInfo>, sent);
        QFETCH(QList<FrameInfo>, answers);
        QFETCH(int, modeAfter);
        SimulatedZQ40 sim;
        sim.setDeviceMode(mode);
        sim.setAnswersAuthentication(answersAuthentication);
        sim.setSyncState({frame(0x1102, 2)});
        DeviceZQ40 device;
        FrameLog log(&device);
        QVERIFY(startLink(device));
        for (const FrameInfo& info : sent) {
            device.sendFrame(info);
        }
        QTRY_VERIFY(!log.frames.isEmpty() && log.frames.last() == sent.last());
        QCOMPARE(log.frames, answers);
        QCOMPARE(sim.deviceMode(), modeAfter);
    }

    void responderAddsAnswersOfItsOwn()
    {
        SimulatedZQ40 sim;
        sim.setAnswersAuthentication(false);
        sim.setResponder([](const FrameInfo& written) {
            return written.command == 0x1101 ? QList<FrameInfo>{frame(0x1201, 42)} : QList<FrameInfo>{};
        });
        DeviceZQ40 device;
        FrameLog log(&device);
        QVERIFY(startLink(device));
        device.in_fieldSystem_attributeChanged(QStringLiteral("MainWindow"), QStringLiteral("Auth"),
                                               QStringLiteral("1"));
        QTRY_COMPARE(log.frames, QList<FrameInfo>{frame(0x1201, 42)});
    }

    // A device object closes the link it ran on when it goes, and no later
    // one: a window deleted after the next connection opened leaves it open.
    void aDeviceClosesOnlyItsOwnLink()
    {
        SimulatedZQ40 sim;
        auto earlier = std::make_unique<DeviceType1>();
        QVERIFY(startLink(*earlier));
        earlier->stop();
        auto later = std::make_unique<DeviceType1>();
        QVERIFY(startLink(*later));
        earlier.reset();
        QVERIFY(USBHidDevice::instance().isOpen());
        QCOMPARE(sim.closeCount(), 1);
        later.reset();
        QVERIFY(!USBHidDevice::instance().isOpen());
        QCOMPARE(sim.closeCount(), 2);
    }

    void stopWithoutStartReturnsAtOnce()
    {
        DeviceType1 device;
        device.sendFrame(frame(0x1101, 1));
        device.stop();
        device.stop();
        QVERIFY(!device.isRunning());
    }
};

ZQ_TEST_MAIN(tst_DeviceLink)
#include "tst_DeviceLink.moc"
