// The loopback and output strips: what a load, a user change and a device
// report send, through both engines and their forms; the layouts at the
// sizes worked out for them; the name bar, the EQ gestures and the mended
// faults (the pair's mute after unlinking, an unknown device source, the
// tall output's first MUTE, resending what was never sent, stored gains
// that are no number).

#include "RoutingStripFixture.h"
#include "panels/PanelTestSupport.h"
#include "strips/StripTypes.h"
#include "strips/routing/LoopbackS1M1.h"
#include "strips/routing/LoopbackS1M2.h"
#include "strips/routing/LoopbackS1M4.h"
#include "strips/routing/OutputS1M1.h"
#include "strips/routing/OutputS1M2.h"
#include "strips/routing/OutputS1M3.h"
#include "strips/routing/OutputS1M4.h"
#include "strips/routing/OutputS1M6.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/ButtonClickFilter.h"
#include "widgets/buttons/groups/PushButtonGroupBase.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace RoutingTest;

namespace {

// A strip of any form, enabled, with "Mix B" as its default source and its
// triples recorded.
struct AnyStrip
{
    // Owns the strip. It is declared before the log, so it is destroyed after the log that records
    // it.
    std::unique_ptr<StripBase> strip;
    // Records the triples the strip sends. It is created after setup, so nothing sent during setup
    // is recorded.
    std::unique_ptr<PanelTest::Triples> log;

    // Builds a strip of form T with no parent and names it. Its default channel name is the same
    // name and its default source is "Mix B". It is enabled through setEnableSilent, so it starts
    // enabled without sending anything. The recorder is attached last, and the result owns both
    // objects.
    template <typename T> static AnyStrip make(const QString& name)
    {
        auto* typed = new T(nullptr, name);
        typed->setName(name);
        typed->setDefaultChannelName(name);
        typed->setDefaultAudioSource("Mix B");
        typed->setEnableSilent(true);
        AnyStrip any{std::unique_ptr<StripBase>(typed), std::make_unique<PanelTest::Triples>(typed)};
        return any;
    }
    // The dynamic_cast gives null for a strip type that is not a WorkspaceObserver. Callers pass
    // the result on without checking it.
    WorkspaceObserver* observer() const { return dynamic_cast<WorkspaceObserver*>(strip.get()); }
};

using Maker = std::function<AnyStrip()>;

// One row of the form table: the class name the form is registered under, a factory that builds
// it, and whether it is a linked form. A linked form also sends MUTELeft and MUTERight on its
// first load.
struct Form
{
    QString className;
    Maker make;
    bool linked;
};

// Ten forms: LoopbackS1M2, LoopbackS1M3 and OutputS1M2 are marked linked; the other seven are not.
QList<Form> forms()
{
    return {{"LoopbackS1M1", [] { return AnyStrip::make<LoopbackS1M1>("LB"); }, false},
            {"LoopbackS1M2", [] { return AnyStrip::make<LoopbackS1M2>("LB"); }, true},
            {"LoopbackS1M3", [] { return AnyStrip::make<LoopbackS1M3>("LB"); }, true},
            {"LoopbackS1M4", [] { return AnyStrip::make<LoopbackS1M4>("LB"); }, false},
            {"OutputS1M1", [] { return AnyStrip::make<OutputS1M1>("OUT"); }, false},
            {"OutputS1M2", [] { return AnyStrip::make<OutputS1M2>("OUT"); }, true},
            {"OutputS1M3", [] { return AnyStrip::make<OutputS1M3>("OUT"); }, false},
            {"OutputS1M4", [] { return AnyStrip::make<OutputS1M4>("OUT"); }, false},
            {"OutputS1M5", [] { return AnyStrip::make<OutputS1M5>("OUT"); }, false},
            {"OutputS1M6", [] { return AnyStrip::make<OutputS1M6>("OUT"); }, false}};
}

// Gives an empty QRect when no child has that name. A compare against a real rectangle then fails,
// and intersects() on the empty rectangle is false.
QRect childRect(QWidget& strip, const QString& name)
{
    QWidget* child = strip.findChild<QWidget*>(name);
    return child ? child->geometry() : QRect();
}

} // namespace

// QtTest runs each private slot as a test function, and cleanup runs after every one. Tests that
// need loaded strips build a RoutingConsole or an AnyStrip, register it, and open a named
// workspace before looking at the triples.
class tst_RoutingStrips : public QObject
{
    Q_OBJECT

private slots:
    // Registers the strip types once for the whole run, so QMetaType::fromName can find each form
    // by its class name.
    void initTestCase() { StripTypes::registerAll(); }
    // Resets the workspace after each test, so stored values and what went out last do not carry
    // into the next test.
    void cleanup() { PanelTest::resetWorkspace(); }

    void everyFormBuildsByNameAndLoads();
    void loopbackLoadSendsTheWholeStateOnce();
    void disabledStripsSendTheirSilentState();
    void muteByGainLinkedAndPerSide();
    void unlinkingLeavesThePairMutedOnlyWhileBothSidesAre();
    void linkingSwitchesWhichFadersSend();
    void faderUnmutes();
    void sourceSelectorStoresAndSendsOnChange();
    void deviceReportsAreNotSentBack();
    void storedGainThatIsNoNumberReadsAsDefault();
    void metersGetTheGainAfterTheStrip();
    // Feeds the layout test: each row holds a form, a size, a child name and that child's expected
    // geometry.
    void layoutsAtTheWorkedSizes_data();
    void layoutsAtTheWorkedSizes();
    void pictureGroupsStayWithinTheStrip();
    void tallOutputButtonRow();
    void nameFieldAndHideRequest();
    void eqGroupGestures();
    void eqPushButtonGestures();
    void tallOutputSendsItsMute();
    void tallLoopbackSourceAndResend();
    void tourMenuPicture();
};

