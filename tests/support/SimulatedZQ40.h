#pragma once

#include "device/DeviceType1.h"
#include "device/HidBackend.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// A ZQ40 on the other end of the HID link, for tests. Constructing it puts it
// in place of the HID library; destroying it closes the link and restores the
// library. It speaks the real frame protocol: 16-byte output reports (report
// number 0 and a 15-byte frame) and 16-byte input reports.
//
// By default it answers as a unit does: the authentication with its mode, a
// heartbeat with a heartbeat reply, a sync request with its state (none
// unless set) and then the sync end, the end of a workspace load with the
// sync end, and a mode chosen by the console by taking that mode and
// reporting it as a mode changed on the unit is reported. The sync end is
// "sync done", in HiFi mode the HiFi menu's "sync done". In Game mode it
// keeps the CUSTOM tone's Gain the console last sent (on IN 1's compressor
// input level, MeterReports) and reports it at each sync before the sync
// end. A responder can add answers of its own. Every report written is
// recorded; any input report can be injected, malformed ones included; the
// next read or write can be made to fail, and writes can be held until
// released.
class SimulatedZQ40 : public HidBackend
{
public:
    using FrameInfo = DeviceType1::FrameInfo;
    // Extra answers to one written frame, queued as input reports.
    using Responder = std::function<QList<FrameInfo>(const FrameInfo& written)>;

    static constexpr unsigned short kVendorId = 0x152A;
    static constexpr unsigned short kProductId = 0x875E;
    // A command id no device map sends, used to mark the end of a test's frames.
    static constexpr quint16 kMarkCommand = 0xFFFF;

    SimulatedZQ40();
    ~SimulatedZQ40() override;
    SimulatedZQ40(const SimulatedZQ40&) = delete;
    SimulatedZQ40& operator=(const SimulatedZQ40&) = delete;

    // The 16-byte input report the device sends for a frame.
    static QByteArray inputReport(quint16 command, qint32 value);
    // The 16-byte output report the application writes for a frame.
    static QByteArray outputReport(quint16 command, qint32 value);
    // The frame of an output report, decoded without checks.
    static FrameInfo outputFrame(const QByteArray& report);

    // --- Behaviour
    // Value of the authentication answer: 1 Prof, 2 Game, 3 HiFi (default 1).
    void setDeviceMode(int mode);
    int deviceMode() const;
    // The mode whose page the console shows, as far as the unit knows: the
    // mode it was in when the console last asked for its state, while it
    // keeps that mode; 0 before (MeterReports).
    int shownMode() const;
    // Whether the authentication is answered (default true); a unit that does
    // not answer it does not report a mode chosen by the console either.
    void setAnswersAuthentication(bool answers);
    void setAnswersHeartbeat(bool answers);
    // Whether sync requests and the ends of workspace loads are answered (default true).
    void setAnswersSync(bool answers);
    // The reports a sync request is answered with before the sync end (default none).
    void setSyncState(const QList<FrameInfo>& reports);
    // The state of a unit in use: its settings, versions, an OTG unit
    // attached, channel gains and sources, the HiFi menu and its three EQ sets.
    static QList<FrameInfo> sampleState();
    void setResponder(Responder responder);
    // Plugged in (default) or pulled out: while pulled out, open fails and an open
    // link fails on its next read or write.
    void setPresent(bool present);

    // --- Input
    void injectReport(const QByteArray& report);
    void injectFrame(quint16 command, qint32 value);
    // The frames' reports queued at once, as the unit sends a burst.
    void injectFrames(const QList<FrameInfo>& frames);
    // From now on the unit sends a round of every meter report for the page
    // the console shows (shownMode, MeterReports) every period, with levels
    // that move from round to round, on the link's own time as a unit does:
    // a reader waiting for a report gets the round when it is due, without
    // any other thread to wake it. A period of 0 stops.
    void sendMeterRounds(std::chrono::milliseconds period);
    // Waits until every report queued was read and the reader waits for the next.
    bool waitForReaderIdle(int timeoutMs = 2000) const;

