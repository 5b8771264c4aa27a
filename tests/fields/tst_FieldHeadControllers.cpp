// The Prof and Game header controllers over real workspace files in the
// test's data folder: every command, the files on disk afterwards, the
// loading signals, the questions and the host audio settings.

#include "connect/USBAudioAPI.h"
#include "fields/HeadDialogAnswer.h"
#include "fields/HeadFixture.h"
#include "fields/headers/FieldHeadS1M1.h"
#include "fields/headers/FieldHeadS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "fields/headers/FieldHeadS1M5.h"
#include "fields/headers/FieldHeadS1M6.h"
#include "platform/UsbRegistry.h"
#include "platform/VolumeSource.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxWidget7.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/ComboBoxS2M3.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace HeadFixture;

namespace {

using ProfPage = SelectorPage<FieldHeadS1M3>;

} // namespace

// Runs the Prof and Game header controllers against real workspace files in the test's data
// folder. ProfPage builds a FieldHeadS1M3 over workspaces A (level 3) and B (level 5) with a
// column that holds what was loaded, and page.command() sends an attribute and value to the
// header. Each test checks three places together: the files on disk through levelIn and iniValue,
// the column's loaded level, and what the header emitted or asked. File dialogs and message boxes
// are answered ahead of time through FileDialogAnswers and HeadDialogAnswer, so each answer is
// queued before the command that opens its dialog. The hostAudio test swaps in a recording host
// audio to see the rates and sizes sent.
class tst_FieldHeadControllers : public QObject
{
    Q_OBJECT

private slots:
    void switchingLoadsBetweenTheLoadingSignals()
    {
        ProfPage page;
        QCOMPARE(page.current(), canonical(page.pathA));
        QCOMPARE(page.column.level, QVariant(3));
        QStringList journal;
        connect(&page.head, &FieldHeadS1M3::workspaceLoadingStarted, [&journal] { journal.append("started"); });
        connect(&page.head, &FieldHeadS1M3::workspaceLoadingFinished, [&journal] { journal.append("finished"); });
        // Connected with page.head as the context, so the lambda is dropped along with the header.
        connect(&subject(), &WorkspaceSubject::attributeChanged, &page.head,
                [&journal](const QString&, const QString& attribute, const QString& value) {
                    if (attribute == "LoadSettings") {
                        journal.append("load " + value);
                    }
                });
        // Switching brackets LoadSettings 1 and then 0 between the started and finished signals,
        // loads B's level 5 and stores the name in the application settings.
        page.command("ItemChanged", "B");
        QCOMPARE(journal, (QStringList{"started", "load 1", "load 0", "finished"}));
        QCOMPARE(page.current(), canonical(page.pathB));
        QCOMPARE(page.column.level, QVariant(5));
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/ZQ40_Prof_Workspace").toString(), QStringLiteral("B"));

        // Refreshing the list switches inside the call, to the name it selects.
        journal.clear();
        page.head.setWorkspaceList(subject().workspaceList(), "A");
        QCOMPARE(journal, (QStringList{"started", "load 1", "load 0", "finished"}));
        QCOMPARE(page.column.level, QVariant(3));
    }

