/*
 * Stands in for the ZQ40 behind the HID library, with every backend call and every test-side
 * setter going through one mutex. A write is recorded, and a well-formed one is decoded and
 * answered: answer() queues input reports by the unit's own rules, then the responder runs outside
 * the lock and injects its frames after those. A read waits on mInputChanged until input is
 * queued, a fault is set, the unit is pulled out or the handle is closed; while it waits it queues
 * the meter rounds that fall due itself. Tests wait on mOutputChanged for writes and held writes,
 * and on mReaderWaits for an idle reader.
 */
#include "support/SimulatedZQ40.h"

#include "device/CommandId.h"
#include "device/USBHidDevice.h"
#include "device/ZQ40Command.h"
#include "support/MeterReports.h"
#include "support/PeqUploadFrames.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

// The command ids answer() compares with the command of each well-formed written frame.
constexpr quint16 kAuthentication = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_connect_state);
constexpr quint16 kHeartbeat = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_PC_Wake_Up);
constexpr quint16 kNeedSync = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_Need_Sync);
constexpr quint16 kSyncOk = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_SyncOK);
constexpr quint16 kHiFiSyncOk = CommandId::make(ZQ40::cmdS, ZQ40::Sc_hifi_infomation, ZQ40::Sa_hifi_new_Sync);
// The console's workspace load: 1 as it starts, 0 when every value was sent.
constexpr quint16 kLoadBracket = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_Connect_SE_Signal);
// A console's mode choice; answer() takes only values 0 to 2, which index kModeOfChoice.
constexpr quint16 kModeSelect = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_Firmware);
// The mode a "ModeSelect" value picks (0 HiFi, 1 Game, 2 Pro audio) as the
// authentication answer names it (1 Prof, 2 Game, 3 HiFi).
constexpr int kModeOfChoice[] = {MeterReports::kHiFiMode, MeterReports::kGameMode, MeterReports::kProfMode};

// A 16-byte report: the 15-byte frame as both directions carry it, at
// frameAt, and one zero byte (the report number before an output frame, the
// spare byte after an input frame).
void writeReport(unsigned char* report, quint16 command, qint32 value, int frameAt)
{
    // Cast to unsigned so the right shifts take the raw bits: a value of -2 goes out as the bytes
    // FF FF FF FE.
    const auto v = static_cast<quint32>(value);
    const unsigned char frame[15] = {0x22,
                                     0x33,
                                     0x20,
                                     0x01,
                                     0x01,
                                     static_cast<unsigned char>(command >> 8),
                                     static_cast<unsigned char>(command),
                                     static_cast<unsigned char>(v >> 24),
                                     static_cast<unsigned char>(v >> 16),
                                     static_cast<unsigned char>(v >> 8),
                                     static_cast<unsigned char>(v),
                                     0x00,
                                     0x00,
                                     0x66,
                                     0x77};
    // The zero byte lies outside the frame: with frameAt 1 the frame fills bytes 1 to 15 and byte
    // 0 is zeroed, with frameAt 0 it fills bytes 0 to 14 and byte 15 is zeroed.
    report[frameAt == 0 ? sizeof frame : 0] = 0;
    std::memcpy(report + frameAt, frame, sizeof frame);
}

QByteArray reportBytes(quint16 command, qint32 value, int frameAt)
{
    QByteArray report(DeviceType1::kReportSize, '\0');
    writeReport(reinterpret_cast<unsigned char*>(report.data()), command, value, frameAt);
    return report;
}

