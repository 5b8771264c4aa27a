// Two strips of the family on device objects over the simulated unit: the
// phase-invert mono strip as the ZQ40's OTG IN, and the mix-fader strip as
// the YW3's first input, whose reports move the fader and the low cut
// without a frame going back.

#include "InputStripFixture.h"
#include "device/DeviceYW3.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "panels/PanelTestSupport.h"
#include "strips/input/InputS1M10.h"
#include "strips/input/InputS1M6.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QPushButton>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

const auto frames = &QuietZQ40::frames;

// A device object of the model on the simulated unit (which answers to the
// ZQ40's ids; the object writes through whatever link is open).
template <typename Model> struct Link
{
    SimulatedZQ40 sim;
    Model device;

    Link()
    {
        sim.setAnswersAuthentication(false);
        sim.setAnswersHeartbeat(false);
    }
    bool open()
    {
        if (!USBHidDevice::instance().open(SimulatedZQ40::kVendorId, SimulatedZQ40::kProductId)) {
            return false;
        }
        device.start();
        return true;
    }
};

// The strip alone in an input column.
template <typename Strip> struct Column
{
    FieldInputS1M1 column{nullptr, QStringLiteral("FieldInput")};
    Strip strip;

    explicit Column(const QString& name, const QString& channel)
    {
        column.setName(QStringLiteral("FieldInput"));
        strip.setName(name);
        strip.setDefaultChannelName(channel);
        strip.setSaveEchoEnabled(false);
        column.setWidgetList({&strip}).setDefaultVisibleList({&strip});
        WorkspaceSubject::instance().addObservers({&column, &strip});
    }
    ~Column() { WorkspaceSubject::instance().clearObservers(); }
};

} // namespace

class tst_InputStripFamilyOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void phaseStripAsOtgIn()
    {
        Link<DeviceZQ40> link;
        QVERIFY(link.open());
        Column<InputS1M6> otg("Input_OTGIN", "OTG IN");
        otg.strip.setGainRange(0, 0, -99, -99).setGainDefault(0);
        connect(&otg.strip, &InputBase::attributeChanged, &link.device, &DeviceZQ40::in_fieldInput_attributeChanged);
        link.sim.clearWritten();
        PanelTest::openWorkspace("family-otg");
        QCOMPARE(link.sim.reportsBeforeMark(link.device), frames({{0x2305, 0}, {0x2301, 0}, {0x2309, 0}}));
        otg.strip.findChild<PushButtonGroupMask*>("widgetPushButtonGroup2")->setState("ANTI", "1", true);
        QCOMPARE(link.sim.reportsBeforeMark(link.device), frames({{0x2309, 1}}));
    }

    void mixStripOnTheYW3()
    {
        Link<DeviceYW3> link;
        QVERIFY(link.open());
        Column<InputS1M10> in1("Input_IN1", "IN 1");
        connect(&in1.strip, &InputBase::attributeChanged, &link.device, &DeviceYW3::in_fieldInput_attributeChanged);
        // A dispatcher in place of a main window: the first input's MIX and LCUT.
        connect(&link.device, &DeviceType1::newFrameReceived, &in1.strip, [&](DeviceType1::FrameInfo frame) {
            if (frame.command == 0x2501) {
                in1.strip.setMix(float(frame.value));
            } else if (frame.command == 0x2502) {
                in1.strip.setLowCut(frame.value != 0);
            }
        });
        link.sim.clearWritten();
        PanelTest::openWorkspace("family-yw3");
        QCOMPARE(link.sim.reportsBeforeMark(link.device),
                 frames({{0x2105, 25}, {0x2106, 0}, {0x2501, 50}, {0x2502, 0}}));
        link.sim.injectFrame(0x2501, 72);
        link.sim.injectFrame(0x2502, 1);
        QTRY_VERIFY(in1.strip.findChild<QPushButton*>("pushButtonEQ")->isChecked());
        QCOMPARE(in1.strip.findChild<VSliderS1M3*>()->value(), 72);
        in1.strip.commitChanges();
        QCOMPARE(link.sim.reportsBeforeMark(link.device), Frames());
    }
};

ZQ_TEST_MAIN(tst_InputStripFamilyOnDevice)
#include "tst_InputStripFamilyOnDevice.moc"
