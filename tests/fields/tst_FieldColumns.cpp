/*
 * Tests the persisted field columns against the singleton workspace subject and the global strip
 * journal that init() clears. Each test builds a column the way the main window does (name,
 * addition box, strip list, default visible lists, then observer registration) and drives a
 * workspace load with open(). Effects are read in three places: writes to the subject, captured by
 * Writes; the column's attributeChanged reports to its owner, turned into triples; and strip-side
 * calls, recorded in TestStrips::journal(). Mixer cases also check the per-mix keys "MixX_Visible"
 * and "MixX_SoloState" and the tab that picks the current mix.
 */
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "app/tst_WorkspaceSupport.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldLoopbackS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "fields/columns/FieldOriginS2M1.h"
#include "fields/columns/FieldOutputS1M1.h"
#include "support/TestMain.h"
#include "support/TestStrips.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The persisted columns: the first and later loads of their workspace group,
// the visible list, the solo count (never below zero, stored counts taken
// within range), the titles, and the mixer's per-mix keys and mix switch.
namespace {

using Triple = QStringList;

// Every write of the workspace observers, as (group, key, value text).
class Writes : public QObject
{
public:
    Writes()
    {
        // The lambda's context object is this, so Qt drops the connection when the Writes object
        // is destroyed. Only writes made during its lifetime are recorded.
        connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, this,
                [this](QString group, QAnyStringView key, QVariant value) {
                    // List values become bracketed text, so a visible list ["IN 1", "IN 2"] is
                    // recorded as "[IN 1, IN 2]". Any other value uses its toString().
                    const QString text =
                        value.typeId() == QMetaType::QVariantList ? WorkspaceTest_listText(value) : value.toString();
                    list << Triple{group, key.toString(), text};
                });
    }
    static QString WorkspaceTest_listText(const QVariant& value)
    {
        QStringList names;
        for (const QVariant& element : value.toList()) {
            names << element.toString();
        }
        return "[" + names.join(", ") + "]";
    }
    QList<Triple> list;
};

// Turns each emission caught by a spy into its first three arguments as text, so a whole sequence
// of reports can be compared in one QCOMPARE.
QList<Triple> triples(const QSignalSpy& spy)
{
    QList<Triple> list;
    for (const QList<QVariant>& message : spy) {
        list << Triple{message[0].toString(), message[1].toString(), message[2].toString()};
    }
    return list;
}