// Decodes the frame behind the report number of an output report.
DeviceType1::FrameInfo decodeOutput(const QByteArray& report)
{
    DeviceType1::FrameInfo frame;
    // A report too short to hold the value bytes decodes as a default FrameInfo.
    if (report.size() < 12) {
        return frame;
    }
    const auto byte = [&report](int i) { return static_cast<quint32>(static_cast<unsigned char>(report.at(i))); };
    // Offsets are one more than in the frame because of the report number at byte 0: op, aux1 and
    // aux2 are the frame's third to fifth bytes, and the command and value follow big-endian.
    frame.op = static_cast<quint8>(byte(3));
    frame.aux1 = static_cast<quint8>(byte(4));
    frame.aux2 = static_cast<quint8>(byte(5));
    frame.command = static_cast<quint16>((byte(6) << 8) | byte(7));
    // Assembled unsigned and only then cast, so bytes FF FF FF FF decode as -1.
    frame.value = static_cast<qint32>((byte(8) << 24) | (byte(9) << 16) | (byte(10) << 8) | byte(11));
    return frame;
}

// The unit's three EQ sets: a bass lift and a presence dip, a V shape, a
// gentle treble cut; the left and right bands alike.
std::array<PeqUploadFrames::Set, 3> sampleEqSets()
{
    struct Row
    {
        quint8 type;
        qint8 gainTenths;
        qint32 frequency;
    };
    static const QList<QList<Row>> kSets = {{{4, 40, 80}, {0, -30, 3000}, {0, 15, 8000}},
                                            {{4, 50, 60}, {0, -40, 1000}, {5, 45, 10000}},
                                            {{0, 10, 200}, {5, -35, 6000}}};
    std::array<PeqUploadFrames::Set, 3> sets;
    for (int s = 0; s < 3; ++s) {
        PeqUploadFrames::Set& set = sets[size_t(s)];
        // Every set lowers both preamps by 30 tenths before its bands.
        set.preampLeftTenths = set.preampRightTenths = -30;
        // Each set has ten bands. Those past the set's listed rows are disabled but still carry a
        // frequency of 100·(b+1), so index 3 of the third set is disabled at 400.
        for (int b = 0; b < 10; ++b) {
            PeqUploadFrames::Band band;
            band.enabled = b < kSets[s].size();
            band.frequency = 100 * (b + 1);
            if (band.enabled) {
                band.type = kSets[s][b].type;
                band.gainTenths = kSets[s][b].gainTenths;
                band.frequency = kSets[s][b].frequency;
            }
            set.left[size_t(b)] = set.right[size_t(b)] = band;
        }
    }
    return sets;
}

// Only a report that passes this is decoded and answered by write(); any other is recorded and
// nothing more. It needs exactly 16 bytes, report number 0, the 22 33 head at bytes 1 and 2 and
// the 66 77 tail at bytes 14 and 15.
bool isWellFormedOutput(const QByteArray& report)
{
    return report.size() == 16 && report.at(0) == 0 && report.at(1) == 0x22 && report.at(2) == 0x33 &&
           report.at(14) == 0x66 && report.at(15) == 0x77;
}

} // namespace

SimulatedZQ40::SimulatedZQ40()
{
    // From here on USBHidDevice makes its HID calls on this object.
    USBHidDevice::instance().setBackend(this);
}

SimulatedZQ40::~SimulatedZQ40()
{
    // A writer held in write() waits for mBlockWrites to clear, so it is released before the link
    // is closed and the backend removed.
    releaseWrites();
    USBHidDevice::instance().close();
    USBHidDevice::instance().setBackend(nullptr);
}

QByteArray SimulatedZQ40::inputReport(quint16 command, qint32 value)
{
    // Input reports carry the frame from byte 0 with the spare byte last.
    return reportBytes(command, value, 0);
}

QByteArray SimulatedZQ40::outputReport(quint16 command, qint32 value)
{
    // Output reports start with report number 0 and carry the frame from byte 1.
    return reportBytes(command, value, 1);
}

void SimulatedZQ40::setDeviceMode(int mode)
{
    std::lock_guard<std::mutex> lock(mMutex);
    takeMode(mode);
}

void SimulatedZQ40::takeMode(int mode)
{
    // Only a real change resets the shown mode to 0, until the console next sends the sync
    // request; the meter rounds follow mShownMode.
    if (mode != mDeviceMode) {
        mDeviceMode = mode;
        mShownMode = 0;
    }
}

