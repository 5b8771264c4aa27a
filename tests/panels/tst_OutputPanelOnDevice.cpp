// The output panel wired to the ZQ40's device object as the main window
// wires it, over the simulated unit: the frames of a load (each
// configuration selected before its values), of a fader move and a band edit
// under the memories, of a configuration switch, and none for device reports.

#include "OutputPanelFixture.h"
#include "PanelTestSupport.h"
#include "device/DeviceZQ40.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace OutputPanelTest;

namespace {

using Frames = QList<QByteArray>;

constexpr quint16 kSelect = 0x6B12;

quint16 commandOf(const QByteArray& report)
{
    return quint16((quint8(report.at(6)) << 8) | quint8(report.at(7)));
}

qint32 valueOf(const QByteArray& report)
{
    return qint32(quint32(quint8(report.at(8))) << 24 | quint32(quint8(report.at(9))) << 16 |
                  quint32(quint8(report.at(10))) << 8 | quint32(quint8(report.at(11))));
}

// The panel and the device object, as the main window connects them.
struct Wired
{
    QuietZQ40 link;
    Console console;

    Wired()
    {
        QObject::connect(&console.panel, &OutputBase::attributeChanged, &link.device(),
                         &DeviceZQ40::in_fieldOutput_attributeChanged);
    }
};

} // namespace

class tst_OutputPanelOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void frameLayout()
    {
        // The test reads command and value from the reports as the simulation writes them.
        const QByteArray report = SimulatedZQ40::outputReport(0x3103, -24);
        QCOMPARE(commandOf(report), quint16(0x3103));
        QCOMPARE(valueOf(report), -24);
    }

    void firstLoadSelectsEachConfigurationBeforeItsValues()
    {
        Wired wired;
        QVERIFY(wired.link.isOpen());
        PanelTest::openWorkspace("device-load");
        const Frames written = wired.link.written();
        QList<qint32> selects;
        QList<int> valuesAfterSelect;
        for (const QByteArray& report : written) {
            if (commandOf(report) == kSelect) {
                selects << valueOf(report);
                valuesAfterSelect << 0;
            } else if (!valuesAfterSelect.isEmpty()) {
                ++valuesAfterSelect.last();
            }
        }
        // Configurations 1..7 are the device's 0..6; slot 0 is its 7.
        QCOMPARE(selects, QList<qint32>({0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(commandOf(written.first()), kSelect);
        // Ten bands of two sides and five fields, the pre-gain, both gains, two switches.
        const int perConfig = 10 * 5 * 2 + 1 + 2 + 2;
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(valuesAfterSelect[i], perConfig);
        }
        // After slot 0's values the commit: source Mix A, unmuted, configuration 1.
        QCOMPARE(written.mid(written.size() - 4),
                 QuietZQ40::frames({{0x3102, 1}, {0x3104, 0}, {0x3204, 0}, {0x3106, 0}}));
        QCOMPARE(valuesAfterSelect[7], perConfig + 4);
    }

    void faderUnderVolumeMemoryAndWithout()
    {
        Wired wired;
        PanelTest::openWorkspace("device-fader");
        wired.link.written();
        wired.console.panel.setCurrentConfig(3, true);
        QCOMPARE(wired.link.written(), QuietZQ40::frames({{0x3106, 2}}));
        wired.console.moveFader(-12);
        QCOMPARE(wired.link.written(), QuietZQ40::frames({{kSelect, 2}, {0x3103, 24}, {0x3203, 24}}));
        wired.console.panel.setVolumeMemory(false);
        wired.link.written();
        wired.console.moveFader(-20);
        QCOMPARE(wired.link.written(), QuietZQ40::frames({{kSelect, 7}, {0x3103, 40}, {0x3203, 40}}));
    }

    void bandEditUnderPeqMemory()
    {
        Wired wired;
        PanelTest::openWorkspace("device-band");
        wired.console.panel.setCurrentConfig(5, true);
        wired.link.written();
        wired.console.panel.setEqBandValue("5", "4", "Freq", "2500", true);
        QCOMPARE(wired.link.written(), QuietZQ40::frames({{kSelect, 4}, {0x6404, 2500}, {0x640C, 2500}}));
    }

    void outputButtonSwitchesTheDevice()
    {
        Wired wired;
        PanelTest::openWorkspace("device-35");
        wired.link.written();
        wired.console.button("PushButton35")->click();
        QCOMPARE(wired.link.written(), QuietZQ40::frames({{0x3106, 5}}));
    }

    void deviceReportsWriteNothing()
    {
        Wired wired;
        PanelTest::openWorkspace("device-reports");
        wired.link.written();
        ZQ40_PrivateWidget3& panel = wired.console.panel;
        panel.setGain("1", false, -12);
        panel.setMute("1", true, false);
        panel.setGainDevice("1", true, false);
        panel.setEqSwitch("1", true, false);
        panel.setEqPreGain("1", false, -3);
        panel.setEqBandValue("1", "2", "Gain", "4", false);
        panel.setAudioSource("FX");
        panel.setOutput635(true, false);
        panel.setCurrentConfig(7, false);
        panel.commitChanges();
        QCOMPARE(wired.link.written(), Frames());
        QCOMPARE(wired.console.fader()->value(), 0.0f);
        // The configuration the device switched to carries on from there.
        wired.console.moveFader(-6);
        QCOMPARE(wired.link.written(),
                 QuietZQ40::frames({{kSelect, 6}, {0x3103, 12}, {0x3203, 12}, {0x3104, 0}, {0x3204, 0}}));
    }
};

ZQ_TEST_MAIN(tst_OutputPanelOnDevice)
#include "tst_OutputPanelOnDevice.moc"
