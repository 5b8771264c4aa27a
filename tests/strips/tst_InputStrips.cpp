// The input strips of the Prof page in the real input column: loads, the
// solo rule with its exact messages, the GAIN knob, AUTO with a scripted
// wizard, device reports, the name bar and the layouts.

#include "InputStripFixture.h"
#include "panels/PanelTestSupport.h"
#include "strips/StripTypes.h"
#include "strips/base/StripNameBar.h"
#include "strips/input/InputS1M11.h"
#include "strips/input/InputS1M3.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/buttons/groups/PushButtonGroupS1M14.h"
#include "widgets/buttons/groups/PushButtonGroupS1M15.h"
#include "widgets/buttons/groups/PushButtonGroupS1M20.h"
#include "widgets/dials/DialEvents.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M6.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QtTest>

namespace {

using PanelTest::stored;

// Finds the button group of a microphone strip by its object name. The overload is picked by the
// strip's static type, so click and state work on both strip families.
PushButtonGroupS1M15* buttons(InputMicStrip& strip)
{
    return strip.findChild<PushButtonGroupS1M15*>("widgetPushButtonGroup2");
}

// The mono-strip counterpart: the same object name, looked up as the mask group type.
PushButtonGroupMask* buttons(InputMonoStrip& strip)
{
    return strip.findChild<PushButtonGroupMask*>("widgetPushButtonGroup2");
}

// Toggles a button the way a click would. A state of "1" becomes "0" and any other state becomes
// "1". The group comes from findChild, so the strip must have a child of the expected type and
// name.
template <typename Strip> void click(Strip& strip, const QString& button)
{
    auto* group = buttons(strip);
    group->setState(button, group->getState(button) == "1" ? "0" : "1", true);
}

// Reads a button's current state string from the same group that click writes to.
template <typename Strip> QString state(Strip& strip, const QString& button)
{
    return buttons(strip)->getState(button);
}

// The keys an observer wrote, in order, while run ran.
QStringList keysWritten(const QString& observer, const std::function<void()>& run)
{
    // Collects keys only for the named observer. The lambda captures keys by reference, so the
    // connection has to be dropped before the list goes out of scope.
    QStringList keys;
    const auto connection = QObject::connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged,
                                             [&](const QString& name, QAnyStringView key, const QVariant&) {
                                                 if (name == observer) {
                                                     keys << key.toString();
                                                 }
                                             });
    // Only writes made synchronously inside run are caught. Anything queued to run later arrives
    // after the disconnect and is lost.
    run();
    QObject::disconnect(connection);
    return keys;
}

// The triples IN 1 logs on a first load, in order. The test reuses them for IN 2 by swapping "IN1"
// for "IN2".
const QStringList kIn1FirstLoad{"Input_IN1 EQ Off",  "Input_IN1 MIC XLR", "Input_IN1 48V 0", "Input_IN1 INST 0",
                                "Input_IN1 GAIN 26", "Input_IN1 MUTE 0",  "Input_IN1 ANTI 0"};

} // namespace

