// The effect panels of other models on their device objects: the J57 and the
// YW3 over the simulated unit, named as their owners name them, with the
// exact frames each load and user action writes.

#include "EffectPanelFixture.h"

#include "device/DeviceJ57.h"
#include "device/DeviceYW3.h"
#include "effects/panels/EffectS1M3.h"
#include "effects/panels/EffectS1M4.h"
#include "effects/panels/EffectS1M7.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M10.h"
#include "widgets/dials/DialS1M5.h"

#include <QPushButton>
#include <QtTest>

using EffectPanelTest::Owned;

// Every test here follows the same pattern: a recorder hands back the device it drives, the
// panel's attributeChanged is wired to that device's slot, and the frames written are compared
// after each step. Each comparison holds only the frames of the step just taken, so framesAfter
// must yield only what was written since its previous call.
class tst_EffectPanelsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    // Each test opens its own workspace, so resetting first keeps one test's stored values out of
    // the next test's load.
    void init() { PanelTest::resetWorkspace(); }

    void noiseReductionOnTheJ57()
    {
        DeviceJ57* device = nullptr;
        // create is given the address of the still-null pointer, and the connect below uses the
        // device it leaves there, so the connect must come after create.
        auto recorder = ModelFrameRecorder::create(&device);
        // A failed start ends the test here, before any frame could be compared.
        QVERIFY(recorder->start());
        EffectS1M3 nc(nullptr, QStringLiteral("Effect_NC"));
        // The connection must exist before the workspace opens, or the frames written by the load
        // never reach the device.
        connect(&nc, &EffectBase::attributeChanged, device, &DeviceJ57::in_fieldEffect_attributeChanged);
        // Only observers of the workspace are loaded when it opens.
        WorkspaceSubject::instance().addObserver(&nc);
        PanelTest::openWorkspace(QStringLiteral("on-j57-nc"));
        // The noise-reduction load writes exactly one frame.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("4407=0"));
        nc.findChild<QPushButton*>("pushButtonNC2")->click();
        // The button click writes one frame to the same address as the load, now with the value
        // 30.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("4407=30"));
        auto* dial = nc.findChild<DialS1M5*>("dialNoiseReduction");
        dial->setValue(40);
        // setValue followed by the signal stands for a user turn, and only the single frame
        // carrying 40 goes out.
        emit dial->valueChanged(40);
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("4406=40"));
    }

    void reverbOnTheJ57()
    {
        DeviceJ57* device = nullptr;
        auto recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        EffectS1M4 reverb(nullptr, QStringLiteral("Effect_Reverb"));
        connect(&reverb, &EffectBase::attributeChanged, device, &DeviceJ57::in_fieldEffect_attributeChanged);
        WorkspaceSubject::instance().addObserver(&reverb);
        PanelTest::openWorkspace(QStringLiteral("on-j57-reverb"));
        // The reverb load writes five frames, in this order.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("440B=1 4408=30 440A=0 4409=1 440F=0"));
        reverb.findChild<QPushButton*>("pushButtonReverbHall")->click();
        // The hall button rewrites only the first of the five loaded frames.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("440B=4"));
        auto* width = reverb.findChild<DialS1M1*>("dialWidth");
        width->setValue(0.75f);
        emit width->valueChanged(0.75f);
        // One width turn rewrites the other four frames, and the last one carries 75 for the width
        // of 0.75.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("4408=30 440A=11 4409=4 440F=75"));
    }

    void dspEffectsOnTheYW3()
    {
        DeviceYW3* device = nullptr;
        auto recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        // The load frame on the next line reaches the recorder, so the connect in this callback
        // has to be in place before Owned loads the panel.
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Expand"), [device](EffectS1M7& panel) {
            connect(&panel, &EffectBase::attributeChanged, device, &DeviceYW3::in_fieldEffect_attributeChanged);
        });
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("B102=15"));
        auto* eq = dsp.part<DialS1M10>("dialEQ");
        eq->setMixedValues(2.5f, 2.5f, 2.5f);
        // Three mixed values of 2.5 go out as four frames, each carrying 25.
        emit eq->valueChanged(2.5f);
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("9103=25 9108=25 9403=25 9408=25"));
        dsp.panel.bypassButton()->click();
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("C103=1"));
        dsp.part<QPushButton>("pushButtonEQSetting")->click();
        // The EQ settings button writes no frame at all.
        QVERIFY(recorder->framesAfter().isEmpty());
    }
};

ZQ_TEST_MAIN(tst_EffectPanelsOnDevice)
#include "tst_EffectPanelsOnDevice.moc"
