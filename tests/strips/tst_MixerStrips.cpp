/*
 * Each test builds a Console around one mixer strip (MixerS1M1 to MixerS1M4), opens a named group
 * in the fresh workspace and checks two things: the mixer messages the strip logs, and the keys it
 * stores. A QSettings lambda can prefill the column before the open. The controls are driven
 * through the fixture helpers (click, moveFader, turnDial) or the strip's own slots.
 * `c.log.take()` returns and empties the messages logged since the previous take, so every action
 * is followed by a take before the next one; otherwise its messages would run into the next
 * comparison. The layout and class-name tests use bare strips without a Console.
 */
#include "MixerStripFixture.h"
#include "strips/StripTypes.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "strips/mixer/MixerS1M4.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M7.h"
#include "widgets/buttons/rows/PushButtonS1M2.h"
#include "widgets/buttons/rows/PushButtonS1M6.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The mixer strips in the real mixer column: the cells each control sends
// (only those that changed), the two layouts of the stereo strips with their
// balances kept apart, ANTI, MUTE and solo, the load that sends every other
// mix's cells before the current one, the mix switch, hide and show, the
// meters and the worked layouts.
using namespace MixerTest;

// The expected cell lists follow the order the explicit lists use: MLCL, MLCR, MRCL, MRCR. The
// phase strip's left ANTI touches MLCL and MRCL, and its right dial touches MLCR and MRCR, so the
// CL/CR part names the strip's channel.
class tst_MixerStrips : public QObject
{
    Q_OBJECT

private slots:
    // Registration has to happen once before any strip is looked up by class name, as
    // madeByClassName does through QMetaType::fromName.
    void initTestCase() { StripTypes::registerAll(); }
    // Every slot starts from an empty workspace. A slot that builds a second Console calls
    // resetWorkspace itself in between, so the second strip does not read the first one's stored
    // keys.
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void phaseStripCells()
    {
        Console<MixerS1M4> c;
        const QStringList unity = cells("MixA", {33554432, 0, 0, 33554432});
        // The load sends MixB and MixC whole, then the current MixA last. A freshly made phase
        // strip is linked with hard balances, so every mix gets the unity pattern: left to left,
        // right to right.
        QCOMPARE(c.open("phase-cells"),
                 cells("MixB", {33554432, 0, 0, 33554432}) + cells("MixC", {33554432, 0, 0, 33554432}) + unity);
        // Unlinked: both channels in the middle.
        c.strip.on_pushButtonLink_clicked();
        // Unlinked, each channel sits at balance 50, so all four cells become half of 33554432.
        // All four differ from the unity pattern, so all four are sent.
        QCOMPARE(c.log.take(), cells("MixA", {16777216, 16777216, 16777216, 16777216}));
        QCOMPARE(c.stored("MixA_Link").toBool(), false);
        // The left channel's ANTI: its two cells only.
        click(c.strip, "widgetPushButtonGroup2", "ANTI", true);
        // ANTI on the left channel negates only that channel's two half cells. The right channel's
        // MLCR and MRCR keep +16777216 and are not resent.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL -16777216", "Mixer_IN MixA_GainMRCL -16777216"}));
        QCOMPARE(c.stored("MixA_ANTILeft").toBool(), true);
        // Linked again: the pair's own ANTI (off) and balances.
        c.strip.on_pushButtonLink_clicked();
        // Relinking restores the linked balances and the pair's ANTI, which is off. The result is
        // the unity pattern, and all four cells changed from the unlinked state.
        QCOMPARE(c.log.take(), unity);
        click(c.strip, "widgetPushButtonGroup1", "ANTI", true);
        // The pair's ANTI negates only the nonzero cells. MLCR and MRCL are 0 and stay unchanged,
        // so they are not logged.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL -33554432", "Mixer_IN MixA_GainMRCR -33554432"}));
        click(c.strip, "widgetPushButtonGroup1", "ANTI", false);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 33554432", "Mixer_IN MixA_GainMRCR 33554432"}));
        // The right dial (linked) moves the right channel's two cells.
        turnDial<DialS1M5>(c.strip, "widgetDialRight", 50);
        // A linked right balance of 50 splits the right channel evenly: 33554432 / 2 = 16777216
        // into each side. The left channel's cells are untouched.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCR 16777216", "Mixer_IN MixA_GainMRCR 16777216"}));
        QCOMPARE(c.stored("MixA_BalanceLinkedRight").toFloat(), 50.0f);
        // The pair's MUTE silences every cell that is not silent yet.
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        // Before MUTE the cells are MLCL 33554432, MLCR 16777216, MRCL 0 and MRCR 16777216. Only
        // the three nonzero ones change to 0 and are logged.
        QCOMPARE(c.log.take(),
                 QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMLCR 0", "Mixer_IN MixA_GainMRCR 0"}));
        click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
        c.log.take();
        // -∞ silences whatever the balances.
        moveFader(c.strip, "widgetLinkedVSlider", -90);
        // The fader's -90 end gives 0 in every cell. MRCL is already 0, so the same three cells as
        // MUTE are sent.
        QCOMPARE(c.log.take(),
                 QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMLCR 0", "Mixer_IN MixA_GainMRCR 0"}));
        QCOMPARE(c.stored("MixA_GAIN").toInt(), -90);
        // A disabled strip sends its zeros once.
        moveFader(c.strip, "widgetLinkedVSlider", 12);
        c.log.take();
        c.strip.setEnable(false);
        // Disabling sends zeros once for the cells that were nonzero after the +12 dB move. The
        // commit that follows finds nothing changed and logs nothing.
        QCOMPARE(c.log.take(),
                 QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMLCR 0", "Mixer_IN MixA_GainMRCR 0"}));
        c.strip.commitChanges();
        QVERIFY(c.log.take().isEmpty());
        // Back on: +12 dB hard left and in the middle, through the float law.
        c.strip.setEnable(true);
        // At +12 dB the float law gives 133582600 (about 3.981 × 33554432). The right channel at
        // balance 50 gives half of that, 66791300, into each side. MRCL stays 0 and is not resent.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 133582600", "Mixer_IN MixA_GainMLCR 66791300",
                                            "Mixer_IN MixA_GainMRCR 66791300"}));
    }

