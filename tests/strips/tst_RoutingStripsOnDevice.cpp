// The loopback strips and OTG OUT wired to the ZQ40's device object as the
// main window wires them, over the simulated unit: the exact frames of a
// load and of user changes, and OTG reports that move the strip without a
// frame going back.

#include "RoutingStripFixture.h"
#include "app/AudioSources.h"
#include "device/DeviceZQ40.h"
#include "panels/PanelTestSupport.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace RoutingTest;

namespace {

using Frames = QList<QByteArray>;

Frames frames(std::initializer_list<std::pair<quint16, qint32>> list)
{
    Frames out;
    for (const auto& [command, value] : list) {
        out << SimulatedZQ40::outputReport(command, value);
    }
    return out;
}

// The reports whose command's high byte (class and group) is one of groups.
Frames ofGroups(const Frames& all, QList<quint8> groups)
{
    Frames out;
    for (const QByteArray& report : all) {
        if (groups.contains(quint8(report.at(6)))) {
            out << report;
        }
    }
    return out;
}

// The main window's handling of the OTG output's reports on the Prof page.
void dispatchOtg(OutputS1M5& strip, const DeviceType1::FrameInfo& frame)
{
    switch (frame.command) {
    case 0x3302: {
        const QString name = AudioSources::name(frame.value);
        strip.setAudioSource(name);
        if (!name.isEmpty()) {
            strip.setAudioSourceColor(QColor(216, 216, 216));
        }
        break;
    }
    case 0x3303:
        strip.setGain(float(frame.value));
        break;
    case 0x3304:
        strip.setMute(frame.value != 0);
        break;
    case 0x3305:
        strip.setOverlayVisible(frame.value == 0);
        break;
    default:
        break;
    }
}

} // namespace

class tst_RoutingStripsOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mLink.isOpen()); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void loopbackFramesOfALoadAndOfMute()
    {
        PanelTest::resetWorkspace();
        RoutingConsole console;
        wire(console);
        mLink.sim().clearWritten();
        PanelTest::openWorkspace("routing-on-device");
        // LB 1/2: Mix B (index 2), unity on both sides, the pair unmuted;
        // the side mutes are not the device's.
        QCOMPARE(ofGroups(mLink.written(), {0x91, 0x92}),
                 frames({{0x9102, 2}, {0x9103, 33554432}, {0x9203, 33554432}, {0x9104, 0}, {0x9204, 0}}));

        clickMute(&console.lb12, "widgetPushButtonGroup1");
        QCOMPARE(ofGroups(mLink.written(), {0x91, 0x92}), frames({{0x9103, 0}, {0x9203, 0}, {0x9104, 1}, {0x9204, 1}}));
    }

    void otgFaderWhileMutedAndReportsComingBack()
    {
        PanelTest::resetWorkspace();
        RoutingConsole console;
        wire(console);
        connect(&mLink.device(), &DeviceType1::newFrameReceived, &console.otg,
                [&](DeviceType1::FrameInfo frame) { dispatchOtg(console.otg, frame); });
        PanelTest::openWorkspace("otg-on-device");
        mLink.written();
        clickMute(&console.otg, "widgetPushButtonGroup1");
        QCOMPARE(mLink.written(), frames({{0x3304, 1}, {0x3404, 1}}));
        moveFader(&console.otg, "widgetLinkedVSlider", -20);
        QCOMPARE(mLink.written(), frames({{0x3303, -20}, {0x3403, -20}, {0x3304, 0}, {0x3404, 0}}));

        auto* selector = console.otg.findChild<ToolButtonS1M1*>("widgetToolButton");
        auto* fader = console.otg.findChild<VSliderS1M2*>("widgetLinkedVSlider");
        QWidget* veil = console.otg.findChild<QWidget*>("widgetOverlay");
        QVERIFY(veil->isVisibleTo(&console.otg));
        mLink.sim().injectFrame(0x3302, 9);
        QTRY_COMPARE(selector->toolButton()->text(), QString("Playback 1/2"));
        mLink.sim().injectFrame(0x3303, -35);
        QTRY_COMPARE(fader->value(), -35.0f);
        mLink.sim().injectFrame(0x3304, 1);
        QTRY_COMPARE(muteState(&console.otg, "widgetPushButtonGroup1"), QString("1"));
        mLink.sim().injectFrame(0x3305, 1);
        QTRY_VERIFY(!veil->isVisibleTo(&console.otg));
        QCOMPARE(PanelTest::stored(console.otg, "AudioSource").toString(), QString("Playback 1/2"));
        QCOMPARE(PanelTest::stored(console.otg, "GAIN").toFloat(), -35.0f);
        QCOMPARE(PanelTest::stored(console.otg, "MUTE").toInt(), 1);
        QCOMPARE(console.otg.audioSource(), QString("Playback 1/2"));
        // A source index the device has not: nothing changes.
        mLink.sim().injectFrame(0x3302, 13);
        mLink.sim().injectFrame(0x3305, 0);
        QTRY_VERIFY(veil->isVisibleTo(&console.otg));
        QCOMPARE(selector->toolButton()->text(), QString("Playback 1/2"));
        QCOMPARE(PanelTest::stored(console.otg, "AudioSource").toString(), QString("Playback 1/2"));
        console.otg.commitChanges();
        QCOMPARE(mLink.written(), Frames());
    }

private:
    void wire(RoutingConsole& console)
    {
        for (LoopbackS1M3* strip : {&console.lb12, &console.lb34, &console.lb56}) {
            connect(strip, &LoopbackBase::attributeChanged, &mLink.device(),
                    &DeviceZQ40::in_fieldLoopback_attributeChanged, Qt::UniqueConnection);
        }
        connect(&console.otg, &OutputBase::attributeChanged, &mLink.device(),
                &DeviceZQ40::in_fieldOutput_attributeChanged, Qt::UniqueConnection);
    }

    QuietZQ40 mLink;
};

ZQ_TEST_MAIN(tst_RoutingStripsOnDevice)
#include "tst_RoutingStripsOnDevice.moc"
