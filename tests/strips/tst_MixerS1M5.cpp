#include "MixerStripFixture.h"
#include "strips/StripTypes.h"
#include "strips/base/StripNameBar.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M16.h"
#include "widgets/buttons/groups/PushButtonGroupS1M17.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <climits>
#include <functional>

// The Prof page's stereo mixer strip in the real mixer column: its cells
// from the controls and from the stored keys (one law for both), what a
// commit sends, SOLO among the seven strips, the workspace load with its
// new group, solo, visibility and stored values held to the controls, the
// meters and the layout.
using namespace MixerTest;

namespace {

// A mix's controls as a workspace stores them.
struct Controls
{
    bool linked;
    int gain;      // linked, or the left channel's
    int gainRight; // unlinked
    float left;
    float right;
    bool anti; // linked, or the left channel's
};

void store(QSettings& file, const QString& mix, const Controls& c)
{
    const QString key = QStringLiteral("Mixer_IN/") + mix;
    file.setValue(key + "_Link", c.linked);
    if (c.linked) {
        file.setValue(key + "_GAIN", c.gain);
        file.setValue(key + "_BalanceLinkedLeft", c.left);
        file.setValue(key + "_BalanceLinkedRight", c.right);
        file.setValue(key + "_ANTI", c.anti);
    } else {
        file.setValue(key + "_GAINLeft", c.gain);
        file.setValue(key + "_GAINRight", c.gainRight);
        file.setValue(key + "_BalanceUnlinkLeft", c.left);
        file.setValue(key + "_BalanceUnlinkRight", c.right);
        file.setValue(key + "_ANTILeft", c.anti);
    }
}

// A group with its marker, as a load finds it.
void known(QSettings& file)
{
    file.setValue("Mixer_IN/Mixer_IN", true);
    file.setValue("Mixer_IN/ChannelName", "IN");
}

const QStringList kMixKeys{"_Link",
                           "_BalanceLinkedLeft",
                           "_BalanceLinkedRight",
                           "_BalanceUnlinkLeft",
                           "_BalanceUnlinkRight",
                           "_ANTI",
                           "_ANTILeft",
                           "_ANTIRight",
                           "_GAIN",
                           "_GAINLeft",
                           "_GAINRight",
                           "_SOLO",
                           "_SOLOLeft",
                           "_SOLORight",
                           "_MUTE",
                           "_MUTELeft",
                           "_MUTERight"};

} // namespace

Q_DECLARE_METATYPE(Controls)