    void plainStripLayoutsKeepTheirBalances()
    {
        // The plain stereo strip keeps separate linked and unlinked balances, SOLO and MUTE per
        // mix. This slot checks that switching the layout back restores each set.
        Console<MixerS1M1> c;
        c.open("plain-cells");
        auto* dialLeft = c.strip.findChild<DialS1M3*>("widgetDialLeft");
        auto* sides = c.strip.findChild<PushButtonS1M6*>("widgetPushButtonGroup2");
        QVERIFY(c.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->isVisibleTo(&c.strip));
        // Unlinking hides the single linked fader and shows the per-side buttons. The unlinked
        // balances default to 50, which gives four half cells.
        c.strip.on_pushButtonLink_clicked();
        QCOMPARE(c.log.take(), cells("MixA", {16777216, 16777216, 16777216, 16777216}));
        QVERIFY(!c.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->isVisibleTo(&c.strip));
        QVERIFY(sides->isVisibleTo(&c.strip));
        // The Link button's style sheet carries rgb(60, 60, 60) in the unlinked state. The test
        // reads the look only through that string.
        QVERIFY(c.strip.findChild<QPushButton*>("pushButtonLink")->styleSheet().contains("rgb(60, 60, 60)"));
        // MUTE Left: the left channel's two cells only.
        sides->setStateMUTELeftAndNotify(true);
        // MUTE Left zeroes the left channel's MLCL and MRCL. The MUTELeft key is stored under the
        // current mix.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCL 0"}));
        QCOMPARE(c.stored("MixA_MUTELeft").toBool(), true);
        // Linked: the pair's MUTE is off; left goes left, right goes right.
        c.strip.on_pushButtonLink_clicked();
        // Linked, the pair's own MUTE is off and the linked balances are hard. So the left channel
        // returns to MLCL and the right to MRCR, and MLCR is zeroed. MRCL was already 0 from MUTE
        // Left and is not sent.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 33554432", "Mixer_IN MixA_GainMLCR 0",
                                            "Mixer_IN MixA_GainMRCR 33554432"}));
        QCOMPARE(dialLeft->value(), 0.0f);
        // The float law: 30 % to the right rounds up where the exact product would not.
        turnDial<DialS1M3>(c.strip, "widgetDialLeft", 30);
        // At linked left balance 30, the exact products are 0.7 × 33554432 = 23488102.4 and 0.3 ×
        // 33554432 = 10066329.6. The expected values show the left cell going down and the right
        // cell going up.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 23488102", "Mixer_IN MixA_GainMRCL 10066330"}));
        QCOMPARE(c.stored("MixA_BalanceLinkedLeft").toFloat(), 30.0f);
        // Turning the linked dial writes only BalanceLinkedLeft. The unlinked balance keeps its
        // stored 50.
        QCOMPARE(c.stored("MixA_BalanceUnlinkLeft").toInt(), 50);
        // Unlinked again: the unlinked balance and the left MUTE as they were.
        c.strip.on_pushButtonLink_clicked();
        // The left dial shows the unlinked balance again, 50. MUTE Left is still stored as on, so
        // both left-channel cells are 0 while the right channel splits at half.
        QCOMPARE(dialLeft->value(), 50.0f);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMLCR 16777216",
                                            "Mixer_IN MixA_GainMRCL 0", "Mixer_IN MixA_GainMRCR 16777216"}));
    }

    void singleFaderStrips()
    {
        {
            Console<MixerS1M2> c;
            // The first eight load messages belong to MixB and MixC; `mid(8)` keeps the four MixA
            // cells.
            QCOMPARE(c.open("single-cells").mid(8), cells("MixA", {33554432, 0, 0, 33554432}));
            moveFader(c.strip, "widgetLinkedVSlider", -6);
            // At -6 dB, 10^(-6/20) × 33554432 ≈ 16817052. Only the two diagonal cells are nonzero,
            // so only they are sent.
            QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 16817052", "Mixer_IN MixA_GainMRCR 16817052"}));
            click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
            QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCR 0"}));
            QCOMPARE(c.stored("MixA_MUTE").toBool(), true);
            click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
            moveFader(c.strip, "widgetLinkedVSlider", 12);
            // The first two messages come from releasing MUTE, which puts back the -6 dB cells.
            // The +12 dB cells here are 133582599, one under the stereo strip's 133582600.
            QCOMPARE(c.log.take().mid(2),
                     QStringList({"Mixer_IN MixA_GainMLCL 133582599", "Mixer_IN MixA_GainMRCR 133582599"}));
        }
        PanelTest::resetWorkspace();
        {
            Console<MixerS1M3> c;
            // As made, both channels go to the mix's left.
            QCOMPARE(c.open("spread-cells").mid(8), cells("MixA", {33554432, 33554432, 0, 0}));
            // MixerS1M3's balances run from 0 to 200, and a freshly made strip has both at 0,
            // which sends both channels to the mix's left. Without commitAll, setting a balance
            // stores it but logs nothing.
            c.strip.setBalanceLeft(200, false);
            QVERIFY(c.log.take().isEmpty());
            // The value was already 200, yet commitAll sends MixB and MixC whole. MixA then gets
            // only the cells that differ from what was last sent: the left channel moves from MLCL
            // to MRCL.
            c.strip.setBalanceLeft(200, true);
            QCOMPARE(c.log.take(), cells("MixB", {0, 33554432, 33554432, 0}) +
                                       cells("MixC", {0, 33554432, 33554432, 0}) +
                                       QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCL 33554432"}));
            // With 100 as the centre of the 0..200 range, both channels split evenly, and
            // commitChanges sends all four MixA cells.
            c.strip.setBalanceRight(100, false).setBalanceLeft(100, false);
            c.strip.commitChanges();
            QCOMPARE(c.log.take(), cells("MixA", {16777216, 16777216, 16777216, 16777216}));
            // Values are kept to the range: -5 becomes 0 and 900 becomes 200.
            c.strip.setBalanceRight(-5, false).setBalanceLeft(900, false);
            QCOMPARE(c.strip.balanceLeft(), 200);
            QCOMPARE(c.strip.balanceRight(), 0);
        }
    }

    // The prefill shows "IN" in MixA and MixC, and only "OTG IN" in MixB. MixC carries one solo,
    // which belongs to some strip, so the rows vary only this strip's own solo and mute there.
    void loadOfOtherMixes_data()
    {
        QTest::addColumn<bool>("solo");
        QTest::addColumn<bool>("mute");
        QTest::addColumn<qint64>("mixC");
        // MixC has one soloed channel: only soloed channels are heard there.
        QTest::newRow("not soloed, not muted") << false << false << qint64(0);
        // A soloed strip is heard at its -6 dB gain (16817052) even with MUTE stored, so the solo
        // rule wins over mute. Unsoloed while another strip is soloed, the strip gets 0.
        QTest::newRow("soloed and muted") << true << true << qint64(16817052);
    }
    void loadOfOtherMixes()
    {
        QFETCH(bool, solo);
        QFETCH(bool, mute);
        QFETCH(qint64, mixC);
        Console<MixerS1M2> c;
        const QStringList load = c.open("other-mixes", [&](QSettings& file) {
            // The last argument to prefillColumn sets the solo count per mix. The shown channel
            // lists decide which mixes this strip is heard in.
            prefillColumn(file, {{"MixA", {"IN"}}, {"MixB", {"OTG IN"}}, {"MixC", {"IN", "OTG IN"}}}, {{"MixC", 1}});
            file.setValue("Mixer_IN/Mixer_IN", true);
            file.setValue("Mixer_IN/ChannelName", "Vocal");
            file.setValue("Mixer_IN/MixB_GAIN", 6);
            file.setValue("Mixer_IN/MixC_GAIN", -6);
            file.setValue("Mixer_IN/MixC_SOLO", solo);
            file.setValue("Mixer_IN/MixC_MUTE", mute);
        });
        // "IN" is not shown where only "OTG IN" is; its stored values stay.
        QCOMPARE(load, cells("MixB", {0, 0, 0, 0}) + cells("MixC", {mixC, 0, 0, mixC}) +
                           cells("MixA", {33554432, 0, 0, 33554432}));
        // The strip is hidden in MixB and sends zeros there, but the stored MixB_GAIN of 6 is left
        // unchanged.
        QCOMPARE(c.stored("MixB_GAIN").toInt(), 6);
        QCOMPARE(c.strip.findChild<QLineEdit*>("lineEdit")->text(), QString("Vocal"));
    }

    void newGroupDefaultsAndEchoes()
    {
        Console<MixerS1M4> c;
        // KeysWritten records, in order, every key written under the Mixer_IN group during the
        // open. A new group writes its defaults for all three mixes.
        KeysWritten writes("Mixer_IN");
        c.open("defaults");
        QStringList expected{"Mixer_IN", "ChannelName"};
        for (const QString mix : {"MixA", "MixB", "MixC"}) {
            for (const char* suffix :
                 {"_Link", "_BalanceLinkedLeft", "_BalanceLinkedRight", "_BalanceUnlinkLeft", "_BalanceUnlinkRight",
                  "_ANTI", "_ANTILeft", "_ANTIRight", "_GAIN", "_GAINLeft", "_GAINRight", "_SOLO", "_SOLOLeft",
                  "_SOLORight", "_MUTE", "_MUTELeft", "_MUTERight"}) {
                expected << mix + suffix;
            }
        }
        QCOMPARE(writes.keys, expected);
        // The linked right balance defaults to 100 (hard right). The linked left balance reads as
        // 0 in the other tests.
        QCOMPARE(c.stored("MixC_BalanceLinkedRight").toInt(), 100);

        // The single-fader strip with the echo on, the current mix last.
        PanelTest::resetWorkspace();
        Console<MixerS1M2> single;
        // With the save echo on, each mix's stored values are logged as Save_ lines before that
        // mix's cells. The current mix comes last, preceded by the channel name.
        single.strip.setSaveEchoEnabled(true);
        const QStringList load = single.open("echoes", [](QSettings& file) {
            prefillColumn(file, {{"MixA", {"IN"}}, {"MixB", {"IN"}}, {"MixC", {"OTG IN"}}});
            file.setValue("Mixer_IN/Mixer_IN", true);
            file.setValue("Mixer_IN/ChannelName", "IN");
            file.setValue("Mixer_IN/MixB_GAIN", -6);
            file.setValue("Mixer_IN/MixB_MUTE", true);
        });
        // MixB is shown and carries its stored -6 dB, but MUTE is on, so its cells are zeros. MixC
        // does not show "IN", so its Enable is 0 and its cells are zeros.
        QCOMPARE(load, QStringList({"Mixer_IN Save_MixB_Enable 1", "Mixer_IN Save_MixB_GAIN -6",
                                    "Mixer_IN Save_MixB_SOLO 0", "Mixer_IN Save_MixB_MUTE 1"}) +
                           cells("MixB", {0, 0, 0, 0}) +
                           QStringList({"Mixer_IN Save_MixC_Enable 0", "Mixer_IN Save_MixC_GAIN ",
                                        "Mixer_IN Save_MixC_SOLO 0", "Mixer_IN Save_MixC_MUTE 0"}) +
                           cells("MixC", {0, 0, 0, 0}) +
                           QStringList({"Mixer_IN Save_ChannelName IN", "Mixer_IN Save_MixA_Enable 1",
                                        "Mixer_IN Save_MixA_GAIN ", "Mixer_IN Save_MixA_SOLO 0",
                                        "Mixer_IN Save_MixA_MUTE 0"}) +
                           cells("MixA", {33554432, 0, 0, 33554432}));
    }

    void storedValuesOutOfRange()
    {
        Console<MixerS1M1> c;
        // An empty prefill gives no per-mix channel lists and no solos. Each stored value below is
        // out of range or is not a number.
        const QStringList load = c.open("out-of-range", [](QSettings& file) {
            prefillColumn(file, {});
            file.setValue("Mixer_IN/Mixer_IN", true);
            for (const QString mix : {"MixA", "MixB", "MixC"}) {
                file.setValue("Mixer_IN/" + mix + "_Link", true);
                file.setValue("Mixer_IN/" + mix + "_BalanceLinkedRight", 100);
            }
            file.setValue("Mixer_IN/MixA_BalanceLinkedLeft", 1e9);
            file.setValue("Mixer_IN/MixA_GAIN", "loud");
            file.setValue("Mixer_IN/MixB_GAIN", 1000);
            file.setValue("Mixer_IN/MixB_BalanceLinkedLeft", -1e9);
            file.setValue("Mixer_IN/MixC_GAIN", "nan");
        });
        // Gains saturate at +12 dB and balances at the ends; a value that is
        // no number reads as 0.
        QCOMPARE(load, cells("MixB", {133582600, 0, 0, 133582600}) + cells("MixC", {33554432, 0, 0, 33554432}) +
                           cells("MixA", {0, 0, 33554432, 33554432}));
        // The MixA linked left balance of 1e9 reads as 100, so its left channel goes fully into
        // MRCL.
        QCOMPARE(c.strip.findChild<DialS1M3*>("widgetDialLeft")->value(), 100.0f);
    }

    void mixSwitchAndEnable()
    {
        Console<MixerS1M1> c;
        c.open("switch");
        // The strip is unlinked first, so the per-side SOLO buttons are in use. Each one adds to
        // the column's solo count.
        c.strip.on_pushButtonLink_clicked();
        auto* sides = c.strip.findChild<PushButtonS1M6*>("widgetPushButtonGroup2");
        sides->setStateSOLOLeftAndNotify(true);
        sides->setStateSOLORightAndNotify(true);
        QCOMPARE(c.column.soloCount(), 2);
        c.log.take();
        // Hidden: both solos withdrawn, the cells silenced.
        c.strip.setEnable(false);
        // Hiding withdraws each solo with its own Solo 0 message before zeroing the cells. Showing
        // again sends the same number of Solo 1 messages.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN Solo 0", "Mixer_IN Solo 0"}) + cells("MixA", {0, 0, 0, 0}));
        QCOMPARE(c.column.soloCount(), 0);
        c.strip.setEnable(true);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN Solo 1", "Mixer_IN Solo 1"}) +
                                   cells("MixA", {16777216, 16777216, 16777216, 16777216}));
        // A mix switch sends nothing; the next change sends all four of the new mix.
        c.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixB");
        // A mix switch logs nothing. Nothing has been sent for MixB yet, so there is no previous
        // state to compare against.
        QVERIFY(c.log.take().isEmpty());
        QVERIFY(c.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->isVisibleTo(&c.strip));
        moveFader(c.strip, "widgetLinkedVSlider", 0);
        // The first change in MixB sends all four cells. MixB is linked with hard balances, so
        // fader 0 gives the unity pattern.
        QCOMPARE(c.log.take(), cells("MixB", {33554432, 0, 0, 33554432}));
        // Back to MixA: its unlinked layout and solos as stored.
        c.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixA");
        // Returning to MixA sends nothing, yet restores its stored unlinked layout and both side
        // solos.
        QVERIFY(c.log.take().isEmpty());
        QVERIFY(sides->isVisibleTo(&c.strip));
        QVERIFY(sides->getStateSOLOLeft() && sides->getStateSOLORight());
    }

    void meters()
    {
        // Meter levels arrive in tenths of a dB. target(0) is the input bar and target(1) is the
        // bar after gain and balance.
        Console<MixerS1M4> c;
        c.open("meters");
        const MeterModel& left = c.strip.findChild<VolumeMeterS1M4*>("widgetLinkedMeterLeft")->model();
        const MeterModel& right = c.strip.findChild<VolumeMeterS1M5*>("widgetLinkedMeterRight")->model();
        c.strip.setMeterLevelLeft(-100);
        c.strip.setMeterLevelRight(-200);
        // -100 gives -10 dB. Linked at 0 dB with hard balances, the gained bar equals the input
        // bar.
        QCOMPARE(left.target(0), -10);
        QCOMPARE(left.target(1), -10);
        QCOMPARE(right.target(1), -20);
        // Not a level: nothing stored, nothing shown.
        c.strip.setMeterLevelLeft(32767);
        c.strip.setMeterLevelRight(-200);
        QCOMPARE(left.target(1), -10);
        // Below the floor: the origin bar at -90 and no gain from it.
        c.strip.setMeterLevelLeft(-5000);
        // -5000 is below this meter's floor, so both bars sit at -90.
        QCOMPARE(left.target(0), -90);
        QCOMPARE(left.target(1), -90);
        // The pair's MUTE: both mix bars at -90, the inputs still shown.
        c.strip.setMeterLevelLeft(-100);
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        c.strip.setMeterLevelLeft(-100);
        QCOMPARE(left.target(0), -10);
        // MUTE drops only the gained bars to -90. The input bars keep -10 and -20.
        QCOMPARE(left.target(1), -90);
        QCOMPARE(right.target(0), -20);
        QCOMPARE(right.target(1), -90);
        // Unlinked, the four-bar meter shows both channels.
        click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
        // Unlinking switches to the four-bar meter. Index 0 and index 2 are the left and right
        // inputs, -100 and -60 tenths.
        c.strip.on_pushButtonLink_clicked();
        c.strip.setMeterLevelRight(-60);
        const MeterModel& both = c.strip.findChild<VolumeMeterS1M3*>("widgetUnlinkMeter")->model();
        QCOMPARE(both.target(0), -10);
        // Index 1 combines half of each input on the left side, so it lies between the two and
        // below 0.
        QCOMPARE(both.target(2), -6);
        // Each channel half to each side: two -10/-6 halves on the left.
        QVERIFY(both.target(1) < 0 && both.target(1) > -10);
    }

    // Each rectangle is the child's geometry after a resize. The numbers are the ones the strip's
    // layout computes for that size.
    void layouts()
    {
        MixerS1M1 stereo;
        stereo.show();
        stereo.resize(210, 280);
        QCOMPARE(place(stereo, "lineEdit"), QRect(0, 0, 210, 22));
        QCOMPARE(place(stereo, "pushButtonClose"), QRect(195, 5, 11, 11));
        QCOMPARE(place(stereo, "pushButtonLink"), QRect(91, 27, 26, 15));
        QCOMPARE(place(stereo, "widgetDialLeft"), QRect(0, 43, 105, 36));
        QCOMPARE(place(stereo, "widgetDialRight"), QRect(105, 43, 105, 36));
        QCOMPARE(place(stereo, "widgetUnlinkVSliderLeft"), QRect(23, 79, 37, 154));
        QCOMPARE(place(stereo, "widgetUnlinkMeter"), QRect(66, 79, 79, 154));
        QCOMPARE(place(stereo, "widgetUnlinkVSliderRight"), QRect(151, 79, 37, 154));
        QCOMPARE(place(stereo, "widgetLinkedMeterLeft"), QRect(33, 79, 48, 154));
        QCOMPARE(place(stereo, "widgetLinkedVSlider"), QRect(87, 79, 37, 154));
        QCOMPARE(place(stereo, "widgetLinkedMeterRight"), QRect(128, 79, 48, 154));
        QCOMPARE(place(stereo, "widgetPushButtonGroup1"), QRect(0, 235, 210, 42));
        // Both button groups get the same rectangle. The link tests show that only the group for
        // the current layout is visible.
        QCOMPARE(place(stereo, "widgetPushButtonGroup2"), QRect(0, 235, 210, 42));
        stereo.resize(80, 220);
        QCOMPARE(place(stereo, "lineEdit"), QRect(0, 0, 80, 17));
        QCOMPARE(place(stereo, "pushButtonClose"), QRect(69, 4, 8, 8));
        QCOMPARE(place(stereo, "pushButtonLink"), QRect(30, 21, 19, 11));
        QCOMPARE(place(stereo, "widgetDialRight"), QRect(40, 33, 40, 28));
        QCOMPARE(place(stereo, "widgetLinkedVSlider").y(), 61);
        QCOMPARE(place(stereo, "widgetUnlinkMeter").height(), 121);
        QCOMPARE(place(stereo, "widgetPushButtonGroup2"), QRect(0, 184, 80, 33));

        MixerS1M2 single;
        single.show();
        single.resize(100, 400);
        QCOMPARE(place(single, "lineEdit"), QRect(0, 0, 100, 32));
        QCOMPARE(place(single, "pushButtonClose"), QRect(79, 8, 16, 16));
        QCOMPARE(place(single, "widgetLinkedMeterLeft"), QRect(2, 56, 34, 272));
        QCOMPARE(place(single, "widgetLinkedVSlider"), QRect(38, 39, 24, 288));
        QCOMPARE(place(single, "widgetLinkedMeterRight"), QRect(64, 56, 34, 272));
        QCOMPARE(place(single, "widgetPushButtonGroup1"), QRect(7, 330, 86, 71));
        QVERIFY(single.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 6px"));
        // At 56 × 220 the corner radius shrinks from 6 px to 3 px along with the strip.
        single.resize(56, 220);
        QCOMPARE(place(single, "lineEdit"), QRect(0, 0, 56, 17));
        QCOMPARE(place(single, "pushButtonClose"), QRect(45, 4, 8, 8));
        QCOMPARE(place(single, "widgetLinkedMeterLeft"), QRect(1, 30, 19, 149));
        QCOMPARE(place(single, "widgetLinkedVSlider"), QRect(21, 20, 13, 158));
        QCOMPARE(place(single, "widgetLinkedMeterRight"), QRect(35, 30, 19, 149));
        QCOMPARE(place(single, "widgetPushButtonGroup1"), QRect(3, 181, 48, 40));
        QVERIFY(single.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 3px"));
        // Wider, SOLO and MUTE keep their aspect in the height left.
        single.resize(140, 280);
        // At 140 × 280 the group is 60 × 50, a ratio of 1.2. It matches 48 × 40 at width 56, so
        // the height left decides its size.
        QCOMPARE(place(single, "widgetPushButtonGroup1"), QRect(39, 230, 60, 50));

        // The phase strip; its picture groups keep their aspect within the strip.
        MixerS1M4 phase;
        phase.show();
        // A bare phase strip starts at 80 × 220, which is the minimum the other stereo layout is
        // resized to.
        QCOMPARE(phase.size(), QSize(80, 220));
        QCOMPARE(place(phase, "pushButtonLink"), QRect(31, 17, 16, 9));
        QCOMPARE(place(phase, "widgetDialLeft"), QRect(2, 24, 40, 26));
        QCOMPARE(place(phase, "widgetDialRight"), QRect(37, 24, 40, 26));
        QCOMPARE(place(phase, "widgetLinkedMeterLeft"), QRect(12, 54, 20, 110));
        QCOMPARE(place(phase, "widgetLinkedVSlider"), QRect(33, 46, 14, 117));
        QCOMPARE(place(phase, "widgetLinkedMeterRight"), QRect(48, 54, 20, 110));
        QCOMPARE(place(phase, "widgetUnlinkVSliderLeft"), QRect(9, 46, 14, 117));
        QCOMPARE(place(phase, "widgetUnlinkMeter"), QRect(23, 54, 33, 110));
        QCOMPARE(place(phase, "widgetUnlinkVSliderRight"), QRect(56, 46, 14, 117));
        QCOMPARE(place(phase, "widgetPushButtonGroup1"), QRect(16, 166, 47, 55));
        QCOMPARE(place(phase, "widgetPushButtonGroup2"), QRect(8, 166, 31, 55));
        QCOMPARE(place(phase, "widgetPushButtonGroup3"), QRect(39, 166, 31, 55));
        // At 210 × 280 the picture groups grow while keeping their aspect: group 1 goes from 47 ×
        // 55 to 59 × 69.
        phase.resize(210, 280);
        QCOMPARE(place(phase, "pushButtonLink"), QRect(94, 22, 21, 11));
        QCOMPARE(place(phase, "widgetDialLeft"), QRect(6, 31, 105, 33));
        QCOMPARE(place(phase, "widgetDialRight"), QRect(98, 31, 105, 33));
        QCOMPARE(place(phase, "widgetLinkedMeterLeft"), QRect(30, 69, 52, 140));
        QCOMPARE(place(phase, "widgetLinkedVSlider"), QRect(86, 59, 37, 149));
        QCOMPARE(place(phase, "widgetLinkedMeterRight"), QRect(127, 69, 52, 140));
        QCOMPARE(place(phase, "widgetUnlinkVSliderLeft"), QRect(24, 59, 37, 149));
        QCOMPARE(place(phase, "widgetUnlinkMeter"), QRect(61, 69, 88, 140));
        QCOMPARE(place(phase, "widgetUnlinkVSliderRight"), QRect(149, 59, 37, 149));
        QCOMPARE(place(phase, "widgetPushButtonGroup1"), QRect(75, 211, 59, 69));
        QCOMPARE(place(phase, "widgetPushButtonGroup2"), QRect(44, 211, 39, 69));
        QCOMPARE(place(phase, "widgetPushButtonGroup3"), QRect(127, 211, 39, 69));
    }

    void madeByClassName()
    {
        for (const char* name : {"MixerS1M1", "MixerS1M2", "MixerS1M3", "MixerS1M4", "MixerS1M5"}) {
            // fromName finds a type only if registerAll registered it. A missing name fails with
            // that name as the message.
            const QMetaType type = QMetaType::fromName(name);
            QVERIFY2(type.isValid(), name);
            // `create()` returns a new default-constructed object. unique_ptr deletes it at the
            // end of each pass.
            std::unique_ptr<QObject> strip(static_cast<QObject*>(type.create()));
            QCOMPARE(strip->objectName(), QString(name));
            QVERIFY(qobject_cast<MixerBase*>(strip.get()));
        }
        // The Link caption is the same in both languages.
        MixerS1M4 strip;
        // The language change arrives through appSettingsChanged with an empty first argument.
        strip.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(strip.findChild<QPushButton*>("pushButtonLink")->text(), QString("Link"));
    }
};

ZQ_TEST_MAIN(tst_MixerStrips)
#include "tst_MixerStrips.moc"
