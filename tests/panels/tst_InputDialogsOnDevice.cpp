// The noise-reduction dialogs and the ducking window wired to the ZQ40's
// device object as the main window wires them, over the simulated unit: what
// a workspace load and a control write on the link, and how a device report
// comes back into the control without being written again.
#include "PanelTestSupport.h"

#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M5.h"

#include <QPushButton>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

// A pointer to QuietZQ40::frames, which turns {command, value} pairs into the byte frames that
// written() is compared with.
const auto frames = &QuietZQ40::frames;

} // namespace

// Both tests share one QuietZQ40 link and read written() to see what went out since the previous
// read.
class tst_InputDialogsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    // The link is opened along with the test object, and every test needs it open.
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }
    void init()
    {
        PanelTest::resetWorkspace();
        // The result is dropped, so each test's first comparison sees only the frames its own load
        // writes.
        mLink.written();
    }

    void theNoiseReductionOfBothInputs()
    {
        DenoiseS1M1 in1;
        DenoiseS1M1 in2;
        in1.setName("Denoise_IN1");
        in2.setName("Denoise_IN2");
        // Both inputs go to the same device slot; their names tell the device which input a triple
        // is for, giving 0x71xx for IN1 and 0x72xx for IN2.
        for (DenoiseS1M1* dialog : {&in1, &in2}) {
            connect(dialog, &DenoiseS1M1::attributeChanged, &mLink.device(), &DeviceZQ40::in_Denoise_attributeChanged);
            WorkspaceSubject::instance().addObserver(dialog);
        }
        // The main window's rule for the noise-reduction level reports.
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &in1, [&](DeviceType1::FrameInfo frame) {
            // Only the IN1 level report is routed back, with false, so the dial moves without the
            // frame being written again.
            if (frame.command == 0x7102) {
                in1.setNoiseReduction(false, frame.value);
            }
        });
        PanelTest::openWorkspace("denoise-on-device");
        // For each input the load writes the switch first, then the level of 25.
        QCOMPARE(mLink.written(), frames({{0x7103, 0}, {0x7102, 25}, {0x7203, 0}, {0x7202, 25}}));

        // One Up key steps the IN1 level from 25 to 26.
        QTest::keyClick(in1.dial(), Qt::Key_Up);
        QCOMPARE(mLink.written(), frames({{0x7102, 26}}));
        in2.switchButton()->click();
        QCOMPARE(mLink.written(), frames({{0x7203, 1}}));

        // The injected report arrives through the device's signal, so QTRY waits for it; it
        // updates the dial and the stored value but nothing is written back.
        mLink.sim().injectFrame(0x7102, 40);
        QTRY_COMPARE(in1.dial()->value(), 40.0f);
        QCOMPARE(PanelTest::stored(in1, "NoiseReduction").toInt(), 40);
        QCOMPARE(mLink.written(), Frames());
    }

    void theDuckingWindow()
    {
        ZQ40_PrivateWidget2 window;
        window.setName("Ducking");
        connect(&window, &ZQ40_PrivateWidget2::attributeChanged, &mLink.device(),
                &DeviceZQ40::in_Ducking_attributeChanged);
        WorkspaceSubject::instance().addObserver(&window);
        // The main window's rules for the ducking reports.
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &window, [&](DeviceType1::FrameInfo frame) {
            // Threshold, IN1 map and IN2 switch reports are applied with their write flag off.
            switch (frame.command) {
            case 0x7701:
                window.setThreshold(false, float(frame.value));
                break;
            case 0x7705:
                // Only the low byte is taken, so the injected 0x125 becomes 0x25.
                window.setMapIN1(unsigned(frame.value) & 0xFF, false);
                break;
            case 0x7807:
                window.setDuckingSwitchIN2(frame.value != 0, false);
                break;
            default:
                break;
            }
        });
        PanelTest::openWorkspace("ducking-on-device");
        // The load writes both switches first, then threshold, attack, reduction and release, then
        // the two maps at 31.
        QCOMPARE(mLink.written(), frames({{0x7707, 0},
                                          {0x7807, 0},
                                          {0x7701, -30},
                                          {0x7702, 200},
                                          {0x7703, 16},
                                          {0x7704, 1000},
                                          {0x7705, 31},
                                          {0x7706, 31}}));

        window.button(ZQ40_PrivateWidget2::DuckingSwitchIN1)->click();
        QCOMPARE(mLink.written(), frames({{0x7707, 1}}));
        // The IN2 map is set to 0x01 silently; clicking Playback3_4 adds 0x04 and sends the whole
        // mask, 5.
        window.setMapIN2(0x01, false);
        window.button(ZQ40_PrivateWidget2::IN2Playback3_4)->click();
        QCOMPARE(mLink.written(), frames({{0x7706, 5}}));

        mLink.sim().injectFrame(0x7701, -45);
        mLink.sim().injectFrame(0x7705, 0x125);
        mLink.sim().injectFrame(0x7807, 1);
        QTRY_VERIFY(window.button(ZQ40_PrivateWidget2::DuckingSwitchIN2)->isChecked());
        QCOMPARE(window.dial(ZQ40_PrivateWidget2::Threshold)->value(), -45.0f);
        QCOMPARE(window.mapMask(1), 0x05u);
        // The three reports changed the window but wrote nothing.
        QCOMPARE(mLink.written(), Frames());
        // What came from the device goes out whole with the next cell change.
        window.button(ZQ40_PrivateWidget2::IN1Playback7_8)->click();
        QCOMPARE(mLink.written(), frames({{0x7705, 0x15}}));
    }

private:
    // A member, not a pointer, so the link lives exactly as long as the test object.
    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_InputDialogsOnDevice)
#include "tst_InputDialogsOnDevice.moc"