// For each form, builds it twice: once by its registered name, to check the type's name, and once
// through its factory, to check what a first load sends and stores.
void tst_RoutingStrips::everyFormBuildsByNameAndLoads()
{
    for (const Form& form : forms()) {
        const QMetaType type = QMetaType::fromName(form.className.toLatin1());
        QVERIFY2(type.isValid(), qPrintable(form.className));
        // create() default-constructs the form, and the unique_ptr deletes it at the end of the
        // iteration.
        std::unique_ptr<QObject> made(static_cast<QObject*>(type.create()));
        QCOMPARE(made->objectName(), form.className);
        QCOMPARE(made->metaObject()->className(), form.className.toLatin1());

        // Each form starts from an empty workspace, so its open is a first load and sends its
        // whole state.
        PanelTest::resetWorkspace();
        AnyStrip any = form.make();
        WorkspaceSubject::instance().addObservers({any.observer()});
        PanelTest::openWorkspace("forms");
        // The order is fixed: source, left gain, right gain, mute. The side mutes come last, and
        // only for linked forms.
        QStringList expected{"%1 AudioSource Mix B", "%1 GAINLeft 0", "%1 GAINRight 0", "%1 MUTE 0"};
        if (form.linked) {
            expected << "%1 MUTELeft 0"
                     << "%1 MUTERight 0";
        }
        // Fills each placeholder in place with the strip's object name, the name the factory
        // passed to the constructor.
        for (QString& line : expected) {
            line = line.arg(any.strip->objectName());
        }
        QCOMPARE(any.log->take(), expected);
        // The stored channel name matches the object name because the factory sets the default
        // channel name to the same string.
        QCOMPARE(PanelTest::stored(*any.observer(), "ChannelName").toString(), any.strip->objectName());
        // Nothing changed, nothing sent.
        any.strip->commitChanges();
        QCOMPARE(any.log->take(), QStringList());
    }
}

// A linked loopback from the console fixture. Its first load sends all six triples and writes ten
// keys. A second load sends everything except the side mutes.
void tst_RoutingStrips::loopbackLoadSendsTheWholeStateOnce()
{
    RoutingConsole console;
    PanelTest::Triples log(&console.lb12);
    PanelTest::openWorkspace("loopback-load");
    QCOMPARE(log.take(),
             QStringList({"Loopback_LB12 AudioSource Mix B", "Loopback_LB12 GAINLeft 0", "Loopback_LB12 GAINRight 0",
                          "Loopback_LB12 MUTE 0", "Loopback_LB12 MUTELeft 0", "Loopback_LB12 MUTERight 0"}));
    // The group must be closed with endGroup before other code reads through the same settings
    // object, or its keys would be looked up under this prefix.
    QSettings* file = console.lb12.settings();
    file->beginGroup("Loopback_LB12");
    // The key count is fixed here, so a strip that stores one more key fails this test.
    QCOMPARE(file->childKeys().size(), 10);
    QCOMPARE(file->value("Loopback_LB12").toBool(), true);
    QCOMPARE(file->value("ChannelName").toString(), QString("Loopback 1/2"));
    QCOMPARE(file->value("Link").toBool(), true);
    file->endGroup();
    QCOMPARE(console.lb12.audioSource(), QString("Mix B"));
    // isVisibleTo judges visibility relative to the strip, so the linked fader and the per-side
    // meter can be checked without showing a window.
    QVERIFY(console.lb12.findChild<QWidget*>("widgetLinkedVSlider")->isVisibleTo(&console.lb12));
    QVERIFY(!console.lb12.findChild<QWidget*>("widgetUnlinkMeter")->isVisibleTo(&console.lb12));

    // A second load sends all but the side mutes, which the device kept.
    PanelTest::reload();
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 AudioSource Mix B", "Loopback_LB12 GAINLeft 0",
                                      "Loopback_LB12 GAINRight 0", "Loopback_LB12 MUTE 0"}));
}

// Both strips are disabled before the load. The loopback mutes by gain, so it sends the muted gain
// of -90 on both sides along with every mute. The output sends its plain gains and MUTE 1. Neither
// sends a source.
void tst_RoutingStrips::disabledStripsSendTheirSilentState()
{
    RoutingConsole console;
    console.lb12.setEnableSilent(false);
    console.otg.setEnableSilent(false);
    PanelTest::Triples lb(&console.lb12);
    PanelTest::Triples otg(&console.otg);
    PanelTest::openWorkspace("disabled");
    // Mute by gain (the loopbacks): the muted gain on both sides; no source.
    QCOMPARE(lb.take(), QStringList({"Loopback_LB12 GAINLeft -90", "Loopback_LB12 GAINRight -90",
                                     "Loopback_LB12 MUTE 1", "Loopback_LB12 MUTELeft 1", "Loopback_LB12 MUTERight 1"}));
    QCOMPARE(otg.take(),
             QStringList({"Output_OTGOUT GAINLeft 0", "Output_OTGOUT GAINRight 0", "Output_OTGOUT MUTE 1"}));
    // A disabled strip reports no source, although its default is "Mix B".
    QCOMPARE(console.lb12.audioSource(), QString());
    console.lb12.setEnable(false);
    // Disabling a strip that is already disabled sends nothing.
    QCOMPARE(lb.take(), QStringList());
    console.lb12.setEnable(true);
    // Enabling the loopback sends its whole enabled state: the source, both gains back at 0, and
    // all three mutes off.
    QCOMPARE(lb.take(),
             QStringList({"Loopback_LB12 AudioSource Mix B", "Loopback_LB12 GAINLeft 0", "Loopback_LB12 GAINRight 0",
                          "Loopback_LB12 MUTE 0", "Loopback_LB12 MUTELeft 0", "Loopback_LB12 MUTERight 0"}));
    // The output's gains already went out as 0 while it was disabled, so enabling it sends only
    // the source and MUTE 0.
    console.otg.setEnable(true);
    QCOMPARE(otg.take(), QStringList({"Output_OTGOUT AudioSource Mix B", "Output_OTGOUT MUTE 0"}));
}

