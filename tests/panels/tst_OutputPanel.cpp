// The output panel's messages, in order: user changes under the memories,
// device reports taken as sent, configuration switches from the selector,
// the device and the output buttons, a disabled panel, band edits, the
// resend of every load, and what a damaged workspace or report does.

#include "OutputPanelFixture.h"
#include "PanelTestSupport.h"
#include "app/WorkspaceSubject.h"
#include "support/TestMain.h"

#include <QtTest>

#include <limits>

using namespace OutputPanelTest;
using PanelTest::Triples;

namespace {

// Returns the triples that do not start with prefix, in their original order. It is used only to
// drop the per-band EQ triples before searching the rest for "nan".
QStringList without(const QStringList& triples, const QString& prefix)
{
    QStringList kept;
    for (const QString& triple : triples) {
        if (!triple.startsWith(prefix)) {
            kept << triple;
        }
    }
    return kept;
}

// The triples on the slotless keys of a configuration switch, which the tests
// below leave out when they look at what else a switch sends.
QStringList commitsOf(const QStringList& triples)
{
    QStringList kept;
    for (const QString& triple : triples) {
        // Only the first two space-separated words are read, so a value with spaces does not
        // matter. For example, "Output_HP@CH AudioSource Mix A" gives key "Output_HP@CH" and
        // attribute "AudioSource".
        const QString key = triple.section(' ', 0, 0);
        const QString attribute = triple.section(' ', 1, 1);
        // Traced cases: "Output_HP@EQ@1 Type 0" has two '@' and is dropped. "Output_HP@EQ@5@4 Freq
        // 2500" has three and is kept. "Output_HP@CH GAINLeft 0" is dropped. "Output_HP@CH STATE35
        // 1" and "Output_HP@CH@6 EqSwitch On" are kept, the first for its attribute and the second
        // for its key.
        const bool slotless = key == "Output_HP@EQ" || (key.startsWith("Output_HP@EQ@") && key.count('@') == 2) ||
                              (key == "Output_HP@CH" &&
                               QStringList({"GAINLeft", "GAINRight", "EqSwitch", "GainDevice"}).contains(attribute));
        if (!slotless) {
            kept << triple;
        }
    }
    return kept;
}

} // namespace

// Each private slot is one test case. init resets the workspace before every case, so nothing a
// case saved carries into the next one.
class tst_OutputPanel : public QObject
{
    Q_OBJECT

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void firstLoadResendsEverythingThenCommits()
    {
        Console console;
        // The recorder is attached before the workspace opens, so the sends made by the load
        // itself are captured.
        Triples triples(&console.panel);
        const QString path = PanelTest::openWorkspace("output-first");
        // A first load is expected to send the full resend and then four channel commits: source,
        // unmute, line output on and configuration 1.
        QCOMPARE(triples.take(),
                 fullResend() + QStringList({"Output_HP@CH AudioSource Mix A", "Output_HP@CH Mute 0",
                                             "Output_HP@CH STATELINE 1", "Output_HP@CH CurrentConfig 1"}));
        // The workspace reaches its file a moment after a change.
        QVERIFY(WorkspaceSubject::instance().saveFile());
        // The INI file is read directly, to check what the save actually wrote rather than what
        // the panel holds.
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup("Output_HP");
        QCOMPARE(file.value("Output_HP").toBool(), true);
        QCOMPARE(file.value("AudioSource").toString(), QStringLiteral("Mix A"));
        QCOMPARE(file.value("OutputDeviceConfigList").toInt(), 30);
        QCOMPARE(file.value("OutputDeviceConfig").toInt(), 1);
        QCOMPARE(file.value("OutputDeviceState").toInt(), 1);
        QCOMPARE(file.value("LineHeadphone635_Eq@10").toString(), QStringLiteral("0|0|1000|0.7|1"));
        QCOMPARE(file.value("NoSync_GainInput").toFloat(), 0.0f);
        QCOMPARE(file.value("AllHeadphone_EqSwitch").toString(), QStringLiteral("0"));
        // The mask enables the rows of configurations 2, 3, 4 and 5.
        QCOMPARE(console.panel.typeSelector()->selectableMask(), 30);

        PanelTest::reload();
        // A second load of the same file repeats the full resend but, of the four commits, only
        // the audio source.
        QCOMPARE(triples.take(), fullResend() + QStringList("Output_HP@CH AudioSource Mix A"));
    }

