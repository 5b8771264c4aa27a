/*
 * Tests the singleton USBHidDevice wrapper against two backends: CountingBackend, which counts
 * library calls and returns results the test sets, and the simulated ZQ40 device from the test
 * support. Each test builds its backend on the stack. CountingBackend installs itself on
 * construction and, when destroyed, closes the wrapper and uninstalls itself, so no open handle
 * carries into the next test. The tests check four things: calls made without a handle never reach
 * the library, a zero-length read keeps the handle open, a failing read or write closes the handle
 * exactly once, and a close from another thread waits for a read already inside the library.
 */
#include "device/USBHidDevice.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QtTest>

#include <atomic>
#include <thread>

// Counts every library call, so a test can see when the wrapper reaches the
// library. It is the wrapper's backend while it lives, and closes what is
// open on it before it goes.
class CountingBackend : public HidBackend
{
public:
    CountingBackend() { USBHidDevice::instance().setBackend(this); }
    // The wrapper's close must run while this backend is still installed, so that an open handle
    // is released through this object's close and counted, before the pointer is cleared.
    ~CountingBackend() override
    {
        USBHidDevice::instance().close();
        USBHidDevice::instance().setBackend(nullptr);
    }

    int init() override { return 0; }
    int exit() override { return 0; }
    // The comma expression counts the open and then hands back the backend itself as the handle,
    // which is never null, so every open succeeds.
    Handle open(unsigned short, unsigned short) override { return ++opens, this; }
    int readTimeout(Handle, unsigned char*, std::size_t, int milliseconds) override
    {
        ++reads;
        lastTimeout = milliseconds;
        // The default of 0 stands for a read that timed out with no data.
        return readResult;
    }
    int write(Handle, const unsigned char*, std::size_t length) override
    {
        ++writes;
        // A non-negative writeResult reports the whole length as written, e.g. 16 for a 16-byte
        // buffer; only a negative value is passed back as a failure.
        return writeResult < 0 ? writeResult : int(length);
    }
    void close(Handle) override { ++closes; }

    std::atomic<int> opens{0}, reads{0}, writes{0}, closes{0};
    int lastTimeout = 0;
    int readResult = 0;
    int writeResult = 0;
};

class tst_USBHidDevice : public QObject
{
    Q_OBJECT

private slots:
    void withoutHandleTheLibraryIsNotCalled()
    {
        CountingBackend backend;
        USBHidDevice& hid = USBHidDevice::instance();
        unsigned char buffer[16] = {};
        // With nothing opened the wrapper answers -1 itself; the sum checked below proves the
        // backend saw none of the three calls.
        QCOMPARE(hid.read(buffer, 16), -1);
        QCOMPARE(hid.write(buffer, 16), -1);
        hid.close();
        QCOMPARE(backend.reads.load() + backend.writes.load() + backend.closes.load(), 0);
    }

    void timeoutKeepsTheHandleOpen()
    {
        CountingBackend backend;
        USBHidDevice& hid = USBHidDevice::instance();
        QVERIFY(hid.open(0x152A, 0x875E));
        unsigned char buffer[16] = {};
        QCOMPARE(hid.read(buffer, 16), 0);
        // The wrapper asks the library to wait at most 200 ms per read.
        QCOMPARE(backend.lastTimeout, 200);
        QVERIFY(hid.isOpen());
        QCOMPARE(hid.read(buffer, 16), 0);
        QCOMPARE(backend.reads.load(), 2);
    }