// Under mute by gain, the linked mute drives both gains between 0 and -90 along with MUTE. A side
// mute drives only its own gain and its own side key.
void tst_RoutingStrips::muteByGainLinkedAndPerSide()
{
    RoutingConsole console;
    PanelTest::openWorkspace("mute-by-gain");
    PanelTest::Triples log(&console.lb12);
    clickMute(&console.lb12, "widgetPushButtonGroup1");
    QCOMPARE(log.take(),
             QStringList({"Loopback_LB12 GAINLeft -90", "Loopback_LB12 GAINRight -90", "Loopback_LB12 MUTE 1"}));
    clickMute(&console.lb12, "widgetPushButtonGroup1");
    QCOMPARE(log.take(),
             QStringList({"Loopback_LB12 GAINLeft 0", "Loopback_LB12 GAINRight 0", "Loopback_LB12 MUTE 0"}));

    // The loopback loads linked, so this click unlinks it. With nothing muted, unlinking sends
    // nothing.
    console.lb12.on_pushButtonLink_clicked();
    QCOMPARE(log.take(), QStringList());
    clickMute(&console.lb12, "widgetPushButtonGroup2");
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft -90", "Loopback_LB12 MUTELeft 1"}));
    // Without mute by gain only the mutes go out.
    console.lb34.setMuteByGain(false);
    PanelTest::Triples other(&console.lb34);
    clickMute(&console.lb34, "widgetPushButtonGroup1");
    QCOMPARE(other.take(), QStringList({"Loopback_LB34 MUTE 1"}));
}

// After a linked mute, unlinking shows two side buttons that are both off, so the pair plays
// again. The pair's MUTE returns to 1 only once both sides are muted, and it goes out together
// with the second side.
void tst_RoutingStrips::unlinkingLeavesThePairMutedOnlyWhileBothSidesAre()
{
    RoutingConsole console;
    PanelTest::openWorkspace("pair-mute");
    PanelTest::Triples log(&console.lb12);
    clickMute(&console.lb12, "widgetPushButtonGroup1");
    // Discards the linked mute's triples, so the next compare holds only what unlinking sends.
    log.take();
    // Unlinked, both visible MUTE buttons are off: the pair plays again.
    console.lb12.on_pushButtonLink_clicked();
    QCOMPARE(log.take(),
             QStringList({"Loopback_LB12 GAINLeft 0", "Loopback_LB12 GAINRight 0", "Loopback_LB12 MUTE 0"}));
    clickMute(&console.lb12, "widgetPushButtonGroup2");
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft -90", "Loopback_LB12 MUTELeft 1"}));
    clickMute(&console.lb12, "widgetPushButtonGroup3");
    QCOMPARE(log.take(),
             QStringList({"Loopback_LB12 GAINRight -90", "Loopback_LB12 MUTE 1", "Loopback_LB12 MUTERight 1"}));
    // The stored keys are the buttons' own.
    QCOMPARE(PanelTest::stored(console.lb12, "MUTE").toBool(), true);

    // An output's device takes the side mutes: its MUTE stays the linked button.
    AnyStrip output = AnyStrip::make<OutputS1M2>("OUT");
    // The new strip joins the workspace, and the reload gives it its first load.
    WorkspaceSubject::instance().addObservers({output.observer()});
    PanelTest::reload();
    // Discards that first load, so the check below sees only the mute and the unlink.
    output.log->take();
    // The factory built an OutputS1M2, so the cast matches the object's real type.
    auto& strip = static_cast<OutputS1M2&>(*output.strip);
    // The output is muted while linked. Unlinking afterwards sends nothing, so the only triple is
    // the MUTE 1 from the click.
    clickMute(&strip, "widgetPushButtonGroup1");
    strip.on_pushButtonLink_clicked();
    QCOMPARE(output.log->take(), QStringList({"OUT MUTE 1"}));
}

// Each link state keeps its own fader values. Relinking sends the linked fader's -20 to both
// sides, and unlinking again sends the remembered -5 and -7.
void tst_RoutingStrips::linkingSwitchesWhichFadersSend()
{
    RoutingConsole console;
    PanelTest::openWorkspace("link");
    PanelTest::Triples log(&console.lb12);
    moveFader(&console.lb12, "widgetLinkedVSlider", -20);
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft -20", "Loopback_LB12 GAINRight -20"}));
    console.lb12.on_pushButtonLink_clicked();
    moveFader(&console.lb12, "widgetUnlinkVSliderLeft", -5);
    moveFader(&console.lb12, "widgetUnlinkVSliderRight", -7);
    // Discards the unlink and the side moves, so only what relinking sends is compared.
    log.take();
    console.lb12.on_pushButtonLink_clicked();
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft -20", "Loopback_LB12 GAINRight -20"}));
    QCOMPARE(PanelTest::stored(console.lb12, "Link").toBool(), true);
    console.lb12.on_pushButtonLink_clicked();
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft -5", "Loopback_LB12 GAINRight -7"}));
    QCOMPARE(PanelTest::stored(console.lb12, "GAINLeft").toInt(), -5);
    QCOMPARE(PanelTest::stored(console.lb12, "Link").toBool(), false);
    // The per-side faders reach +12 dB; the linked one stops at 0 dB.
    moveFader(&console.lb12, "widgetUnlinkVSliderLeft", 12);
    QCOMPARE(log.take(), QStringList({"Loopback_LB12 GAINLeft 12"}));
    // The linked fader tops out at 0, while a side fader accepted +12 above.
    QCOMPARE(console.lb12.findChild<VSliderS1M1*>("widgetLinkedVSlider")->maximum(), 0);
}

// On the output, moving the fader while muted sends both gains and then clears MUTE. With
// setDialUnmutes(false), the mute stays set and only the gains go out.
void tst_RoutingStrips::faderUnmutes()
{
    RoutingConsole console;
    PanelTest::openWorkspace("unmutes");
    PanelTest::Triples otg(&console.otg);
    clickMute(&console.otg, "widgetPushButtonGroup1");
    QCOMPARE(otg.take(), QStringList({"Output_OTGOUT MUTE 1"}));
    moveFader(&console.otg, "widgetLinkedVSlider", -20);
    QCOMPARE(otg.take(),
             QStringList({"Output_OTGOUT GAINLeft -20", "Output_OTGOUT GAINRight -20", "Output_OTGOUT MUTE 0"}));
    // The output stores one GAIN key as a float, next to its per-side gains.
    QCOMPARE(PanelTest::stored(console.otg, "GAIN").toFloat(), -20.0f);
    QCOMPARE(PanelTest::stored(console.otg, "MUTE").toBool(), false);
    console.otg.setDialUnmutes(false);
    clickMute(&console.otg, "widgetPushButtonGroup1");
    otg.take();
    moveFader(&console.otg, "widgetLinkedVSlider", -30);
    QCOMPARE(otg.take(), QStringList({"Output_OTGOUT GAINLeft -30", "Output_OTGOUT GAINRight -30"}));
    // muteState returns the group's state as a string, "1" for muted.
    QCOMPARE(muteState(&console.otg, "widgetPushButtonGroup1"), QString("1"));

    // Under mute by gain the first commit finds the muted gain unchanged;
    // the unmute's commit sends the fader's gain before MUTE.
    console.lb12.setDialUnmutes(true);
    PanelTest::Triples lb(&console.lb12);
    clickMute(&console.lb12, "widgetPushButtonGroup1");
    lb.take();
    // The unmute sends both gains before MUTE 0. Compare the tall output later in this file, which
    // sends MUTE first.
    moveFader(&console.lb12, "widgetLinkedVSlider", -20);
    QCOMPARE(lb.take(),
             QStringList({"Loopback_LB12 GAINLeft -20", "Loopback_LB12 GAINRight -20", "Loopback_LB12 MUTE 0"}));
    // The side faders never unmute.
    console.lb12.on_pushButtonLink_clicked();
    clickMute(&console.lb12, "widgetPushButtonGroup2");
    moveFader(&console.lb12, "widgetUnlinkVSliderLeft", -3);
    // The left side stays muted even after its own fader moves.
    QCOMPARE(muteState(&console.lb12, "widgetPushButtonGroup2"), QString("1"));
}