class tst_MixerS1M5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StripTypes::registerAll(); }
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    // The same stored controls in MixA (on show: the commit reads the
    // widgets) and in MixB (not on show: the load reads the keys).
    void gainMatrix_data()
    {
        QTest::addColumn<Controls>("controls");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("linked, 0 dB, hard left and right")
            << Controls{true, 0, 0, 0, 100, false} << QList<qint64>{33554432, 0, 0, 33554432};
        QTest::newRow("unlinked, 0 dB, both centred")
            << Controls{false, 0, 0, 50, 50, false} << QList<qint64>{16777216, 16777216, 16777216, 16777216};
        QTest::newRow("linked, -90 dB") << Controls{true, -90, 0, 0, 100, false} << QList<qint64>{0, 0, 0, 0};
        QTest::newRow("unlinked, left at -90 dB")
            << Controls{false, -90, 0, 50, 50, false} << QList<qint64>{0, 16777216, 0, 16777216};
        // Single precision: one over the exact 133582599 at +12, one under
        // the exact 66949893 at +6.
        QTest::newRow("linked, +12 dB") << Controls{true, 12, 0, 0, 100, false}
                                        << QList<qint64>{133582600, 0, 0, 133582600};
        QTest::newRow("linked, +6 dB") << Controls{true, 6, 0, 0, 100, false}
                                       << QList<qint64>{66949892, 0, 0, 66949892};
        QTest::newRow("linked, balance 25")
            << Controls{true, 0, 0, 25, 25, false} << QList<qint64>{25165824, 25165824, 8388608, 8388608};
        QTest::newRow("linked, ANTI") << Controls{true, 0, 0, 0, 100, true}
                                      << QList<qint64>{-33554432, 0, 0, -33554432};
        QTest::newRow("unlinked, ANTI of the left channel")
            << Controls{false, 0, 0, 50, 50, true} << QList<qint64>{-16777216, 16777216, -16777216, 16777216};
    }
    void gainMatrix()
    {
        QFETCH(Controls, controls);
        QFETCH(QList<qint64>, expected);
        Console<MixerS1M5> c;
        const QStringList load = c.open("matrix", [&](QSettings& file) {
            known(file);
            store(file, "MixA", controls);
            store(file, "MixB", controls);
        });
        QCOMPARE(load.size(), 12);
        QCOMPARE(load.mid(0, 4), cells("MixB", expected));
        QCOMPARE(load.mid(8, 4), cells("MixA", expected));
    }

    void commitSendsWhatChanged()
    {
        Console<MixerS1M5> c;
        c.open("commit");
        moveFader(c.strip, "widgetLinkedVSlider", 12);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 133582600", "Mixer_IN MixA_GainMRCR 133582600"}));
        QCOMPARE(c.stored("MixA_GAIN").toInt(), 12);
        c.strip.commitChanges();
        QVERIFY(c.log.take().isEmpty());
        // ANTI touches only the cells that are not silent.
        click(c.strip, "widgetPushButtonGroup1", "ANTI", true);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL -133582600", "Mixer_IN MixA_GainMRCR -133582600"}));
        QCOMPARE(c.stored("MixA_ANTI").toBool(), true);

        // A mix switch sends nothing; its first commit sends all four.
        c.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixB");
        QVERIFY(c.log.take().isEmpty());
        QVERIFY(!lit(c.strip, "widgetPushButtonGroup1", "ANTI"));
        c.strip.commitChanges();
        QCOMPARE(c.log.take(), cells("MixB", {33554432, 0, 0, 33554432}));
        // Hidden: a "0" for each cell that was not 0, once.
        c.strip.setEnable(false);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixB_GainMLCL 0", "Mixer_IN MixB_GainMRCR 0"}));
        c.strip.commitChanges();
        moveFader(c.strip, "widgetLinkedVSlider", 6);
        QVERIFY(c.log.take().isEmpty());
        c.strip.setEnable(true);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixB_GainMLCL 66949892", "Mixer_IN MixB_GainMRCR 66949892"}));
        // Back in MixA, ANTI shows as stored.
        c.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixA");
        QVERIFY(lit(c.strip, "widgetPushButtonGroup1", "ANTI"));
        QCOMPARE(c.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->value(), 12);
    }

    void linkToggleKeepsEachSet()
    {
        Console<MixerS1M5> c;
        c.open("link");
        auto* dialLeft = c.strip.findChild<DialS1M5*>("widgetDialLeft");
        auto* dialRight = c.strip.findChild<DialS1M5*>("widgetDialRight");
        auto* link = c.strip.findChild<QPushButton*>("pushButtonLink");
        moveFader(c.strip, "widgetLinkedVSlider", 12);
        c.log.take();
        c.strip.on_pushButtonLink_clicked();
        QCOMPARE(c.log.take(), cells("MixA", {16777216, 16777216, 16777216, 16777216}));
        QCOMPARE(c.stored("MixA_Link").toBool(), false);
        QCOMPARE(dialLeft->value(), 50.0f);
        QCOMPARE(dialRight->value(), 50.0f);
        QVERIFY(link->styleSheet().contains("rgb(60, 60, 60)"));
        QVERIFY(c.strip.findChild<PushButtonGroupS1M17*>("widgetPushButtonGroup2")->isVisibleTo(&c.strip));
        QVERIFY(!c.strip.findChild<PushButtonGroupS1M16*>("widgetPushButtonGroup1")->isVisibleTo(&c.strip));
        moveFader(c.strip, "widgetUnlinkVSliderLeft", -90);
        turnDial<DialS1M5>(c.strip, "widgetDialRight", 25);
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCL 0",
                                            "Mixer_IN MixA_GainMLCR 25165824", "Mixer_IN MixA_GainMRCR 8388608"}));
        QCOMPARE(c.stored("MixA_BalanceUnlinkRight").toFloat(), 25.0f);
        // Linked again: the linked fader and balances as they were; MRCL is
        // 0 on both sides and is not sent again.
        c.strip.on_pushButtonLink_clicked();
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 133582600", "Mixer_IN MixA_GainMLCR 0",
                                            "Mixer_IN MixA_GainMRCR 133582600"}));
        QCOMPARE(dialLeft->value(), 0.0f);
        QCOMPARE(dialRight->value(), 100.0f);
        QVERIFY(link->styleSheet().contains("rgb(161, 161, 161)"));
        QCOMPARE(c.stored("MixA_BalanceLinkedRight").toInt(), 100);
        // And unlinked once more: its own fader and balance kept.
        c.strip.on_pushButtonLink_clicked();
        QCOMPARE(c.strip.findChild<VSliderS1M1*>("widgetUnlinkVSliderLeft")->value(), -90);
        QCOMPARE(dialRight->value(), 25.0f);
    }

    void soloAmongTheSevenStrips()
    {
        ProfConsole p;
        QCOMPARE(p.open("solo").size(), 7 * 12);
        MixerS1M5& soloed = p.strip("Mixer_PB12");
        click(soloed, "widgetPushButtonGroup1", "SOLO", true);
        QStringList expected{"Mixer_PB12 Solo 1"};
        // IN (unlinked) is silenced by its two channels' MUTEs, the linked strips by their pair's.
        expected << "Mixer_IN12 MixA_GainMLCL 0"
                 << "Mixer_IN12 MixA_GainMRCL 0"
                 << "Mixer_IN12 MixA_GainMLCR 0"
                 << "Mixer_IN12 MixA_GainMRCR 0";
        for (const char* name : {"Mixer_OTGIN", "Mixer_FX", "Mixer_PB34", "Mixer_PB56", "Mixer_PB78"}) {
            expected << QString(name) + " MixA_GainMLCL 0" << QString(name) + " MixA_GainMRCR 0";
        }
        QCOMPARE(p.take(), expected);
        QCOMPARE(p.column.soloCount(), 1);
        QCOMPARE(PanelTest::stored(soloed, "MixA_SOLO").toBool(), true);
        QVERIFY(!lit(soloed, "widgetPushButtonGroup1", "MUTE"));
        // The rule's MUTEs show but are not the user's: not stored.
        MixerS1M5& other = p.strip("Mixer_OTGIN");
        QVERIFY(lit(other, "widgetPushButtonGroup1", "MUTE"));
        QCOMPARE(PanelTest::stored(other, "MixA_MUTE").toBool(), false);
        QVERIFY(lit(p.strip("Mixer_IN12"), "widgetPushButtonGroup2", "MUTE"));
        QCOMPARE(PanelTest::stored(p.strip("Mixer_IN12"), "MixA_MUTELeft").toBool(), false);

        // Released: every strip is heard again as before.
        click(soloed, "widgetPushButtonGroup1", "SOLO", false);
        const QStringList back = p.take();
        QCOMPARE(back.first(), QString("Mixer_PB12 Solo 0"));
        QVERIFY(back.contains("Mixer_OTGIN MixA_GainMLCL 33554432"));
        QVERIFY(back.contains("Mixer_IN12 MixA_GainMRCR 16777216"));
        QCOMPARE(p.column.soloCount(), 0);
        QVERIFY(!lit(other, "widgetPushButtonGroup1", "MUTE"));
    }

    void loadOfANewGroup()
    {
        {
            Console<MixerS1M5> c({"MixA", "MixB", "MixC"}, "Mixer_OTGIN", "OTG IN");
            KeysWritten writes("Mixer_OTGIN");
            const QStringList load = c.open("new-group");
            QStringList keys{"Mixer_OTGIN", "ChannelName"};
            for (const char* mix : {"MixA", "MixB", "MixC"}) {
                for (const QString& suffix : kMixKeys) {
                    keys << QLatin1String(mix) + suffix;
                }
            }
            QCOMPARE(writes.keys, keys);
            QCOMPARE(c.stored("ChannelName").toString(), QString("OTG IN"));
            QCOMPARE(c.stored("MixC_BalanceLinkedRight").toInt(), 100);
            QCOMPARE(c.stored("MixC_BalanceUnlinkLeft").toInt(), 50);
            // Echo off: the other mixes in list order, then the mix on show.
            const QList<qint64> unity{33554432, 0, 0, 33554432};
            QCOMPARE(load, cells("MixB", unity, "Mixer_OTGIN") + cells("MixC", unity, "Mixer_OTGIN") +
                               cells("MixA", unity, "Mixer_OTGIN"));
            // The second load only reads.
            PanelTest::reload();
            QCOMPARE(c.log.take(), load);
            QCOMPARE(writes.keys.size(), keys.size());
        }
        PanelTest::resetWorkspace();
        {
            Console<MixerS1M5> c({"MixA", "MixB", "MixC"}, "Mixer_IN12", "IN");
            c.strip.setDefaultLinked(false);
            const QList<qint64> half{16777216, 16777216, 16777216, 16777216};
            QCOMPARE(c.open("new-unlinked"), cells("MixB", half, "Mixer_IN12") + cells("MixC", half, "Mixer_IN12") +
                                                 cells("MixA", half, "Mixer_IN12"));
            QVERIFY(c.strip.findChild<VSliderS1M1*>("widgetUnlinkVSliderRight")->isVisibleTo(&c.strip));
        }
    }

    // MixB's cells at a load under its solo count and visible list.
    void loadOfAnotherMix_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<int>("soloCount");
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<QList<qint64>>("expected");
        const QVariantMap linked{{"_Link", true}, {"_BalanceLinkedRight", 100}};
        const QVariantMap unlinked{{"_Link", false}, {"_BalanceUnlinkLeft", 50}, {"_BalanceUnlinkRight", 50}};
        const auto with = [](QVariantMap map, const QVariantMap& more) {
            map.insert(more);
            return map;
        };
        QTest::newRow("shown, no solo") << QStringList{"IN"} << 0 << linked << QList<qint64>{33554432, 0, 0, 33554432};
        QTest::newRow("another strip soloed, MUTE off")
            << QStringList{"IN"} << 1 << linked << QList<qint64>{0, 0, 0, 0};
        QTest::newRow("soloed, MUTE on") << QStringList{"IN"} << 1 << with(linked, {{"_SOLO", true}, {"_MUTE", true}})
                                         << QList<qint64>{33554432, 0, 0, 33554432};
        QTest::newRow("muted, no solo") << QStringList{"IN"} << 0 << with(linked, {{"_MUTE", true}})
                                        << QList<qint64>{0, 0, 0, 0};
        QTest::newRow("unlinked, only the left channel soloed")
            << QStringList{"IN", "FX"} << 1 << with(unlinked, {{"_SOLOLeft", true}})
            << QList<qint64>{16777216, 0, 16777216, 0};
        QTest::newRow("unlinked, ANTI on a silent side")
            << QStringList{"IN"} << 0
            << with(unlinked, {{"_MUTELeft", true}, {"_ANTILeft", true}, {"_ANTIRight", true}})
            << QList<qint64>{0, -16777216, 0, -16777216};
        QTest::newRow("only OTG IN shown: whole names")
            << QStringList{"OTG IN"} << 0 << linked << QList<qint64>{0, 0, 0, 0};
        QTest::newRow("case counts") << QStringList{"in"} << 0 << linked << QList<qint64>{0, 0, 0, 0};
    }
    void loadOfAnotherMix()
    {
        QFETCH(QStringList, visible);
        QFETCH(int, soloCount);
        QFETCH(QVariantMap, keys);
        QFETCH(QList<qint64>, expected);
        Console<MixerS1M5> c;
        const QStringList load = c.open("another-mix", [&](QSettings& file) {
            prefillColumn(file, {{"MixB", visible}}, {{"MixB", soloCount}});
            known(file);
            for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
                file.setValue("Mixer_IN/MixB" + key.key(), key.value());
            }
        });
        QCOMPARE(load.mid(0, 4), cells("MixB", expected));
        // Its stored values stay as they were.
        QCOMPARE(c.stored("MixB_Link").toBool(), keys.value("_Link").toBool());
    }

    void loadWithoutMarkerOrMixes()
    {
        {
            Console<MixerS1M5> c;
            KeysWritten writes("Mixer_IN");
            const QStringList load = c.open("no-marker", [](QSettings& file) {
                prefillColumn(file, {});
                file.setValue("Mixer_IN/ChannelName", "Vocal");
                file.setValue("Mixer_IN/MixB_GAIN", -20);
                file.setValue("Mixer_IN/MixB_Link", true);
                file.setValue("Mixer_IN/MixB_MUTE", true);
            });
            // The marker alone decides: every default is written over.
            QCOMPARE(writes.keys.size(), 2 + 3 * 17);
            QCOMPARE(c.stored("MixB_GAIN").toInt(), 0);
            QCOMPARE(c.stored("MixB_MUTE").toBool(), false);
            QCOMPARE(c.stored("ChannelName").toString(), QString("IN"));
            QCOMPARE(load.mid(0, 4), cells("MixB", {33554432, 0, 0, 33554432}));
        }
        PanelTest::resetWorkspace();
        {
            // No mixes: the marker and the name only, and the commit's four
            // cells (no mix shows the strip: zeros, under no mix name).
            Console<MixerS1M5> c(QStringList{});
            KeysWritten writes("Mixer_IN");
            const QStringList load = c.open("no-mixes");
            QCOMPARE(writes.keys, QStringList({"Mixer_IN", "ChannelName"}));
            QCOMPARE(load, cells(QString(), {0, 0, 0, 0}));
        }
    }

    // Stored values no widget has held: gains to -90..+12 dB, balances to
    // 0..100, what is not a finite number to 0, as the controls would.
    void storedValuesHeldToTheControls()
    {
        Console<MixerS1M5> c;
        const QStringList load = c.open("held", [](QSettings& file) {
            known(file);
            file.setValue("Mixer_IN/MixA_Link", true);
            file.setValue("Mixer_IN/MixA_GAIN", 1e12);
            file.setValue("Mixer_IN/MixA_BalanceLinkedLeft", -50);
            file.setValue("Mixer_IN/MixA_BalanceLinkedRight", 250);
            file.setValue("Mixer_IN/MixB_Link", true);
            file.setValue("Mixer_IN/MixB_GAIN", 1000);
            file.setValue("Mixer_IN/MixB_BalanceLinkedLeft", -50);
            file.setValue("Mixer_IN/MixB_BalanceLinkedRight", 250);
            file.setValue("Mixer_IN/MixC_Link", false);
            file.setValue("Mixer_IN/MixC_GAINLeft", "nan");
            file.setValue("Mixer_IN/MixC_GAINRight", -1e300);
            file.setValue("Mixer_IN/MixC_BalanceUnlinkLeft", "inf");
            file.setValue("Mixer_IN/MixC_BalanceUnlinkRight", "-inf");
        });
        QCOMPARE(load, cells("MixB", {133582600, 0, 0, 133582600}) + cells("MixC", {33554432, 0, 0, 0}) +
                           cells("MixA", {133582600, 0, 0, 133582600}));
        QCOMPARE(c.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->value(), 12);
        QCOMPARE(c.strip.findChild<DialS1M5*>("widgetDialRight")->value(), 100.0f);
    }

    void meters()
    {
        Console<MixerS1M5> c;
        c.open("meters");
        const MeterModel& left = c.strip.findChild<VolumeMeterS1M4*>("widgetLinkedMeterLeft")->model();
        const MeterModel& right = c.strip.findChild<VolumeMeterS1M5*>("widgetLinkedMeterRight")->model();
        // Below the floor is stored as -900: the next report of the other
        // channel shows the left input at -90.
        c.strip.setMeterLevelLeft(-1200);
        c.strip.setMeterLevelRight(-300);
        QCOMPARE(left.target(0), -90);
        QCOMPARE(right.target(0), -30);
        // Linked at 0 dB, hard left and right: each side shows its own channel.
        c.strip.setMeterLevelLeft(-200);
        c.strip.setMeterLevelRight(-900);
        QCOMPARE(left.target(0), -20);
        QCOMPARE(left.target(1), -20);
        // MUTE: the gain -70 puts the gained bar at -90.
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        c.strip.setMeterLevelLeft(-200);
        QCOMPARE(left.target(0), -20);
        QCOMPARE(left.target(1), -90);
        click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
        // Reports of 2 or more are no level: the stored level stays.
        for (int garbled : {2, 32767, INT_MAX}) {
            c.strip.setMeterLevelLeft(garbled);
            c.strip.setMeterLevelRight(-900);
            QCOMPARE(left.target(0), -20);
            QCOMPARE(left.target(1), -20);
        }
        c.strip.setMeterLevelRight(INT_MAX);
        c.strip.setMeterLevelLeft(-100);
        QCOMPARE(right.target(0), -90);
        // Unlinked, both centred: each side carries half of the left input.
        c.strip.on_pushButtonLink_clicked();
        c.strip.setMeterLevelLeft(-200);
        const MeterModel& both = c.strip.findChild<VolumeMeterS1M3*>("widgetUnlinkMeter")->model();
        QCOMPARE(both.target(0), -20);
        QCOMPARE(both.target(1), -26);
        QCOMPARE(both.target(2), -90);
    }

    // The meters take the controls once after they change, not at every
    // report: each change shows at the next report of the same level.
    void metersFollowEachControlChange()
    {
        Console<MixerS1M5> c;
        c.open("meter-controls", [](QSettings& file) {
            known(file);
            store(file, "MixA", {true, 0, 0, 0, 100, false});
            store(file, "MixA", {false, 0, 0, 50, 50, false});
            file.setValue("Mixer_IN/MixA_Link", true);
            store(file, "MixB", {true, -10, 0, 0, 100, false});
        });
        const MeterModel& linked = c.strip.findChild<VolumeMeterS1M4*>("widgetLinkedMeterLeft")->model();
        const MeterModel& unlinked = c.strip.findChild<VolumeMeterS1M3*>("widgetUnlinkMeter")->model();
        // The left input at -20 dB, the right one silent; the left channel's gained bar.
        const auto gained = [&c](const MeterModel& meter) {
            c.strip.setMeterLevelRight(-900);
            c.strip.setMeterLevelLeft(-200);
            return meter.target(1);
        };
        QCOMPARE(gained(linked), -20);
        const struct
        {
            const char* change;
            std::function<void()> apply;
            const MeterModel& meter;
            int expected;
        } steps[] = {
            {"linked fader -6", [&] { moveFader(c.strip, "widgetLinkedVSlider", -6); }, linked, -26},
            {"left dial centred", [&] { turnDial<DialS1M5>(c.strip, "widgetDialLeft", 50); }, linked, -32},
            {"MUTE clicked", [&] { click(c.strip, "widgetPushButtonGroup1", "MUTE", true); }, linked, -90},
            {"MUTE released", [&] { click(c.strip, "widgetPushButtonGroup1", "MUTE", false); }, linked, -32},
            {"unlinked, both centred at 0 dB", [&] { c.strip.on_pushButtonLink_clicked(); }, unlinked, -26},
            {"left fader -10", [&] { moveFader(c.strip, "widgetUnlinkVSliderLeft", -10); }, unlinked, -36},
            {"left MUTE clicked", [&] { click(c.strip, "widgetPushButtonGroup2", "MUTE", true); }, unlinked, -90},
            {"linked again", [&] { c.strip.on_pushButtonLink_clicked(); }, linked, -32},
            // A load shows the mix's controls without any signal of theirs.
            {"MixB loaded", [&] { c.strip.loadMix("MixB"); }, linked, -30},
            {"MixB muted by the solo rule",
             [&] { c.strip.loadSoloState(true, false, false, false, true, false, false); }, linked, -90},
        };
        for (const auto& step : steps) {
            step.apply();
            const int shown = gained(step.meter);
            QVERIFY2(shown == step.expected, qPrintable(QStringLiteral("%1: %2").arg(step.change).arg(shown)));
        }
    }

    void layout()
    {
        MixerS1M5 strip;
        QCOMPARE(strip.objectName(), QString("MixerS1M5"));
        QCOMPARE(strip.minimumSize(), QSize(80, 220));
        strip.show();
        strip.resize(100, 400);
        // w = 1, h = 4: name 32 high, close 16, Link unit 14, dials at 46,
        // meters at 102, faders 213 high; the linked row has no margin left
        // over, the unlinked row 1 px each side.
        QCOMPARE(place(strip, "lineEdit"), QRect(0, 0, 100, 32));
        QCOMPARE(place(strip, "pushButtonClose"), QRect(79, 8, 16, 16));
        QCOMPARE(place(strip, "pushButtonLink"), QRect(33, 32, 33, 18));
        QCOMPARE(place(strip, "widgetDialLeft"), QRect(3, 46, 50, 48));
        QCOMPARE(place(strip, "widgetDialRight"), QRect(47, 46, 50, 48));
        QCOMPARE(place(strip, "widgetUnlinkVSliderLeft"), QRect(11, 88, 18, 213));
        QCOMPARE(place(strip, "widgetUnlinkMeter"), QRect(29, 102, 42, 200));
        QCOMPARE(place(strip, "widgetUnlinkVSliderRight"), QRect(71, 88, 18, 213));
        QCOMPARE(place(strip, "widgetLinkedMeterLeft"), QRect(14, 102, 25, 200));
        QCOMPARE(place(strip, "widgetLinkedVSlider"), QRect(41, 88, 18, 213));
        QCOMPARE(place(strip, "widgetLinkedMeterRight"), QRect(61, 102, 25, 200));
        QCOMPARE(place(strip, "widgetPushButtonGroup1"), QRect(20, 302, 59, 69));
        QCOMPARE(place(strip, "widgetPushButtonGroup2"), QRect(10, 302, 39, 69));
        QCOMPARE(place(strip, "widgetPushButtonGroup3"), QRect(49, 302, 39, 69));
        QVERIFY(strip.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 4px"));
        QVERIFY(strip.findChild<QLineEdit*>("lineEdit")->styleSheet().contains("border-top-left-radius: 4px"));
        // Before any mix, neither set shows.
        QVERIFY(!strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->isVisibleTo(&strip));
        QVERIFY(!strip.findChild<VSliderS1M1*>("widgetUnlinkVSliderLeft")->isVisibleTo(&strip));
    }

    void nameCutInOneStep()
    {
        Console<MixerS1M5> c;
        c.open("name");
        auto* edit = c.strip.findChild<QLineEdit*>("lineEdit");
        edit->setText(QString(32767, QLatin1Char('W')));
        // The longest start that fits the minimum width at 5 pt (of 72 to the inch: 5 px).
        QFont small = edit->font();
        small.setPixelSize(5);
        const QFontMetrics metrics(small);
        QVERIFY(!edit->text().isEmpty());
        QVERIFY(metrics.horizontalAdvance(edit->text()) <= c.strip.minimumWidth() - 6);
        QVERIFY(metrics.horizontalAdvance(edit->text() + QLatin1Char('W')) > c.strip.minimumWidth() - 6);
        // An emptied name becomes the default one again and is stored.
        edit->setText(QString());
        emit edit->editingFinished();
        QCOMPARE(edit->text(), QString("IN"));
        QCOMPARE(c.stored("ChannelName").toString(), QString("IN"));
    }
};

ZQ_TEST_MAIN(tst_MixerS1M5)
#include "tst_MixerS1M5.moc"