    void faderUnderTheMemories()
    {
        Console console;
        PanelTest::openWorkspace("output-fader");
        // The configuration is switched before the recorder exists, so this switch's own sends are
        // not counted.
        console.panel.setCurrentConfig(3, true);
        Triples triples(&console.panel);
        // With volume memory on, the fader writes to the current configuration's slot, 3, and
        // stores the value under that configuration's key.
        console.moveFader(-12);
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH@3 GAINLeft -12", "Output_HP@CH@3 GAINRight -12"}));
        QCOMPARE(PanelTest::stored(console.panel, "Headphone635_Gain").toFloat(), -12.0f);

        console.panel.setVolumeMemory(false);
        // The triples sent by turning the memory off are discarded, so only the fader's sends are
        // compared.
        triples.take();
        console.moveFader(-20);
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH@0 GAINLeft -20", "Output_HP@CH@0 GAINRight -20"}));
        // With memory off, the fader writes slot 0 and leaves slot 3 at its earlier -12.
        QCOMPARE(console.panel.store().slot(0).gain, -20.0f);
        QCOMPARE(console.panel.store().slot(3).gain, -12.0f);
    }

    void memoriesMoveFaderAndEqButtonToTheirSlot()
    {
        Console console;
        PanelTest::openWorkspace("output-memories");
        console.panel.setCurrentConfig(5, false);
        // These are reports (send false), so slots 5 and 0 change without anything being sent.
        console.panel.setGain("5", false, -6);
        console.panel.setGain("0", false, -40);
        console.panel.setEqSwitch("5", true, false);
        QCOMPARE(console.fader()->value(), -6.0f);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOn"));

        Triples triples(&console.panel);
        // Turning volume memory off moves the fader to slot 0's -40 and sends that value on the
        // slotless channel key.
        console.panel.setVolumeMemory(false);
        QCOMPARE(console.fader()->value(), -40.0f);
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH GAINLeft -40", "Output_HP@CH GAINRight -40"}));
        console.panel.setPEQMemory(false);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOff"));
        const QStringList sent = triples.take();
        // Turning PEQ memory off resends slot 0's whole EQ: 10 bands of 5 fields each is 50
        // triples, then the pre-gain and the EQ switch. That makes 52, so mid(50) is the last two.
        QCOMPARE(sent.size(), 10 * 5 + 1 + 1);
        QCOMPARE(sent.first(), QStringLiteral("Output_HP@EQ@1 Type 0"));
        QCOMPARE(sent.mid(50), QStringList({"Output_HP@EQ EQPreGain 0", "Output_HP@CH EqSwitch Off"}));

        // Turning both memories back on shows slot 5 again: fader -6 and EQ on.
        console.panel.setVolumeMemory(true);
        console.panel.setPEQMemory(true);
        QCOMPARE(console.fader()->value(), -6.0f);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOn"));
    }

    void gainsAsTheDeviceAndTheEditorGiveThem()
    {
        Console console;
        PanelTest::openWorkspace("output-gains");
        Triples triples(&console.panel);
        // A report of 24 half-dB steps of attenuation, for the current configuration.
        console.panel.setGain("1", false, 24 * -0.5f);
        QCOMPARE(console.fader()->value(), -12.0f);
        // Reported values count as already sent, so a commit afterwards has nothing to send.
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());