int SimulatedZQ40::shownMode() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mShownMode;
}

int SimulatedZQ40::deviceMode() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDeviceMode;
}

void SimulatedZQ40::setAnswersAuthentication(bool answers)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswersAuthentication = answers;
}

void SimulatedZQ40::setAnswersHeartbeat(bool answers)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswersHeartbeat = answers;
}

void SimulatedZQ40::setAnswersSync(bool answers)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAnswersSync = answers;
}

void SimulatedZQ40::setSyncState(const QList<FrameInfo>& reports)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSyncState = reports;
}

QList<SimulatedZQ40::FrameInfo> SimulatedZQ40::sampleState()
{
    static const QList<QPair<quint16, qint32>> kReports = {
        {0x1102, 1},    // brightness: normal
        {0x1103, 1},    // level meter style: colour
        {0x1104, 1},    // auto power on
        {0x1106, 1},    // an OTG unit is attached
        {0x1113, 0},    // device language: English
        {0x1201, 105},  // hardware 1.05
        {0x1202, 1},    // firmware 01.00.02.03.04
        {0x1203, 0},    // firmware part
        {0x1204, 2},    // firmware part
        {0x1205, 3},    // firmware part
        {0x1206, 4},    // firmware part
        {0x2105, 30},   // IN 1 gain
        {0x2205, 24},   // IN 2 gain
        {0x2102, 1},    // IN 1 phantom power
        {0x3103, 20},   // main output gain
        {0x3102, 2},    // main output source: Mix B
        {0x1320, 1},    // HiFi input select: USB-C
        {0x1330, 2},    // HiFi output select
        {0x1332, 1},    // PCM filter F2
        {0x1333, 1},    // headphone gain high
        {0x1334, 1500}, // balance 3 steps right
        {0x1340, 1},    // PEQ on
        {0x1389, 138},  // volume -30 dB
        {0x138A, 4},    // PCM 96k
    };
    QList<FrameInfo> frames;
    const auto add = [&frames](quint16 command, qint32 value) {
        FrameInfo frame;
        frame.command = command;
        frame.value = value;
        frames << frame;
    };
    // The HiFi EQ sets first, so the graph shows the unit's curves.
    add(PeqUploadFrames::kStartEnd, 1);
    // The PEQ image of the three sample sets goes out as chunk frames between a start frame (1)
    // and an end frame (0), ahead of the settings reports.
    for (qint32 chunk : PeqUploadFrames::chunks(PeqUploadFrames::image(0, false, sampleEqSets()))) {
        add(PeqUploadFrames::kChunk, chunk);
    }
    add(PeqUploadFrames::kStartEnd, 0);
    for (const auto& [command, value] : kReports) {
        add(command, value);
    }
    return frames;
}

void SimulatedZQ40::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mResponder = std::move(responder);
}

void SimulatedZQ40::setPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mPresent = present;
    // Wakes a waiting reader, so after an unplug it fails at once instead of at its timeout.
    mInputChanged.notify_all();
}

void SimulatedZQ40::injectReport(const QByteArray& report)
{
    std::lock_guard<std::mutex> lock(mMutex);
    QueuedReport& queued = mInput.emplace_back();
    // Cut to kLargestReport bytes. An empty report is queued with length 0 and reads as 0 bytes,
    // the same return as a read that timed out.
    queued.length = std::min(int(report.size()), kLargestReport);
    std::memcpy(queued.bytes.data(), report.constData(), std::size_t(queued.length));
    mInputChanged.notify_all();
}

void SimulatedZQ40::injectFrame(quint16 command, qint32 value)
{
    injectReport(inputReport(command, value));
}

