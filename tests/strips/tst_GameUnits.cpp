// The Game page's units configured as the ZQ40 console configures them: what
// a new workspace group sends, the value setters with and without send, the
// click rules, and stored values that are limited before they are shown.

#include "GameUnitsFixture.h"
#include "panels/PanelTestSupport.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/indicators/FrameViewS1M1.h"
#include "widgets/selectors/ComboBoxS2M1.h"
#include "widgets/selectors/MenuTransparent.h"

#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

// The template keyword is needed because findChild is a member template of a dependent type; the
// result is null when no child of that type has the name.
template <typename Unit> PushButtonS2M1* button(Unit& unit, const char* name)
{
    return unit.template findChild<PushButtonS2M1*>(QLatin1String(name));
}

template <typename Unit> DialS1M9* dial(Unit& unit, const char* name)
{
    return unit.template findChild<DialS1M9*>(QLatin1String(name));
}

// Puts the unit name and a space before each triple, giving the lines the recorders hold.
QStringList prefixed(const QString& unit, const QStringList& triples)
{
    QStringList out;
    for (const QString& triple : triples) {
        out << unit + QLatin1Char(' ') + triple;
    }
    return out;
}

} // namespace

class tst_GameUnits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PanelTest::resetWorkspace(); }

    // A new group sends the whole unit once, in its order.
    void newGroupSendsTheDefaults()
    {
        GameUnits::Console console;
        QList<PanelTest::Triples*> recorders;
        // One recorder per unit in units() order; the indices below follow that order, and the
        // recorders are deleted by hand at the end.
        for (GameUnitFrame* unit : console.units()) {
            recorders << new PanelTest::Triples(unit);
        }
        console.enableAndRegister();
        // The workspace holds no stored group for these units, so each unit sends its defaults
        // once, in its own order.
        PanelTest::openWorkspace("units-new-group");
        const QStringList input{"HP 0",   "PHONE 1", "LIVE 1",    "MIC XLR",      "INST 0",   "48V 0",
                                "MUTE 0", "GAIN 26", "DeNoise 0", "VoiceBoost 0", "Ducking 0"};
        // IN1 and IN2 start at gain 26 and route to PHONE and LIVE; OTG IN routes to HP and LIVE
        // and starts at 0.
        QCOMPARE(recorders[0]->take(), prefixed("Input_IN1", input));
        QCOMPARE(recorders[1]->take(), prefixed("Input_IN2", input));
        QCOMPARE(recorders[2]->take(),
                 prefixed("Input_OTGIN", {"HP 1", "PHONE 0", "LIVE 1", "MIC XLR", "INST 0", "48V 0", "MUTE 0", "GAIN 0",
                                          "DeNoise 0", "VoiceBoost 0", "Ducking 0"}));
        const QStringList playback{"HP 1", "PHONE 1", "LIVE 1", "MUTE 0", "GAIN 0"};
        QCOMPARE(recorders[3]->take(), prefixed("Mixer_PB12", playback));
        QCOMPARE(recorders[5]->take(), prefixed("Mixer_PB56", playback));
        // The main output's gain goes in half decibels (-9.5 dB is sent as -19 in mainOutput), so
        // GAIN -60 is -30 dB on the knob.
        QCOMPARE(recorders[6]->take(), prefixed("Output_HP", {"MUTE 0", "GAIN -60", "CurrentConfig 1", "GainDevice Off",
                                                              "AudioBoost 4", "CrossFeed 0"}));
        QCOMPARE(recorders[7]->take(), prefixed("Output_OTGOUT", {"MUTE 0", "GAIN 0"}));
        QCOMPARE(recorders[8]->take(), prefixed("Output_RECORDING", {"MUTE 0", "GAIN 0"}));

        // What the controls show and the group holds.
        QCOMPARE(PanelTest::stored(console.hp, "OutputDeviceState").toInt(), 7);
        // AudioBoost 4 shows as BYPASS, and the CUSTOM settings button stays hidden.
        QCOMPARE(console.hp.findChild<ComboBoxS2M1*>("btnType")->currentText(), QString("BYPASS"));
        QVERIFY(button(console.hp, "btnCustomPopup")->isHidden());
        for (const char* name : {"btn635", "btn35", "btnLine"}) {
            QVERIFY2(button(console.hp, name)->isChecked(), name);
        }
        QCOMPARE(console.hp.findChild<QLabel*>("labelCrossFeed")->text(), QString("OFF"));
        for (const char* name : {"btnInputHP", "btnInputPhone", "btnInputLive"}) {
            QVERIFY2(button(console.pb34, name)->isChecked(), name);
        }
        QCOMPARE(PanelTest::stored(console.in1, "ChannelName").toString(), QString("IN 1"));
        // The channel name is stored for the group and also drawn as the frame's caption.
        QCOMPARE(console.in1.background()->caption(), QString("IN 1"));
        // The knob of the microphone inputs shows its number at 0; OTG IN's shows -∞ at -99.
        console.in1.setGain(0, false);
        QVERIFY(!console.in1.gainKnob()->text().contains(QChar(0x221E)));
        console.otgIn.setGain(-99, false);
        QVERIFY(console.otgIn.gainKnob()->text().contains(QChar(0x221E)));
        qDeleteAll(recorders);
    }

    // Values read from a file are held to what the controls can take.
    void storedValuesAreLimited_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("sent");
        // -200 is held at the knob's -99 dB and sent doubled as -198.
        QTest::newRow("main gain below the knob") << "Output_HP/Gain" << QVariant(-200) << "Output_HP GAIN -198";
        // -9.3 lands on -9.5, which is sent doubled as -19.
        QTest::newRow("main gain onto the half-dB grid") << "Output_HP/Gain" << QVariant(-9.3) << "Output_HP GAIN -19";
        // A value that is not a number falls back to the default -60.
        QTest::newRow("main gain not a number") << "Output_HP/Gain" << QVariant("nan") << "Output_HP GAIN -60";
        // A configuration outside 0..7 falls back to config 1, the default state 7.
        QTest::newRow("configuration above 7")
            << "Output_HP/OutputDeviceConfig" << QVariant(9) << "Output_HP CurrentConfig 1";
        // A boost above 4 is held at 4, the BYPASS value sent for a new group.
        QTest::newRow("boost above 4") << "Output_HP/AudioBoost" << QVariant(7) << "Output_HP AudioBoost 4";
        QTest::newRow("cross-feed below 0") << "Output_HP/CrossFeed" << QVariant(-1) << "Output_HP CrossFeed 0";
        QTest::newRow("input gain above 88") << "Input_IN1/Gain" << QVariant(120) << "Input_IN1 GAIN 88";
        // An input type of 5 is not taken as the instrument, so INST 0 is sent.
        QTest::newRow("input type 5") << "Input_IN1/Input" << QVariant(5) << "Input_IN1 INST 0";
        QTest::newRow("noise above 70") << "Input_IN1/Noise" << QVariant(500) << "Input_IN1 DeNoise 70";
        QTest::newRow("ducking infinite") << "Input_IN1/Ducking" << QVariant("inf") << "Input_IN1 Ducking 0";
        // A stored negative voice boost is sent unchanged.
        QTest::newRow("stored voice -20") << "Input_IN1/Voice" << QVariant(-20) << "Input_IN1 VoiceBoost -20";
        // A positive stored value is sent negated, as the dial does in inputUnit (12 goes as -12).
        QTest::newRow("stored voice 15") << "Input_IN1/Voice" << QVariant(15) << "Input_IN1 VoiceBoost -15";
        // -37 is the value that means off, and it is sent as 0.
        QTest::newRow("stored voice -37 is off") << "Input_IN1/Voice" << QVariant(-37) << "Input_IN1 VoiceBoost 0";
        QTest::newRow("playback gain above 12") << "Mixer_PB12/Gain" << QVariant(40) << "Mixer_PB12 GAIN 12";
        // OTG OUT gain is sent in whole decibels: -12.7 is truncated to -12.
        QTest::newRow("output gain fraction") << "Output_OTGOUT/Gain" << QVariant(-12.7) << "Output_OTGOUT GAIN -12";
    }
    void storedValuesAreLimited()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, sent);
        GameUnits::Console console;
        QStringList all;
        for (GameUnitFrame* unit : console.units()) {
            // All units' attributeChanged signals are collected into one list, so a triple from
            // any unit matches.
            connect(unit, &OriginBase::attributeChanged, this,
                    [&all](const QString& o, const QString& a, const QString& v) { all << o + ' ' + a + ' ' + v; });
        }
        console.enableAndRegister();
        const QString group = key.section('/', 0, 0);
        PanelTest::openWorkspace("units-limited", [&](QSettings& file) {
            // Each stored group in these tests carries a true group/group key next to its values.
            file.setValue(group + '/' + group, true);
            file.setValue(group + "/ChannelName", "X");
            file.setValue(key, stored);
        });
        // On failure the message lists every triple that was sent.
        QVERIFY2(all.contains(sent), qPrintable(all.join(", ")));
    }

    void inputUnit()
    {
        GameUnits::Console console;
        console.enableAndRegister();
        PanelTest::openWorkspace("units-input");
        OriginS2M1& in1 = console.in1;
        PanelTest::Triples triples(&in1);

        // A device report of voice boost off shows OFF and sends nothing; the dial then sends its threshold.
        in1.setVoiceBoost(-37, false);
        QCOMPARE(in1.voiceBoost(), 0.0f);
        QVERIFY(dial(in1, "widgetDialVoiceBoost")->showsOff());
        QCOMPARE(triples.take(), QStringList());
        // The dial value 12 is sent negated, as -12, but stored as 12.
        dial(in1, "widgetDialVoiceBoost")->setValue(12, true);
        QCOMPARE(triples.take(), QStringList{"Input_IN1 VoiceBoost -12"});
        QCOMPARE(PanelTest::stored(in1, "Voice").toFloat(), 12.0f);

        // Routing clicks while disabled take the negation of what was sent last: no alternating.
        in1.setEnableSilent(false);
        // IN1 sent HP 0 for its new group, so both clicks take 1 and the button stays checked
        // instead of toggling back; nothing is sent while disabled.
        button(in1, "btnInputHP")->click();
        button(in1, "btnInputHP")->click();
        QVERIFY(button(in1, "btnInputHP")->isChecked());
        QCOMPARE(triples.take(), QStringList());
        // Enabling sends the routing change held from the clicks.
        in1.setEnable(true);
        QCOMPARE(triples.take(), QStringList{"Input_IN1 HP 1"});

        // A reported mute; either mute button unmutes, and both show it.
        OriginS2M1& in2 = console.in2;
        PanelTest::Triples triples2(&in2);
        // A reported mute is shown on both buttons but not sent.
        in2.setMute(true, false);
        QVERIFY(button(in2, "btnMute_TopRight")->isChecked());
        button(in2, "btnMute_TopRight")->click();
        QCOMPARE(triples2.take(), QStringList{"Input_IN2 MUTE 0"});
        QVERIFY(!button(in2, "btnMute_TopRight")->isChecked());
        QVERIFY(!button(in2, "btnMute")->isChecked());

        // The headset microphone while the instrument is on: MIC then INST in one commit.
        in2.setInst(true, false);
        QVERIFY(button(in2, "btnGuitar")->isChecked());
        // One click sends the microphone change and the instrument off, stores input type 0, and
        // turns the guitar button off.
        button(in2, "btnHpMic")->click();
        QCOMPARE(triples2.take(), QStringList({"Input_IN2 MIC MicHP", "Input_IN2 INST 0"}));
        QVERIFY(!button(in2, "btnGuitar")->isChecked());
        QVERIFY(button(in2, "btnMic")->isChecked());
        QCOMPARE(PanelTest::stored(in2, "Input").toInt(), 0);
        // The instrument turns the headset microphone off again.
        button(in2, "btnGuitar")->click();
        QCOMPARE(triples2.take(), QStringList({"Input_IN2 MIC XLR", "Input_IN2 INST 1"}));
        QCOMPARE(PanelTest::stored(in2, "HpMic").toBool(), false);

        // Zoned knob: -10 dB goes as -20.
        OriginS2M1 zoned(nullptr, "Zoned");
        // A knob with a four-value range: setting -10 is expected to send -20, under the object
        // name OriginS2M1.
        zoned.setGainRange(0, -10, -20, -30);
        zoned.setEnableSilent(true);
        zoned.setCommitEnabled(true);
        PanelTest::Triples zonedTriples(&zoned);
        zoned.gainKnob()->setValue(-10, true);
        const QStringList zonedSent = zonedTriples.take();
        QVERIFY2(zonedSent.contains("OriginS2M1 GAIN -20"), qPrintable(zonedSent.join(", ")));

        // Language: the dial captions.
        in1.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(dial(in1, "widgetDialVoiceBoost")->caption(), QString("人声增强"));
        // An unknown language keeps the captions set for the last known one.
        in1.appSettingsChanged(QString(), "Language", "Klingon");
        QCOMPARE(dial(in1, "widgetDialVoiceBoost")->caption(), QString("人声增强"));
        in1.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(dial(in1, "widgetDialDeNoise")->caption(), QString("DeNoise"));

        // The phone input keeps routing, gain and mute only.
        QVERIFY(button(console.otgIn, "btnMute")->isVisibleTo(&console.otgIn));
        QVERIFY(!button(console.otgIn, "btnMute_TopRight")->isVisibleTo(&console.otgIn));
        QVERIFY(!button(console.otgIn, "btnInputPhone")->isVisibleTo(&console.otgIn));
        QVERIFY(!dial(console.otgIn, "widgetDialDucking")->isVisibleTo(&console.otgIn));
        QVERIFY(!button(in1, "btnHpMic")->isVisibleTo(&in1));
        QVERIFY(button(in2, "btnHpMic")->isVisibleTo(&in2));
    }

    // At the console's sizes each unit's gain knob lies on its frame's plain
    // panel: it paints that fill itself and is opaque. At any size the unit
    // looks as it does with the knob see-through.
    void knobsOnThePanel()
    {
        GameUnits::Console console;
        for (GameUnitFrame* unit : console.units()) {
            // The units' sizes on the Game page at the scales 1 and 1.5.
            const int height = unit->inherits("OriginS2M1") ? 295 : unit->inherits("OriginS2M2") ? 236 : 237;
            const int width = unit->inherits("OriginS2M2") ? 180 : 181;
            // QSize * 1.5 rounds each side: 181 * 1.5 = 271.5 gives 272, and 295 * 1.5 = 442.5
            // gives 443.
            const QList<QPair<QSize, bool>> sizes = {{QSize(width, height), true},
                                                     {QSize(width, height) * 1.5, true},
                                                     {unit->size(), false},
                                                     {unit->minimumSize(), false}};
            for (const auto& [size, opaque] : sizes) {
                unit->resize(size);
                unit->show();
                QVERIFY(QTest::qWaitForWindowExposed(unit));
                DialS1M8* knob = unit->gainKnob();
                const QString where = unit->objectName() + QLatin1Char(' ') + QString::number(size.width()) +
                                      QLatin1Char('x') + QString::number(size.height());
                // Opacity is checked only at the console's two sizes; the current and minimum
                // sizes are checked only for their looks.
                if (opaque) {
                    QVERIFY2(knob->testAttribute(Qt::WA_OpaquePaintEvent), qPrintable(where));
                }
                // Pending events are handled first so the grab shows the finished layout.
                QCoreApplication::processEvents();
                const QImage shown = unit->grab().toImage();
                const QColor lent = knob->backgroundColor();
                // An invalid QColor turns off the knob's own fill; the unit must then look the
                // same pixel for pixel.
                knob->setBackgroundColor(QColor());
                QVERIFY2(unit->grab().toImage() == shown, qPrintable(where));
                // The fill is put back so the next size starts from the same knob.
                knob->setBackgroundColor(lent);
                unit->hide();
            }
        }
    }

    // The (value, send) setters: send commits once, a report is taken as sent.
    void valueSetters()
    {
        GameUnits::Console console;
        console.enableAndRegister();
        PanelTest::openWorkspace("units-setters");
        PanelTest::Triples playback(&console.pb34);
        // A report changes the button and the stored value, and the later commit finds nothing to
        // send.
        console.pb34.setPhone(false, false);
        QVERIFY(!button(console.pb34, "btnInputPhone")->isChecked());
        console.pb34.commitChanges();
        QCOMPARE(playback.take(), QStringList());
        QCOMPARE(PanelTest::stored(console.pb34, "PHONE").toBool(), false);
        console.pb34.setGain(-20, true);
        // A repeated send of the same value sends nothing the second time.
        console.pb34.setGain(-20, true);
        QCOMPARE(playback.take(), QStringList{"Mixer_PB34 GAIN -20"});
        // The reported -21 counts as sent, so the commit after it sends nothing.
        console.pb34.setGain(-21, false);
        console.pb34.commitChanges();
        QCOMPARE(playback.take(), QStringList());
        console.pb34.setMeterLevelLeft(-100);
        console.pb34.setMeterLevelRight(-300);
        // Playback gives the mean of both sides: (-100 + -300) / 2 = -200.
        QCOMPARE(console.pb34.meterLevel(), -200.0f);

        PanelTest::Triples output(&console.otgOut);
        console.otgOut.setGain(-12, false);
        // After the report of -12, sending -12 repeats what counts as sent, so nothing goes out.
        console.otgOut.setGain(-12, true);
        QCOMPARE(output.take(), QStringList());
        console.otgOut.setMeterLevelLeft(-300);
        console.otgOut.setMeterLevelRight(-150);
        // Outputs take the louder side: max(-300, -150) = -150, and for the main output max(-200,
        // -400) = -200.
        QCOMPARE(console.otgOut.meterLevel(), -150.0f);
        console.hp.setMeterLevelLeft(-200);
        console.hp.setMeterLevelRight(-400);
        QCOMPARE(console.hp.meterLevel(), -200.0f);
    }

    // OTG OUT unmutes on a gain change, RECORDING does not; a load keeps a stored mute.
    void unmuteOnGain()
    {
        GameUnits::Console console;
        console.enableAndRegister();
        PanelTest::openWorkspace("units-unmute", [](QSettings& file) {
            for (const char* group : {"Output_OTGOUT", "Output_RECORDING"}) {
                file.setValue(QString("%1/%1").arg(group), true);
                file.setValue(QString("%1/Mute").arg(group), true);
                file.setValue(QString("%1/Gain").arg(group), -6);
            }
        });
        QCOMPARE(PanelTest::stored(console.otgOut, "Mute").toBool(), true);
        QVERIFY(console.otgOut.muteButton()->isChecked());
        PanelTest::Triples otg(&console.otgOut);
        PanelTest::Triples recording(&console.recording);
        // Reloading sends the stored MUTE 1 before GAIN -6, and the loaded gain leaves the stored
        // mute on.
        PanelTest::reload();
        QCOMPARE(otg.take(), QStringList({"Output_OTGOUT MUTE 1", "Output_OTGOUT GAIN -6"}));
        QCOMPARE(PanelTest::stored(console.otgOut, "Mute").toBool(), true);

        // A gain change from OTG OUT's knob sends MUTE 0 before the gain and stores the unmute.
        console.otgOut.gainKnob()->setValue(-20, true);
        QCOMPARE(otg.take(), QStringList({"Output_OTGOUT MUTE 0", "Output_OTGOUT GAIN -20"}));
        QCOMPARE(PanelTest::stored(console.otgOut, "Mute").toBool(), false);
        QVERIFY(!console.otgOut.muteButton()->isChecked());
        // Clears RECORDING's triples from the reload, so only the knob's triple is compared.
        recording.take();
        console.recording.gainKnob()->setValue(-20, true);
        QCOMPARE(recording.take(), QStringList{"Output_RECORDING GAIN -20"});
        QCOMPARE(PanelTest::stored(console.recording, "Mute").toBool(), true);
    }

    void mainOutput()
    {
        // The state-to-config table for states 0 to 7.
        QCOMPARE(QList<int>({OriginS2M4::outputDeviceConfigFromState(0), OriginS2M4::outputDeviceConfigFromState(1),
                             OriginS2M4::outputDeviceConfigFromState(2), OriginS2M4::outputDeviceConfigFromState(3),
                             OriginS2M4::outputDeviceConfigFromState(4), OriginS2M4::outputDeviceConfigFromState(5),
                             OriginS2M4::outputDeviceConfigFromState(6), OriginS2M4::outputDeviceConfigFromState(7)}),
                 QList<int>({0, 2, 3, 7, 4, 6, 5, 1}));
        for (int config = 0; config < 8; ++config) {
            // Every config in 0..7 maps to a state and back to itself.
            QCOMPARE(OriginS2M4::outputDeviceConfigFromState(OriginS2M4::outputDeviceStateFromConfig(config)), config);
        }
        // Configs outside 0..7, here 8 and -1, give state 0.
        QCOMPARE(OriginS2M4::outputDeviceStateFromConfig(8), 0);
        QCOMPARE(OriginS2M4::outputDeviceStateFromConfig(-1), 0);

        GameUnits::Console console;
        console.enableAndRegister();
        PanelTest::openWorkspace("units-main");
        OriginS2M4& hp = console.hp;
        PanelTest::Triples triples(&hp);

        // From state 7 (config 1) the line click gives config 5, which is state 6 in the table:
        // line off, the other two on.
        button(hp, "btnLine")->click();
        QCOMPARE(triples.take(), QStringList{"Output_HP CurrentConfig 5"});
        QVERIFY(button(hp, "btn635")->isChecked() && button(hp, "btn35")->isChecked());
        QVERIFY(!button(hp, "btnLine")->isChecked());
        // Config 2 is state 1, and the 35 click gives config 6, which is state 5.
        hp.setOutputDeviceConfig(2, true);
        QCOMPARE(triples.take(), QStringList{"Output_HP CurrentConfig 2"});
        button(hp, "btn35")->click();
        QCOMPARE(triples.take(), QStringList{"Output_HP CurrentConfig 6"});
        // The last output on stays on.
        hp.setOutputDeviceConfig(3, true);
        triples.take();
        button(hp, "btn635")->click();
        QVERIFY(button(hp, "btn635")->isChecked());
        QCOMPARE(triples.take(), QStringList());
        // A reported configuration is not sent; none outside 0..7 lights a switch.
        hp.setOutputDeviceConfig(9, false);
        QCOMPARE(triples.take(), QStringList());
        QVERIFY(!button(hp, "btn635")->isChecked());
        button(hp, "btn35")->click();
        // The next click sends the held 9 first and then config 4, which is state 4 in the table.
        QCOMPARE(triples.take(), QStringList({"Output_HP CurrentConfig 9", "Output_HP CurrentConfig 4"}));

        // Half decibels: -9.5 goes as -19 and loads back as -9.5.
        hp.gainKnob()->setValue(-9.5, true);
        QCOMPARE(triples.take(), QStringList{"Output_HP GAIN -19"});
        PanelTest::reload();
        QCOMPARE(hp.gainValue(), -9.5f);
        QCOMPARE(hp.gainKnob()->value(), -9.5);
        triples.take();

        // CUSTOM shows its settings button; the button asks for the panel even while disabled.
        auto* selector = hp.findChild<ComboBoxS2M1*>("btnType");
        // in_mMenu_triggered is called with the CUSTOM action as a menu choice would be; it sends
        // AudioBoost 3 and shows the settings button.
        for (QAction* action : selector->menu()->actions()) {
            if (action->text() == QLatin1String("CUSTOM")) {
                selector->in_mMenu_triggered(action);
            }
        }
        QCOMPARE(triples.take(), QStringList{"Output_HP AudioBoost 3"});
        QVERIFY(!button(hp, "btnCustomPopup")->isHidden());
        hp.setEnableSilent(false);
        hp.setCommitEnabled(false);
        // Even while disabled and with commit off, the button's request for the panel is sent.
        button(hp, "btnCustomPopup")->click();
        QCOMPARE(triples.take(), QStringList{"Output_HP CUSTOM Show"});
        hp.setCommitEnabled(true);
        hp.setEnableSilent(true);
        // A boost outside the list keeps the selector's face and hides the button.
        hp.setAudioBoost(7, false);
        QCOMPARE(hp.findChild<ComboBoxS2M1*>("btnType")->currentText(), QString("CUSTOM"));
        QVERIFY(button(hp, "btnCustomPopup")->isHidden());
        QCOMPARE(PanelTest::stored(hp, "AudioBoost").toInt(), 7);

        // Cross-feed: an unknown mode shows no text; the next click starts again at OFF.
        hp.setCrossFeed(5, false);
        QCOMPARE(hp.findChild<QLabel*>("labelCrossFeed")->text(), QString());
        button(hp, "btnCrossFeed")->click();
        QCOMPARE(triples.take(), QStringList{"Output_HP CrossFeed 0"});
        // A second click moves on to the next mode, shown as STUDIO.
        button(hp, "btnCrossFeed")->click();
        QCOMPARE(hp.findChild<QLabel*>("labelCrossFeed")->text(), QString("STUDIO"));
        triples.take();

        // The theme colours the cross-feed key and label; an unreadable one changes nothing.
        hp.appSettingsChanged(QString(), "Theme", "#00c0ff");
        QCOMPARE(button(hp, "btnCrossFeed")->tintColor(), QColor("#00c0ff"));
        QCOMPARE(hp.findChild<QLabel*>("labelCrossFeed")->styleSheet(), QString("color:#00c0ff"));
        hp.appSettingsChanged(QString(), "Theme", "not a colour");
        QCOMPARE(button(hp, "btnCrossFeed")->tintColor(), QColor("#00c0ff"));
        QCOMPARE(hp.findChild<QLabel*>("labelCrossFeed")->styleSheet(), QString("color:#00c0ff"));

        // Device gain switch toggles from what was sent.
        button(hp, "btnGain")->click();
        QCOMPARE(triples.take(), QStringList{"Output_HP GainDevice On"});
    }
};

ZQ_TEST_MAIN(tst_GameUnits)
#include "tst_GameUnits.moc"