    void workspaceNamesNeverLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::newRow("switch") << "ItemChanged";
        QTest::newRow("restore default") << "RestoreDefault";
        QTest::newRow("new") << "NewItem";
        QTest::newRow("save as") << "ItemSaveAs";
        QTest::newRow("remove") << "RemoveItem";
    }

    void workspaceNamesNeverLeaveTheFolder()
    {
        QFETCH(QString, attribute);
        ProfPage page;
        // The decoy lies one level above the workspace folder and carries a valid Prof header, so
        // only the name check can keep a command away from it.
        const QString outside = QFileInfo(subject().folder() + "/../ZQ40_Prof_evil.ini").absoluteFilePath();
        WorkspaceTest::writeBytes(outside, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n");
        QSignalSpy started(&page.head, &FieldHeadS1M3::workspaceLoadingStarted);
        WorkspaceTest::WarningRecorder warnings;
        // Each attribute is sent all three names: two climb out of the folder and one reaches into
        // a subfolder.
        for (const char* name : {"../evil", "a/b", ".."}) {
            page.command(attribute, name);
        }
        // Afterwards A is still open, the decoy still exists, the list is unchanged, no load has
        // started and at least one warning was logged.
        QCOMPARE(page.current(), canonical(page.pathA));
        QVERIFY(QFile::exists(outside));
        QCOMPARE(subject().workspaceList(), (QStringList{"A", "B"}));
        QCOMPARE(started.count(), 0);
        QVERIFY(!warnings.mLines.isEmpty());
    }

    void restoreDefaultClearsTheNamedWorkspace()
    {
        ProfPage page;
        // "Overwrite" of a listed name in new-workspace mode names another
        // workspace: that one is cleared and opened, the open one is kept.
        page.command("RestoreDefault", "B");
        // B is opened after the reset. Its level key is gone but its header stays, A keeps its 3,
        // and the column loaded from the cleared file has no level.
        QCOMPARE(page.current(), canonical(page.pathB));
        QCOMPARE(levelIn(page.pathB), QVariant());
        QCOMPARE(WorkspaceTest::iniValue(page.pathB, "ConfigFileHeader/DeviceName").toString(), "ZQ40_Prof");
        QCOMPARE(levelIn(page.pathA), QVariant(3));
        QVERIFY(!page.column.level.isValid());
        // The open one itself.
        page.command("ItemChanged", "A");
        // Restoring the open workspace reloads it exactly once.
        QSignalSpy finished(&page.head, &FieldHeadS1M3::workspaceLoadingFinished);
        page.command("RestoreDefault", "A");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(levelIn(page.pathA), QVariant());
    }

    void newRemoveAndSaveAsByName()
    {
        ProfPage page;
        page.command("NewItem", "C");
        QVERIFY(subject().workspaceList().contains("C"));
        // Save as copies the open A, with level 3, into D but stays on A.
        page.command("ItemSaveAs", "D");
        QCOMPARE(levelIn(subject().workspaceFile("D")), QVariant(3));
        QCOMPARE(page.current(), canonical(page.pathA));
        page.command("RemoveItem", "C");
        QVERIFY(!QFile::exists(subject().workspaceFile("C")));
        // An unknown attribute only makes the folder.
        QDir(subject().folder()).removeRecursively();
        page.command("Unknown", "x");
        QVERIFY(QFileInfo(subject().folder()).isDir());
    }

    void openConfiguration()
    {
        ProfPage page;
        const QString scratch = WorkspaceTest::scratchFolder();
        const QString game = scratch + "/game.ini";
        WorkspaceTest::writeBytes(game, "[ConfigFileHeader]\nDeviceName=ZQ40_Game\n[Column]\nLevel=8\n");
        const QString bare = scratch + "/bare.ini";
        WorkspaceTest::writeBytes(bare, "[Column]\nLevel=8\n");
        const QString prof = scratch + "/prof.ini";
        WorkspaceTest::writeBytes(prof, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=9\n");
        FileDialogAnswers answers;
        // A file for another device and a file without a header are both refused: neither A on
        // disk nor the column changes.
        for (const QString& ignored : {game, bare}) {
            answers.answer(ignored);
            page.command("OpenConfig");
            QCOMPARE(levelIn(page.pathA), QVariant(3));
            QCOMPARE(page.column.level, QVariant(3));
        }
        // A cancelled dialog also changes nothing, which makes four dialog requests in all.
        answers.cancel();
        page.command("OpenConfig");
        answers.answer(prof);
        page.command("OpenConfig");
        QCOMPARE(answers.requests().size(), 4);
        QCOMPARE(answers.requests().last().title, QStringLiteral("Open Configuration"));
        QCOMPARE(answers.requests().last().filter, QStringLiteral("Configuration Files (*.ini)"));
        // Copied over the current workspace and loaded.
        QCOMPARE(levelIn(page.pathA), QVariant(9));
        QCOMPARE(page.column.level, QVariant(9));
        // The chosen file is recorded by canonical path both in the session history and in the
        // header's history list.
        QVERIFY(session().configHistory().contains(canonical(prof)));
        QVERIFY(page.head.historyList().contains(canonical(prof)));
    }

    void saveConfigAsksForTheDownloadOnlyAfterASave()
    {
        ProfPage page;
        QSignalSpy spy(&page.head, &FieldHeadS1M3::attributeChanged);
        FileDialogAnswers answers;
        const QString scratch = WorkspaceTest::scratchFolder();
        const QList<Triple> download{{"WorkspaceDownload", "Clicked", "1"}};

        // A configuration elsewhere is open: it takes the workspace, no dialog.
        const QString config = scratch + "/live.ini";
        WorkspaceTest::writeBytes(config, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n");
        session().openConfig(config);
        // Changes the column to 11 so that the save shows up in the written file.
        page.column.change(11);
        // Every save that writes a file ends by reporting WorkspaceDownload Clicked 1.
        page.command("SaveConfig");
        QCOMPARE(answers.requests().size(), 0);
        QCOMPARE(levelIn(config), QVariant(11));
        QCOMPARE(triples(spy), download);

        // None open: the name abc gives abc.ini, which becomes the configuration.
        session().closeConfig();
        spy.clear();
        answers.answer(scratch + "/abc");
        page.command("SaveConfig");
        QCOMPARE(answers.requests().last().title, QStringLiteral("Save Configuration"));
        QCOMPARE(levelIn(scratch + "/abc.ini"), QVariant(11));
        QVERIFY(session().configHistory().contains(canonical(scratch + "/abc.ini")));
        QCOMPARE(triples(spy), download);

        // Cancelled, or the copy could not be written: no download.
        session().closeConfig();
        spy.clear();
        answers.cancel();
        page.command("SaveConfig");
        // A path under /proc cannot be created, so this save fails and reports nothing.
        answers.answer("/proc/no-such-folder/abc.ini");
        page.command("SaveConfig");
        QCOMPARE(triples(spy), QList<Triple>{});
    }

    void saveConfigAsInsideAndOutsideTheFolder()
    {
        ProfPage page;
        FileDialogAnswers answers;
        // A name inside the workspace folder creates workspace abc with the current level, and abc
        // becomes both the open workspace and the session's configuration.
        answers.answer(session().workspaceDirectory() + "/abc");
        page.command("SaveConfigAs");
        const QString abc = subject().workspaceFile("abc");
        QCOMPARE(levelIn(abc), QVariant(3));
        QCOMPARE(page.current(), canonical(abc));
        QCOMPARE(session().configPath(), canonical(abc));

        const QString copy = WorkspaceTest::scratchFolder() + "/copy.conf";
        // A path outside the folder gets an export carrying a checksum, and the open workspace
        // stays abc.
        answers.answer(copy);
        page.command("SaveConfigAs");
        QCOMPARE(levelIn(copy), QVariant(3));
        QVERIFY(WorkspaceTest::iniValue(copy, "ExportCheckSum/ExportCheckSum").isValid());
        QCOMPARE(page.current(), canonical(abc));
    }

    void templates()
    {
        ProfPage page;
        FileDialogAnswers answers;
        const QString scratch = WorkspaceTest::scratchFolder();
        // Live has no suffix and gets the template suffix, while Talk.tpl keeps its own.
        answers.answer(scratch + "/Live");
        page.command("SaveTemplateAs");
        answers.answer(scratch + "/Talk.tpl");
        page.command("SaveTemplateAs");
        QCOMPARE(answers.requests().first().filter, QStringLiteral("Template Files (*.ZQ40_Prof)"));
        const QString live = canonical(scratch + "/Live.ZQ40_Prof");
        const QString talk = canonical(scratch + "/Talk.tpl");
        QVERIFY(!live.isEmpty() && !talk.isEmpty());
        // The list holds canonical paths in the order they were saved.
        QCOMPARE(page.head.templateList(), (QStringList{live, talk}));

        // Importing a template fills the current workspace, not the history.
        WorkspaceTest::setIniValue(live, "Column/Level", 7);
        page.command("ItemChanged", "B");
        page.command("ImportTemplate", live);
        QCOMPARE(levelIn(page.pathB), QVariant(7));
        QCOMPARE(page.column.level, QVariant(7));
        QVERIFY(!session().configHistory().contains(live));

        // Deleting asks; only Ok deletes.
        for (const char* button : {"PushButton1", "close"}) {
            HeadDialogAnswer::clickNext(button);
            page.command("DelectTemplate", talk);
            QVERIFY(QFile::exists(talk));
        }
        HeadDialogAnswer::clickNext("PushButton2");
        page.command("DelectTemplate", talk);
        QVERIFY(!QFile::exists(talk));
        QCOMPARE(page.head.templateList(), QStringList{live});

        // A path the list does not hold is never deleted.
        const QString stranger = scratch + "/stranger.ZQ40_Prof";
        WorkspaceTest::writeBytes(stranger, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n");
        HeadDialogAnswer::clickNext("PushButton2");
        page.command("DelectTemplate", stranger);
        QVERIFY(QFile::exists(stranger));

        // A vanished template only leaves the list.
        QFile::remove(live);
        page.command("ImportTemplate", live);
        QCOMPARE(page.head.templateList(), QStringList{});
        QCOMPARE(levelIn(page.pathB), QVariant(7));
    }

    void historyDropsVanishedFiles()
    {
        ProfPage page;
        const QString scratch = WorkspaceTest::scratchFolder();
        const QString show = scratch + "/Show.ini";
        WorkspaceTest::writeBytes(show, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=4\n");
        // An empty path is ignored.
        page.command("ImportHistory", QString());
        page.command("ImportHistory", show);
        QCOMPARE(page.column.level, QVariant(4));
        const QString kept = canonical(show);
        QVERIFY(page.head.historyList().contains(kept));
        QFile::remove(show);
        // The kept canonical path no longer exists, so this import drops it from the history.
        page.command("ImportHistory", kept);
        QVERIFY(!page.head.historyList().contains(kept));
    }

    void importQuestion()
    {
        ProfPage page;
        const QString scratch = WorkspaceTest::scratchFolder();
        // An export of A in a folder whose name holds "@".
        QDir().mkpath(scratch + "/at@home");
        const QString exported = scratch + "/at@home/Show.ZQ40_Prof";
        // This export of A carries a checksum, unlike the plain copy of B made next.
        subject().exportWorkspace(exported, QString());
        const QString unchecked = scratch + "/Plain.ZQ40_Prof";
        QFile::copy(page.pathB, unchecked);

        QStringList notices;
        // All three attempts go to the same question box: the first two each leave a notice, and
        // the third imports under Live@Home.
        HeadDialogAnswer::next([&](MessageBoxS3M1* box) {
            notices.append(importAnswer(box, unchecked, "Plain"));
            notices.append(importAnswer(box, exported, "B"));
            notices.append(importAnswer(box, exported, "Live@Home"));
        });
        page.command("Import", "1");
        // The notices read in order: one for the file without a valid checksum, one for a name
        // already in the list, then none.
        QCOMPARE(notices, (QStringList{"File verification failed", "Workspace already exists", ""}));
        const QString imported = subject().workspaceFile("Live@Home");
        QCOMPARE(levelIn(imported), QVariant(3));
        // The imported workspace has its export checksum removed.
        QVERIFY(!WorkspaceTest::iniValue(imported, "ExportCheckSum/ExportCheckSum").isValid());
        QCOMPARE(page.current(), canonical(imported));
        QVERIFY(!page.head.findChild<MessageBoxS3M1*>());

        // Cancel and the close button end the question without an import.
        for (const char* button : {"PushButtonCancel", "close"}) {
            HeadDialogAnswer::clickNext(button);
            page.command("Import", "1");
        }
        // Only A, B and Live@Home remain, because cancel and close import nothing.
        QCOMPARE(subject().workspaceList().size(), 3);
    }

    void exportWritesTheCurrentWorkspace()
    {
        ProfPage page;
        FileDialogAnswers answers;
        const QString target = WorkspaceTest::scratchFolder() + "/Out";
        answers.answer(target);
        // The export dialog starts at the given name B and adds the workspace suffix to a bare
        // name.
        page.command("Export", "B");
        QCOMPARE(answers.requests().first().startFolder, QStringLiteral("B"));
        QCOMPARE(answers.requests().first().filter, QStringLiteral("Workspace Files (*.ZQ40_Prof)"));
        // The written file holds the open A's level 3 even though B was named.
        QCOMPARE(levelIn(target + ".ZQ40_Prof"), QVariant(3));
        QVERIFY(subject().checkFile(target + ".ZQ40_Prof"));
    }

    void requestsPassThrough()
    {
        ProfPage page;
        QSignalSpy spy(&page.head, &FieldHeadS1M3::attributeChanged);
        // The cast emits on the bar's signal, which is a different signal from the
        // FieldHeadS1M3::attributeChanged that the spy watches.
        auto& bar = static_cast<FieldHeadWorkspaceBar&>(page.head);
        emit bar.attributeChanged("WorkspaceDownload", "Clicked", "x");
        emit bar.attributeChanged("SystemSettings", "Clicked", "1");
        emit bar.attributeChanged("SystemSettings", "ItemChanged", "1");
        emit bar.attributeChanged("SampleRate", "Clicked", "1");
        // Only the download click and the settings click reach the header's signal; the other two
        // reports go no further.
        QCOMPARE(triples(spy),
                 (QList<Triple>{{"WorkspaceDownload", "Clicked", "x"}, {"SystemSettings", "Clicked", "1"}}));
        // The save button saves the working copy.
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", false);
        page.command("ItemChanged", "B");
        page.column.change(12);
        QCOMPARE(levelIn(page.pathB), QVariant(5));
        emit bar.attributeChanged("WorkspaceSave", "Clicked", "1");
        QCOMPARE(levelIn(page.pathB), QVariant(12));
    }

    void hostAudio_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QList<quint32>>("sizes");
        QTest::newRow("rate") << "SampleRate"
                              << "96000" << QList<double>{96000} << QList<quint32>{};
        QTest::newRow("rate with a unit") << "SampleRate"
                                          << "48 kHz" << QList<double>{} << QList<quint32>{};
        // 4294967296 is 2 to the 32nd, one past the largest quint32, and is refused just like text
        // with a unit.
        QTest::newRow("rate past 32 bits") << "SampleRate"
                                           << "4294967296" << QList<double>{} << QList<quint32>{};
        QTest::newRow("size") << "BufferSize"
                              << "256" << QList<double>{} << QList<quint32>{256};
        // A buffer size must parse as a whole number.
        QTest::newRow("size not a number") << "BufferSize"
                                           << "1.5" << QList<double>{} << QList<quint32>{};
    }

    void hostAudio()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, value);
        auto log = std::make_shared<RecordingHostAudio::Log>();
        // The recorder shares log with the test, which reads the recorded calls afterwards.
        USBAudioAPI::instance().setPlatform(nullptr, std::make_unique<RecordingHostAudio>(log), nullptr);
        USBAudioAPI::instance().setDeviceToActiveByName("ZQ40");
        reset();
        FieldHeadS1M3 prof;
        FieldHeadS1M1 selector;
        FieldHeadS1M2 factory;
        FieldHeadS1M5 more;
        FieldHeadS1M6 named;
        emit static_cast<FieldHeadWorkspaceBar&>(prof).attributeChanged(objectName, "ItemChanged", value);
        emit static_cast<FieldHeadWorkspaceBar&>(selector).attributeChanged(objectName, "ItemChanged", value);
        // The factory and name bars receive the value under both ItemChanged and Clicked.
        emit static_cast<FieldHeadBase2&>(factory).attributeChanged(objectName, "ItemChanged", value);
        emit static_cast<FieldHeadBase2&>(factory).attributeChanged(objectName, "Clicked", value);
        for (FieldHeadNameBar* bar : {static_cast<FieldHeadNameBar*>(&more), static_cast<FieldHeadNameBar*>(&named)}) {
            emit bar->attributeChanged(objectName, "ItemChanged", value);
            emit bar->attributeChanged(objectName, "Clicked", value);
        }
        QFETCH(QList<double>, rates);
        QFETCH(QList<quint32>, sizes);
        // Once from each header.
        QCOMPARE(log->rates, rates + rates + rates + rates + rates);
        QCOMPARE(log->sizes, sizes + sizes + sizes + sizes + sizes);
    }

    void questionsSitOnTheMainWindow()
    {
        ProfPage page;
        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 1200, 800);
        AppSettingsSubject::instance().setMainWindow(&mainWindow);
        QRect geometry;
        HeadDialogAnswer::next([&geometry](MessageBoxS3M1* box) {
            geometry = box->geometry();
            HeadDialogAnswer::click(box, "PushButton1");
        });
        page.command("DelectTemplate", page.pathB);
        // A 424 x 320 box centred on the window's QRect centre (699, 449) lands at (487, 289).
        QCOMPARE(geometry, QRect(487, 289, 424, 320));
        // PushButton1 declines the deletion, so B's file is kept.
        QVERIFY(QFile::exists(page.pathB));
    }

    void gameHeaderFollowsTheTheme()
    {
        reset();
        FieldHeadS1M4 head(nullptr, "FieldHead");
        // No icon exists until a theme colour arrives.
        QVERIFY(head.settingsIcon().isNull());
        head.appSettingsChanged(QString(), "Theme", "#ff8800");
        const QImage first = head.settingsIcon().toImage();
        const QImage config = head.configIcon().toImage();
        QVERIFY(!first.isNull() && !config.isNull());
        QVERIFY(first != config);
        // The gear's middle ring takes the colour.
        bool tinted = false;
        for (int x = 0; x < first.width() && !tinted; ++x) {
            // Scans the middle row for a pixel of exactly the theme colour.
            tinted = first.pixelColor(x, first.height() / 2) == QColor("#ff8800");
        }
        QVERIFY(tinted);
        // The same colour again gives an identical image, and a change of scale factor leaves the
        // image unchanged too.
        head.appSettingsChanged(QString(), "Theme", "#ff8800");
        QCOMPARE(head.settingsIcon().toImage(), first);
        QCOMPARE(head.comboBoxWorkspace()->themeColor(), QColor("#ff8800"));
        head.appSettingsChanged(QString(), "ScaleFactor", "2");
        QCOMPARE(head.settingsIcon().toImage(), first);
    }

    void endToEndThroughTheHeader()
    {
        ProfPage page;
        FileDialogAnswers answers;
        const QString scratch = WorkspaceTest::scratchFolder();
        ComboBoxS2M3* selector = page.head.comboBoxWorkspace();
        ToolButtonS1M2* menu = page.head.toolButtonWorkspace();
        // choose triggers the named entry of a submenu, and records a failure naming the entry if
        // it is missing.
        const auto choose = [menu](const QString& menuName, const QString& action) {
            for (QAction* entry : menu->subMenu(menuName)->actions()) {
                if (entry->objectName() == action) {
                    entry->trigger();
                    return;
                }
            }
            QFAIL(qPrintable(action));
        };

        // Switch with the selector and change the column's value.
        selector->setCurrentText("B");
        QCOMPARE(page.column.level, QVariant(5));
        page.column.change(21);
        // Save it as a template and import it into A.
        answers.answer(scratch + "/Gig");
        // Gig becomes the first template, so it appears as ActionTemplate0 below.
        choose("MenuTemplate", "ActionTemplateSaveAs");
        selector->setCurrentText("A");
        QCOMPARE(page.column.level, QVariant(3));
        choose("MenuTemplate", "ActionTemplate0");
        QCOMPARE(page.column.level, QVariant(21));
        QCOMPARE(levelIn(page.pathA), QVariant(21));
        // Export A and import the export under a new name.
        answers.answer(scratch + "/Gig-export");
        // The export takes the queued answer Gig-export, which gets the workspace suffix.
        selector->exportItem();
        // Level 1 shows that the import below brings back 21 from the exported file.
        page.column.change(1);
        QString notice = "not asked";
        HeadDialogAnswer::next([&scratch, &notice](MessageBoxS3M1* box) {
            notice = importAnswer(box, scratch + "/Gig-export.ZQ40_Prof", "Encore");
        });
        selector->importItem();
        // An empty notice means the import went through.
        QCOMPARE(notice, QString());
        QCOMPARE(selector->currentText(), QStringLiteral("Encore"));
        QCOMPARE(page.column.level, QVariant(21));
        QCOMPARE(page.current(), canonical(subject().workspaceFile("Encore")));
    }
};

// The .moc include compiles the meta-object code for the Q_OBJECT class declared in this .cpp.
ZQ_TEST_MAIN(tst_FieldHeadControllers)
#include "tst_FieldHeadControllers.moc"
