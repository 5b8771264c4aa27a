// A stereo mixer strip wired to the ZQ40's device object as the main window
// wires the mixer column, over the simulated unit: the frames its first load
// writes, and a level report that moves its meter.

#include "MixerStripFixture.h"
#include "device/DeviceZQ40.h"
#include "strips/mixer/MixerS1M4.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

} // namespace

class tst_MixerStripsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void loadWritesEveryMixAndLevelsMoveTheMeter()
    {
        PanelTest::resetWorkspace();
        MixerTest::Console<MixerS1M4> console({"MixA", "MixB"}, "Mixer_IN12", "IN 1/2");
        connect(&console.strip, &MixerBase::attributeChanged, &mLink.device(),
                &DeviceZQ40::in_fieldMixer_attributeChanged, Qt::UniqueConnection);
        // A dispatcher as the main window's: the mixer meter of the strip's left channel.
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &console.strip, [&](DeviceType1::FrameInfo frame) {
            if (frame.command == 0x4901) {
                console.strip.setMeterLevelLeft(frame.value);
            }
        });
        mLink.sim().clearWritten();
        console.open("mixer-on-device");
        QCOMPARE(mLink.written(), QuietZQ40::frames({{0x4301, 33554432},
                                                      {0x4302, 0},
                                                      {0x4401, 0},
                                                      {0x4402, 33554432},
                                                      {0x4101, 33554432},
                                                      {0x4102, 0},
                                                      {0x4201, 0},
                                                      {0x4202, 33554432}}));

        // -12 dB on the left input, the fader at +6: the mix bar shows whole dB
        // toward zero of a sum a hair under -6 dB, so -7.
        console.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->setValue(6);
        const MeterModel& meter = console.strip.findChild<VolumeMeterS1M4*>("widgetLinkedMeterLeft")->model();
        mLink.sim().injectFrame(0x4901, -120);
        QTRY_COMPARE(meter.target(0), -12);
        QCOMPARE(meter.target(1), -7);
        QCOMPARE(mLink.written(), Frames());
    }

private:
    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_MixerStripsOnDevice)
#include "tst_MixerStripsOnDevice.moc"