    // --- Output
    QList<QByteArray> writtenReports() const;
    // The frames of the written reports, decoded without checks.
    QList<FrameInfo> writtenFrames() const;
    // Waits until at least count reports were written in total.
    bool waitForWrites(int count, int timeoutMs = 2000) const;
    // Waits until a report with this command id was written.
    bool waitForFrame(quint16 command, int timeoutMs = 2000) const;
    void clearWritten();
    // Writes a mark frame through the device object and waits for it: returns the
    // reports written before the mark since the last clear, in order, and clears.
    QList<QByteArray> reportsBeforeMark(DeviceType1& device);

    // --- Faults
    void failNextRead();
    void failNextWrite();
    // Holds every write from now on until releaseWrites().
    void blockWrites();
    void releaseWrites();
    // Waits until a write is being held.
    bool waitForBlockedWrite(int timeoutMs = 2000) const;

    // --- Bookkeeping
    bool isOpen() const;
    int openCount() const;
    int closeCount() const;
    // Reads and writes made on a handle that was already closed (must stay 0).
    int callsOnClosedHandle() const;

    // HidBackend
    int init() override;
    int exit() override;
    Handle open(unsigned short vendorId, unsigned short productId) override;
    int readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds) override;
    int write(Handle handle, const unsigned char* data, std::size_t length) override;
    void close(Handle handle) override;

private:
    // The largest HID report; an injected report beyond it is cut to it.
    static constexpr int kLargestReport = 64;
    // Read reports the queue holds on to while unread ones follow them.
    static constexpr std::size_t kReadReportsKept = 1024;
    // An input report waiting for the reader, queued without an allocation of its own.
    struct QueuedReport
    {
        std::array<unsigned char, kLargestReport> bytes;
        int length;
    };

    bool hasInput() const { return mInputRead < mInput.size(); }
    // Queues the input report of a frame (under the lock).
    void queueReport(quint16 command, qint32 value);
    // Takes the mode; a new one is not yet shown by the console (under the lock).
    void takeMode(int mode);
    // Queues the meter round that is due, if one is (under the lock).
    void queueDueMeterRound(std::chrono::steady_clock::time_point now);
    bool isCurrent(Handle handle) const;
    // The unit's own answers to a frame written to it, queued (under the lock).
    void answer(const FrameInfo& frame);
    void queueSyncEnd();

    mutable std::mutex mMutex;
    // Input reports and faults for the reader; written reports and held writes for the others.
    mutable std::condition_variable mInputChanged;
    mutable std::condition_variable mOutputChanged;
    mutable std::condition_variable mReaderWaits;
    // Reports from mInputRead on are still to be read; the vector keeps its
    // room once all were read, so a burst of reports allocates nothing.
    std::vector<QueuedReport> mInput;
    std::size_t mInputRead = 0;
    std::chrono::milliseconds mMeterPeriod{0};
    std::chrono::steady_clock::time_point mNextMeterRound;
    int mMeterRound = 0;
    QList<QByteArray> mWritten;
    Responder mResponder;
    QList<FrameInfo> mSyncState;
    // The CUSTOM tone's Gain the console sent in Game mode, once it sent one.
    std::optional<qint32> mCustomGain;
    int mDeviceMode = 1;
    int mShownMode = 0;
    bool mAnswersAuthentication = true;
    bool mAnswersHeartbeat = true;
    bool mAnswersSync = true;
    bool mPresent = true;
    bool mFailNextRead = false;
    bool mFailNextWrite = false;
    bool mBlockWrites = false;
    int mBlockedWrites = 0;
    int mWaitingReads = 0;
    QSet<quintptr> mOpenHandles;
    quintptr mLastHandle = 0;
    int mOpenCount = 0;
    int mCloseCount = 0;
    int mCallsOnClosedHandle = 0;
};
