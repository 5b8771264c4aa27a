// IN 1, IN 2 and OTG IN wired to the ZQ40's device object as the main window
// wires them, over the simulated unit: the frames a load writes, and a
// device report that changes a strip without a frame going back.

#include "InputStripFixture.h"
#include "device/DeviceZQ40.h"
#include "panels/PanelTestSupport.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M15.h"

#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

const auto frames = &QuietZQ40::frames;

// The reports of one input channel: those whose command's high byte (class
// and group; byte 6 of an output report) is group.
Frames ofGroup(const Frames& all, quint8 group)
{
    Frames out;
    for (const QByteArray& report : all) {
        if (quint8(report.at(6)) == group) {
            out << report;
        }
    }
    return out;
}

} // namespace

class tst_InputStripsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void loadWritesTheInputFramesAndReportsComeBackSilently()
    {
        PanelTest::resetWorkspace();
        InputConsole console;
        for (InputBase* strip : QList<InputBase*>{&console.in1, &console.in2, &console.otg}) {
            connect(strip, &InputBase::attributeChanged, &mLink.device(), &DeviceZQ40::in_fieldInput_attributeChanged,
                    Qt::UniqueConnection);
        }
        // The main window's rules for input reports on the Prof page.
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &console.in1, [&](DeviceType1::FrameInfo frame) {
            switch (frame.command) {
            case 0x2101:
                console.in1.setMute(frame.value != 0);
                break;
            case 0x2104:
                console.in1.setMeterLevel(frame.value);
                break;
            case 0x2105:
                console.in1.setGain(float(frame.value));
                break;
            default:
                break;
            }
        });
        mLink.sim().clearWritten();
        PanelTest::openWorkspace("inputs-on-device");
        const Frames written = mLink.written();
        QCOMPARE(ofGroup(written, 0x22),
                 frames({{0x2206, 0}, {0x2202, 0}, {0x2203, 0}, {0x2205, 26}, {0x2201, 0}, {0x2209, 0}}));
        QCOMPARE(ofGroup(written, 0x23), frames({{0x2305, 0}, {0x2301, 0}}));

        mLink.sim().injectFrame(0x2101, 1);
        QTRY_COMPARE(console.in1.findChild<PushButtonGroupS1M15*>()->getState("MUTE"), QString("1"));
        QCOMPARE(PanelTest::stored(console.in1, "MUTE").toInt(), 1);
        QCOMPARE(mLink.written(), Frames());
    }

private:
    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_InputStripsOnDevice)
#include "tst_InputStripsOnDevice.moc"
