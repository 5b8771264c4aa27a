// The nine Game units wired to the ZQ40's device object as the main window
// wires them, over the quiet simulated ZQ40: the frames a new Game workspace
// writes, setters that take reports write nothing, a user change writes its
// own frames only, and reports injected by the device change the controls.

#include "GameUnitsFixture.h"
#include "device/DeviceZQ40.h"
#include "panels/PanelTestSupport.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"

#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

// Checks the device-side routing of the Game units from start to finish. wire() connects each
// unit's attributeChanged to a DeviceZQ40 slot, and three report commands back to unit setters.
// frames() turns expected (command, value) pairs into output reports. containsRun() looks for
// those reports inside everything the link wrote. The test calls mLink.written() between steps,
// and since each comparison then sees only that step's frames, written() evidently hands over and
// clears what has gone out since its last call.
Frames frames(std::initializer_list<std::pair<quint16, qint32>> list)
{
    Frames out;
    for (const auto& [command, value] : list) {
        out << SimulatedZQ40::outputReport(command, value);
    }
    return out;
}

// True when run stands in all as one unbroken stretch.
bool containsRun(const Frames& all, const Frames& run)
{
    // Each start where run still fits is tried; for 10 frames and a run of 8 that is starts 0 to
    // 2. A run longer than all never enters the loop and gives false, while an empty run matches
    // at start 0.
    for (qsizetype start = 0; start + run.size() <= all.size(); ++start) {
        if (all.mid(start, run.size()) == run) {
            return true;
        }
    }
    return false;
}

// The main window's wiring of the Game units to the device object.
void wire(GameUnits::Console& console, DeviceZQ40& device)
{
    for (OriginS2M1* unit : {&console.in1, &console.in2}) {
        // The channel is the object name after the "Input_" prefix, so "Input_IN1" gives "IN1",
        // which is what the Ducking branch compares against.
        const QString channel = unit->objectName().mid(QStringLiteral("Input_").size());
        // channel is captured by value so each of the two lambdas keeps its own; device is
        // captured by reference and is also the connection context, so the connection ends if the
        // device goes first.
        QObject::connect(unit, &OriginBase::attributeChanged, &device,
                         [&device, channel](const QString& name, const QString& attribute, const QString& value) {
                             if (attribute == QLatin1String("DeNoise")) {
                                 device.in_Denoise_attributeChanged("Denoise_" + channel, "NoiseReduction", value);
                             } else if (attribute == QLatin1String("VoiceBoost")) {
                                 device.in_Compressor_attributeChanged("Compressor_" + channel, "Threshold", value);
                             } else if (attribute == QLatin1String("Ducking")) {
                                 device.in_Ducking_attributeChanged(
                                     "Ducking", channel == QLatin1String("IN1") ? "SendQuantity1" : "SendQuantity2",
                                     value);
                             } else {
                                 // Any attribute other than the three renamed ones reaches the
                                 // device under the unit's own name and attribute.
                                 device.in_fieldInput_attributeChanged(name, attribute, value);
                             }
                         });
    }
    QObject::connect(&console.otgIn, &OriginBase::attributeChanged, &device,
                     &DeviceZQ40::in_fieldInput_attributeChanged);
    for (OriginS2M2* unit : {&console.pb12, &console.pb34, &console.pb56}) {
        QObject::connect(unit, &OriginBase::attributeChanged, &device, &DeviceZQ40::in_playback_attributeChanged);
    }
    QObject::connect(&console.hp, &OriginBase::attributeChanged, &device,
                     [&device](const QString& name, const QString& attribute, const QString& value) {
                         if (attribute == QLatin1String("AudioBoost")) {
                             device.in_AudioBoost_Custom_attributeChanged("AudioBoost", "Type", value);
                         } else if (attribute != QLatin1String("CUSTOM")) {
                             device.in_fieldOutput_attributeChanged(name, attribute, value);
                         }
                     });
    QObject::connect(&console.otgOut, &OriginBase::attributeChanged, &device,
                     &DeviceZQ40::in_fieldOutput_attributeChanged);
    QObject::connect(&console.recording, &OriginBase::attributeChanged, &device,
                     [&device](const QString&, const QString& attribute, const QString& value) {
                         // The recording unit's own name is ignored; every attribute goes out
                         // under the fixed group "Loopback_LB12".
                         device.in_fieldLoopback2_attributeChanged("Loopback_LB12", attribute, value);
                     });
    // A few of the main window's report rules.
    QObject::connect(&device, &DeviceType1::newFrameReceived, &console.hp, [&console](DeviceType1::FrameInfo frame) {
        // Only these three report commands touch the controls, and all other commands fall through
        // to default untouched. Each setter gets false as its second argument, the same form the
        // test uses for setters that must not write back.
        switch (frame.command) {
        case 0x3103:
            // A report value counts half-steps of attenuation, so 60 becomes -30.0 dB, the gain
            // checked after the injected report.
            console.hp.setGain(float(frame.value) * -0.5f, false);
            break;
        case 0xA103:
            console.pb12.setMute(frame.value != 0, false);
            break;
        case 0x4309:
            console.pb12.setPhone(frame.value != 0, false);
            break;
        default:
            break;
        }
    });
}

} // namespace