// Choosing a source stores it and sends it once. Choosing the same entry again sends nothing. Each
// strip's menu offers its own list.
void tst_RoutingStrips::sourceSelectorStoresAndSendsOnChange()
{
    RoutingConsole console;
    PanelTest::openWorkspace("selector");
    PanelTest::Triples lb(&console.lb12);
    // chooseSource returns whether the strip's menu offered the entry. The calls below rely on
    // that result.
    QVERIFY(chooseSource(&console.lb12, "FX"));
    QCOMPARE(lb.take(), QStringList({"Loopback_LB12 AudioSource FX"}));
    QCOMPARE(PanelTest::stored(console.lb12, "AudioSource").toString(), QString("FX"));
    QCOMPARE(console.lb12.audioSource(), QString("FX"));
    QVERIFY(chooseSource(&console.lb12, "FX"));
    QCOMPARE(lb.take(), QStringList());
    // OTG OUT offers no OTG IN.
    QVERIFY(!chooseSource(&console.otg, "OTG IN"));
    QVERIFY(chooseSource(&console.lb12, "OTG IN"));
    // A source chosen while hidden goes out when the strip comes back.
    console.otg.setEnable(false);
    PanelTest::Triples otg(&console.otg);
    QVERIFY(chooseSource(&console.otg, "Playback 5/6"));
    QCOMPARE(otg.take(), QStringList());
    // The choice made while disabled goes out when the strip is enabled, together with MUTE 0.
    console.otg.setEnable(true);
    QCOMPARE(otg.take(), QStringList({"Output_OTGOUT AudioSource Playback 5/6", "Output_OTGOUT MUTE 0"}));
}

// Values reported by the device are stored and shown but count as already sent, so a commit after
// them sends nothing. Exceptions: an empty source name is ignored, and a gain outside the fader's
// range is shown clamped and then sent at the fader's value.
void tst_RoutingStrips::deviceReportsAreNotSentBack()
{
    RoutingConsole console;
    PanelTest::openWorkspace("reports");
    PanelTest::Triples otg(&console.otg);
    // The setters return the strip, so a gain and a mute can be reported in one chained statement.
    console.otg.setGain(-12).setMute(1);
    console.otg.setAudioSource("IN 1");
    console.otg.commitChanges();
    QCOMPARE(otg.take(), QStringList());
    QCOMPARE(PanelTest::stored(console.otg, "GAIN").toFloat(), -12.0f);
    QCOMPARE(PanelTest::stored(console.otg, "MUTE").toInt(), 1);
    QCOMPARE(console.otg.audioSource(), QString("IN 1"));
    QCOMPARE(console.otg.findChild<ToolButtonS1M1*>()->toolButton()->text(), QString("IN 1"));
    // An index the device should not report arrives as no name: nothing changes.
    console.otg.setAudioSource(QString());
    QCOMPARE(console.otg.audioSource(), QString("IN 1"));
    QCOMPARE(PanelTest::stored(console.otg, "AudioSource").toString(), QString("IN 1"));
    QCOMPARE(console.otg.findChild<ToolButtonS1M1*>()->toolButton()->text(), QString("IN 1"));
    // A gain beyond the fader shows clamped; the next commit sends the fader.
    console.otg.setGain(-120);
    // -120 is below the fader, so it shows the fader's floor of -99.
    QCOMPARE(console.otg.findChild<VSliderS1M2*>()->value(), -99.0f);
    // The fader's -99 differs from the reported -120 that counts as sent, so the commit sends -99
    // to both sides.
    console.otg.commitChanges();
    QCOMPARE(otg.take(), QStringList({"Output_OTGOUT GAINLeft -99", "Output_OTGOUT GAINRight -99"}));

    AnyStrip linked = AnyStrip::make<OutputS1M2>("OUT");
    WorkspaceSubject::instance().addObservers({linked.observer()});
    PanelTest::reload();
    linked.log->take();
    auto& strip = static_cast<OutputS1M2&>(*linked.strip);
    // On the linked form, one reported gain is stored under GAIN, GAINLeft and GAINRight.
    strip.setGain(-2.5).setMute(1);
    strip.commitChanges();
    QCOMPARE(linked.log->take(), QStringList());
    for (const char* key : {"GAIN", "GAINLeft", "GAINRight"}) {
        QCOMPARE(PanelTest::stored(*linked.observer(), key).toFloat(), -2.5f);
    }
    PanelTest::reload();
    // After a reload, the right per-side fader shows the reported -2.5 even though the strip is
    // linked.
    QCOMPARE(strip.findChild<VSliderS1M2*>("widgetUnlinkVSliderRight")->value(), -2.5f);
}

