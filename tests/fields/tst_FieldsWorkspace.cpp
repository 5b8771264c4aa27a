/*
 * Tests that the Prof page's input and mixer columns and the Game page's playback column write
 * their visible lists, solo states and current mix into the "Live" workspace file, and restore
 * them when the file is loaded again. ProfPage clears the WorkspaceSubject singleton's observers
 * when it is built and again when it is destroyed, so each test registers only its own columns.
 * editSaveAndReload runs once per copy mode. It edits the page, saves and closes the file, checks
 * the text on disk, and then loads the file into a second, newly built page.
 */
#include "app/WorkspaceSubject.h"
#include "app/tst_WorkspaceSupport.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "support/TestMain.h"
#include "support/TestStrips.h"

#include <QtTest>

#include <memory>

// The columns end to end over real workspace files: registered with the
// workspace subject in the main window's order (each column ahead of its
// strips), edited, saved, and read back from disk into fresh columns.
namespace {

// Each entry gives a mix key, its shown text and three colours, which are all the same here; this
// file and tst_StripFields use the same three mixes.
const QList<MixInfo> kMixes{{"MixA", "Mix A", QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
                            {"MixB", "Mix B", QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
                            {"MixC", "Mix C", QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}};

// The Prof page's input and mixer columns with their strips.
struct ProfPage
{
    FieldInputS1M1 input;
    FieldMixerS1M1 mixer;
    // Typed pointers to the strips handed to the input column, kept so the test can click them and
    // read their solo and mute flags.
    QList<TestPersistedInputStrip*> inputs;
    QList<TestMixerStrip*> mixes;

    ProfPage()
    {
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        // Clearing first keeps observers left over from an earlier test from receiving this page's
        // load.
        subject.clearObservers();
        for (const char* name : {"IN 1", "IN 2", "OTG IN"}) {
            inputs << new TestPersistedInputStrip(name);
        }
        for (const char* name : {"IN", "OTG IN", "FX"}) {
            mixes << new TestMixerStrip(name);
        }
        input.setName("FieldInput");
        input.setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(false);
        const QList<InputBase*> inputList(inputs.cbegin(), inputs.cend());
        // Every input strip is visible by default, so the saved Visible line lists all three.
        input.setWidgetList(inputList).setDefaultVisibleList(inputList);
        // The column is registered before its strips, in the same order as the main window.
        subject.addObserver(&input);
        for (TestPersistedInputStrip* strip : std::as_const(inputs)) {
            subject.addObserver(strip);
        }
        mixer.setName("FieldMixer");
        mixer.setMixList(kMixes);
        mixer.setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(true);
        const QList<MixerBase*> mixList(mixes.cbegin(), mixes.cend());
        mixer.setWidgetList(mixList);
        // MixA and MixB show all three mix strips by default, while MixC shows only "IN"; each mix
        // keeps its own visible list.
        mixer.setDefaultVisibleList("MixA", mixList).setDefaultVisibleList("MixB", mixList);
        mixer.setDefaultVisibleList("MixC", {mixList[0]});
        subject.addObserver(&mixer);
        mixer.resize(900, 600);
    }
    // Clearing here leaves no pointers to this page's destroyed columns in the singleton.
    ~ProfPage() { WorkspaceSubject::instance().clearObservers(); }
};

QString iniText()
{
    // Reads the Live workspace file straight from disk, so the checks see only what was written
    // there.
    return QString::fromUtf8(WorkspaceTest::readBytes(WorkspaceSubject::instance().workspaceFile("Live")));
}

} // namespace

class tst_FieldsWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WorkspaceTest::resetAll();
        TestStrips::journal().clear();
    }