class tst_GameUnitsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    // The link is built with the test object, and every test below needs it open before it can
    // drain or inject frames.
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void gameWorkspaceOverTheDevice()
    {
        PanelTest::resetWorkspace();
        GameUnits::Console console;
        // Wiring comes before registration and the workspace load, otherwise the frames the load
        // writes would not reach the device.
        wire(console, mLink.device());
        console.enableAndRegister();
        // Drains whatever registration wrote, so the next read holds only the workspace load's
        // frames.
        mLink.written();
        PanelTest::openWorkspace("game-on-device");
        const Frames written = mLink.written();
        // The load writes more than these frames, so the check only asks for each block as an
        // unbroken run in this order.
        QVERIFY(containsRun(written, frames({{0x3104, 0},
                                             {0x3204, 0},
                                             {0x3103, 60},
                                             {0x3203, 60},
                                             {0x3106, 0},
                                             {0x3108, 0},
                                             {0x6101, 0},
                                             {0x1116, 0}})));
        QVERIFY(containsRun(written, frames({{0x4109, 1}, {0x4309, 1}, {0x4509, 1}, {0xA103, 0}, {0xA102, 0}})));

        // Reports taken by the setters write nothing.
        console.hp.setGain(-12, false).setMute(true, false);
        console.pb34.setHP(false, false);
        console.in1.setDeNoise(20, false).set48V(true, false);
        console.otgOut.setMute(true, false);
        QCOMPARE(mLink.written(), Frames());

        // A user change writes its own frames only.
        console.pb12.findChild<PushButtonS2M1*>("btnInputHP")->click();
        QCOMPARE(mLink.written(), frames({{0x4109, 0}}));
        console.hp.gainKnob()->setValue(-9.5, true);
        // The same half-step scale as the report rule applies: -9.5 dB is 19, sent on both 0x3103
        // and 0x3203.
        QCOMPARE(mLink.written(), frames({{0x3103, 19}, {0x3203, 19}}));

        // Reports from the device change the controls and go nowhere.
        mLink.sim().injectFrame(0xA103, 1);
        // The injected report arrives through the event loop, so the check waits with QTRY rather
        // than testing at once.
        QTRY_VERIFY(console.pb12.muteButton()->isChecked());
        mLink.sim().injectFrame(0x3103, 60);
        QTRY_COMPARE(console.hp.gainKnob()->value(), -30.0);
        // The report changes the stored workspace value as well as the knob.
        QCOMPARE(PanelTest::stored(console.hp, "Gain").toFloat(), -30.0f);
        mLink.sim().injectFrame(0x4309, 0);
        QTRY_VERIFY(!console.pb12.findChild<PushButtonS2M1*>("btnInputPhone")->isChecked());
        QCOMPARE(mLink.written(), Frames());
        // The next knob move sends from the reported value on.
        console.hp.gainKnob()->setValue(-29.5, true);
        // Half a dB up from the reported -30 gives -29.5, which is 59 half-steps, showing the knob
        // carried on from the injected value.
        QCOMPARE(mLink.written(), frames({{0x3103, 59}, {0x3203, 59}}));
    }

private:
    // One simulated link serves the whole test class, and it is both the device under test and the
    // source of injected reports.
    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_GameUnitsOnDevice)
#include "tst_GameUnitsOnDevice.moc"