void SimulatedZQ40::injectFrames(const QList<FrameInfo>& frames)
{
    // One lock over the whole list, so a reader never sees only part of the burst.
    std::lock_guard<std::mutex> lock(mMutex);
    for (const FrameInfo& frame : frames) {
        queueReport(frame.command, frame.value);
    }
    mInputChanged.notify_all();
}

void SimulatedZQ40::sendMeterRounds(std::chrono::milliseconds period)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mMeterPeriod = period;
    // The first round comes one period after this call, not at once.
    mNextMeterRound = std::chrono::steady_clock::now() + period;
    mInputChanged.notify_all();
}

void SimulatedZQ40::queueReport(quint16 command, qint32 value)
{
    QueuedReport& queued = mInput.emplace_back();
    // Called with mMutex held; the report gets the full input-report length.
    writeReport(queued.bytes.data(), command, value, 0);
    queued.length = DeviceType1::kReportSize;
}

void SimulatedZQ40::queueDueMeterRound(std::chrono::steady_clock::time_point now)
{
    // A period of 0 turns the rounds off; otherwise nothing is queued before the round's time.
    if (mMeterPeriod.count() == 0 || now < mNextMeterRound) {
        return;
    }
    // mMeterRound counts up with each round, which is what moves the levels.
    MeterReports::sendRound(mShownMode, mMeterRound++,
                            [this](quint16 command, qint32 value) { queueReport(command, value); });
    // A round that is late is not made up for: the next one follows a period later.
    mNextMeterRound += mMeterPeriod;
    // For example, with a period of 50, a round due at 100 and a read at 230: one round is queued,
    // the next time of 150 has already passed, so it becomes 280.
    if (mNextMeterRound <= now) {
        mNextMeterRound = now + mMeterPeriod;
    }
}

bool SimulatedZQ40::waitForReaderIdle(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    // Satisfied only when nothing unread is queued and at least one read is inside readTimeout; a
    // read notifies mReaderWaits as it starts waiting.
    return mReaderWaits.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [&] { return !hasInput() && mWaitingReads > 0; });
}

QList<QByteArray> SimulatedZQ40::writtenReports() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mWritten;
}

SimulatedZQ40::FrameInfo SimulatedZQ40::outputFrame(const QByteArray& report)
{
    return decodeOutput(report);
}

QList<SimulatedZQ40::FrameInfo> SimulatedZQ40::writtenFrames() const
{
    QList<FrameInfo> frames;
    for (const QByteArray& report : writtenReports()) {
        frames.append(decodeOutput(report));
    }
    return frames;
}

bool SimulatedZQ40::waitForWrites(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mOutputChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return mWritten.size() >= count; });
}

bool SimulatedZQ40::waitForFrame(quint16 command, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mOutputChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(mWritten.cbegin(), mWritten.cend(),
                           [command](const QByteArray& report) { return decodeOutput(report).command == command; });
    });
}

void SimulatedZQ40::clearWritten()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mWritten.clear();
}

QList<QByteArray> SimulatedZQ40::reportsBeforeMark(DeviceType1& device)
{
    FrameInfo mark;
    mark.command = kMarkCommand;
    device.sendFrame(mark);
    // With the default wait of 2000 ms, a mark that never comes back yields a one-entry list with
    // a message in place of reports.
    if (!waitForFrame(kMarkCommand))
        return {QByteArray("mark not written")};
    std::lock_guard<std::mutex> lock(mMutex);
    // Everything up to the first mark is returned; the mark and anything written after it are
    // cleared along with it.
    const auto markAt = std::find_if(mWritten.cbegin(), mWritten.cend(), [](const QByteArray& report) {
        return decodeOutput(report).command == kMarkCommand;
    });
    const QList<QByteArray> before(mWritten.cbegin(), markAt);
    mWritten.clear();
    return before;
}

void SimulatedZQ40::failNextRead()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFailNextRead = true;
    mInputChanged.notify_all();
}

void SimulatedZQ40::failNextWrite()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFailNextWrite = true;
}

void SimulatedZQ40::blockWrites()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBlockWrites = true;
}