    void editSaveAndReload_data()
    {
        // copyMode is passed as the second argument of modifyWorkspace: 0 edits the file in place,
        // and 1 goes through a working copy.
        QTest::addColumn<int>("copyMode");
        QTest::newRow("in place") << 0;
        QTest::newRow("working copy") << 1;
    }
    void editSaveAndReload()
    {
        QFETCH(int, copyMode);
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        {
            ProfPage page;
            subject.modifyWorkspace("Live", copyMode);
            QVERIFY(subject.isFileOpen());
            page.inputs[0]->clickSolo();
            QCOMPARE(page.input.soloCount(), 1);
            // FX is closed while MixA is current, which is why the file later holds MixA_Visible
            // without FX.
            page.mixes[2]->clickClose();
            // Releasing the mouse on the MixB tab switches the current mix, as a click does.
            QTest::mouseRelease(const_cast<QLabel*>(page.mixer.tab("MixB")), Qt::LeftButton);
            // Soloing OTG IN while MixB is current is saved as MixB_SoloState=1.
            page.mixes[1]->clickSolo();
            if (copyMode == 1) {
                QVERIFY(!iniText().contains("Mixer=MixB")); // the working copy holds it until saved
            }
            subject.saveWorkspace();
            subject.closeFile();
        }
        const QString text = iniText();
        // A column's section holds its own name set to true, the solo count, and the visible names
        // joined by ", ".
        QVERIFY2(text.contains("[FieldInput]\nFieldInput=true\nSoloState=1\nVisible=IN 1, IN 2, OTG IN\n"),
                 qPrintable(text));
        // The strip's section name has its space written as %20.
        QVERIFY(text.contains("[IN%201]\nSOLO=true\n"));
        QVERIFY(text.contains("Mixer=MixB"));
        QVERIFY(text.contains("MixA_Visible=IN, OTG IN\n"));
        QVERIFY(text.contains("MixB_SoloState=1\n"));

        // A newly built page with fresh strips, loaded from the file that was just saved.
        ProfPage page;
        subject.modifyWorkspace("Live", copyMode);
        QCOMPARE(page.input.soloCount(), 1);
        QVERIFY(page.inputs[0]->solo);
        QVERIFY(!page.inputs[0]->mute);
        QVERIFY(page.inputs[1]->mute); // solo mode restored against the count
        QCOMPARE(page.mixer.currentMix(), QString("MixB"));
        QCOMPARE(page.mixer.currentTab(), page.mixer.tab("MixB"));
        QCOMPARE(page.mixer.soloCount(), 1);
        // The mixer keeps each visible list as the names wrapped in '|' separators.
        QCOMPARE(page.mixer.mixVisibleLists().value("MixA"), QString("|IN|OTG IN|"));
        // FX still shows under MixB, whose list was never edited; switching to MixA hides it, and
        // MixA's solo count is 0 because the solo was made under MixB.
        QVERIFY(page.mixer.isShown(page.mixes[2]));
        QTest::mouseRelease(const_cast<QLabel*>(page.mixer.tab("MixA")), Qt::LeftButton);
        QVERIFY(!page.mixer.isShown(page.mixes[2]));
        QCOMPARE(page.mixer.soloCount(), 0);
    }

    void gamePage()
    {
        WorkspaceTest::showGamePage();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        // This column is built by hand without a ProfPage, so the test clears the observers itself
        // at the end.
        FieldOriginS1M2 playback;
        playback.setName("FieldPlayback");
        playback.setLanguageTexts({{"English", {{"FieldTitle", "PLAYBACK"}}}});
        playback.setAdditionButtonSize(90, 25).setStripAreaVisible(false).setAdditionVisible(false);
        QList<OriginBase*> strips;
        for (const char* name : {"PLAYBACK 1/2", "PLAYBACK 3/4", "PLAYBACK 5/6"}) {
            strips << new TestOriginStrip(name);
        }
        playback.setWidgetList(strips).setDefaultVisibleList(strips);
        subject.addObserver(&playback);
        subject.modifyWorkspace("Live", 0);
        subject.saveWorkspace();
        const QString text = QString::fromUtf8(WorkspaceTest::readBytes(subject.workspaceFile("Live")));
        // Unlike the input column's section, this one has no SoloState line.
        QVERIFY2(
            text.contains("[FieldPlayback]\nFieldPlayback=true\nVisible=PLAYBACK 1/2, PLAYBACK 3/4, PLAYBACK 5/6\n"),
            qPrintable(text));
        // This closes PLAYBACK 3/4.
        static_cast<TestOriginStrip*>(strips[1])->clickClose();
        QVERIFY(!playback.isShown(strips[1]));
        subject.modifyWorkspace("Live", 0);
        QVERIFY(playback.isShown(strips[1])); // no box: every strip shows after a load
        // The column's Visible value still leaves out PLAYBACK 3/4, even though that strip shows
        // again.
        QCOMPARE(playback.value("Visible").toStringList(), (QStringList{"PLAYBACK 1/2", "PLAYBACK 5/6"}));
        // Removes the local column from the singleton before it goes out of scope.
        subject.clearObservers();
    }
};

ZQ_TEST_MAIN(tst_FieldsWorkspace)
#include "tst_FieldsWorkspace.moc"