// Each slot builds its own console or strip and opens a named workspace, then compares the logged
// device triples and the stored values against exact expectations.
class tst_InputStrips : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class. autoWithoutWizardOnlyReleases clears the factory and
    // reinstalls it so that later slots still get a scripted wizard.
    void initTestCase() { ScriptedAutoGain::install(); }
    // Resets the workspace before every slot so that values stored by one test are not loaded by
    // the next.
    void init() { PanelTest::resetWorkspace(); }

    void firstLoadWritesTheDefaultsAndSendsEverything()
    {
        InputConsole console;
        // The order of keys the IN 1 observer writes on a first load: its own name first, then the
        // channel name and each control.
        QStringList keys = keysWritten("Input_IN1", [] { PanelTest::openWorkspace("inputs-first"); });
        QCOMPARE(keys, QStringList({"Input_IN1", "ChannelName", "MIC", "INST", "48V", "SOLO", "MUTE", "ANTI", "GAIN"}));
        // The expected log is IN 1's seven triples, then the same seven for IN 2. OTG IN adds only
        // GAIN and MUTE, which gives 16 entries.
        QStringList expected = kIn1FirstLoad;
        for (const QString& triple : kIn1FirstLoad) {
            expected << QString(triple).replace("IN1", "IN2");
        }
        expected << "Input_OTGIN GAIN 0"
                 << "Input_OTGIN MUTE 0";
        QCOMPARE(console.log.take(), expected);
        // OTG IN's gain is stored as 0, and the channel name falls back to the default given to
        // the strip.
        QCOMPARE(stored(console.otg, "GAIN").toFloat(), 0.0f);
        QCOMPARE(stored(console.in1, "ChannelName").toString(), QString("IN 1"));
        QCOMPARE(console.in1.findChild<QLineEdit*>("lineEdit")->text(), QString("IN 1"));
    }

    void reloadResendsAllButAnUnchangedInst_data()
    {
        // One row reloads with INST as it was sent; the other changes INST in the file before
        // reloading.
        QTest::addColumn<bool>("instChanged");
        QTest::newRow("INST as sent") << false;
        QTest::newRow("INST changed in the file") << true;
    }
    void reloadResendsAllButAnUnchangedInst()
    {
        QFETCH(bool, instChanged);
        InputConsole console;
        PanelTest::openWorkspace("inputs-reload");
        console.log.take();
        if (instChanged) {
            // Writes straight into the settings so the reload finds an INST that differs from the
            // last value sent.
            console.in1.settings()->setValue("Input_IN1/INST", true);
        }
        PanelTest::reload();
        // An unchanged INST is left out of the resend. With instChanged false, five entries are
        // compared; with true, six, and "INST 1" comes after 48V.
        QStringList expected{"Input_IN1 MIC XLR", "Input_IN1 48V 0"};
        if (instChanged) {
            expected << "Input_IN1 INST 1";
        }
        expected << "Input_IN1 GAIN 26"
                 << "Input_IN1 MUTE 0"
                 << "Input_IN1 ANTI 0";
        // Only the leading entries are compared with mid, so whatever the other strips log after
        // them does not matter.
        QCOMPARE(console.log.take().mid(0, expected.size()), expected);
    }

    void hiddenStripSendsItsSilentStateAndLoadsSo()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-hidden");
        // Sets ANTI to 1 before hiding. This shows that hiding sends ANTI 0 even though the user's
        // ANTI is on.
        click(console.in1, "ANTI");
        console.log.take();
        console.in1.findChild<QPushButton*>("pushButtonClose")->click();
        // Closing logs the hide under the channel name, then the silent state: MUTE 1 and ANTI 0.
        QCOMPARE(console.log.take(), QStringList({"IN 1 Hide 1", "Input_IN1 MUTE 1", "Input_IN1 ANTI 0"}));
        QVERIFY(!console.in1.isEnable());
        PanelTest::reload();
        // A reload of the hidden strip sends its gain and then the same silent MUTE and ANTI.
        QCOMPARE(console.log.take().mid(0, 3),
                 QStringList({"Input_IN1 GAIN 26", "Input_IN1 MUTE 1", "Input_IN1 ANTI 0"}));
        // Back from the box: the real state again.
        console.in1.setEnable(true);
        // Enabling again resends the real state: the MIC source, 48V, MUTE 0, and the ANTI 1 set
        // before hiding.
        QCOMPARE(console.log.take(),
                 QStringList({"Input_IN1 MIC XLR", "Input_IN1 48V 0", "Input_IN1 MUTE 0", "Input_IN1 ANTI 1"}));
    }

    // Part of the console's solo rule: A and B are IN 1 and IN 2; OTG IN stands by.
    void soloSequenceSendsExactlyTheRuleMessages()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-solo");
        console.log.take();
        // Soloing IN 1 mutes every other strip on the device. The stored MUTE of IN 2 stays false
        // because it is the user's choice, not the rule's.
        click(console.in1, "SOLO");
        QCOMPARE(console.log.take(), QStringList({"Input_IN1 Solo 1", "Input_IN2 MUTE 1", "Input_OTGIN MUTE 1"}));
        QCOMPARE(console.column.soloCount(), 1);
        QCOMPARE(stored(console.in1, "SOLO").toBool(), true);
        QCOMPARE(stored(console.in2, "MUTE").toBool(), false);
        click(console.in2, "SOLO");
        // A second solo only unmutes IN 2. OTG IN stays muted because a solo is still active.
        QCOMPARE(console.log.take(), QStringList({"Input_IN2 Solo 1", "Input_IN2 MUTE 0"}));
        click(console.in1, "SOLO");
        // Releasing IN 1 while IN 2 is still soloed mutes IN 1 on the device. Its stored MUTE
        // stays false.
        QCOMPARE(console.log.take(), QStringList({"Input_IN1 Solo 0", "Input_IN1 MUTE 1"}));
        QCOMPARE(stored(console.in1, "MUTE").toBool(), false);
        click(console.in2, "SOLO");
        // Releasing the last solo brings the count to 0 and unmutes IN 1 and OTG IN, the strips
        // the rule had muted.
        QCOMPARE(console.log.take(), QStringList({"Input_IN2 Solo 0", "Input_IN1 MUTE 0", "Input_OTGIN MUTE 0"}));
        QCOMPARE(console.column.soloCount(), 0);
    }

    void muteClicksInSoloModeMoveTheSolo()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-solo-mute");
        click(console.in1, "SOLO");
        console.log.take();
        // Unmuting a solo-muted strip solos it.
        click(console.in2, "MUTE");
        QCOMPARE(console.log.take(), QStringList({"Input_IN2 Solo 1", "Input_IN2 MUTE 0"}));
        QCOMPARE(stored(console.in2, "SOLO").toBool(), true);
        // Muting a soloed strip releases its solo and is remembered.
        click(console.in1, "MUTE");
        QCOMPARE(console.log.take(), QStringList({"Input_IN1 Solo 0", "Input_IN1 MUTE 1"}));
        QCOMPARE(stored(console.in1, "MUTE").toBool(), true);
        // The last solo released: the others go back to what their users chose.
        click(console.in2, "MUTE");
        // Releasing the last solo unmutes OTG IN before IN 2's own MUTE 1 is sent. IN 1 keeps the
        // MUTE the user chose at the previous click.
        QCOMPARE(console.log.take(), QStringList({"Input_IN2 Solo 0", "Input_OTGIN MUTE 0", "Input_IN2 MUTE 1"}));
        QCOMPARE(console.column.soloCount(), 0);
        QCOMPARE(state(console.in1, "MUTE"), QString("1"));
    }

    void loadInSoloModeShowsMuteAsTheInverseOfSolo()
    {
        InputConsole console;
        // The callback fills the workspace file before it loads, with SoloState 1 and IN 1 stored
        // as both soloed and muted.
        PanelTest::openWorkspace("inputs-solo-load", [](QSettings& file) {
            file.setValue("FieldInput/FieldInput", true);
            file.setValue("FieldInput/SoloState", 1);
            file.setValue("FieldInput/Visible", QStringList{"IN 1", "IN 2", "OTG IN"});
            file.setValue("Input_IN1/Input_IN1", true);
            file.setValue("Input_IN1/SOLO", true);
            file.setValue("Input_IN1/MUTE", true);
            file.setValue("Input_OTGIN/Input_OTGIN", true);
            file.setValue("Input_OTGIN/MUTE", false);
        });
        QCOMPARE(console.column.soloCount(), 1);
        const QStringList triples = console.log.take();
        // In solo mode the shown mute is the inverse of solo. Soloed IN 1 is sent MUTE 0 despite
        // its stored true, and OTG IN is sent MUTE 1 despite its stored false.
        QVERIFY(triples.contains("Input_IN1 MUTE 0"));
        QVERIFY(triples.contains("Input_OTGIN MUTE 1"));
        // The user's choices stay as stored; the release brings IN 1's MUTE back.
        click(console.in1, "SOLO");
        // The release restores the stored choices: IN 1 goes back to MUTE 1 and the others are
        // unmuted.
        QCOMPARE(console.log.take(),
                 QStringList({"Input_IN1 Solo 0", "Input_IN1 MUTE 1", "Input_IN2 MUTE 0", "Input_OTGIN MUTE 0"}));
    }

    // A hidden strip is not counted; a device MUTE that breaks its solo must
    // not take a count from the strips still soloed.
    void hiddenStripsDeviceMuteKeepsTheCount()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-hidden-solo");
        click(console.in1, "SOLO");
        click(console.in2, "SOLO");
        // Hiding IN 2 takes its solo out of the count. With both strips soloed, the count drops
        // from 2 to 1.
        console.in2.findChild<QPushButton*>("pushButtonClose")->click();
        QCOMPARE(console.column.soloCount(), 1);
        console.log.take();
        // A device MUTE report on the hidden, soloed strip logs nothing. It clears its SOLO but
        // leaves the count at 1, which belongs to IN 1.
        console.in2.setMute(1);
        QCOMPARE(console.log.take(), QStringList());
        QCOMPARE(console.column.soloCount(), 1);
        QCOMPARE(state(console.in2, "SOLO"), QString("0"));
        // IN 1's release then takes the count to 0 and not below.
        click(console.in1, "SOLO");
        QCOMPARE(console.column.soloCount(), 0);
        // Shown again with its SOLO off: nothing to announce.
        console.in2.setEnable(true);
        QCOMPARE(console.column.soloCount(), 0);
    }

    void stripMadeByNameReadsNoCountAndTakesReports()
    {
        // Strip types are looked up by name through QMetaType, so they must be registered first.
        StripTypes::registerAll();
        for (const char* name : {"InputS1M3", "InputS1M7", "InputS1M8", "InputS1M9", "InputS1M11"}) {
            const QMetaType type = QMetaType::fromName(name);
            QVERIFY2(type.isValid(), name);
            // A strip made this way has no parent, takes its type name as object name and has an
            // empty observer name, so it reads no workspace count. type.destroy frees it.
            auto* strip = static_cast<InputBase*>(type.create());
            QVERIFY(strip->parent() == nullptr);
            QCOMPARE(strip->objectName(), QString(name));
            QCOMPARE(dynamic_cast<WorkspaceObserver*>(strip)->observerName(), QString());
            type.destroy(strip);
        }
        InputS1M9 loose;
        // A loose strip takes the MUTE report. With no column and no solo rule, clicking SOLO
        // leaves MUTE at "1".
        loose.setMute(1);
        QCOMPARE(state(loose, "MUTE"), QString("1"));
        click(loose, "SOLO");
        QCOMPARE(state(loose, "MUTE"), QString("1"));
    }

    void effectButtons_data()
    {
        QTest::addColumn<bool>("asClick");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("expected");
        // Right single clicks and left double clicks open the EQ view, while left single and right
        // double log nothing. Plain state changes log On or Off.
        QTest::newRow("right single") << true << "RightButtonSingle" << QStringList{"Input_IN1 EQ Show"};
        QTest::newRow("left double") << true << "LeftButtonDouble" << QStringList{"Input_IN1 EQ Show"};
        QTest::newRow("left single") << true << "LeftButtonSingle" << QStringList{};
        QTest::newRow("right double") << true << "RightButtonDouble" << QStringList{};
        QTest::newRow("on") << false << "1" << QStringList{"Input_IN1 EQ On"};
        QTest::newRow("off") << false << "0" << QStringList{"Input_IN1 EQ Off"};
    }
    void effectButtons()
    {
        QFETCH(bool, asClick);
        QFETCH(QString, state);
        QFETCH(QStringList, expected);
        InputConsole console;
        PanelTest::openWorkspace("inputs-effects");
        console.log.take();
        auto* group = console.in1.findChild<PushButtonGroupS1M13*>("widgetPushButtonGroup3");
        if (asClick) {
            // Emits the group's signals directly instead of driving the mouse, so each row tests
            // only the strip's handling.
            emit group->mouseClickEvent("EQ", state);
        } else {
            emit group->stateChanged("EQ", state);
        }
        QCOMPARE(console.log.take(), expected);
        // EQ is sent but never stored in the workspace in any of the six cases.
        QVERIFY(!stored(console.in1, "EQ").isValid());
    }

    void deviceReportsChangeControlsAndWorkspaceOnly()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-reports");
        console.log.take();
        // The setters stand for device reports and chain by returning the strip.
        console.in2.setMic("MicHP").setInst(1).set48V(1).setGain(30).setMute(1).setAnti(1);
        console.otg.setGain(-12).setMute(1);
        console.in2.commitChanges();
        console.otg.commitChanges();
        // Committing the reported values sends nothing back to the device. The controls and the
        // stored values change all the same.
        QCOMPARE(console.log.take(), QStringList());
        QCOMPARE(console.in2.findChild<PushButtonGroupS1M14*>()->getSelectedButton(), QString("MicHP"));
        QCOMPARE(console.in2.findChild<DialS1M5*>()->value(), 30.0f);
        QCOMPARE(state(console.in2, "ANTI"), QString("1"));
        for (const char* key : {"INST", "48V", "MUTE", "ANTI"}) {
            QCOMPARE(stored(console.in2, key).toInt(), 1);
        }
        QCOMPARE(stored(console.in2, "MIC").toString(), QString("MicHP"));
        QCOMPARE(stored(console.otg, "GAIN").toFloat(), -12.0f);
        QCOMPARE(stored(console.otg, "MUTE").toInt(), 1);
        // An unknown source changes nothing.
        console.in2.setMic("Line");
        QCOMPARE(stored(console.in2, "MIC").toString(), QString("MicHP"));
        QCOMPARE(console.in2.lastMic(), QString("MicHP"));
    }

    // A gain outside the knob shows clamped; the next commit sends what is shown.
    void outOfRangeGainsShowClamped()
    {
        InputConsole console;
        // Stores an OTG IN gain of 12, above its 0 top, and a text that is not a number as IN 1's
        // gain.
        PanelTest::openWorkspace("inputs-clamp", [](QSettings& file) {
            file.setValue("Input_OTGIN/Input_OTGIN", true);
            file.setValue("Input_OTGIN/GAIN", 12);
            file.setValue("Input_IN1/Input_IN1", true);
            file.setValue("Input_IN1/GAIN", "nan");
        });
        // The load sends OTG IN's gain clamped to 0. IN 1, whose stored gain is not a number,
        // shows 26, the same value kIn1FirstLoad sends on a first load.
        QVERIFY(console.log.take().contains("Input_OTGIN GAIN 0"));
        QCOMPARE(console.in1.findChild<DialS1M5*>()->value(), 26.0f);
        // A report of -120 falls below the knob's bottom. The knob shows -∞, and the next commit
        // sends -99, the value shown, rather than -120.
        console.otg.setGain(-120);
        auto* dial = console.otg.findChild<DialS1M6*>();
        QCOMPARE(dial->text(), QString("-∞"));
        console.otg.commitChanges();
        QCOMPARE(console.log.take(), QStringList({"Input_OTGIN GAIN -99"}));
    }

    void otgKnobStepsUnmuteAfterTheGain()
    {
        InputConsole console;
        // The knob has to be shown because it takes double-clicks on its drawn face.
        console.column.show(); // the knob takes double-clicks on its drawn face
        PanelTest::openWorkspace("inputs-otg-knob");
        console.otg.setGain(-10).setMute(1);
        console.log.take();
        auto* dial = console.otg.findChild<DialS1M6*>();
        // One step down from -10 sends GAIN -11 and then MUTE 0. A step on the knob unmutes the
        // strip, and the unmute is stored.
        QTest::keyClick(dial, Qt::Key_Down);
        QCOMPARE(console.log.take(), QStringList({"Input_OTGIN GAIN -11", "Input_OTGIN MUTE 0"}));
        QCOMPARE(stored(console.otg, "MUTE").toBool(), false);
        // The report of -98 sends nothing. The first step reaches -99, shown as -∞, and the second
        // step at the bottom adds no further message, so one triple is logged.
        console.otg.setGain(-98);
        QTest::keyClick(dial, Qt::Key_Down);
        QCOMPARE(dial->text(), QString("-∞"));
        QTest::keyClick(dial, Qt::Key_Down);
        QCOMPARE(console.log.take(), QStringList({"Input_OTGIN GAIN -99"}));
        // A double-click puts the gain back to 0.
        DialEvents::doubleClick(dial, QRectF(dial->rect()).center());
        QCOMPARE(console.log.take(), QStringList({"Input_OTGIN GAIN 0"}));
    }

    void autoGain_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<float>("gain");
        // The wizard's result is in the same units as the meter level: -253 means -25.3, as levels
        // shows. Results of -253 give 20; -1000 gives 88, the top; INT_MIN is a cancel, which
        // returns to 26. A muted strip is unmuted after GAIN 0 only when the wizard starts.
        QTest::newRow("apply") << true << -253 << false << QStringList{"GAIN 0", "GAIN 20"} << 20.0f;
        QTest::newRow("apply above the range") << true << -1000 << false << QStringList{"GAIN 0", "GAIN 88"} << 88.0f;
        QTest::newRow("apply muted") << true << -253 << true << QStringList{"GAIN 0", "MUTE 0", "GAIN 20"} << 20.0f;
        QTest::newRow("cancel after start") << true << INT_MIN << false << QStringList{"GAIN 0", "GAIN 26"} << 26.0f;
        QTest::newRow("cancel muted") << false << INT_MIN << true << QStringList{} << 26.0f;
    }
    void autoGain()
    {
        QFETCH(bool, start);
        QFETCH(int, result);
        QFETCH(bool, muted);
        QFETCH(QStringList, expected);
        QFETCH(float, gain);
        InputConsole console;
        PanelTest::openWorkspace("inputs-auto");
        // The fixture records every wizard it makes; the console's single strip with AUTO uses the
        // first.
        ScriptedAutoGain* wizard = ScriptedAutoGain::made().at(0);
        if (muted) {
            click(console.in1, "MUTE");
        }
        console.log.take();
        wizard->start = start;
        wizard->result = result;
        float keptWhileMeasuring = -1;
        // Runs while the wizard is measuring. It feeds a meter level and reads the stored gain at
        // that moment.
        wizard->whileMeasuring = [&] {
            console.in1.setMeterLevel(-253);
            keptWhileMeasuring = stored(console.in1, "GAIN").toFloat();
        };
        click(console.in1, "AUTO");
        QStringList triples = console.log.take();
        triples.replaceInStrings("Input_IN1 ", "");
        QCOMPARE(triples, expected);
        // GAIN 0 is sent for the measurement but not stored, so the stored value stays 26 during
        // it.
        QCOMPARE(keptWhileMeasuring, 26.0f);
        QCOMPARE(wizard->levels, QList<float>({-25.3f}));
        QCOMPARE(stored(console.in1, "GAIN").toFloat(), gain);
        // AUTO is always released. MUTE stays "1" only in the row where the strip was muted and
        // the wizard never started.
        QCOMPARE(state(console.in1, "AUTO"), QString("0"));
        QCOMPARE(state(console.in1, "MUTE"), QString(muted && !start ? "1" : "0"));
        QCOMPARE(wizard->channelNames.value("English"), QString("IN1"));
    }

    void autoWithoutWizardOnlyReleases()
    {
        // Clearing the factory before the console is built leaves its strips without a wizard.
        // Installing it again afterwards restores it for later slots, because initTestCase runs
        // only once.
        AutoGainAdapter::setFactory({});
        InputConsole console;
        ScriptedAutoGain::install();
        PanelTest::openWorkspace("inputs-no-wizard");
        console.log.take();
        click(console.in1, "AUTO");
        // With no wizard, clicking AUTO sends nothing and only turns the button back off.
        QCOMPARE(console.log.take(), QStringList());
        QCOMPARE(state(console.in1, "AUTO"), QString("0"));
    }

    void closeButtonNeedsEnabledAndHideable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hideable");
        QTest::newRow("both") << true << true;
        QTest::newRow("disabled") << false << true;
        QTest::newRow("not hideable") << true << false;
    }
    void closeButtonNeedsEnabledAndHideable()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hideable);
        InputS1M9 strip;
        strip.setDefaultChannelName("OTG IN");
        // The silent setter changes the enabled state without the messages setEnable sends.
        strip.setEnableSilent(enabled);
        strip.setHideable(hideable);
        TripleLog log;
        log.listen(&strip);
        auto* bar = strip.findChild<StripNameBar*>();
        QEvent enter(QEvent::HoverEnter);
        // Hovering the name edit starts the close timer only when the strip is both enabled and
        // hideable.
        QCoreApplication::sendEvent(bar->edit(), &enter);
        QCOMPARE(bar->closeTimer().isActive(), enabled && hideable);
        if (bar->closeTimer().isActive()) {
            // Calls the timeout slot directly instead of waiting for the timer to fire.
            bar->in_mTimer_timeout();
            QVERIFY(!bar->closeButton()->isHidden());
            bar->closeButton()->click();
            // Clicking close logs a hide under the default channel name and hides the button
            // again.
            QCOMPARE(log.take(), QStringList({"OTG IN Hide 1"}));
            QVERIFY(bar->closeButton()->isHidden());
        }
    }

    void namesAreCutToFitAndNeverLeftEmpty()
    {
        InputConsole console;
        PanelTest::openWorkspace("inputs-names");
        auto* edit = console.otg.findChild<QLineEdit*>("lineEdit");
        // The room for the name is the strip's minimum width less 6, measured with a 5 pixel font.
        const int room = console.otg.minimumWidth() - 6;
        QFont small = edit->font();
        small.setPixelSize(5);
        // A 32767 character name is cut to the longest run of W that fits. One more W would
        // overflow, and the result is never empty.
        edit->setText(QString(32767, QLatin1Char('W')));
        QVERIFY(!edit->text().isEmpty());
        QVERIFY(GlobalFont::textFitsWidth(small, edit->text(), room));
        QVERIFY(!GlobalFont::textFitsWidth(small, edit->text() + QLatin1Char('W'), room));
        // An edit left empty falls back to the default channel name, which is also stored.
        edit->clear();
        emit edit->editingFinished();
        QCOMPARE(edit->text(), QString("OTG IN"));
        QCOMPARE(stored(console.otg, "ChannelName").toString(), QString("OTG IN"));
    }

    // The name limit: a length at 5 points of 72 to the inch (5 pixels),
    // whatever the screen's dpi, cut only between whole characters.
    void nameLimitKeepsWholeCharacters_data()
    {
        // An empty kept means the row is checked by its properties rather than by an exact string.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("kept");
        // The minimum width of the stereo mixer strips less 6.
        QTest::newRow("fits") << "Vocal microphone pair" << 74 << "Vocal microphone pair";
        // Rows with an empty kept are cut. Surrogate pairs and base letters with combining accents
        // test that no character is split. "nothing fits" keeps an empty name because even one W
        // is wider than 1 pixel.
        QTest::newRow("too long") << "Vocal microphone pair for the left" << 74 << "";
        const QString mic = QString::fromUtf8("\xF0\x9F\x8E\xA4"); // outside the BMP: a surrogate pair
        QTest::newRow("surrogate pairs") << mic.repeated(40) << 74 << "";
        const QString accented = QStringLiteral("e\u0301");
        QTest::newRow("combining accents") << accented.repeated(60) << 74 << "";
        QTest::newRow("nothing fits") << "W" << 1 << "";
    }
    void nameLimitKeepsWholeCharacters()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(QString, kept);
        QFont small = GlobalFont::font();
        small.setPixelSize(5);
        const QString cut = StripNameBar::fittingName(GlobalFont::font(), name, width);
        // A non-empty kept, or a name returned whole, is compared exactly. A row whose name fits
        // comes back unchanged.
        if (!kept.isEmpty() || cut == name) {
            QCOMPARE(cut, kept.isEmpty() ? name : kept);
            return;
        }
        // Otherwise the cut is a prefix that fits. For "nothing fits" the cut is "", which fits,
        // sits on the boundary at 0, and the next character, "W", does not fit in 1 pixel.
        QVERIFY(name.startsWith(cut));
        QVERIFY(GlobalFont::textFitsWidth(small, cut, width));
        // The next whole character would not fit, and no character is split.
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
        boundaries.setPosition(cut.size());
        QVERIFY(boundaries.isAtBoundary());
        if (cut.size() < name.size()) {
            QVERIFY(!GlobalFont::textFitsWidth(small, name.left(boundaries.toNextBoundary()), width));
        }
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QRect>("expected");
        // Rows without "min" use 140 by 280. The "min" rows use each type's smallest size: 80 by
        // 220 for S1M9 and S1M7, 51 by 220 for S1M3, and 100 by 273 for S1M11.
        QTest::newRow("S1M9 min name") << "InputS1M9" << QSize(80, 220) << "lineEdit" << QRect(0, 0, 80, 17);
        QTest::newRow("S1M9 min close") << "InputS1M9" << QSize(80, 220) << "pushButtonClose" << QRect(69, 4, 8, 8);
        QTest::newRow("S1M9 min meter") << "InputS1M9" << QSize(80, 220) << "widgetVolumeMeter"
                                        << QRect(21, 17, 36, 125);
        QTest::newRow("S1M9 min dial") << "InputS1M9" << QSize(80, 220) << "widgetDial" << QRect(0, 144, 80, 41);
        QTest::newRow("S1M9 min group") << "InputS1M9" << QSize(80, 220) << "widgetPushButtonGroup2"
                                        << QRect(16, 181, 47, 39);
        QTest::newRow("S1M9 close") << "InputS1M9" << QSize(140, 280) << "pushButtonClose" << QRect(125, 5, 11, 11);
        QTest::newRow("S1M9 meter") << "InputS1M9" << QSize(140, 280) << "widgetVolumeMeter" << QRect(37, 22, 64, 159);
        QTest::newRow("S1M9 dial") << "InputS1M9" << QSize(140, 280) << "widgetDial" << QRect(0, 183, 140, 53);
        QTest::newRow("S1M9 group") << "InputS1M9" << QSize(140, 280) << "widgetPushButtonGroup2"
                                    << QRect(28, 231, 83, 69);
        QTest::newRow("S1M3 min meter") << "InputS1M3" << QSize(51, 220) << "widgetVolumeMeter"
                                        << QRect(7, 17, 34, 125);
        QTest::newRow("S1M3 min group") << "InputS1M3" << QSize(51, 220) << "widgetPushButtonGroup2"
                                        << QRect(1, 181, 48, 40);
        QTest::newRow("S1M3 meter") << "InputS1M3" << QSize(140, 280) << "widgetVolumeMeter" << QRect(21, 22, 95, 159);
        QTest::newRow("S1M3 group") << "InputS1M3" << QSize(140, 280) << "widgetPushButtonGroup2"
                                    << QRect(3, 231, 133, 110);
        QTest::newRow("S1M11 min close") << "InputS1M11" << QSize(100, 273) << "pushButtonClose"
                                         << QRect(87, 5, 10, 10);
        QTest::newRow("S1M11 min meter") << "InputS1M11" << QSize(100, 273) << "widgetVolumeMeter"
                                         << QRect(30, 28, 40, 155);
        QTest::newRow("S1M11 min dial") << "InputS1M11" << QSize(100, 273) << "widgetDial" << QRect(0, 194, 100, 48);
        QTest::newRow("S1M11 min group") << "InputS1M11" << QSize(100, 273) << "widgetPushButtonGroup2"
                                         << QRect(10, 240, 80, 35);
        QTest::newRow("S1M11 meter") << "InputS1M11" << QSize(140, 280) << "widgetVolumeMeter"
                                     << QRect(42, 28, 56, 158);
        QTest::newRow("S1M11 group") << "InputS1M11" << QSize(140, 280) << "widgetPushButtonGroup2"
                                     << QRect(14, 246, 112, 35);
        QTest::newRow("S1M7 min close") << "InputS1M7" << QSize(80, 220) << "pushButtonClose" << QRect(69, 4, 8, 8);
        QTest::newRow("S1M7 min meter") << "InputS1M7" << QSize(80, 220) << "widgetVolumeMeter"
                                        << QRect(6, 17, 25, 125);
        QTest::newRow("S1M7 min dial") << "InputS1M7" << QSize(80, 220) << "widgetDial" << QRect(0, 144, 80, 41);
        QTest::newRow("S1M8 close") << "InputS1M8" << QSize(140, 280) << "pushButtonClose" << QRect(125, 5, 11, 11);
        QTest::newRow("S1M8 meter") << "InputS1M8" << QSize(140, 280) << "widgetVolumeMeter" << QRect(11, 22, 44, 159);
        QTest::newRow("S1M8 dial") << "InputS1M8" << QSize(140, 280) << "widgetDial" << QRect(0, 183, 140, 53);
    }
    void geometry()
    {
        QFETCH(QString, type);
        QFETCH(QSize, size);
        QFETCH(QString, child);
        QFETCH(QRect, expected);
        StripTypes::registerAll();
        const QMetaType metaType = QMetaType::fromName(type.toLatin1());
        // The unique_ptr deletes the strip when the slot ends, including when a comparison fails.
        std::unique_ptr<QWidget> strip(static_cast<QWidget*>(metaType.create()));
        strip->show();
        strip->resize(size);
        // Checks that the strip really took the requested size before reading a child's geometry.
        QCOMPARE(strip->size(), size);
        QCOMPARE(strip->findChild<QWidget*>(child)->geometry(), expected);
    }

    // The groups of the microphone strips: x and width from the strip, height
    // in the shape of the group's minimum size.
    void micGroupsKeepTheirShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("width");
        // Each row gives the group's expected top-left corner and width at an 80 by 220 or a 140
        // by 280 strip.
        QTest::newRow("selector min") << QSize(80, 220) << "widgetPushButtonGroup1" << QPoint(40, 23) << 30;
        QTest::newRow("switches min") << QSize(80, 220) << "widgetPushButtonGroup3" << QPoint(40, 48) << 30;
        QTest::newRow("bottom min") << QSize(80, 220) << "widgetPushButtonGroup2" << QPoint(7, 181) << 64;
        QTest::newRow("selector") << QSize(140, 280) << "widgetPushButtonGroup1" << QPoint(70, 30) << 53;
        QTest::newRow("bottom") << QSize(140, 280) << "widgetPushButtonGroup2" << QPoint(13, 230) << 113;
    }
    void micGroupsKeepTheirShape()
    {
        QFETCH(QSize, size);
        QFETCH(QString, child);
        QFETCH(QPoint, place);
        QFETCH(int, width);
        InputS1M8 strip;
        strip.show();
        strip.resize(size);
        const QWidget* group = strip.findChild<QWidget*>(child);
        QCOMPARE(group->pos(), place);
        QCOMPARE(group->width(), width);
        // Shape is the ratio of minimum height to minimum width. For example, a 30 by 45 minimum
        // gives 1.5, so at width 53 the height must lie within 2.5 of 79.5.
        const double shape = double(group->minimumHeight()) / group->minimumWidth();
        QVERIFY2(qAbs(group->height() - width * shape) <= shape + 1, qPrintable(QStringLiteral("%1 for %2 x %3")
                                                                                    .arg(group->height())
                                                                                    .arg(group->minimumWidth())
                                                                                    .arg(group->minimumHeight())));
    }

    void nameBarFollowsTheWidth()
    {
        InputS1M9 strip;
        // The font is set before showing so the name bar is laid out with the global font.
        strip.setFont(GlobalFont::font());
        strip.show();
        auto* frame = strip.findChild<QWidget*>("frame");
        auto* backdrop = strip.findChild<QWidget*>("frameBackdrop");
        // The corners follow the width on the backdrop, which covers the
        // frame under its controls; the frame's sheet, whose change would
        // re-polish every control, stays.
        const QString frameSheet = frame->styleSheet();
        strip.resize(80, 220);
        // The backdrop's corner style follows the strip's width, 4 at 80 and 8 at 140, and always
        // covers the frame's whole rect.
        QCOMPARE(backdrop->styleSheet(), StripNameBar::frameStyle(4));
        QCOMPARE(backdrop->geometry(), frame->rect());
        strip.resize(140, 280);
        QCOMPARE(backdrop->styleSheet(), StripNameBar::frameStyle(8));
        QCOMPARE(backdrop->geometry(), frame->rect());
        QCOMPARE(frame->styleSheet(), frameSheet);
        // Being the frame's first child, the backdrop is painted beneath the controls added after
        // it.
        QCOMPARE(frame->children().indexOf(backdrop), 0);
        QCOMPARE(strip.findChild<QWidget*>("lineEdit")->styleSheet(), StripNameBar::editStyle(8));
        // Stepped sizes for 14, 20 and 30 are 9, 13 and 26, while the plain rule gives 17 for 20.
        QCOMPARE(StripNameBar::nameFontSize(14, StripNameBar::FontRule::Stepped), 9);
        QCOMPARE(StripNameBar::nameFontSize(20, StripNameBar::FontRule::Stepped), 13);
        QCOMPARE(StripNameBar::nameFontSize(30, StripNameBar::FontRule::Stepped), 26);
        QCOMPARE(StripNameBar::nameFontSize(20, StripNameBar::FontRule::Plain), 17);
    }
};

// The moc file is included after it because the Q_OBJECT class is declared in this source file.
ZQ_TEST_MAIN(tst_InputStrips)
#include "tst_InputStrips.moc"