// The three mixes every mixer column is given, in this order. The order fixes the order of
// first-load writes and reports seen in mixerFirstLoad.
const QList<MixInfo> kMixes{{"MixA", "Mix A", QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
                            {"MixB", "Mix B", QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
                            {"MixC", "Mix C", QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}};

// The input column as the main window builds it, with three test strips.
struct InputColumn
{
    // Member order matters: the column is declared before the strips, so it is constructed first.
    // The constructor body hands the strips to it after both exist.
    FieldInputS1M1 column;
    QList<TestInputStrip*> strips{new TestInputStrip("IN 1"), new TestInputStrip("IN 2"), new TestInputStrip("OTG IN")};
    explicit InputColumn(bool additionVisible = false)
    {
        column.setName("FieldInput");
        // The addition box's visibility is set before setWidgetList because
        // hideableFollowsTheBoxAtTheStripList shows that strips become hideable only if the box is
        // already shown when the strip list arrives.
        column.setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(additionVisible);
        column.resize(600, 400);
        const QList<InputBase*> list(strips.cbegin(), strips.cend());
        column.setWidgetList(list);
        column.setDefaultVisibleList(list);
        // Registration comes last so the column is fully set up before open() loads the workspace
        // into it.
        WorkspaceSubject::instance().addObserver(&column);
    }
};

// The mixer column as the main window builds it.
struct MixerColumn
{
    FieldMixerS1M1 column;
    QList<TestMixerStrip*> strips;
    MixerColumn()
    {
        for (const char* name : {"IN", "OTG IN", "FX", "Playback 1/2"}) {
            strips << new TestMixerStrip(name);
        }
        column.setName("FieldMixer");
        column.setMixList(kMixes);
        column.setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(true);
        column.resize(900, 600);
        const QList<MixerBase*> list(strips.cbegin(), strips.cend());
        column.setWidgetList(list);
        // Default lists differ per mix: Mix A shows all four strips, Mix B shows IN and Playback
        // 1/2, Mix C shows IN only. A first load writes them as the MixX_Visible keys.
        column.setDefaultVisibleList("MixA", list);
        column.setDefaultVisibleList("MixB", {list[0], list[3]});
        column.setDefaultVisibleList("MixC", {list[0]});
        WorkspaceSubject::instance().addObserver(&column);
    }
};

// Loads the named workspace into every registered observer through the subject, passing 0 as
// modifyWorkspace's second argument.
void open(const QString& name = "Live")
{
    WorkspaceSubject::instance().modifyWorkspace(name, 0);
}

QString file(const QString& name = "Live")
{
    return WorkspaceSubject::instance().workspaceFile(name);
}

// The addition box holds one button per strip, named after the strip, so clicking the button named
// "FX" brings the FX strip back.
void pick(StripField& field, const QString& name)
{
    field.additionBox().findChild<QPushButton*>(name)->click();
}

} // namespace

class tst_FieldColumns : public QObject
{
    Q_OBJECT

private slots:
    // The subject and the journal outlive each test, so both are reset here. Without this, a
    // workspace or log entries from an earlier test would leak into the next one.
    void init()
    {
        WorkspaceTest::resetAll();
        TestStrips::journal().clear();
    }

    void firstAndSecondLoadOfTheInputColumn()
    {
        InputColumn input;
        QSignalSpy spy(&input.column, &FieldInputS1M1::attributeChanged);
        QSignalSpy baseSpy(static_cast<StripField*>(&input.column), &StripField::attributeChanged);
        Writes writes;
        open();
        // A first load (no "FieldInput" marker yet) writes the marker, a zero solo count and the
        // default visible list, in that order.
        QCOMPARE(writes.list, (QList<Triple>{{"FieldInput", "FieldInput", "true"},
                                             {"FieldInput", "SoloState", "0"},
                                             {"FieldInput", "Visible", "[IN 1, IN 2, OTG IN]"}}));
        QCOMPARE(triples(spy), (QList<Triple>{{"Input_All", "Save_SoloState", "0"}}));
        for (TestInputStrip* strip : input.strips) {
            QVERIFY(input.column.isShown(strip));
            QVERIFY(strip->isEnable());
            QCOMPARE(strip->soloCountPointer(), input.strips[0]->soloCountPointer());
            // isHideable is false here because InputColumn defaults to a hidden addition box.
            QVERIFY(!strip->isHideable()); // the box is hidden on the page
        }
        // Loading sends no mute commands to the strips.
        QVERIFY(TestStrips::journal().isEmpty());

        // A second load writes nothing and reports the stored count again.
        writes.list.clear();
        spy.clear();
        // The stored list is changed behind the column's back to check that a second load reads it
        // without writing it back.
        WorkspaceTest::setIniValue(file(), "FieldInput/Visible", QStringList{"IN 2"});
        open();
        QVERIFY(writes.list.isEmpty());
        QCOMPARE(triples(spy), (QList<Triple>{{"Input_All", "Save_SoloState", "0"}}));
        // The stored list does not hide strips while the box is hidden.
        QVERIFY(input.column.isShown(input.strips[0]));
        // The StripField-level signal never fires during loads; only the column's own
        // attributeChanged reports to the owner.
        QVERIFY(baseSpy.isEmpty());
    }

    void markerWithoutCountLoadsZero()
    {
        WorkspaceTest::showProfPage();
        WorkspaceSubject::instance().createWorkspace("Live");
        WorkspaceTest::setIniValue(file(), "FieldInput/FieldInput", true);
        InputColumn input;
        Writes writes;
        open();
        // A marker without a SoloState key counts as zero, and the missing key is not filled in.
        QVERIFY(writes.list.isEmpty());
        QCOMPARE(input.column.soloCount(), 0);
    }

    void storedListAppliesWhenTheBoxIsShown()
    {
        WorkspaceSubject::instance().createWorkspace("Live");
        WorkspaceTest::setIniValue(file(), "FieldInput/FieldInput", true);
        WorkspaceTest::setIniValue(file(), "FieldInput/Visible", QStringList{"OTG IN", "IN 1"});
        InputColumn input(true);
        open();
        QVERIFY(input.column.isShown(input.strips[0]));
        QVERIFY(!input.column.isShown(input.strips[1]));
        QVERIFY(input.column.isShown(input.strips[2]));
        QVERIFY(input.strips[1]->isHideable());
        // One strip (IN 2) is left out of the stored list, so the box offers exactly that one
        // strip.
        QCOMPARE(input.column.additionBox().availableCount(), 1);
    }

    void visibleBookkeeping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("stored");
        // Value "0" removes the name from the stored list.
        QTest::newRow("hide") << "IN 2"
                              << "0" << QStringList{"IN 1", "OTG IN"};
        // Value "1" appends without checking, so an already listed IN 2 appears twice.
        QTest::newRow("show again") << "IN 2"
                                    << "1" << QStringList{"IN 1", "IN 2", "OTG IN", "IN 2"};
        // Hiding a name that is not listed still makes one write, with the list unchanged.
        QTest::newRow("hide one absent") << "IN 9"
                                         << "0" << QStringList{"IN 1", "IN 2", "OTG IN"};
        // A non-numeric value is treated like "0": IN 1 is removed.
        QTest::newRow("not a number") << "IN 1"
                                      << "yes" << QStringList{"IN 2", "OTG IN"};
    }
    void visibleBookkeeping()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QStringList, stored);
        InputColumn input;
        open();
        Writes writes;
        QSignalSpy spy(&input.column, &FieldInputS1M1::attributeChanged);
        // The emission goes through the StripField signal, which is the path a strip's own
        // visibility change takes to the column.
        emit static_cast<StripField&>(input.column).attributeChanged(name, "Visible", value);
        QCOMPARE(writes.list.size(), 1);
        QCOMPARE(FieldRecord_texts(input.column.value("Visible")), stored);
        QVERIFY(spy.isEmpty());
        // Any other attribute of the field is not looked at.
        emit static_cast<StripField&>(input.column).attributeChanged(name, "Other", "1");
        QCOMPARE(writes.list.size(), 1);
    }

    // Hiding through the close button reaches the stored list; the owner hears nothing.
    void hideIsStored()
    {
        MixerColumn mixer;
        open();
        QSignalSpy spy(&mixer.column, &FieldMixerS1M1::attributeChanged);
        mixer.strips[2]->clickClose();
        // Closing FX in Mix A removes it from MixA_Visible.
        QCOMPARE(FieldRecord_texts(mixer.column.value("MixA_Visible")), (QStringList{"IN", "OTG IN", "Playback 1/2"}));
        pick(mixer.column, "FX");
        // Picking FX again from the box appends it at the end instead of putting it back in its
        // old place.
        QCOMPARE(FieldRecord_texts(mixer.column.value("MixA_Visible")),
                 (QStringList{"IN", "OTG IN", "Playback 1/2", "FX"}));
        QVERIFY(spy.isEmpty());
    }

    void soloTransitions()
    {
        InputColumn input;
        open();
        TestInputStrip& in1 = *input.strips[0];
        TestInputStrip& in2 = *input.strips[1];
        QSignalSpy spy(&input.column, &FieldInputS1M1::attributeChanged);
        // Each step clears the journal and the spy, clicks solo once, then checks the mute
        // commands sent, the count in memory, the stored SoloState and a single report of the new
        // count.
        const auto step = [&](TestInputStrip& strip, QStringList journal, int count) {
            TestStrips::journal().clear();
            spy.clear();
            strip.clickSolo();
            QCOMPARE(TestStrips::journal(), journal);
            QCOMPARE(input.column.soloCount(), count);
            QCOMPARE(input.column.value("SoloState").toInt(), count);
            QCOMPARE(triples(spy), (QList<Triple>{{"Input_All", "Save_SoloState", QString::number(count)}}));
        };
        // 0 -> 1: every strip switches; the others are solo-muted.
        step(in1, {"IN 2 mute=1", "OTG IN mute=1"}, 1);
        // 1 -> 2: no switch; IN 2 unmutes itself.
        step(in2, {"IN 2 mute=0"}, 2);
        // 2 -> 1: IN 1 mutes itself.
        step(in1, {"IN 1 mute=1"}, 1);
        // 1 -> 0: every strip returns to its remembered mute.
        step(in2, {"IN 1 mute=0", "OTG IN mute=0"}, 0);
        // After the count returns to zero, both strips are back to their remembered unmuted state.
        QVERIFY(!in1.storedMute && !in2.storedMute);
    }

    // A release at zero is stray: no strip is touched and 0 is kept.
    void countNeverGoesBelowZero()
    {
        InputColumn input;
        open();
        QSignalSpy spy(&input.column, &FieldInputS1M1::attributeChanged);
        emit input.strips[0]->attributeChanged("IN 1", "Solo", "0");
        // A non-numeric solo value counts as a release. At zero it is ignored like "0", yet each
        // one still reports Save_SoloState 0.
        emit input.strips[0]->attributeChanged("IN 1", "Solo", "not a number");
        QCOMPARE(input.column.soloCount(), 0);
        QCOMPARE(input.column.value("SoloState").toInt(), 0);
        QCOMPARE(triples(spy),
                 (QList<Triple>{{"Input_All", "Save_SoloState", "0"}, {"Input_All", "Save_SoloState", "0"}}));
        QVERIFY(TestStrips::journal().isEmpty());
        // "Hide" and "Resize" are the field's, not counted.
        spy.clear();
        emit input.strips[0]->attributeChanged("IN 1", "Resize", "");
        QVERIFY(spy.isEmpty());
    }

    void storedCountsAreTakenInRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("mixerCount"); // four mixer strips
        // Stored counts are clamped to twice the strip count: 2 is kept, and 6 is kept for both
        // columns.
        QTest::newRow("in range") << QVariant(2) << 2 << 2;
        QTest::newRow("two per strip") << QVariant(6) << 6 << 6;
        // 99 becomes 2 × 3 = 6 for the three input strips and 2 × 4 = 8 for the four mixer strips.
        QTest::newRow("too many") << QVariant(99) << 6 << 8;
        // Negative and non-numeric stored counts both load as 0.
        QTest::newRow("negative") << QVariant(-3) << 0 << 0;
        QTest::newRow("not a number") << QVariant("many") << 0 << 0;
    }
    void storedCountsAreTakenInRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, count);
        QFETCH(int, mixerCount);
        WorkspaceSubject::instance().createWorkspace("Live");
        WorkspaceTest::setIniValue(file(), "FieldInput/FieldInput", true);
        WorkspaceTest::setIniValue(file(), "FieldInput/SoloState", stored);
        WorkspaceTest::setIniValue(file(), "FieldMixer/FieldMixer", true);
        // Mix B is made current, so soloCount() reads MixB_SoloState. Mix C is checked through
        // mixSoloCounts() and the strips' per-mix count.
        WorkspaceTest::setIniValue(file(), "FieldMixer/Mixer", "MixB");
        WorkspaceTest::setIniValue(file(), "FieldMixer/MixB_SoloState", stored);
        WorkspaceTest::setIniValue(file(), "FieldMixer/MixC_SoloState", stored);
        InputColumn input;
        MixerColumn mixer;
        open();
        QCOMPARE(input.column.soloCount(), count);
        QCOMPARE(mixer.column.soloCount(), mixerCount);
        QCOMPARE(mixer.column.mixSoloCounts().value("MixC"), mixerCount);
        // The clamped per-mix count also reaches each strip, not only the column.
        QCOMPARE(mixer.strips[0]->mixSoloCount("MixC"), mixerCount);
    }

    void profTitles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("English") << "English" << QStringList{"Input", "FX", "Loopback", "Output", "Mixer"};
        QTest::newRow("Chinese") << "Chinese" << QStringList{"输入", "效果", "内录", "输出", "混音"};
        // A language with no table entry leaves the title the test set, "x".
        QTest::newRow("unknown keeps") << "Klingon" << QStringList{"x", "x", "x", "x", "x"};
    }
    void profTitles()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        FieldInputS1M1 input;
        FieldEffectS1M1 effect;
        FieldLoopbackS1M1 loopback;
        FieldOutputS1M1 output;
        FieldMixerS1M1 mixer;
        const QList<std::pair<StripField*, AppSettingsObserver*>> columns{
            {&input, &input}, {&effect, &effect}, {&loopback, &loopback}, {&output, &output}, {&mixer, &mixer}};
        for (int i = 0; i < columns.size(); ++i) {
            columns[i].first->setTitle("x");
            // A theme change comes before the language change, and the title still follows the
            // language.
            columns[i].second->appSettingsChanged(QString(), "Theme", "#ff0000");
            columns[i].second->appSettingsChanged(QString(), "Language", language);
            QCOMPARE(columns[i].first->title(), titles[i]);
        }
        // The columns no page builds have no title to follow.
        FieldOriginS1M1 origin;
        FieldOriginS2M1 vertical;
        origin.appSettingsChanged(QString(), "Language", "English");
        vertical.appSettingsChanged(QString(), "Language", "English");
        // Only the horizontal origin column's title is checked; it stays empty after a language
        // change.
        QCOMPARE(origin.title(), QString());
    }

    void gameColumnTitles()
    {
        FieldOriginS1M2 playback(nullptr, "FieldPlayback");
        playback.appSettingsChanged(QString(), "Language", "English");
        // With no language table given yet, the title stays empty.
        QCOMPARE(playback.title(), QString()); // no table yet
        playback.setLanguageTexts({{"English", {{"FieldTitle", "PLAYBACK"}}}, {"Chinese", {{"FieldTitle", "播放"}}}});
        playback.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(playback.title(), QString("PLAYBACK"));
        playback.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(playback.title(), QString("播放"));
        playback.appSettingsChanged(QString(), "Language", "French");
        // Unlike profTitles, a language missing from this column's table clears the title instead
        // of keeping the old one.
        QCOMPARE(playback.title(), QString());
        playback.appSettingsChanged(QString(), "Theme", "#43cf7c");
        // A theme change becomes the title label's text color in its style sheet.
        QVERIFY(playback.titleLabel().styleSheet().contains("color: #43cf7c;"));
        // The object name given to the constructor is also the workspace observer name, which is
        // the group its keys are stored under.
        QCOMPARE(playback.WorkspaceObserver::observerName(), QString("FieldPlayback"));
    }

    // Strips become hideable only when the box is shown before the strip list is given.
    void hideableFollowsTheBoxAtTheStripList()
    {
        FieldLoopbackS1M1 before;
        auto* first = new TestLoopbackStrip("Loopback 1/2");
        before.setAdditionVisible(true);
        before.setWidgetList({first});
        QVERIFY(first->isHideable());
        FieldLoopbackS1M1 after;
        auto* second = new TestLoopbackStrip("Loopback 1/2");
        after.setAdditionVisible(false);
        after.setWidgetList({second});
        after.setAdditionVisible(true);
        // Showing the box after setWidgetList does not make the earlier strip hideable.
        QVERIFY(!second->isHideable());
    }

    void defaultListAppends()
    {
        FieldOutputS1M1 output;
        output.setName("FieldOutput");
        auto* otg = new TestOutputStrip("OTG OUT");
        output.setWidgetList({otg});
        // setDefaultVisibleList returns the column and appends on each call, so calling it twice
        // stores OTG OUT twice.
        output.setDefaultVisibleList({otg}).setDefaultVisibleList({otg});
        WorkspaceSubject::instance().addObserver(&output);
        open();
        QCOMPARE(FieldRecord_texts(output.value("Visible")), (QStringList{"OTG OUT", "OTG OUT"}));
        // setName also returns the column, which allows the chained calls in InputColumn and
        // MixerColumn.
        QCOMPARE(output.setName("FieldOutput").objectName(), QString("FieldOutput"));
    }

    void mixerFirstLoad()
    {
        MixerColumn mixer;
        // MixD is not in kMixes, so its default list is never written; the expected writes below
        // cover Mix A to Mix C only.
        mixer.column.setDefaultVisibleList("MixD", {mixer.strips[1]});
        QSignalSpy spy(&mixer.column, &FieldMixerS1M1::attributeChanged);
        Writes writes;
        open();
        // First-load order: marker, current mix (the first listed, Mix A), then SoloState and
        // Visible for each mix in list order.
        QCOMPARE(writes.list, (QList<Triple>{{"FieldMixer", "FieldMixer", "true"},
                                             {"FieldMixer", "Mixer", "MixA"},
                                             {"FieldMixer", "MixA_SoloState", "0"},
                                             {"FieldMixer", "MixA_Visible", "[IN, OTG IN, FX, Playback 1/2]"},
                                             {"FieldMixer", "MixB_SoloState", "0"},
                                             {"FieldMixer", "MixB_Visible", "[IN, Playback 1/2]"},
                                             {"FieldMixer", "MixC_SoloState", "0"},
                                             {"FieldMixer", "MixC_Visible", "[IN]"}}));
        // The owner hears the current mix and then each mix's count, with no visible lists.
        QCOMPARE(triples(spy), (QList<Triple>{{"Mixer_All", "Save_Mixer", "MixA"},
                                              {"Mixer_All", "Save_MixA_SoloState", "0"},
                                              {"Mixer_All", "Save_MixB_SoloState", "0"},
                                              {"Mixer_All", "Save_MixC_SoloState", "0"}}));
        QCOMPARE(mixer.column.currentMix(), QString("MixA"));
        QCOMPARE(mixer.column.currentTab(), mixer.column.tab("MixA"));
        // Each strip gets every mix's visible list as one text with names between bars: ["IN",
        // "Playback 1/2"] becomes "|IN|Playback 1/2|".
        QCOMPARE(mixer.strips[0]->mixVisibleList("MixB"), QString("|IN|Playback 1/2|"));
        QCOMPARE(mixer.strips[0]->currentMix(), QString("MixA"));
        QVERIFY(TestStrips::journal().isEmpty()); // the strips load themselves
    }

    void mixerVisibleTexts()
    {
        WorkspaceSubject::instance().createWorkspace("Live");
        WorkspaceTest::setIniValue(file(), "FieldMixer/FieldMixer", true);
        WorkspaceTest::setIniValue(file(), "FieldMixer/Mixer", "MixB");
        WorkspaceTest::setIniValue(file(), "FieldMixer/MixB_Visible", QStringList{"IN", "FX"});
        WorkspaceTest::setIniValue(file(), "FieldMixer/MixC_Visible", QStringList{"OTG IN"});
        MixerColumn mixer;
        open();
        QCOMPARE(mixer.column.mixVisibleLists().value("MixB"), QString("|IN|FX|"));
        // A one-element list written to the INI file reads back as a plain string, and still
        // becomes "|OTG IN|".
        QCOMPARE(mixer.column.mixVisibleLists().value("MixC"), QString("|OTG IN|")); // one element reads back
        // A mix with no stored list gives the bare "|".
        QCOMPARE(mixer.column.mixVisibleLists().value("MixA"), QString("|"));
        QVERIFY(mixer.column.isShown(mixer.strips[2]));
        // Mix B is current, so FX, listed for Mix B, is shown and OTG IN is not.
        QVERIFY(!mixer.column.isShown(mixer.strips[1]));
    }

    void mixerSwitch()
    {
        MixerColumn mixer;
        open();
        // Mix B's count is seeded as 1 so the switch below can be seen passing it to every strip.
        mixer.column.setValue("MixB_SoloState", 1);
        QSignalSpy spy(&mixer.column, &FieldMixerS1M1::attributeChanged);
        // The tab is a const QLabel, and the switch happens on mouse release.
        QTest::mouseRelease(const_cast<QLabel*>(mixer.column.tab("MixB")), Qt::LeftButton);
        QCOMPARE(mixer.column.value("Mixer").toString(), QString("MixB"));
        // Each strip in list order is told the new mix and that mix's solo count.
        QCOMPARE(TestStrips::journal(), (QStringList{"IN loadMix MixB count=1", "OTG IN loadMix MixB count=1",
                                                     "FX loadMix MixB count=1", "Playback 1/2 loadMix MixB count=1"}));
        QVERIFY(mixer.column.isShown(mixer.strips[0]));
        QVERIFY(!mixer.column.isShown(mixer.strips[1]));
        // OTG IN is not in Mix B's list, so it is hidden and also disabled.
        QVERIFY(!mixer.strips[1]->isEnable());
        // A switch reports only the new mix, not its solo count.
        QCOMPARE(triples(spy), (QList<Triple>{{"Mixer_All", "Save_Mixer", "MixB"}}));

        // Hiding in Mix C touches Mix C's list alone.
        QTest::mouseRelease(const_cast<QLabel*>(mixer.column.tab("MixC")), Qt::LeftButton);
        mixer.strips[0]->clickClose();
        // Mix C listed only IN, so closing IN empties that list and leaves Mix B's untouched.
        QCOMPARE(FieldRecord_texts(mixer.column.value("MixC_Visible")), QStringList());
        QCOMPARE(FieldRecord_texts(mixer.column.value("MixB_Visible")), (QStringList{"IN", "Playback 1/2"}));
    }

    void mixerSoloPerMix()
    {
        MixerColumn mixer;
        open();
        QSignalSpy spy(&mixer.column, &FieldMixerS1M1::attributeChanged);
        mixer.strips[0]->clickSolo();
        QCOMPARE(mixer.column.value("MixA_SoloState").toInt(), 1);
        // The first solo in Mix A mutes the other three strips, the same 0 to 1 pattern as the
        // input column.
        QCOMPARE(TestStrips::journal(), (QStringList{"OTG IN mute=1", "FX mute=1", "Playback 1/2 mute=1"}));
        TestStrips::journal().clear();
        mixer.strips[3]->clickSolo();
        // The second solo only unmutes the strip that was soloed.
        QCOMPARE(TestStrips::journal(), (QStringList{"Playback 1/2 mute=0"}));
        QCOMPARE(triples(spy),
                 (QList<Triple>{{"Mixer_All", "Save_MixA_SoloState", "1"}, {"Mixer_All", "Save_MixA_SoloState", "2"}}));
        // Hiding a soloed strip withdraws its solo.
        mixer.strips[3]->clickClose();
        // Closing the soloed Playback 1/2 strip lowers Mix A's count from 2 to 1.
        QCOMPARE(mixer.column.soloCount(), 1);
        // Mix B's count stays 0, because solo bookkeeping is per mix.
        QCOMPARE(mixer.column.value("MixB_SoloState").toInt(), 0);
    }

    // A stored mix that names no mix: no tab current, nothing counted, every strip offered.
    void mixerUnknownStoredMix()
    {
        WorkspaceSubject::instance().createWorkspace("Live");
        WorkspaceTest::setIniValue(file(), "FieldMixer/FieldMixer", true);
        WorkspaceTest::setIniValue(file(), "FieldMixer/Mixer", "MixZ");
        MixerColumn mixer;
        QSignalSpy spy(&mixer.column, &FieldMixerS1M1::attributeChanged);
        open();
        QCOMPARE(mixer.column.currentTab(), nullptr);
        QCOMPARE(mixer.column.soloCount(), 0);
        // With no current mix, all four strips are offered in the box.
        QCOMPARE(mixer.column.additionBox().availableCount(), 4);
        // The unknown stored name is still reported to the owner unchanged.
        QCOMPARE(triples(spy).first(), (Triple{"Mixer_All", "Save_Mixer", "MixZ"}));
    }

private:
    // Stored visible lists read back as a string when they hold one element (INI behavior), so a
    // string is wrapped in a one-element list before comparing.
    static QStringList FieldRecord_texts(const QVariant& stored)
    {
        if (stored.typeId() == QMetaType::QString) {
            return {stored.toString()};
        }
        return stored.toStringList();
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
ZQ_TEST_MAIN(tst_FieldColumns)
#include "tst_FieldColumns.moc"