void SimulatedZQ40::releaseWrites()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBlockWrites = false;
    mOutputChanged.notify_all();
}

bool SimulatedZQ40::waitForBlockedWrite(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mOutputChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return mBlockedWrites > 0; });
}

bool SimulatedZQ40::isOpen() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return !mOpenHandles.isEmpty();
}

int SimulatedZQ40::openCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mOpenCount;
}

int SimulatedZQ40::closeCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCloseCount;
}

int SimulatedZQ40::callsOnClosedHandle() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCallsOnClosedHandle;
}

int SimulatedZQ40::init()
{
    return 0;
}

int SimulatedZQ40::exit()
{
    return 0;
}

HidBackend::Handle SimulatedZQ40::open(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Fails while pulled out or for any other ids.
    if (!mPresent || vendorId != kVendorId || productId != kProductId) {
        return nullptr;
    }
    // Handles count up from 1 and are never reused, so a handle kept from before a reopen never
    // becomes current again.
    const quintptr handle = ++mLastHandle;
    mOpenHandles.insert(handle);
    ++mOpenCount;
    return reinterpret_cast<Handle>(handle);
}

bool SimulatedZQ40::isCurrent(Handle handle) const
{
    return mOpenHandles.contains(reinterpret_cast<quintptr>(handle));
}

int SimulatedZQ40::readTimeout(Handle handle, unsigned char* data, std::size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (!isCurrent(handle)) {
        ++mCallsOnClosedHandle;
        return -1;
    }
    // The count and the notify are what waitForReaderIdle watches.
    ++mWaitingReads;
    mReaderWaits.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const auto answered = [&] { return hasInput() || mFailNextRead || !mPresent || !isCurrent(handle); };
    // mMutex is released during each wait, so writers, injectors and close() can run. Each pass
    // queues a round that has fallen due, then sleeps until the deadline or the next round,
    // whichever is sooner.
    for (auto now = std::chrono::steady_clock::now(); !answered() && now < deadline;
         now = std::chrono::steady_clock::now()) {
        queueDueMeterRound(now);
        if (answered()) {
            break;
        }
        const bool rounds = mMeterPeriod.count() != 0;
        mInputChanged.wait_until(lock, rounds ? std::min(deadline, mNextMeterRound) : deadline);
    }
    --mWaitingReads;
    // The handle may have been closed during the wait; that also counts as a call on a closed
    // handle.
    if (!isCurrent(handle)) {
        ++mCallsOnClosedHandle;
        return -1;
    }
    // A fault set by failNextRead is used up by this read. A pulled-out unit fails every read, and
    // such a read clears a pending fault too.
    if (mFailNextRead || !mPresent) {
        mFailNextRead = false;
        return -1;
    }
    // The deadline passed with nothing queued.
    if (!hasInput()) {
        return 0;
    }
    const QueuedReport& report = mInput[mInputRead++];
    // A caller buffer shorter than the report gets only its first bytes, and the rest of that
    // report is lost.
    const std::size_t copied = std::min(length, static_cast<std::size_t>(report.length));
    std::memcpy(data, report.bytes.data(), copied);
    // The queue starts over in the room it has once every report was read,
    // or drops what was read when a reader that never catches up leaves much behind.
    if (!hasInput() || mInputRead >= kReadReportsKept) {
        mInput.erase(mInput.begin(), mInput.begin() + std::ptrdiff_t(mInputRead));
        mInputRead = 0;
    }
    return static_cast<int>(copied);
}

