// Device link throughput and latency against the simulated ZQ40:
// - triples mapped per second by the ZQ40 map (slot call up to the queued frame),
//   with the sender thread idle (each frame wakes it) and busy,
// - frames written per second through the sender thread,
// - latency from attributeChanged to the HID write, median and 99th percentile.
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "support/SimulatedZQ40.h"

#include <benchmark/benchmark.h>

#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The strips' signal, connected straight to the device slots as the main window does.
class Strip : public QObject
{
    Q_OBJECT

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};

struct Triple
{
    void (DeviceZQ40::*slot)(QString, QString, QString);
    QString objectName;
    QString attribute;
    QString value;
};

// A mix of everyday changes: faders, mixer cross points, gains in fixed point, EQ bands, HiFi EQ data.
std::vector<Triple> everydayTriples()
{
    return {
        {&DeviceZQ40::in_fieldInput_attributeChanged, "Input_IN1", "GAIN", "38"},
        {&DeviceZQ40::in_fieldMixer_attributeChanged, "Mixer_PB12", "MixA_GainMLCL", "28444"},
        {&DeviceZQ40::in_fieldLoopback_attributeChanged, "Loopback_LB12", "GAIN", "-6.5"},
        {&DeviceZQ40::in_fieldOutput_attributeChanged, "Output_HP", "GAIN", "-20"},
        {&DeviceZQ40::in_fieldOutput_attributeChanged, "Output_HP@EQ@1@3", "Gain", "-2.5"},
        {&DeviceZQ40::in_fieldOutput_attributeChanged, "Output_HP@CH@1", "GAINLeft", "3"},
        {&DeviceZQ40::in_playback_attributeChanged, "Mixer_PB34", "GAIN", "-3"},
        {&DeviceZQ40::in_fieldEffect_attributeChanged, "Effect_Integration", "Width", "0.57"},
        {&DeviceZQ40::in_Equalizer_attributeChanged, "EQ_IN1@4", "Q", "0.707"},
        {&DeviceZQ40::in_Compressor_attributeChanged, "Compressor_IN1", "Ratio", "2.5"},
        {&DeviceZQ40::in_HIFIMenu_attributeChanged, "HIFI_Widget", "EqDataGainL", "3@-35"},
        {&DeviceZQ40::in_fieldInput_attributeChanged, "Input_IN2", "Save_GAIN", "38"},
    };
}

// The simulated device with the link open and the device threads running.
struct Link
{
    Link()
    {
        sim.setAnswersAuthentication(false);
        sim.setAnswersHeartbeat(false);
        USBHidDevice::instance().open(SimulatedZQ40::kVendorId, SimulatedZQ40::kProductId);
        device.start();
    }
    // Waits until the device has received count reports in all, then forgets
    // them; false when they did not all come.
    bool drain(int count)
    {
        const bool all = sim.waitForWrites(count, 10000);
        sim.clearWritten();
        return all;
    }

    SimulatedZQ40 sim;
    DeviceZQ40 device;
};

// Maps the everyday triples round and round; every 100,000 the recorded
// reports are let go (and held writes released), outside the timing.
void mapTriples(benchmark::State& state, bool senderBusy)
{
    Link link;
    const std::vector<Triple> triples = everydayTriples();
    std::size_t next = 0;
    int sinceDrain = 0;
    if (senderBusy) {
        link.sim.blockWrites();
    }
    for (auto _ : state) {
        const Triple& triple = triples[next];
        (link.device.*triple.slot)(triple.objectName, triple.attribute, triple.value);
        next = next + 1 == triples.size() ? 0 : next + 1;
        if (++sinceDrain == 100000) {
            state.PauseTiming();
            if (senderBusy) {
                link.sim.releaseWrites();
                link.sim.reportsBeforeMark(link.device);
                link.sim.blockWrites();
            } else {
                link.sim.clearWritten();
            }
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    link.sim.releaseWrites();
    state.SetItemsProcessed(state.iterations());
}

// The sender waits on an empty queue, so every frame wakes it.
void BM_TriplesMapped(benchmark::State& state)
{
    mapTriples(state, false);
}
BENCHMARK(BM_TriplesMapped);

// The sender is busy with a write, as when changes come faster than the device
// takes them: queueing a frame needs no wake-up, so this is what the map costs.
void BM_TriplesMappedSenderBusy(benchmark::State& state)
{
    mapTriples(state, true);
}
BENCHMARK(BM_TriplesMappedSenderBusy);

void BM_FramesWrittenThroughSender(benchmark::State& state)
{
    Link link;
    const int frames = int(state.range(0));
    DeviceType1::FrameInfo frame;
    frame.command = 0x2105;
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            frame.value = i;
            link.device.sendFrame(frame);
        }
        if (!link.drain(frames)) {
            state.SkipWithError("the device did not receive every frame");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_FramesWrittenThroughSender)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LatencyAttributeChangedToWrite(benchmark::State& state)
{
    Link link;
    std::atomic<Clock::rep> writtenAt{0};
    link.sim.setResponder([&writtenAt](const DeviceType1::FrameInfo&) {
        writtenAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
        return QList<DeviceType1::FrameInfo>();
    });
    Strip strip;
    QObject::connect(&strip, &Strip::attributeChanged, &link.device, &DeviceZQ40::in_fieldInput_attributeChanged);
    const QString name = QStringLiteral("Input_IN1");
    const QString attribute = QStringLiteral("GAIN");
    std::vector<double> latencies;
    int value = 0;
    for (auto _ : state) {
        writtenAt.store(0, std::memory_order_relaxed);
        const Clock::time_point changed = Clock::now();
        emit strip.attributeChanged(name, attribute, QString::number(++value % 60));
        Clock::rep written = 0;
        while ((written = writtenAt.load(std::memory_order_acquire)) == 0) {
        }
        latencies.push_back(
            std::chrono::duration<double, std::micro>(Clock::duration(written) - changed.time_since_epoch()).count());
        if (latencies.size() % 10000 == 0) {
            link.sim.clearWritten();
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&latencies](double p) {
        return latencies[std::min(latencies.size() - 1, std::size_t(p * double(latencies.size())))];
    };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = latencies.back();
}
BENCHMARK(BM_LatencyAttributeChangedToWrite)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

#include "bench_device.moc"
