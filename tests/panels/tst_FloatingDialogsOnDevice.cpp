// The J57 and YW3 floating dialogs wired to their device objects over the
// simulated unit: the frames a first load and a few clicks write.
#include "PanelTestSupport.h"

#include "device/DeviceJ57.h"
#include "device/DeviceYW3.h"
#include "panels/J57_PrivateWidget1.h"
#include "panels/YW3_PrivateWidget_Ducking.h"
#include "panels/YW3_PrivateWidget_Echo.h"
#include "panels/YW3_PrivateWidget_Rever.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QtTest>

// Each test lets ModelFrameRecorder::create fill in the device pointer, wires one dialog to that
// device with wired(), opens a named workspace and then checks the frames with expectFrames after
// each step.
class tst_FloatingDialogsOnDevice : public QObject
{
    Q_OBJECT

    // A dialog of the name, registered, its triples going to the device slot.
    template <typename Dialog, typename Device, typename Slot>
    std::unique_ptr<Dialog> wired(const QString& name, Device* device, Slot slot)
    {
        // The dialog is built without a parent and with the name, given the same name again by
        // setName, and registered as a workspace observer, so the openWorkspace that follows loads
        // it.
        auto dialog = std::make_unique<Dialog>(nullptr, name);
        dialog->setName(name);
        WorkspaceSubject::instance().addObserver(dialog.get());
        // Every attributeChanged the dialog emits goes to the given device slot, so device must
        // already point at a live device; the tests pass the one the recorder filled in.
        connect(dialog.get(), &Dialog::attributeChanged, device, slot);
        return dialog;
    }

    void expectFrames(ModelFrameRecorder& recorder, const QString& frames)
    {
        // The expected text is space-separated command=value pairs, command in hex and value in
        // decimal, which reports turns into the same form framesAfter gives.
        QCOMPARE(recorder.framesAfter(), ModelFrameRecorder::reports(frames));
    }

private slots:
    // Each test starts and ends with an empty workspace, so one test's observers and stored values
    // do not reach the next.
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void j57Ducking()
    {
        DeviceJ57* device = nullptr;
        // create receives the address of the local pointer, and start must succeed before any
        // frame is expected.
        auto recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        auto dialog = wired<J57_PrivateWidget1>("Ducking", device, &DeviceJ57::in_Others_attributeChanged);
        PanelTest::openWorkspace("j57-ducking-device");
        // A first load writes each ducking parameter once, in this order, with both maps at 255.
        expectFrames(*recorder, "4301=-30 4302=200 4303=16 4304=1000 4307=0 4305=255 4306=255");
        dialog->switchButton()->click();
        expectFrames(*recorder, "4307=1");
        // Clicking IN1AUX clears the lowest bit of the IN1 map, so 255 becomes 254.
        dialog->cellButton(J57_PrivateWidget1::IN1AUX)->click();
        expectFrames(*recorder, "4305=254");
    }

    void yw3Dialogs()
    {
        DeviceYW3* device = nullptr;
        auto recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        auto ducking = wired<YW3_PrivateWidget_Ducking>("Ducking", device, &DeviceYW3::in_Ducking_attributeChanged);
        PanelTest::openWorkspace("yw3-ducking-device");
        // On the YW3 the first load writes the map command B705 four times, each with 0.
        expectFrames(*recorder, "B701=-30 B702=200 B703=16 B704=1000 B705=0 B705=0 B705=0 B705=0");
        // With Playback3_4 as the only cell on, the map becomes 4.
        ducking->mapButton(YW3_PrivateWidget_Ducking::Playback3_4)->click();
        expectFrames(*recorder, "B705=4");
        // The dialog is destroyed and the workspace reset before the next dialog is wired, so each
        // dialog's load starts from an empty workspace.
        ducking.reset();
        PanelTest::resetWorkspace();

        auto reverb = wired<YW3_PrivateWidget_Rever>("Rever_FX", device, &DeviceYW3::in_Rever_attributeChanged);
        PanelTest::openWorkspace("yw3-reverb-device");
        expectFrames(*recorder, "C601=1 C603=0 C602=0 C604=0 C605=0");
        reverb->typeButton(YW3_PrivateWidget_Rever::Live)->click();
        // Picking Live writes the type, then the four parameters that come with that type.
        expectFrames(*recorder, "C601=3 C603=25 C602=4 C604=11 C605=70");
        reverb.reset();
        PanelTest::resetWorkspace();

        auto echo = wired<YW3_PrivateWidget_Echo>("Echo_FX", device, &DeviceYW3::in_Echo_attributeChanged);
        PanelTest::openWorkspace("yw3-echo-device");
        expectFrames(*recorder, "C508=1 C504=230 C507=5 C502=25 C501=2");
        echo->pingPongButton()->click();
        // The load wrote C501 as 2; the ping-pong click writes only C501, with 1.
        expectFrames(*recorder, "C501=1");
    }
};

ZQ_TEST_MAIN(tst_FloatingDialogsOnDevice)
#include "tst_FloatingDialogsOnDevice.moc"