// The first workspace shows that a numeric stored gain is read back (-12). In the second, "nan"
// and "inf" are stored as GAIN text, and both strips show and send 0 instead.
void tst_RoutingStrips::storedGainThatIsNoNumberReadsAsDefault()
{
    RoutingConsole console;
    PanelTest::openWorkspace("gain-first", [](QSettings& file) {
        file.setValue("Output_OTGOUT/Output_OTGOUT", true);
        file.setValue("Output_OTGOUT/GAIN", -12.0);
    });
    QCOMPARE(console.otg.findChild<VSliderS1M2*>()->value(), -12.0f);
    // The recorder starts after the first load, so it holds only the second workspace's triples.
    PanelTest::Triples otg(&console.otg);
    PanelTest::openWorkspace("gain-nan", [](QSettings& file) {
        file.setValue("Output_OTGOUT/Output_OTGOUT", true);
        file.setValue("Output_OTGOUT/GAIN", "nan");
        file.setValue("Loopback_LB12/Loopback_LB12", true);
        file.setValue("Loopback_LB12/GAIN", "inf");
        file.setValue("Loopback_LB12/Link", true);
    });
    QCOMPARE(console.otg.findChild<VSliderS1M2*>()->value(), 0.0f);
    QVERIFY(otg.take().contains("Output_OTGOUT GAINLeft 0"));
    // The loopback is stored linked, so it is the linked fader that must read 0.
    QCOMPARE(console.lb12.findChild<VSliderS1M1*>("widgetLinkedVSlider")->value(), 0);
}

void tst_RoutingStrips::metersGetTheGainAfterTheStrip()
{
    // The origin bar shows the level, the gained bar the level after the
    // fader's whole dB, or after -90 dB while muted (mute by gain or not).
    OutputS1M5 output;
    // -6.5 dB: the gained bar uses the whole dB, -6, which truncation toward zero gives.
    output.setGain(-6.5f);
    output.setMeterLevelLeft(-200);
    const MeterModel& left = output.findChild<VolumeMeterPair*>("widgetLinkedMeterLeft")->model();
    // A level of -200 shows as -20 on the origin bar. The gained bar adds -6, so it reads -26.
    QCOMPARE(left.target(0), -20);
    QCOMPARE(left.target(1), -26);
    output.setMute(1);
    output.setMeterLevelLeft(-200);
    // While muted, the gained bar shows -90 whatever the fader holds.
    QCOMPARE(left.target(1), -90);

    LoopbackS1M2 loopback;
    // A default-constructed LoopbackS1M2 starts unlinked, so one click links it; the check below
    // confirms this.
    loopback.on_pushButtonLink_clicked();
    QVERIFY(loopback.isLinked());
    loopback.setMeterLevelLeft(-1000);
    const MeterModel& linked = loopback.findChild<VolumeMeterPair*>("widgetLinkedMeterLeft")->model();
    // A level of -1000 would be -100 by the same scale, but the bar stops at -90.
    QCOMPARE(linked.target(0), -90);
    clickMute(&loopback, "widgetPushButtonGroup1");
    loopback.setMeterLevelRight(-100);
    const MeterModel& right = loopback.findChild<VolumeMeterPair*>("widgetLinkedMeterRight")->model();
    // A QSet is compared, so the test does not fix which bar is the origin and which is the gained
    // one: the origin bar is -10 and the muted bar is -90.
    QCOMPARE(QSet<int>({right.target(0), right.target(1)}), QSet<int>({-10, -90}));
    const MeterModel& both = loopback.findChild<VolumeMeterS1M3*>("widgetUnlinkMeter")->model();
    bool rightFed = false;
    // The per-side meter must also get the right side's -10 on one of its bars, at whatever index.
    for (int bar = 0; bar < both.barCount(); ++bar) {
        rightFed = rightFed || both.target(bar) == -10;
    }
    QVERIFY(rightFed);
}