    void failedCallsCloseTheHandle_data()
    {
        QTest::addColumn<bool>("failRead");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }
    void failedCallsCloseTheHandle()
    {
        QFETCH(bool, failRead);
        CountingBackend backend;
        (failRead ? backend.readResult : backend.writeResult) = -1;
        USBHidDevice& hid = USBHidDevice::instance();
        QVERIFY(hid.open(0x152A, 0x875E));
        unsigned char buffer[16] = {};
        QCOMPARE(failRead ? hid.read(buffer, 16) : hid.write(buffer, 16), -1);
        QCOMPARE(backend.closes.load(), 1);
        QVERIFY(!hid.isOpen());
        // Counts taken after the failure; if the closed wrapper reached the library again, they
        // would grow.
        const int calls = backend.reads + backend.writes;
        QCOMPARE(hid.read(buffer, 16), -1);
        QCOMPARE(hid.write(buffer, 16), -1);
        QCOMPARE(backend.reads + backend.writes, calls);
    }

    void closeIsIdempotentAndOpenReplacesAStaleHandle()
    {
        CountingBackend backend;
        USBHidDevice& hid = USBHidDevice::instance();
        QVERIFY(hid.open(0x152A, 0x875E));
        // Opening while already open releases the old handle first, which is why one close is
        // counted before any explicit close.
        QVERIFY(hid.open(0x152A, 0x875E));
        QCOMPARE(backend.closes.load(), 1);
        hid.close();
        // The second close finds no handle and does nothing, so the count stays at 2.
        hid.close();
        QCOMPARE(backend.closes.load(), 2);
    }

    void openFailsWhenNoDeviceIsAttached()
    {
        SimulatedZQ40 device;
        device.setPresent(false);
        QVERIFY(!USBHidDevice::instance().open(0x152A, 0x875E));
        device.setPresent(true);
        // The device is present, but 0x875C does not match its product id, so the open still
        // fails.
        QVERIFY(!USBHidDevice::instance().open(0x152A, 0x875C));
        QVERIFY(USBHidDevice::instance().open(0x152A, 0x875E));
    }

    // Closing on one thread while another reads must not free the handle under the read.
    void closeDuringAReadWaitsForTheReadToLetGo()
    {
        SimulatedZQ40 device;
        USBHidDevice& hid = USBHidDevice::instance();
        QVERIFY(hid.open(0x152A, 0x875E));
        std::atomic<int> readResult{1};
        std::thread reader([&] {
            unsigned char buffer[16] = {};
            readResult = hid.read(buffer, 16);
        });
        // The close comes while the read waits in the library, not before it began.
        const bool reading = device.waitForReaderIdle();
        hid.close();
        reader.join();
        QVERIFY2(reading, "the read never began");
        QVERIFY(!hid.isOpen());
        // A read cut short by the close reports 0, not -1.
        QCOMPARE(readResult.load(), 0);
        QCOMPARE(device.callsOnClosedHandle(), 0);
        QCOMPARE(device.closeCount(), 1);
    }

    // A failed write on one thread while the other keeps reading and writing.
    void concurrentFailuresCloseOnce()
    {
        SimulatedZQ40 device;
        USBHidDevice& hid = USBHidDevice::instance();
        for (int round = 0; round < 20; ++round) {
            QVERIFY(hid.open(0x152A, 0x875E));
            std::thread reader([&] {
                unsigned char buffer[16] = {};
                // The reader spins until a read returns -1, which happens only after the failed
                // write below has closed the handle.
                while (hid.read(buffer, 16) != -1) {
                }
            });
            const QByteArray report = SimulatedZQ40::outputReport(0x2105, round);
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(hid.write(reinterpret_cast<const unsigned char*>(report.constData()), 16), 16);
            }
            device.failNextWrite();
            // The failed write closes the handle while the reader may be inside a read, so both
            // threads can meet the failure together.
            QCOMPARE(hid.write(reinterpret_cast<const unsigned char*>(report.constData()), 16), -1);
            reader.join();
        }
        // One close per round over 20 rounds: a failure seen on both threads still closes the
        // handle only once.
        QCOMPARE(device.closeCount(), 20);
        QCOMPARE(device.callsOnClosedHandle(), 0);
    }
};

ZQ_TEST_MAIN(tst_USBHidDevice)
#include "tst_USBHidDevice.moc"
