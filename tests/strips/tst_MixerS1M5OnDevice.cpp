// The Prof page's seven mixer strips wired to the ZQ40's device object as
// the main window wires them, over the simulated unit: the frames of a new
// group's load, a fader step in another mix, and the playback level reports
// that move a strip's meters.

#include "MixerStripFixture.h"
#include "device/DeviceZQ40.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"

#include <QtTest>

#include <algorithm>

namespace {

using Frames = QList<QPair<quint16, qint32>>;

// The mixer frames written since the last call whose register is one of
// these, in order (a mark frame waits for every frame sent before it).
Frames mixerFrames(QuietZQ40& link, std::initializer_list<quint8> registers)
{
    DeviceType1::FrameInfo mark;
    mark.command = SimulatedZQ40::kMarkCommand;
    link.device().sendFrame(mark);
    Frames frames;
    if (!link.sim().waitForFrame(SimulatedZQ40::kMarkCommand)) {
        return {{0, 0}};
    }
    for (const DeviceType1::FrameInfo& frame : link.sim().writtenFrames()) {
        if (frame.command == SimulatedZQ40::kMarkCommand) {
            break;
        }
        const quint8 reg = frame.command & 0xFF;
        if ((frame.command >> 12) == 0x4 && std::find(registers.begin(), registers.end(), reg) != registers.end()) {
            frames << qMakePair(quint16(frame.command), qint32(frame.value));
        }
    }
    link.sim().clearWritten();
    return frames;
}

} // namespace

class tst_MixerS1M5OnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void sevenStripsOnTheDevice()
    {
        PanelTest::resetWorkspace();
        MixerTest::ProfConsole console;
        for (const auto& strip : console.strips) {
            connect(strip.get(), &MixerBase::attributeChanged, &mLink.device(),
                    &DeviceZQ40::in_fieldMixer_attributeChanged, Qt::UniqueConnection);
        }
        // A dispatcher in place of the main window's: the playback levels go
        // to the first playback pair's meters.
        MixerS1M5& playback = console.strip("Mixer_PB12");
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &playback, [&](DeviceType1::FrameInfo frame) {
            if (frame.command == 0x4901) {
                playback.setMeterLevelLeft(frame.value);
            } else if (frame.command == 0x4902) {
                playback.setMeterLevelRight(frame.value);
            }
        });
        mLink.sim().clearWritten();
        QCOMPARE(console.open("prof-mixer-on-device").size(), 7 * 12);
        // OTG IN's new group: MixB, MixC, then MixA on show, left to left and right to right.
        QCOMPARE(mixerFrames(mLink, {0x05, 0x06}), Frames({{0x4305, 33554432},
                                                           {0x4306, 0},
                                                           {0x4405, 0},
                                                           {0x4406, 33554432},
                                                           {0x4505, 33554432},
                                                           {0x4506, 0},
                                                           {0x4605, 0},
                                                           {0x4606, 33554432},
                                                           {0x4105, 33554432},
                                                           {0x4106, 0},
                                                           {0x4205, 0},
                                                           {0x4206, 33554432}}));

        // MixB on show; the first playback pair linked at +12 dB.
        console.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixB");
        MixerTest::moveFader(playback, "widgetLinkedVSlider", 0);
        QCOMPARE(mixerFrames(mLink, {0x09, 0x0A}),
                 Frames({{0x4309, 33554432}, {0x430A, 0}, {0x4409, 0}, {0x440A, 33554432}}));
        MixerTest::moveFader(playback, "widgetLinkedVSlider", 12);
        QCOMPARE(mixerFrames(mLink, {0x09, 0x0A}), Frames({{0x4309, 133582600}, {0x440A, 133582600}}));

        // Playback level reports move its meters, and nothing is written back.
        MixerTest::moveFader(playback, "widgetLinkedVSlider", 6);
        QCOMPARE(mixerFrames(mLink, {0x09, 0x0A}).size(), 2);
        const MeterModel& left = playback.findChild<VolumeMeterS1M4*>("widgetLinkedMeterLeft")->model();
        const MeterModel& right = playback.findChild<VolumeMeterS1M5*>("widgetLinkedMeterRight")->model();
        mLink.sim().injectFrame(0x4901, -120);
        mLink.sim().injectFrame(0x4902, -300);
        QTRY_COMPARE(right.target(0), -30);
        QCOMPARE(left.target(0), -12);
        // +6 dB on -12 dB lands a hair under -6 dB: whole dB toward zero.
        QCOMPARE(left.target(1), -7);
        QCOMPARE(right.target(1), -25);
        QCOMPARE(mLink.written(), QList<QByteArray>());
    }

private:
    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_MixerS1M5OnDevice)
#include "tst_MixerS1M5OnDevice.moc"