// Each row builds one strip at one size and checks one child's geometry. A change to any layout
// formula has to keep every one of these rectangles.
void tst_RoutingStrips::layoutsAtTheWorkedSizes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QRect>("rect");
    // The row name joins the form, the size and the child, so a failure names all three.
    const auto row = [](const char* form, QSize size, const char* child, QRect rect) {
        QTest::addRow("%s %dx%d %s", form, size.width(), size.height(), child)
            << QString(form) << size << QString(child) << rect;
    };
    // Three sizes for the linked loopback. Each holds thirteen rectangles in the order of the
    // child names below.
    const struct
    {
        QSize size;
        QList<QRect> rects;
    } linkedSizes[] = {{{80, 220},
                        {{0, 0, 80, 17},
                         {69, 4, 8, 8},
                         {9, 21, 60, 17},
                         {32, 38, 14, 8},
                         {12, 57, 20, 136},
                         {33, 48, 14, 144},
                         {48, 57, 20, 136},
                         {9, 48, 14, 144},
                         {23, 57, 33, 136},
                         {56, 48, 14, 144},
                         {16, 193, 47, 27},
                         {8, 193, 32, 28},
                         {40, 193, 32, 28}}},
                       {{210, 280},
                        {{0, 0, 210, 22},
                         {195, 5, 11, 11},
                         {25, 27, 159, 22},
                         {95, 49, 19, 11},
                         {30, 73, 52, 173},
                         {86, 61, 37, 184},
                         {127, 73, 52, 173},
                         {24, 61, 37, 184},
                         {61, 73, 88, 173},
                         {149, 61, 37, 184},
                         // Too tall at their width: the groups keep their
                         // aspect at the height left, centred.
                         {75, 246, 58, 34},
                         {45, 246, 38, 34},
                         {129, 246, 38, 34}}},
                       {{100, 400},
                        {{0, 0, 100, 32},
                         {79, 8, 16, 16},
                         {12, 40, 76, 32},
                         {35, 72, 28, 16},
                         {14, 108, 25, 248},
                         {41, 92, 18, 264},
                         {61, 108, 25, 248},
                         {11, 92, 18, 264},
                         {29, 108, 42, 248},
                         {71, 92, 18, 264},
                         {20, 352, 59, 34},
                         {10, 352, 40, 35},
                         {50, 352, 40, 35}}}};
    // Index i of this list pairs with rects.at(i) of each size, so reordering either list breaks
    // the pairing.
    const char* linkedChildren[] = {"lineEdit",
                                    "pushButtonClose",
                                    "widgetToolButton",
                                    "pushButtonLink",
                                    "widgetLinkedMeterLeft",
                                    "widgetLinkedVSlider",
                                    "widgetLinkedMeterRight",
                                    "widgetUnlinkVSliderLeft",
                                    "widgetUnlinkMeter",
                                    "widgetUnlinkVSliderRight",
                                    "widgetPushButtonGroup1",
                                    "widgetPushButtonGroup2",
                                    "widgetPushButtonGroup3"};
    // Every size holds exactly thirteen rectangles, so the index stays inside the child-name list.
    for (const auto& worked : linkedSizes) {
        for (int i = 0; i < worked.rects.size(); ++i) {
            row("LoopbackS1M3", worked.size, linkedChildren[i], worked.rects.at(i));
        }
    }
    // At 80x220 the linked output shares the linked loopback's rectangles for these children, and
    // its overlay covers the name field's rectangle.
    row("OutputS1M2", {80, 220}, "widgetOverlay", {0, 0, 80, 17});
    row("OutputS1M2", {80, 220}, "widgetPushButtonGroup1", {16, 193, 47, 27});
    row("OutputS1M2", {80, 220}, "widgetPushButtonGroup3", {40, 193, 32, 28});
    row("OutputS1M2", {80, 220}, "widgetUnlinkMeter", {23, 57, 33, 136});
    // The three narrow outputs share the same name bar, meters, fader and mute group at 67x220.
    for (const char* form : {"OutputS1M5", "OutputS1M3", "OutputS1M4"}) {
        row(form, {67, 220}, "lineEdit", {0, 0, 67, 17});
        row(form, {67, 220}, "pushButtonClose", {56, 4, 8, 8});
        row(form, {67, 220}, "widgetLinkedMeterLeft", {3, 57, 21, 136});
        row(form, {67, 220}, "widgetLinkedVSlider", {26, 48, 14, 144});
        row(form, {67, 220}, "widgetLinkedMeterRight", {42, 57, 21, 136});
        row(form, {67, 220}, "widgetPushButtonGroup1", {9, 193, 48, 28});
    }
    row("OutputS1M5", {67, 220}, "widgetOverlay", {0, 0, 67, 17});
    // OutputS1M5 insets its selector by 3 on each side, while OutputS1M3 and OutputS1M4 give it
    // the full 67.
    row("OutputS1M5", {67, 220}, "widgetToolButton", {3, 21, 60, 17});
    row("OutputS1M3", {67, 220}, "widgetToolButton", {0, 21, 67, 17});
    row("OutputS1M4", {67, 220}, "widgetToolButton", {0, 21, 67, 17});
    // The EQ switch between the selector and the meters.
    row("OutputS1M4", {67, 220}, "widgetPushButtonGroup2", {9, 38, 46, 19});
    // At 140x280 the selector and the EQ switch of OutputS1M4 grow with the strip.
    row("OutputS1M4", {140, 280}, "widgetToolButton", {0, 27, 140, 22});
    row("OutputS1M4", {140, 280}, "widgetPushButtonGroup2", {41, 49, 57, 24});
    // OutputS1M1 and LoopbackS1M1 share one layout at 56x220.
    for (const char* form : {"OutputS1M1", "LoopbackS1M1"}) {
        row(form, {56, 220}, "lineEdit", {0, 0, 56, 17});
        row(form, {56, 220}, "widgetLinkedMeterLeft", {1, 46, 19, 147});
        row(form, {56, 220}, "widgetLinkedVSlider", {21, 37, 13, 155});
        row(form, {56, 220}, "widgetLinkedMeterRight", {35, 46, 19, 147});
        row(form, {56, 220}, "widgetPushButtonGroup1", {3, 191, 48, 28});
    }
    // The same loopback at 100x400, where the name bar is 32 tall and the fader sits between
    // 34-wide meters.
    row("LoopbackS1M1", {100, 400}, "lineEdit", {0, 0, 100, 32});
    row("LoopbackS1M1", {100, 400}, "pushButtonClose", {79, 8, 16, 16});
    row("LoopbackS1M1", {100, 400}, "widgetLinkedVSlider", {38, 72, 24, 283});
    row("LoopbackS1M1", {100, 400}, "widgetLinkedMeterLeft", {2, 88, 34, 268});
    row("LoopbackS1M1", {100, 400}, "widgetLinkedMeterRight", {64, 88, 34, 268});
    row("LoopbackS1M1", {100, 400}, "widgetPushButtonGroup1", {7, 348, 86, 50});
    row("LoopbackS1M1", {140, 280}, "widgetPushButtonGroup1", {37, 243, 63, 37});
    // LoopbackS1M4 and OutputS1M6 share these rectangles at 100x273.
    for (const char* form : {"LoopbackS1M4", "OutputS1M6"}) {
        row(form, {100, 273}, "lineEdit", {0, 0, 100, 22});
        row(form, {100, 273}, "pushButtonClose", {85, 5, 11, 11});
        row(form, {100, 273}, "widgetToolButton", {8, 30, 84, 20});
        row(form, {100, 273}, "widgetLinkedMeterLeft", {14, 46, 27, 190});
        row(form, {100, 273}, "widgetLinkedVSlider", {41, 58, 18, 181});
        row(form, {100, 273}, "widgetLinkedMeterRight", {59, 46, 27, 190});
    }
    row("LoopbackS1M4", {100, 273}, "widgetPushButtonGroup1", {10, 240, 80, 33});
    row("OutputS1M6", {100, 273}, "widgetOverlay", {0, 0, 100, 22});
    // With the EQ button hidden, MUTE is centred: (100 - 42) / 2 = 29.
    row("OutputS1M6", {100, 273}, "pushButtonMUTE", {29, 249, 42, 15});
}

// Builds the form by its registered name. It first checks that the strip keeps the requested size,
// so a size limit cannot silently shift every child.
void tst_RoutingStrips::layoutsAtTheWorkedSizes()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, child);
    QFETCH(QRect, rect);
    std::unique_ptr<QWidget> strip(static_cast<QWidget*>(QMetaType::fromName(form.toLatin1()).create()));
    strip->resize(size);
    strip->show();
    QCOMPARE(strip->size(), size);
    QCOMPARE(childRect(*strip, child), rect);
}