        // Another configuration's gain is kept but does not move the fader.
        console.panel.setGain("4", false, -30);
        QCOMPARE(console.fader()->value(), -12.0f);
        QCOMPARE(console.panel.store().slot(4).gain, -30.0f);
        // With volume memory off every configuration text means slot 0, which is active.
        console.panel.setVolumeMemory(false);
        // The sends caused by switching the memory off are cleared before the report is checked.
        triples.take();
        console.panel.setGain("5", false, -25);
        QCOMPARE(console.panel.store().slot(0).gain, -25.0f);
        // Slot 5 keeps its 0, because the report for "5" was redirected to slot 0.
        QCOMPARE(console.panel.store().slot(5).gain, 0.0f);
        QCOMPARE(console.fader()->value(), -25.0f);
        QCOMPARE(triples.take(), QStringList());
    }

    void gainsOutsideTheFaderAreHeldToIt()
    {
        Console console;
        PanelTest::openWorkspace("output-clamp");
        Triples triples(&console.panel);
        // 300 × -0.5 = -150, which is below the fader's floor. The slot, the fader and config 1's
        // stored "All_Gain" all hold -99 instead.
        console.panel.setGain("1", false, 300 * -0.5f);
        QCOMPARE(console.panel.store().slot(1).gain, -99.0f);
        QCOMPARE(console.fader()->value(), -99.0f);
        QCOMPARE(PanelTest::stored(console.panel, "All_Gain").toFloat(), -99.0f);
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        // From the EQ window, sent at once: the held value.
        console.panel.setGain("1", true, 6);
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH@1 GAINLeft 0", "Output_HP@CH@1 GAINRight 0"}));
        // After the NaN the slot still reads 0 and nothing goes out.
        console.panel.setGain("1", true, std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(console.panel.store().slot(1).gain, 0.0f);
        QCOMPARE(triples.take(), QStringList());
    }

    void addingAnOutputSwitchesConfiguration()
    {
        Console console;
        PanelTest::openWorkspace("output-35");
        Triples triples(&console.panel);
        console.button("PushButton35")->click();
        const QStringList sent = triples.take();
        // The output's own STATE35 triple comes first. After the slotless resend is filtered out,
        // only it and the switch to configuration 6 remain.
        QCOMPARE(sent.first(), QStringLiteral("Output_HP@CH STATE35 1"));
        QCOMPARE(commitsOf(sent), QStringList({"Output_HP@CH STATE35 1", "Output_HP@CH CurrentConfig 6"}));
        QCOMPARE(console.panel.currentConfig(), 6);
        QCOMPARE(console.panel.typeSelector()->currentType(), 6);
        QVERIFY(console.shows("PushButton35", "Btn35On"));
        QVERIFY(console.shows("PushButtonLine", "BtnSoundOn"));
        // By the masks used below (1 for the line output, 4 for PushButton35), state 5 is line
        // plus PushButton35, and it derives configuration 6.
        QCOMPARE(PanelTest::stored(console.panel, "OutputDeviceState").toInt(), 5);
        QCOMPARE(PanelTest::stored(console.panel, "OutputDeviceConfig").toInt(), 6);
    }

    void theLastOutputStaysOn()
    {
        Console console;
        PanelTest::openWorkspace("output-last");
        console.panel.setCurrentConfig(2, false);
        Triples triples(&console.panel);
        // Line is the only output on at configuration 2, so turning it off is refused. Nothing is
        // sent and the state stays 1.
        console.button("PushButtonLine")->click();
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(console.panel.outputDeviceState(), 1);

        // From NoSync the press still switches to the configuration the outputs derive.
        console.panel.setCurrentConfig(0, false);
        QCOMPARE(console.panel.outputDeviceState(), 1);
        triples.take();
        console.button("PushButtonLine")->click();
        // Under NoSync (configuration 0), the state stays 1 but the panel moves to the
        // configuration that state derives, 2.
        QCOMPARE(commitsOf(triples.take()), QStringList("Output_HP@CH CurrentConfig 2"));
        QCOMPARE(console.panel.outputDeviceState(), 1);
    }

    void outputChangesUnderNoSyncLeaveIt()
    {
        Console console;
        PanelTest::openWorkspace("output-nosync");
        console.panel.setCurrentConfig(3, false);
        console.panel.setCurrentConfig(0, false);
        // Leaving configuration 3 for NoSync keeps its outputs, state 2 (PushButton635 only).
        QCOMPARE(console.panel.outputDeviceState(), 2);
        // A set that derives configuration 3 switches; one that derives nothing new keeps it.
        console.button("PushButtonLine")->click();
        // Adding line to state 2 gives state 3, which derives configuration 7.
        QCOMPARE(console.panel.currentConfig(), 7);
    }

    void aSwitchTheDeviceMadeIsNotSentBack()
    {
        Console console;
        PanelTest::openWorkspace("output-reported");
        Triples triples(&console.panel);
        console.panel.setCurrentConfig(3, false);
        const QStringList sent = triples.take();
        QCOMPARE(commitsOf(sent), QStringList());
        // 50 band triples, then the pre-gain, then four channel triples. The pre-gain is at index
        // 50, so mid(51) holds the four channel triples.
        QCOMPARE(sent.size(), 10 * 5 + 1 + 4);
        QCOMPARE(sent.mid(51), QStringList({"Output_HP@CH GAINLeft 0", "Output_HP@CH GAINRight 0",
                                            "Output_HP@CH EqSwitch Off", "Output_HP@CH GainDevice Off"}));
        // The switch changed the outputs without sending them: the next commit does.
        console.panel.commitChanges();
        // Configuration 3 carries state 2, so the commit switches line off and PushButton635 on.
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH STATELINE 0", "Output_HP@CH STATE635 1"}));
    }

    void aSwitchTheTreeAsksForIsSent()
    {
        Console console;
        PanelTest::openWorkspace("output-tree");
        Triples triples(&console.panel);
        console.panel.setCurrentConfig(4, true);
        // With send true, the switch sends the output changes for state 4 and then the new
        // configuration.
        QCOMPARE(commitsOf(triples.take()),
                 QStringList({"Output_HP@CH STATELINE 0", "Output_HP@CH STATE35 1", "Output_HP@CH CurrentConfig 4"}));
        // Configurations 8 and -1 are refused. Nothing is sent and configuration 4 stays current.
        console.panel.setCurrentConfig(8, true);
        console.panel.setCurrentConfig(-1, true);
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(console.panel.currentConfig(), 4);
    }

    void outputSettersAndTheirSends()
    {
        Console console;
        PanelTest::openWorkspace("output-setters");
        Triples triples(&console.panel);
        // Reported: shown and stored, counted as sent.
        console.panel.setOutput635(true, false);
        // From state 1, turning on PushButton635 gives 3. The report counts as sent, so the commit
        // below is empty.
        QCOMPARE(console.panel.outputDeviceState(), 3);
        QVERIFY(console.shows("PushButton635", "Btn635On"));
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        // Refused: none left on, or no change.
        console.panel.setOutputDeviceState(false, false, false, false);
        console.panel.setOutputLine(true, true);
        QCOMPARE(console.panel.outputDeviceState(), 3);
        QCOMPARE(triples.take(), QStringList());
        // Sent.
        console.panel.setOutputDeviceStateMask(4, true);
        // Mask 4 sends all three output states, including the two that turn off.
        QCOMPARE(triples.take(),
                 QStringList({"Output_HP@CH STATELINE 0", "Output_HP@CH STATE635 0", "Output_HP@CH STATE35 1"}));
        QCOMPARE(PanelTest::stored(console.panel, "OutputDeviceState").toInt(), 4);
    }

    void aDisabledPanelMutesOnce()
    {
        Console console;
        PanelTest::openWorkspace("output-disabled");
        Triples triples(&console.panel);
        console.panel.setEnable(false);
        // Disabling the panel sends one mute. A commit does not repeat it, and the panel's own
        // mute flag stays false.
        QCOMPARE(triples.take(), QStringList("Output_HP@CH Mute 1"));
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        QVERIFY(!console.panel.isMuted());
        console.panel.setEnable(true);
        QCOMPARE(triples.take(), QStringList("Output_HP@CH Mute 0"));
    }

    void faderWhileMutedUnmutes()
    {
        Console console;
        PanelTest::openWorkspace("output-unmute");
        Triples triples(&console.panel);
        console.button("PushButtonMute")->click();
        QCOMPARE(triples.take(), QStringList("Output_HP@CH Mute 1"));
        QVERIFY(console.shows("PushButtonMute", "BtnMuteOn"));
        console.moveFader(-8);
        // A fader move while muted sends the gain first and then unmutes. It also clears the
        // stored Mute.
        QCOMPARE(triples.take(),
                 QStringList({"Output_HP@CH@1 GAINLeft -8", "Output_HP@CH@1 GAINRight -8", "Output_HP@CH Mute 0"}));
        QVERIFY(console.shows("PushButtonMute", "BtnMuteOff"));
        QCOMPARE(PanelTest::stored(console.panel, "Mute").toBool(), false);
    }

    void eqAndGainButtons()
    {
        Console console;
        PanelTest::openWorkspace("output-buttons");
        console.panel.setCurrentConfig(6, true);
        Triples triples(&console.panel);
        console.button("PushButtonEQ")->click();
        console.button("PushButtonGain")->click();
        // At configuration 6 each click sends on slot 6 and stores under that configuration's
        // LineHeadphone35 keys.
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH@6 EqSwitch On", "Output_HP@CH@6 GainDevice On"}));
        QCOMPARE(PanelTest::stored(console.panel, "LineHeadphone35_EqSwitch").toBool(), true);
        QCOMPARE(PanelTest::stored(console.panel, "LineHeadphone35_GainDevice").toBool(), true);
        QVERIFY(console.shows("PushButtonGain", "BtnGainOn"));
        // A report for another configuration does not change what a click inverts.
        console.panel.setGainDevice("2", false, false);
        console.button("PushButtonGain")->click();
        QCOMPARE(triples.take(), QStringList("Output_HP@CH@6 GainDevice Off"));
    }

    void bandEdits()
    {
        Console console;
        PanelTest::openWorkspace("output-bands");
        console.panel.setCurrentConfig(5, false);
        Triples triples(&console.panel);
        // Band text "4" is stored in bands[3] (index 3), so the band text counts from 1 within
        // configuration 5.
        console.panel.setEqBandValue("5", "4", "Freq", "2500", true);
        QCOMPARE(triples.take(), QStringList("Output_HP@EQ@5@4 Freq 2500"));
        QCOMPARE(PanelTest::stored(console.panel, "AllHeadphone_Eq@4").toString(), QStringLiteral("0|0|2500|0.7|1"));

        console.panel.setPEQMemory(false);
        triples.take();
        // With PEQ memory off, the same edit for configuration "5" is sent on slot 0 and written
        // to slot 0's bands.
        console.panel.setEqBandValue("5", "4", "Freq", "2500", true);
        QCOMPARE(triples.take(), QStringList("Output_HP@EQ@0@4 Freq 2500"));
        QCOMPARE(console.panel.store().slot(0).bands[3].freq, 2500.0f);
        // Reported values are stored, not sent; bad bands and fields change nothing.
        console.panel.setEqBandValue("0", "1", "Gain", "-3", false);
        // Band texts "0", "11", "x" and "" all fall outside bands 1 to 10 and are refused.
        for (const char* band : {"0", "11", "x", ""}) {
            console.panel.setEqBandValue("0", band, "Gain", "5", true);
        }
        // "Bypass" is not an accepted field, and an empty configuration text is refused. Neither
        // sends nor stores anything.
        console.panel.setEqBandValue("0", "2", "Bypass", "1", true);
        console.panel.setEqBandValue("", "2", "Gain", "1", true);
        QCOMPARE(triples.take(), QStringList());
        // Only the report for band 1 took effect. Band 2 is still its default.
        QCOMPARE(console.panel.store().slot(0).bands[0].gain, -3.0f);
        QCOMPARE(console.panel.store().slot(0).bands[1], OutputConfigStore::defaultBands(2)[1]);
    }

    void bulkSendersOfOneConfiguration()
    {
        Console console;
        PanelTest::openWorkspace("output-bulk");
        Triples triples(&console.panel);
        // Configuration 0 for the channel and the EQ, configuration 8, band 10 and band 0 of
        // configuration 8 are all refused. So bands here count from 0, up to 9.
        console.panel.sendConfigChannel(0, true);
        console.panel.sendConfigEq(0, true);
        console.panel.sendConfigChannel(8, true);
        console.panel.sendEqBandValue(1, 10, "Gain", true);
        console.panel.sendEqBandValue(8, 0, "Gain", true);
        QCOMPARE(triples.take(), QStringList());
        console.panel.sendConfigGain(2, false);
        console.panel.sendConfigEqSwitch(2, true);
        // Band index 0 goes out as "@1", matching the 1-based band text of setEqBandValue.
        console.panel.sendEqBandValue(3, 0, "Q", false);
        QCOMPARE(triples.take(), QStringList({"Output_HP@CH GAINLeft 0", "Output_HP@CH GAINRight 0",
                                              "Output_HP@CH@2 EqSwitch Off", "Output_HP@EQ@0@1 Q 0.7"}));
    }

    void preGainsAndSwitchesByConfiguration()
    {
        Console console;
        PanelTest::openWorkspace("output-pregain");
        console.panel.setCurrentConfig(2, false);
        Triples triples(&console.panel);
        // For pre-gain an empty text means the current configuration, 2. The value is sent on "@2"
        // and stored under Line_GainInput.
        console.panel.setEqPreGain("", true, -4.5f);
        QCOMPARE(triples.take(), QStringList("Output_HP@EQ@2 EQPreGain -4.5"));
        QCOMPARE(PanelTest::stored(console.panel, "Line_GainInput").toFloat(), -4.5f);
        // Both of these are reports for configuration 7. The EQ button follows current
        // configuration 2, which stays off.
        console.panel.setEqPreGain("7", false, 3);
        console.panel.setEqSwitch("7", true, false);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOff"));
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(console.panel.eqPreGain(7), 3.0f);
        // An empty text names no configuration here.
        console.panel.setEqSwitch("", true, true);
        console.panel.setGainDevice("", true, true);
        console.panel.setGain("", true, -50);
        QCOMPARE(triples.take(), QStringList());
    }

    void setBandCountGivesEveryConfigurationDefaultBands()
    {
        Console console;
        // A band count of 0 is refused and the count stays 10.
        console.panel.setBandCount(0);
        QCOMPARE(console.panel.bandCount(), 10);
        console.panel.setBandCount(4);
        // The count is set before the load, so every slot is filled with four default bands.
        PanelTest::openWorkspace("output-bandcount");
        QCOMPARE(console.panel.store().slot(3).bands, OutputConfigStore::defaultBands(4));
        Triples triples(&console.panel);
        console.panel.sendActiveEq(true);
        // Four bands of five fields each, plus the pre-gain, is 21 triples.
        QCOMPARE(triples.take().size(), 4 * 5 + 1);
    }

    void mutesAndSourcesFromTheDevice()
    {
        Console console;
        PanelTest::openWorkspace("output-source");
        Triples triples(&console.panel);
        console.panel.setMute("3", true, false);
        QVERIFY(console.shows("PushButtonMute", "BtnMuteOn"));
        console.panel.setAudioSource("Playback 1/2");
        // Mute and source reports count as sent, so this commit is empty.
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(console.panel.audioSource(), QStringLiteral("Playback 1/2"));
        QCOMPARE(PanelTest::stored(console.panel, "AudioSource").toString(), QStringLiteral("Playback 1/2"));
        // The source selector shows the reported source as its button text.
        auto* selector = console.panel.findChild<ToolButtonS1M1*>("widgetToolButton");
        QCOMPARE(selector->toolButton()->text(), QStringLiteral("Playback 1/2"));
        // A source index the device should not report: nothing changes.
        console.panel.setAudioSource(QString());
        QCOMPARE(console.panel.audioSource(), QStringLiteral("Playback 1/2"));
        QCOMPARE(PanelTest::stored(console.panel, "AudioSource").toString(), QStringLiteral("Playback 1/2"));
        QCOMPARE(selector->toolButton()->text(), QStringLiteral("Playback 1/2"));
        console.panel.commitChanges();
        QCOMPARE(triples.take(), QStringList());
    }

    void aDamagedWorkspaceLoadsSafely_data()
    {
        QTest::addColumn<QVariant>("config");
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<int>("loadedConfig");
        QTest::addColumn<int>("loadedState");
        // Each row writes a raw configuration and state into the file and gives the values
        // expected after loading. Configurations 9, -2 and text fall back to 1.
        QTest::newRow("configuration 9") << QVariant(9) << QVariant(4) << 1 << 4;
        QTest::newRow("configuration -2") << QVariant(-2) << QVariant(4) << 1 << 4;
        QTest::newRow("configuration text") << QVariant("all") << QVariant(4) << 1 << 4;
        // Only the low three bits count, so 13 loads as 5. Neither 8 nor 0 has any of those bits,
        // so both load as state 1.
        QTest::newRow("state by its low bits") << QVariant(3) << QVariant(13) << 3 << 5;
        QTest::newRow("state 8 is empty") << QVariant(3) << QVariant(8) << 3 << 1;
        QTest::newRow("state 0") << QVariant(3) << QVariant(0) << 3 << 1;
    }
    void aDamagedWorkspaceLoadsSafely()
    {
        QFETCH(QVariant, config);
        QFETCH(QVariant, state);
        QFETCH(int, loadedConfig);
        QFETCH(int, loadedState);
        Console console;
        Triples triples(&console.panel);
        // The callback writes the damaged values into the file before the panel loads it.
        const QString path = PanelTest::openWorkspace("output-damaged", [&](QSettings& file) {
            file.beginGroup("Output_HP");
            file.setValue("Output_HP", true);
            file.setValue("OutputDeviceConfig", config);
            file.setValue("OutputDeviceState", state);
            file.setValue("All_Gain", "loud");
            file.setValue("All_GainInput", "nan");
            // 40 is above the fader's top, so slot 3 loads 0.
            file.setValue("Headphone635_Gain", 40);
            // A band with "inf" and a band with only four fields both load as their defaults. Band
            // 4, with five valid fields, loads as written.
            file.setValue("Headphone635_Eq@2", "0|inf|1000|0.7|1");
            file.setValue("Headphone635_Eq@3", "2|-3|250|1.4");
            file.setValue("Headphone635_Eq@4", "1|-3|250|1.4|0");
        });
        QCOMPARE(console.panel.currentConfig(), loadedConfig);
        QCOMPARE(console.panel.outputDeviceState(), loadedState);
        QVERIFY(WorkspaceSubject::instance().saveFile());
        QSettings file(path, QSettings::IniFormat);
        // The save writes back the repaired configuration, not the raw value from the file.
        QCOMPARE(file.value("Output_HP/OutputDeviceConfig").toInt(), loadedConfig);
        // A gain that is no number reads as the default gain, one past the fader is held to it.
        QCOMPARE(console.panel.store().slot(1).gain, -30.0f);
        QCOMPARE(console.panel.store().slot(3).gain, 0.0f);
        QCOMPARE(console.panel.eqPreGain(1), 0.0f);
        const QList<EqWidgetItemData>& bands = console.panel.store().slot(3).bands;
        QCOMPARE(bands[1], OutputConfigStore::defaultBands(2)[1]);
        QCOMPARE(bands[2], OutputConfigStore::defaultBands(3)[2]);
        QCOMPARE(bands[3], EqWidgetItemData(4, "1", -3, 250, 1.4f, false));
        const QStringList sent = triples.take();
        QVERIFY(sent.contains("Output_HP@CH@1 GAINLeft -30"));
        QVERIFY(sent.contains("Output_HP@EQ@1 EQPreGain 0"));
        // Per-band EQ triples are set aside, and none of the other sends carries "nan".
        QCOMPARE(without(sent, "Output_HP@EQ@").filter("nan"), QStringList());
    }

    void saveEchoOnTheChannelKey()
    {
        Console console;
        // Echo is enabled before the load, so the load's own sends are echoed too.
        console.panel.setSaveEchoEnabled(true);
        PanelTest::openWorkspace("output-echo");
        Triples triples(&console.panel);
        console.panel.setConfigList(64);
        // With echo on, each change also goes out as a "Save_" attribute on the slotless channel
        // key.
        QCOMPARE(triples.take(), QStringList("Output_HP@CH Save_OutputDeviceConfigList 64"));
        console.panel.setMute("1", true, false);
        // A report with send false still produces its echo.
        QCOMPARE(triples.take(), QStringList("Output_HP@CH Save_Mute 1"));
        PanelTest::reload();
        const QStringList load = triples.take();
        QVERIFY(load.contains("Output_HP@CH Save_Enable 1"));
        QVERIFY(load.contains("Output_HP@CH Save_AudioSource Mix A"));
        QVERIFY(load.contains("Output_HP@CH Save_MUTE 1"));
    }
};

ZQ_TEST_MAIN(tst_OutputPanel)
#include "tst_OutputPanel.moc"
