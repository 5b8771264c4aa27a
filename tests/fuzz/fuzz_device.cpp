// libFuzzer target over the two places where outside data enters the device
// link: input reports read from the device, and attribute triples turned into
// frames by the ZQ40 map. The first input byte chooses the path.
//
// Reports: the bytes are parsed as one input report; an accepted report must be
// exactly what the frame layout says.
// Triples: the second byte chooses the slot, the rest is object name, attribute
// and value separated by zero bytes; every frame written must be a well-formed
// output report, and HiFi EQ data must stay within its EQ channels.

#include "device/CommandId.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "device/ZQ40Command.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_device: %s\n", what);
    std::abort();
}

// A device that sends nothing and records every write.
class FuzzBackend : public HidBackend
{
public:
    int init() override { return 0; }
    int exit() override { return 0; }
    Handle open(unsigned short, unsigned short) override { return this; }
    int readTimeout(Handle, unsigned char*, std::size_t, int) override
    {
        // A quiet device: nothing to read.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 0;
    }
    int write(Handle, const unsigned char* data, std::size_t length) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWritten.append(QByteArray(reinterpret_cast<const char*>(data), int(length)));
        mWrittenChanged.notify_all();
        return int(length);
    }
    void close(Handle) override {}

    // Waits for the marker report and returns what was written before it.
    QList<QByteArray> takeWrittenUpTo(const QByteArray& marker)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mWrittenChanged.wait(lock, [&] { return mWritten.contains(marker); });
        QList<QByteArray> written = std::exchange(mWritten, {});
        written.removeAll(marker);
        return written;
    }

private:
    std::mutex mMutex;
    std::condition_variable mWrittenChanged;
    QList<QByteArray> mWritten;
};

FuzzBackend& backend()
{
    static FuzzBackend instance;
    static const bool installed = [] {
        USBHidDevice::instance().setBackend(&instance);
        return true;
    }();
    (void)installed;
    return instance;
}

void fuzzReport(const QByteArray& report)
{
    DeviceType1::FrameInfo frame;
    const int result =
        DeviceType1::parseReport(reinterpret_cast<const unsigned char*>(report.constData()), int(report.size()), &frame)
            ? 1
            : 0;
    const auto bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const bool wellFormed = report.size() == 16 && bytes[0] == 0x22 && bytes[1] == 0x33 && bytes[13] == 0x66 &&
                            bytes[14] == 0x77 && (bytes[5] | bytes[6]) != 0;
    if (result != (wellFormed ? 1 : 0)) {
        fail("a report was accepted or dropped against the frame layout");
    }
    if (result == 1) {
        const QByteArray encoded = DeviceType1::encodeFrame(frame);
        // The output report is the same frame behind report number 0, with zero spare bytes.
        if (encoded.mid(1, 11) != report.left(11) || encoded.mid(14, 2) != report.mid(13, 2)) {
            fail("an accepted report does not round-trip through the frame layout");
        }
    }
}

void checkWritten(const QByteArray& report)
{
    const auto bytes = reinterpret_cast<const unsigned char*>(report.constData());
    if (report.size() != 16 || bytes[0] != 0 || bytes[1] != 0x22 || bytes[2] != 0x33 || bytes[3] != 0x20 ||
        bytes[4] != 0x01 || bytes[5] != 0x01 || bytes[12] != 0 || bytes[13] != 0 || bytes[14] != 0x66 ||
        bytes[15] != 0x77) {
        fail("a malformed output report was written");
    }
    const auto command = quint16((bytes[6] << 8) | bytes[7]);
    if (CommandId::classOf(command) == ZQ40::cmdN) {
        fail("a frame without command class was written");
    }
    const int group = CommandId::groupOf(command);
    if (CommandId::classOf(command) == ZQ40::cmdS &&
        (group == ZQ40::Sa_hifi_new_data_EQ_L || group == ZQ40::Sa_hifi_new_data_EQ_R)) {
        const int channel = CommandId::registerOf(command) >> 4;
        if (channel < ZQ40::data_new_channel_1 || channel > ZQ40::new_gain) {
            fail("HiFi EQ data left its EQ channels");
        }
    }
}

void fuzzTriple(int slot, const QByteArray& text)
{
    static const char* const slotNames[] = {
        "in_fieldSystem_attributeChanged",       "in_fieldHead_attributeChanged",
        "in_fieldInput_attributeChanged",        "in_fieldMixer_attributeChanged",
        "in_fieldEffect_attributeChanged",       "in_fieldLoopback_attributeChanged",
        "in_fieldLoopback2_attributeChanged",    "in_fieldOutput_attributeChanged",
        "in_playback_attributeChanged",          "in_Equalizer_attributeChanged",
        "in_Compressor_attributeChanged",        "in_Expander_attributeChanged",
        "in_Denoise_attributeChanged",           "in_Ducking_attributeChanged",
        "in_AudioBoost_Custom_attributeChanged", "in_HIFIMenu_attributeChanged"};
    const QList<QByteArray> parts = text.split('\0');
    const auto part = [&parts](int i) { return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString(); };
    // One device link for the whole run; a marker frame ends the frames of each triple.
    // Built after the backend and the HID wrapper, so it is stopped before they go at exit.
    static const std::unique_ptr<DeviceZQ40> device = [] {
        backend();
        USBHidDevice::instance().open(DeviceZQ40::kVendorId, DeviceZQ40::kProductId);
        auto started = std::make_unique<DeviceZQ40>();
        started->start();
        return started;
    }();
    DeviceType1::FrameInfo marker;
    marker.command = 0xFFFF;
    if (!QMetaObject::invokeMethod(device.get(), slotNames[slot % 16], Qt::DirectConnection, Q_ARG(QString, part(0)),
                                   Q_ARG(QString, part(1)), Q_ARG(QString, part(2)))) {
        fail("slot not found");
    }
    device->sendFrame(marker);
    for (const QByteArray& report : backend().takeWrittenUpTo(DeviceType1::encodeFrame(marker))) {
        checkWritten(report);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] % 2 == 0) {
        fuzzReport(rest);
    } else if (!rest.isEmpty()) {
        fuzzTriple(static_cast<unsigned char>(rest.at(0)), rest.mid(1));
    }
    return 0;
}