// Every form is tried at five sizes, some wider than tall. Each button group must stay within the
// strip. For OutputS1M4, the EQ switch must also have height and must not overlap the selector or
// the left meter.
void tst_RoutingStrips::pictureGroupsStayWithinTheStrip()
{
    // Wide strips would push the groups, tall at their width, past the
    // bottom; the EQ switch keeps clear of the selector and the meters.
    for (const Form& form : forms()) {
        for (const QSize size : {QSize(80, 220), QSize(140, 280), QSize(210, 280), QSize(300, 300), QSize(400, 240)}) {
            std::unique_ptr<QWidget> strip(
                static_cast<QWidget*>(QMetaType::fromName(form.className.toLatin1()).create()));
            strip->resize(size);
            strip->show();
            const QString where = QStringLiteral("%1 %2x%3").arg(form.className).arg(size.width()).arg(size.height());
            // The strip's rectangle grows by one pixel at the bottom, to allow for rounding.
            const QRect within = strip->rect().adjusted(0, 0, 0, 1); // a pixel of rounding
            for (PushButtonGroupBase* group : strip->findChildren<PushButtonGroupBase*>()) {
                QVERIFY2(within.contains(group->geometry()), qPrintable(where + " " + group->objectName()));
            }
            const QRect eq = childRect(*strip, "widgetPushButtonGroup2");
            if (form.className == "OutputS1M4") {
                QVERIFY2(!eq.intersects(childRect(*strip, "widgetToolButton")), qPrintable(where));
                QVERIFY2(!eq.intersects(childRect(*strip, "widgetLinkedMeterLeft")), qPrintable(where));
                QVERIFY2(eq.height() > 0, qPrintable(where));
            }
        }
    }
}

// OutputS1M6 hides its EQ button until setEqVisible(true). Once it shows, it and MUTE split the
// row.
void tst_RoutingStrips::tallOutputButtonRow()
{
    OutputS1M6 strip;
    strip.show();
    auto* eq = strip.findChild<QPushButton*>("pushButtonEQ");
    QVERIFY(!eq->isVisible());
    strip.setEqVisible(true);
    QVERIFY(eq->isVisible());
    // Two 42-wide buttons with a 4 px gap: 6 + 42 + 4 = 52 and 52 + 42 = 94, leaving 6 px at each
    // edge.
    QCOMPARE(eq->geometry(), QRect(6, 249, 42, 15));
    QCOMPARE(childRect(strip, "pushButtonMUTE"), QRect(52, 249, 42, 15));
    QVERIFY(strip.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 4px"));
    // The name field takes no focus.
    QCOMPARE(strip.findChild<QLineEdit*>("lineEdit")->focusPolicy(), Qt::NoFocus);
}

// An emptied name field falls back to the default channel name and stores it. Pasted text is cut
// to fit. The close button appears only on a hideable strip and sends a hide request.
void tst_RoutingStrips::nameFieldAndHideRequest()
{
    AnyStrip any = AnyStrip::make<LoopbackS1M1>("Loopback_LB78");
    auto& strip = static_cast<LoopbackS1M1&>(*any.strip);
    strip.setDefaultChannelName("Loopback 7/8");
    WorkspaceSubject::instance().addObservers({any.observer()});
    PanelTest::openWorkspace("name");
    any.log->take();
    strip.show();
    auto* edit = strip.findChild<QLineEdit*>("lineEdit");
    edit->setText(QString());
    // editingFinished is emitted directly, because setText does not emit it.
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString("Loopback 7/8"));
    QCOMPARE(PanelTest::stored(*any.observer(), "ChannelName").toString(), QString("Loopback 7/8"));
    // A long paste keeps the longest start that fits 50 px at 5 points, in one step.
    edit->setText(QString(5000, QLatin1Char('W')));
    // The limit is the width the field allows, so the test checks only a bound and that some text
    // is left.
    QVERIFY(edit->text().size() < 50);
    QVERIFY(!edit->text().isEmpty());

    // The close button shows over the name of a hideable strip and asks to hide it.
    auto* close = strip.findChild<QPushButton*>("pushButtonClose");
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(edit, &enter);
    // The strip is not hideable yet, so hovering leaves the close button hidden.
    QVERIFY(close->isHidden());
    strip.setHideable(true);
    QCoreApplication::sendEvent(edit, &enter);
    // QTRY_VERIFY polls until the button shows, so showing it may be deferred to the event loop.
    QTRY_VERIFY(close->isVisible());
    close->click();
    // The hide triple is prefixed with the channel name, "Loopback 7/8", not the name given to the
    // factory.
    QCOMPARE(any.log->take(), QStringList({"Loopback 7/8 Hide 1"}));
    QVERIFY(close->isHidden());
}

// OutputS1M4 never loads a workspace here. A left click reports EQ On and a right click reports EQ
// Show, each only once the click timer runs out. setEqState changes the group's state without
// sending anything.
void tst_RoutingStrips::eqGroupGestures()
{
    OutputS1M4 strip;
    PanelTest::Triples log(&strip);
    strip.show();
    auto* group = strip.findChild<PushButtonGroupMask*>("widgetPushButtonGroup2");
    auto* button = group->findChild<QPushButton*>("PushButtonEQ");
    auto* filter = group->findChild<ButtonClickFilter*>();
    // Before any load a left click already reports, after the wait.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(log.take(), QStringList());
    // Calls the timer's slot directly instead of waiting for the timer to run out.
    filter->in_mClickTimer_timeout();
    QCOMPARE(log.take(), QStringList({"OutputS1M4 EQ On"}));
    QTest::mouseClick(button, Qt::RightButton);
    filter->in_mClickTimer_timeout();
    QCOMPARE(log.take(), QStringList({"OutputS1M4 EQ Show"}));
    QCOMPARE(group->getState("EQ"), QString("1"));
    strip.setEqState(0);
    QCOMPARE(group->getState("EQ"), QString("0"));
    QCOMPARE(log.take(), QStringList());
}