int SimulatedZQ40::write(Handle handle, const unsigned char* data, std::size_t length)
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (!isCurrent(handle)) {
        ++mCallsOnClosedHandle;
        return -1;
    }
    if (mBlockWrites) {
        // The count lets waitForBlockedWrite see that a write is held; the notify wakes it.
        ++mBlockedWrites;
        mOutputChanged.notify_all();
        mOutputChanged.wait(lock, [&] { return !mBlockWrites; });
        --mBlockedWrites;
        // The link may have been closed while the write was held.
        if (!isCurrent(handle)) {
            ++mCallsOnClosedHandle;
            return -1;
        }
    }
    // A write made to fail is used up here and is not recorded.
    if (mFailNextWrite || !mPresent) {
        mFailNextWrite = false;
        return -1;
    }
    const QByteArray report(reinterpret_cast<const char*>(data), static_cast<int>(length));
    // Recorded before any check, so malformed reports show up in writtenReports() too.
    mWritten.append(report);
    mOutputChanged.notify_all();
    if (!isWellFormedOutput(report)) {
        return static_cast<int>(length);
    }
    const FrameInfo frame = decodeOutput(report);
    answer(frame);
    // The responder is copied and called after unlocking because injectFrame takes mMutex itself,
    // and std::mutex is not recursive. Its replies are queued after the unit's own answers.
    Responder responder = mResponder;
    lock.unlock();
    if (responder) {
        for (const FrameInfo& reply : responder(frame)) {
            injectFrame(reply.command, reply.value);
        }
    }
    return static_cast<int>(length);
}

void SimulatedZQ40::answer(const FrameInfo& frame)
{
    // The size beforehand decides whether a reader needs waking at the end.
    const std::size_t queued = mInput.size();
    if (frame.command == kNeedSync) {
        // The console asks for the state once it shows the page of the mode.
        mShownMode = mDeviceMode;
    }
    // At most one branch answers a given frame. A disabled answer falls through to the later
    // tests, which do not match its command.
    if (frame.command == kAuthentication && mAnswersAuthentication) {
        queueReport(kAuthentication, mDeviceMode);
    } else if (frame.command == kHeartbeat && mAnswersHeartbeat) {
        queueReport(kHeartbeat, 1);
    } else if (frame.command == kNeedSync && mAnswersSync) {
        for (const FrameInfo& report : std::as_const(mSyncState)) {
            queueReport(report.command, report.value);
        }
        // Sent only in Game mode, and only once the console has sent a Gain while in Game mode.
        if (mDeviceMode == MeterReports::kGameMode && mCustomGain) {
            queueReport(MeterReports::kCompressorInputIn1, *mCustomGain);
        }
        queueSyncEnd();
    } else if (frame.command == kLoadBracket && frame.value == 0 && mAnswersSync) {
        // The console has sent the workspace's values: the unit has them all.
        queueSyncEnd();
    } else if (frame.command == MeterReports::kCompressorInputIn1 && mDeviceMode == MeterReports::kGameMode) {
        mCustomGain = frame.value;
    } else if (frame.command == kModeSelect && frame.value >= 0 && frame.value <= 2 && mAnswersAuthentication) {
        // The unit takes the mode and reports it as after a change on the unit.
        const int mode = kModeOfChoice[frame.value];
        // Choosing the mode the unit is already in brings no report.
        if (mode != mDeviceMode) {
            takeMode(mode);
            queueReport(kAuthentication, mode);
        }
    }
    if (mInput.size() != queued) {
        mInputChanged.notify_all();
    }
}

void SimulatedZQ40::queueSyncEnd()
{
    // In HiFi mode the sync ends with the HiFi menu's own frame, in the other modes with the
    // running one.
    if (mDeviceMode == MeterReports::kHiFiMode) {
        queueReport(kHiFiSyncOk, 1);
    } else {
        queueReport(kSyncOk, 1);
    }
}

void SimulatedZQ40::close(Handle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!isCurrent(handle)) {
        ++mCallsOnClosedHandle;
        return;
    }
    // Each handle closes once; a second close counts as a call on a closed handle. The notify
    // wakes a reader waiting on this handle, so it returns -1.
    mOpenHandles.remove(reinterpret_cast<quintptr>(handle));
    ++mCloseCount;
    mInputChanged.notify_all();
}