// OutputS1M6's EQ button keeps a left release pending until the click timer runs out, then toggles
// and reports. A right release asks for the editor at once and cancels the pending release. The
// pairs checked below show how two releases combine.
void tst_RoutingStrips::eqPushButtonGestures()
{
    OutputS1M6 strip;
    strip.setEqVisible(true);
    strip.setEnableSilent(true);
    PanelTest::Triples log(&strip);
    strip.show();
    auto* eq = strip.findChild<QPushButton*>("pushButtonEQ");
    auto* filter = strip.findChild<ButtonClickFilter*>();
    QTest::mouseClick(eq, Qt::LeftButton);
    QVERIFY(!eq->isChecked());
    // The pending left release has not toggled the button yet.
    QVERIFY(filter->isWaiting());
    filter->in_mClickTimer_timeout();
    QVERIFY(eq->isChecked());
    QCOMPARE(log.take(), QStringList({"OutputS1M6 EQ On"}));
    QVERIFY(eq->styleSheet().contains("PBG17_14"));
    // A right release asks for the editor at once.
    QTest::mouseClick(eq, Qt::RightButton);
    QCOMPARE(log.take(), QStringList({"OutputS1M6 EQ Show"}));
    QVERIFY(!filter->isWaiting());
    // Two left releases within the wait: one Show, no toggle.
    QTest::mouseClick(eq, Qt::LeftButton);
    QTest::mouseClick(eq, Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({"OutputS1M6 EQ Show"}));
    QVERIFY(eq->isChecked());
    // A left then a right release: nothing.
    QTest::mouseClick(eq, Qt::LeftButton);
    QTest::mouseClick(eq, Qt::RightButton);
    QCOMPARE(log.take(), QStringList());
    // A disabled strip's EQ switches at once and never asks for the editor.
    strip.setEnable(false);
    log.take();
    QTest::mouseClick(eq, Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({"OutputS1M6 EQ Off"}));
    QTest::mouseClick(eq, Qt::RightButton);
    QCOMPARE(log.take(), QStringList());
}

// With the gain range set and mute by gain on, the tall output's first load already sends MUTE 0.
// Every reload sends it again.
void tst_RoutingStrips::tallOutputSendsItsMute()
{
    AnyStrip any = AnyStrip::make<OutputS1M6>("OUT");
    auto& strip = static_cast<OutputS1M6&>(*any.strip);
    strip.setGainRange(0, -10, -20, -30);
    strip.setMuteByGain(true);
    WorkspaceSubject::instance().addObservers({any.observer()});
    PanelTest::openWorkspace("tall-output");
    QCOMPARE(any.log->take(),
             QStringList({"OUT AudioSource Mix B", "OUT GAINLeft 0", "OUT GAINRight 0", "OUT MUTE 0"}));
    PanelTest::reload();
    QVERIFY(any.log->take().contains("OUT MUTE 0"));
    auto* mute = strip.findChild<QPushButton*>("pushButtonMUTE");
    mute->click();
    // The range's minimum is the muted gain.
    QCOMPARE(any.log->take(), QStringList({"OUT GAINLeft -30", "OUT GAINRight -30", "OUT MUTE 1"}));
    QVERIFY(mute->styleSheet().contains("PBG17_21"));
    // The fader clears MUTE, and the gain follows at once.
    strip.setDialUnmutes(true);
    moveFader(&strip, "widgetLinkedVSlider", -6);
    // Unlike the loopback, here MUTE 0 goes out before the fader's gains.
    QCOMPARE(any.log->take(), QStringList({"OUT MUTE 0", "OUT GAINLeft -6", "OUT GAINRight -6"}));
    QVERIFY(!mute->isChecked());
    QCOMPARE(PanelTest::stored(*any.observer(), "MUTE").toBool(), false);
}

// resendAttributes repeats what went out last, so before any load it has nothing to send. Once the
// load has sent the strip's state, the strip sends those same four triples again.
void tst_RoutingStrips::tallLoopbackSourceAndResend()
{
    AnyStrip any = AnyStrip::make<LoopbackS1M4>("LB");
    auto& strip = static_cast<LoopbackS1M4&>(*any.strip);
    // Adds a group so "FX" is among the strip's entries.
    strip.addAudioSourceGroup("Effect", {"FX"});
    // Nothing sent yet: nothing to send again.
    strip.resendAttributes();
    QCOMPARE(any.log->take(), QStringList());
    WorkspaceSubject::instance().addObservers({any.observer()});
    PanelTest::openWorkspace("tall-loopback");
    any.log->take();
    strip.resendAttributes();
    QCOMPARE(any.log->take(), QStringList({"LB AudioSource Mix B", "LB GAINLeft 0", "LB GAINRight 0", "LB MUTE 0"}));
    // With false, the source is taken as already sent, so the commit that follows finds nothing to
    // send.
    strip.setAudioSource("FX", false);
    strip.commitChanges();
    QCOMPARE(any.log->take(), QStringList());
    QCOMPARE(strip.audioSource(), QString("FX"));
    // With true, the source goes out at once, without waiting for a commit.
    strip.setAudioSource("Mix A", true);
    QCOMPARE(any.log->take(), QStringList({"LB AudioSource Mix A"}));
    // An empty name is ignored even when sending is asked for, so the stored source stays "Mix A".
    strip.setAudioSource(QString(), true);
    QCOMPARE(PanelTest::stored(*any.observer(), "AudioSource").toString(), QString("Mix A"));
    // Its fader is set and locked by its owner, nothing stored or sent.
    strip.setGain(-12.7f).setFaderLocked(true);
    QCOMPARE(strip.findChild<VSliderS1M1*>()->value(), -12);
    QVERIFY(!strip.findChild<VSliderS1M1*>()->isEnabled());
    QCOMPARE(PanelTest::stored(*any.observer(), "GAIN").toInt(), 0);
    QCOMPARE(any.log->take(), QStringList());
}

// LoopbackS1M3 has no source-menu picture until it is set up. After setup, the menu's screen area
// is sized from the selector's height.
void tst_RoutingStrips::tourMenuPicture()
{
    LoopbackS1M3 strip;
    strip.show();
    QVERIFY(strip.audioSourceMenuPixmap().isNull());
    setUpLoopback(strip, "Loopback_LB12", "Loopback 1/2", "Mix B");
    const QPixmap picture = strip.audioSourceMenuPixmap();
    QVERIFY(!picture.isNull());
    const int height = strip.audioSourceButtonHeight();
    QCOMPARE(height, strip.findChild<QWidget*>("widgetToolButton")->height());
    const QRect room = strip.audioSourceMenuGlobalRect();
    // The room is the button height plus the whole part of 4.1 heights. For a 17 px button that is
    // 17 + int(69.7) = 86.
    QCOMPARE(room.height(), height + int(4.1 * height));
}

ZQ_TEST_MAIN(tst_RoutingStrips)
#include "tst_RoutingStrips.moc"
