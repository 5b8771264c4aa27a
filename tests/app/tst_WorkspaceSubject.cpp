/*
 * Drives the single WorkspaceSubject through the life of a workspace file and checks what reaches
 * the disk, the broadcast signals and the log. Each test starts from resetAll() and reaches the
 * subject through its instance(). RecordingObserver objects registered on it add their names to a
 * shared journal when reloaded, and read and write their values through the open file. Mode 0
 * edits the workspace file directly, while mode 1 edits a private copy under the temporary folder
 * that only a save or a switch back to mode 0 writes home. Later tests block folders, links,
 * permissions, disk size and TMPDIR, and check that a refused or failed file leaves the open
 * workspace and its values as they were.
 */
#include "app/WorkspaceFile.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "support/TestMain.h"

#include "support/FifoWatch.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "tst_WorkspaceSupport.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace WorkspaceTest;

// Every slot goes through the one shared subject, so each test's outcome depends on init()
// resetting it first; the state is carried between tests only through that subject and the files
// it keeps.
class tst_WorkspaceSubject : public QObject
{
    Q_OBJECT

private:
    // The subject is a single instance reached through instance(), so observers, the open file and
    // the edit mode persist from one call to the next within a test.
    WorkspaceSubject& subject() { return WorkspaceSubject::instance(); }
    // Maps a workspace name to its full path under the current workspace info; for a rejected name
    // this gives an empty string, as badNamesNeverReachAPath checks.
    QString fileOf(const QString& name) { return subject().workspaceFile(name); }

private slots:
    // Qt Test runs init() before every test function, so each test starts from whatever resetAll()
    // sets up, including the Prof workspace info the first test expects.
    void init() { resetAll(); }
    // Runs once after the last test, so state left by the final test does not remain after the
    // run.
    void cleanupTestCase() { resetAll(); }

    // The default info yields the folder Workspace/ZQ40/Prof under AppDataLocation, and a file
    // path made of the prefix, the name and ".ini"; for example, "Live" gives ZQ40_Prof_Live.ini.
    void workspaceInfoNamesTheFolderAndFiles()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(subject().folder(), data + QStringLiteral("/Workspace/ZQ40/Prof"));
        QCOMPARE(subject().deviceName(), QStringLiteral("ZQ40_Prof"));
        QCOMPARE(fileOf("Live"), data + QStringLiteral("/Workspace/ZQ40/Prof/ZQ40_Prof_Live.ini"));
        // The three arguments are the device, the folder relative to AppDataLocation and the file
        // prefix; only the folder is checked after the switch, and init() puts the default back
        // for the next test.
        subject().setWorkspaceInfo("ZQ40", "Workspace/ZQ40/Game", "ZQ40_Game_");
        QCOMPARE(subject().folder(), data + QStringLiteral("/Workspace/ZQ40/Game"));
    }

    // Opening a workspace broadcasts the file path first, then LoadSettings 1, then reloads each
    // observer in list order, then broadcasts LoadSettings 0.
    void openingReloadsObserversBetweenBroadcasts()
    {
        QStringList journal;
        RecordingObserver a("A", &journal), b("B", &journal), c("C", &journal), gone("Gone", &journal);
        // The calls chain because each returns the subject. Adding A a second time keeps both
        // entries, which is why the journal shows A twice. Gone is removed before anything loads,
        // so it is not reloaded.
        subject().addObserver(&a).addObservers({&b, &c, &gone}).addObserver(&a).removeObserver(&gone);
        connect(&subject(), &WorkspaceSubject::attributeChanged, this,
                [&journal](const QString& object, const QString& attribute, const QString& value) {
                    // Broadcasts and observer reloads go into one journal, so their relative order
                    // is part of what the comparison checks.
                    journal << QStringLiteral("%1|%2|%3").arg(object, attribute, value);
                });

        subject().modifyWorkspace("Live", 0);
        // The lambda captures the local journal by reference, so it must be disconnected before
        // the journal goes out of scope at the end of the test.
        disconnect(&subject(), &WorkspaceSubject::attributeChanged, this, nullptr);

        const QString file = fileOf("Live");
        QCOMPARE(journal, (QStringList{"Workspace|ModifyFile|" + file, "Workspace|LoadSettings|1", "A", "B", "C", "A",
                                       "Workspace|LoadSettings|0"}));
        // A name without a file makes one that holds the device name only.
        QCOMPARE(QSettings(file, QSettings::IniFormat).allKeys(), QStringList{"ConfigFileHeader/DeviceName"});
        // A brand-new file gets only its DeviceName header, with no CreateUser or CreateDate,
        // unlike createWorkspace.
        QCOMPARE(iniValue(file, "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
        // The last opened workspace name is stored in the application's default QSettings under
        // the device and the device name.
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Workspace").toString(), QStringLiteral("Live"));
        // The new file has no A group, so A's reload reads an invalid QVariant.
        QCOMPARE(a.mLoaded, QVariant());

        // An observer taken off the list still writes, but is not reloaded.
        gone.setValue("Level", 3);
        journal.clear();
        // This reopen takes place in auto-save mode, and by then Gone's value is on disk, although
        // Gone is no longer reloaded.
        subject().modifyWorkspace("Live", 0);
        QVERIFY(!journal.contains("Gone"));
        QCOMPARE(iniValue(file, "Gone/Level").toInt(), 3);
    }

    // A file whose header names another device is opened anyway. Its DeviceName is rewritten to
    // this device's name while the other header keys and the observer values stay.
    void modifyWorkspaceCorrectsTheDeviceName()
    {
        QDir().mkpath(subject().folder());
        writeBytes(fileOf("Old"), "[ConfigFileHeader]\nDeviceName=Wrong\nCreateUser=me\n[A]\nLevel=4\n");
        QStringList journal;
        RecordingObserver a("A", &journal);
        subject().addObserver(&a).modifyWorkspace("Old", 0);
        QCOMPARE(a.mLoaded.toInt(), 4);
        QCOMPARE(iniValue(fileOf("Old"), "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
        QCOMPARE(iniValue(fileOf("Old"), "ConfigFileHeader/CreateUser").toString(), QStringLiteral("me"));
    }

    // Reads without an open file give the integer 0, while reads of a missing key in an open file
    // give an invalid QVariant. The two cases are told apart by the two comparisons below.
    void observerValuesFollowTheOpenFile()
    {
        QStringList journal;
        RecordingObserver unlinked("Loose", &journal), linked("Strip", &journal);
        QSignalSpy values(&subject(), &WorkspaceSubject::valueChanged);

        // Not registered, or registered without an open file: nothing written,
        // nothing emitted, and reads give the integer 0.
        unlinked.setValue("Level", 1);
        subject().addObserver(&linked);
        linked.setValue("Level", 1);
        QCOMPARE(values.count(), 0);
        QCOMPARE(unlinked.value("Level"), QVariant(0));
        QCOMPARE(linked.value("Level"), QVariant(0));
        // Registering alone does not give the observer a settings object; it gets one only when a
        // file is opened.
        QVERIFY(!linked.settings());

        subject().modifyWorkspace("Live", 0);
        QVERIFY(linked.settings());
        QCOMPARE(linked.value("Level"), QVariant());
        // Each write through an open file emits one valueChanged carrying the observer name, the
        // key and the value; the spy checks the name at index 0 and the value at index 2.
        linked.setValue("Level", -6.5);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.at(0).at(0).toString(), QStringLiteral("Strip"));
        QCOMPARE(values.at(0).at(2), QVariant(-6.5));
        QCOMPARE(linked.value("Level").toDouble(), -6.5);
        // The unregistered observer still reads 0 after the file opens, because registration, not
        // the open file, gives an observer its access.
        QCOMPARE(unlinked.value("Level"), QVariant(0));
    }

    // In mode 0 the working file is the workspace file itself, so saveWorkspace writes straight
    // into it and a reopen reads the value back.
    void autoSaveWritesTheWorkspaceFile()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 0);
        QCOMPARE(subject().workingFile(), subject().currentFile());
        strip.setValue("Level", 5);
        subject().saveWorkspace();
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 5);
        subject().modifyWorkspace("Live", 0);
        QCOMPARE(strip.mLoaded.toInt(), 5);
    }

    // In mode 1 the working file is a copy in a folder directly under the temporary path, and the
    // ModifyFile broadcast names that copy rather than the workspace file.
    void manualSaveEditsAPrivateCopy()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        QSignalSpy broadcasts(&subject(), &WorkspaceSubject::attributeChanged);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);

        const QString working = subject().workingFile();
        QVERIFY(working != fileOf("Live"));
        // Two absolutePath steps go from the copy to its folder and from there to that folder's
        // parent, which must be the temporary path itself.
        QCOMPARE(QFileInfo(QFileInfo(working).absolutePath()).absolutePath(), QDir::tempPath());
        QCOMPARE(broadcasts.at(0).at(2).toString(), working);

        // Unsaved values are dropped when the workspace is opened again.
        strip.setValue("Level", 7);
        // Reopening in mode 1 deletes the previous copy and makes a fresh one from the workspace
        // file, so the unsaved 7 is lost and the reload reads nothing.
        subject().modifyWorkspace("Live", 1);
        QVERIFY(!QFileInfo::exists(working));
        QCOMPARE(strip.mLoaded, QVariant());

        strip.setValue("Level", 8);
        // Until saved, a manual-mode write stays in the copy and the workspace file has no Strip
        // group.
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level"), QVariant());
        subject().saveWorkspace();
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 8);

        const QString lastCopy = subject().workingFile();
        strip.setValue("Level", 9);
        // closeFile deletes the copy without saving, so the 9 is lost, the file keeps the saved 8
        // and nothing is left open.
        subject().closeFile();
        QVERIFY(!QFileInfo::exists(lastCopy));
        QVERIFY(!subject().isFileOpen());
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 8);
    }

    // Switching modes with modifyWorkspacePreprocessing keeps the open workspace and its
    // observers, and moves values between the copy and the workspace file as the mode requires.
    void switchingEditModes()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 2);
        const QString copy = subject().workingFile();

        // Leaving manual-save mode brings the pending values home, without a reload.
        journal.clear();
        // Leaving mode 1 writes the copy's values into the workspace file and makes that file the
        // working file; no reload broadcast reaches the journal.
        subject().modifyWorkspacePreprocessing(0);
        QVERIFY(journal.isEmpty());
        QCOMPARE(subject().editMode(), 0);
        QCOMPARE(subject().workingFile(), fileOf("Live"));
        QVERIFY(copy != fileOf("Live"));
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 2);

        // Entering it leaves the workspace file alone and edits a fresh copy.
        subject().modifyWorkspacePreprocessing(1);
        QCOMPARE(subject().editMode(), 1);
        QVERIFY(subject().workingFile() != fileOf("Live"));
        strip.setValue("Level", 3);
        // Asking for mode 1 again while already in it leaves the workspace file at 2, and the
        // observer still reads 3.
        subject().modifyWorkspacePreprocessing(1);
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 2);
        QCOMPARE(strip.value("Level").toInt(), 3);
    }

    // In mode 1, clearWorkspace writes to the workspace file at once without a save. It drops
    // every group except the header and keeps the header keys as they were.
    void clearInManualModeEmptiesTheWorkspaceAtOnce()
    {
        QDir().mkpath(subject().folder());
        writeBytes(fileOf("Live"), "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\nCreateUser=me\nCreateDate=2024-05-01 "
                                   "09:30:00\n[Strip]\nLevel=4\n");
        subject().modifyWorkspace("Live", 1);
        subject().clearWorkspace();
        const QSettings file(fileOf("Live"), QSettings::IniFormat);
        // allKeys returns the keys sorted, hence this order, with only the three header keys left.
        QCOMPARE(file.allKeys(), (QStringList{"ConfigFileHeader/CreateDate", "ConfigFileHeader/CreateUser",
                                              "ConfigFileHeader/DeviceName"}));
        QCOMPARE(file.value("ConfigFileHeader/CreateUser").toString(), QStringLiteral("me"));
    }

    // createWorkspace writes a full header: the device name, the user from
    // WorkspaceFile::createUser() and a readable create date.
    void createRemoveAndSaveAs()
    {
        subject().createWorkspace("Fresh");
        QCOMPARE(iniValue(fileOf("Fresh"), "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
        QCOMPARE(iniValue(fileOf("Fresh"), "ConfigFileHeader/CreateUser").toString(), WorkspaceFile::createUser());
        QVERIFY(WorkspaceFile::createDate(fileOf("Fresh")).isValid());

        // Live starts with a very old create date, so the check on Copy below shows that save-as
        // stamps a new date rather than copying the old one.
        writeBytes(fileOf("Live"), "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\nCreateDate=2000-01-01 00:00:00\n");
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 6);
        // Save-as copies the working values into the new name but leaves Live as the open file.
        subject().workspaceSaveAs("Copy");
        QCOMPARE(subject().currentFile(), fileOf("Live"));
        QCOMPARE(iniValue(fileOf("Copy"), "Strip/Level").toInt(), 6);
        QVERIFY(WorkspaceFile::createDate(fileOf("Copy")).date().year() > 2000);
        QCOMPARE(iniValue(fileOf("Copy"), "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));

        // Removing the open workspace's file leaves it open.
        subject().removeWorkspace("Live");
        QVERIFY(!QFileInfo::exists(fileOf("Live")));
        QVERIFY(subject().isFileOpen());
        QCOMPARE(strip.value("Level").toInt(), 6);
    }

    // An export writes the working values plus a check record that checkFile accepts under the
    // same workspace info, but refuses with a warning under another.
    void exportCarriesACheckRecordAndImportDropsIt()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 11);
        const QString exported = scratchFolder() + QStringLiteral("/Live.ZQ40_Prof");
        // An empty name exports the open workspace's working copy, so the unsaved 11 is in the
        // export.
        subject().exportWorkspace(exported, QString());

        QCOMPARE(iniValue(exported, "Strip/Level").toInt(), 11);
        QVERIFY(subject().checkFile(exported));
        // Switching to the game page changes the workspace info, so the same export fails the
        // check; showProfPage() switches back before the file is used again.
        showGamePage();
        {
            WarningRecorder warnings;
            QVERIFY(!subject().checkFile(exported));
            QVERIFY2(warnings.contains("WorkspaceSubject::checkFile //"), qPrintable(warnings.joined()));
        }
        showProfPage();

        // Exporting a stored workspace by name takes its file, not the working copy.
        subject().saveWorkspace();
        strip.setValue("Level", 12);
        const QString byName = scratchFolder() + QStringLiteral("/ByName.ZQ40_Prof");
        subject().createWorkspace("Other");
        setIniValue(fileOf("Other"), "Strip/Level", 1);
        // Exporting by name reads Other's stored file, so it gets Other's 1 and not the working
        // 12.
        subject().exportWorkspace(byName, "Other");
        QCOMPARE(iniValue(byName, "Strip/Level").toInt(), 1);
        QVERIFY(subject().checkFile(byName));

        // Import replaces the named workspace's file with the exported one, without the export's
        // check record.
        QVERIFY(subject().importWorkspace(byName, "Live"));
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 1);
        // Failures are reported to the caller as well as logged.
        WarningRecorder warnings;
        // An empty name, a name that leaves the folder and a missing source each make
        // importWorkspace return false.
        QVERIFY(!subject().importWorkspace(byName, QString()));
        QVERIFY(!subject().importWorkspace(byName, "../Live"));
        QVERIFY(!subject().importWorkspace(scratchFolder() + "/missing.ZQ40_Prof", "Live"));
        // None of these failed imports added an ExportCheckSum group to Live.
        QVERIFY(!QSettings(fileOf("Live"), QSettings::IniFormat).childGroups().contains("ExportCheckSum"));
    }

    // An export target the user chose that is a link to a regular file
    // elsewhere gets the workspace and its check record, and stays a link.
    void exportThroughALinkReachesTheFileItEndsAt()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 5);
        const QString scratch = scratchFolder();
        const QString kept = scratch + QStringLiteral("/kept/Live.ZQ40_Prof");
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        writeBytes(kept, "[Old]\nk=1\n");
        const QString link = scratch + QStringLiteral("/Live.ZQ40_Prof");
        QVERIFY(QFile::link(kept, link));
        subject().exportWorkspace(link, QString());
        // The export writes through the link to the file it points at, so the link stays a link
        // and the kept file gets both the values and a check record.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(iniValue(kept, "Strip/Level").toInt(), 5);
        QVERIFY(subject().checkFile(kept));
    }

    // The list takes only files in the folder that carry this device's exact prefix and the .ini
    // suffix. It strips both from the names and orders them by create date, with an undated file
    // first and then the oldest.
    void workspaceListSortsByCreateDate()
    {
        QDir().mkpath(subject().folder());
        writeBytes(fileOf("New"), "[ConfigFileHeader]\nCreateDate=2024-05-01 09:30:00\n");
        writeBytes(fileOf("Old"), "[ConfigFileHeader]\nCreateDate=2023-05-01 09:30:00\n");
        writeBytes(fileOf("my.set"), "[ConfigFileHeader]\nCreateDate=2023-06-01 09:30:00\n");
        writeBytes(fileOf("Undated"), "[Strip]\nLevel=1\n");
        // This file differs only in the case of its prefix and is left out, so the prefix match is
        // case-sensitive.
        writeBytes(subject().folder() + "/zq40_prof_Lower.ini", "[Strip]\nLevel=1\n");
        writeBytes(subject().folder() + "/ZQ40_Prof_Text.txt", "[Strip]\nLevel=1\n");
        writeBytes(subject().folder() + "/ZQ40_Game_Game.ini", "[Strip]\nLevel=1\n");
        // my.set is listed between Old and New by its date, so a dot inside a name does not
        // exclude it.
        QCOMPARE(subject().workspaceList(), (QStringList{"Undated", "Old", "my.set", "New"}));
    }

    // With empty workspace info, every name-based operation warns once with the same text and does
    // nothing, so no file is opened.
    void nameOperationsNeedWorkspaceInfo()
    {
        subject().setWorkspaceInfo(QString(), QString(), QString());
        WarningRecorder warnings;
        subject().modifyWorkspace("Live", 0);
        subject().modifyWorkspacePreprocessing(1);
        subject().saveWorkspace();
        subject().clearWorkspace();
        subject().createWorkspace("Live");
        subject().removeWorkspace("Live");
        subject().workspaceSaveAs("Live");
        subject().importWorkspace("a.ini", "Live");
        subject().exportWorkspace("a.ini", "Live");
        const QStringList methods{"modifyWorkspace", "modifyWorkspacePreprocessing",
                                  "saveWorkspace",   "clearWorkspace",
                                  "createWorkspace", "removeWorkspace",
                                  "workspaceSaveAs", "importWorkspace",
                                  "exportWorkspace"};
        QStringList expected;
        for (const QString& method : methods) {
            // The expected lines follow the call order above, so the comparison also checks that
            // each operation logs exactly one line.
            expected << "WorkspaceSubject::" + method + " //workspace info is empty";
        }
        QCOMPARE(warnings.mLines, expected);
        QVERIFY(!subject().isFileOpen());
    }

    // Each row is a name that would reach outside the workspace folder, or does not belong in a
    // file name: a parent path, an absolute path, a backslash, a newline, and a bare "..".
    void badNamesNeverReachAPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../../Evil");
        QTest::newRow("absolute") << QStringLiteral("/tmp/Evil");
        QTest::newRow("backslash") << QStringLiteral("..\\Evil");
        QTest::newRow("control") << QStringLiteral("Ev\nil");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }

    void badNamesNeverReachAPath()
    {
        QFETCH(QString, name);
        const QString outside = scratchFolder();
        const QString source = outside + QStringLiteral("/source.ini");
        writeBytes(source, "[Strip]\nLevel=1\n");
        // A valid workspace is created and opened first, so the checks below can show that a bad
        // name leaves it open and recorded as the last one.
        subject().createWorkspace("Live");
        subject().modifyWorkspace("Live", 0);

        WarningRecorder warnings;
        subject().modifyWorkspace(name, 0);
        subject().createWorkspace(name);
        subject().removeWorkspace(name);
        subject().workspaceSaveAs(name);
        subject().importWorkspace(source, name);
        subject().exportWorkspace(outside + QStringLiteral("/out.ini"), name);
        // workspaceFile itself logs nothing for a bad name, so the six warnings come from the six
        // operations above.
        QVERIFY(subject().workspaceFile(name).isEmpty());
        QCOMPARE(warnings.mLines.size(), 6);
        for (const QString& line : std::as_const(warnings.mLines)) {
            QVERIFY2(line.endsWith("//invalid workspace name"), qPrintable(line));
        }
        QCOMPARE(subject().currentFile(), fileOf("Live"));
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Workspace").toString(), QStringLiteral("Live"));
        // Only the source file remains outside, so neither import nor export wrote there.
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"source.ini"});
        // Only Live's file is in the folder, so createWorkspace and saveWorkspace made nothing
        // under the bad name.
        QCOMPARE(QDir(subject().folder()).entryList(QDir::Files), QStringList{"ZQ40_Prof_Live.ini"});
    }

    // A workspace that is a link to a regular file elsewhere (a dotfile
    // manager's arrangement) is listed, opened and saved through the link,
    // which stays; one that leads to no file is refused as it stands, and
    // nothing is made where it points.
    void linkedWorkspacesAreFollowedToRegularFiles()
    {
        const QString scratch = scratchFolder();
        const QString outside = scratch + QStringLiteral("/kept.ini");
        writeBytes(outside, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Strip]\nLevel=4\n");
        const QString nowhere = scratch + QStringLiteral("/nothing.ini");
        QVERIFY(QDir().mkpath(subject().folder()));
        QVERIFY(QFile::link(outside, fileOf("Link")));
        QVERIFY(QFile::link(nowhere, fileOf("Dangling")));
        // The dangling link is left out of the list, and the link to an existing file is listed by
        // its name.
        QCOMPARE(subject().workspaceList(), QStringList{"Link"});

        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Link", 0);
        QCOMPARE(subject().currentFile(), fileOf("Link"));
        QCOMPARE(strip.mLoaded.toInt(), 4);
        strip.setValue("Level", 9);
        // Saving writes through the link into the outside file, and the link itself stays a link.
        QVERIFY(subject().saveWorkspace());
        QCOMPARE(iniValue(outside, "Strip/Level").toInt(), 9);
        QVERIFY(QFileInfo(fileOf("Link")).isSymLink());

        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        WarningRecorder messages;
        subject().modifyWorkspace("Dangling", 0);
        // The two calls on the same dangling link give one fileRefused with the Link fault, and
        // nothing is created at the target.
        subject().createWorkspace("Dangling");
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(1).value<SafeFile::Fault>(), SafeFile::Fault::Link);
        // One cause of one file: once in the log file's level.
        QCOMPARE(messages.mLines.size(), 2);
        QCOMPARE(messages.mCritical.size(), 1);
        QCOMPARE(subject().currentFile(), fileOf("Link"));
        // The refusal keeps Link open and stored as the last workspace.
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Workspace").toString(), QStringLiteral("Link"));
        QVERIFY(QFileInfo(fileOf("Dangling")).isSymLink());
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // A workspace file whose owner took its write bit away is not replaced:
    // the save is refused as not writable and announced once, the file stays
    // as it is and the values stay in the console.
    void readOnlyWorkspaceIsNotReplaced()
    {
        // Handing files to an ordinary user needs a prepared environment, so the test is skipped
        // anywhere else.
        if (!OrdinaryUser::canHandOver()) {
            QSKIP("needs the private folders of tests/isolated.sh");
        }
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 0);
        strip.setValue("Level", 1);
        QVERIFY(subject().saveWorkspace());
        const QString path = fileOf("Live");
        const QByteArray before = readBytes(path);
        // Both the workspace file and the observer's settings file are handed over, and the
        // workspace file is then made read-only for everyone.
        QVERIFY(handToOrdinaryUser(path, strip.settings()->fileName()));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString folder = subject().folder();

        QSignalSpy failed(&subject(), &WorkspaceSubject::saveFailed);
        WarningRecorder messages;
        {
            // Both saves run while the OrdinaryUser object lives, and both fail, yet saveFailed is
            // emitted only once for the run.
            const OrdinaryUser user;
            strip.setValue("Level", 2);
            QVERIFY(!subject().saveWorkspace());
            QVERIFY(!subject().saveWorkspace());
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(1).value<SafeFile::Fault>(), SafeFile::Fault::NotWritable);
        QCOMPARE(readBytes(path), before);
        // Hidden entries are listed too, so the check also shows that no temporary or leftover
        // file was left beside the workspace.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"ZQ40_Prof_Live.ini"});
        QCOMPARE(strip.value("Level").toInt(), 2);
        QCOMPARE(messages.mCritical.size(), 1);
        // The one critical line names the cause and the path, so the log says which file was not
        // writable.
        QVERIFY2(messages.mCritical.at(0).contains("the file is not writable: " + path),
                 qPrintable(messages.mCritical.at(0)));
    }

    void corruptFilesAreRefusedAndKept()
    {
        subject().modifyWorkspace("Live", 0);
        // The damaged line alone would not refuse the file, as handEditedFilesOpen shows; the
        // non-text bytes at the end are what make it refused as Binary.
        const QByteArray corrupt("[Strip]\nLevel=3\nthis line is damaged\n\x01\x02");
        writeBytes(fileOf("Broken"), corrupt);
        const QString outside = scratchFolder() + QStringLiteral("/broken.ini");
        writeBytes(outside, corrupt);

        WarningRecorder warnings;
        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        subject().modifyWorkspace("Broken", 0);
        subject().importWorkspace(outside, "Live");
        // The three entry points each refuse the same content with their own warning and their own
        // fileRefused signal.
        subject().modifyFile(outside, 1);
        QCOMPARE(warnings.mLines.size(), 3);
        QCOMPARE(refused.size(), 3);
        // fileRefused carries the path, the fault and a readable message, in that order.
        QCOMPARE(refused.at(0), (QVariantList{fileOf("Broken"), QVariant::fromValue(SafeFile::Fault::Binary),
                                              QStringLiteral("file holds binary data")}));
        QVERIFY(warnings.contains("WorkspaceSubject::modifyWorkspace //file refused"));
        QVERIFY(warnings.contains("WorkspaceSubject::importWorkspace //file refused"));
        QVERIFY(warnings.contains("WorkspaceSubject::modifyFile //file refused"));
        // A refused file is never rewritten; its bytes stay exactly as they were.
        QCOMPARE(readBytes(fileOf("Broken")), corrupt);
        QCOMPARE(iniValue(fileOf("Live"), "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
        QCOMPARE(subject().currentFile(), fileOf("Live"));
    }

    // A workspace edited by hand opens with what the settings class reads in
    // it; the lines it skips are no reason to refuse the file.
    void handEditedFilesOpen()
    {
        const QByteArray edited("[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n# my notes\n[Strip]\nLevel=7\n"
                                "louder for the stream\nLabel=Gr\xfc\xdf\n");
        QVERIFY(QDir().mkpath(subject().folder()));
        writeBytes(fileOf("Edited"), edited);
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        subject().modifyWorkspace("Edited", 0);
        QCOMPARE(refused.size(), 0);
        QCOMPARE(subject().currentFile(), fileOf("Edited"));
        QCOMPARE(strip.value("Level").toInt(), 7);
        // The non-UTF-8 bytes of Label come back as a single replacement character, as the
        // expected value shows, and the line without a key is skipped without refusing the file.
        QCOMPARE(strip.value("Label").toString(), QStringLiteral("Gr\ufffd"));
        QCOMPARE(subject().workspaceList(), QStringList{"Edited"});
    }

    void missingFileKeepsTheOpenOne()
    {
        subject().modifyWorkspace("Live", 0);
        // ignoreMessage both expects this exact warning and keeps it out of the output; the test
        // fails if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::modifyFile //file does not exist");
        subject().modifyFile(subject().folder() + QStringLiteral("/nothing.ini"), 0);
        QCOMPARE(subject().currentFile(), fileOf("Live"));
        QVERIFY(subject().isFileOpen());
    }

    // A plain file stands at the Game workspace folder's path, so creating a workspace there fails
    // for the folder, and the open that follows fails too.
    void unwritableFolders()
    {
        // A plain file where the workspace folder should be: nothing can be
        // created under it (this holds for every user, root included).
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data + QStringLiteral("/Workspace/ZQ40"));
        writeBytes(data + QStringLiteral("/Workspace/ZQ40/Game"), "not a folder");
        showGamePage();
        WarningRecorder warnings;
        subject().createWorkspace("Live");
        subject().modifyWorkspace("Live", 0);
        QCOMPARE(warnings.mLines.size(), 2);
        // Only the first of the two warnings is matched by text; the second, from modifyWorkspace,
        // is only counted.
        QVERIFY(warnings.mLines.at(0).startsWith("WorkspaceSubject::createWorkspace //cannot create workspace folder"));
        QVERIFY(!subject().isFileOpen());
        QVERIFY(subject().workspaceList().isEmpty());

        // Save-as into such a place fails and keeps the open workspace.
        showProfPage();
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 4);
        warnings.mLines.clear();
        // fileSaveAs returns false, and both it and the export report the system's "Not a
        // directory" reason.
        QVERIFY(!subject().fileSaveAs(data + QStringLiteral("/Workspace/ZQ40/Game/ZQ40_Game_Live.ini")));
        subject().exportWorkspace(data + QStringLiteral("/Workspace/ZQ40/Game/out.ZQ40_Prof"), QString());
        QCOMPARE(warnings.mLines.size(), 2);
        QVERIFY(warnings.mLines.at(0).startsWith("WorkspaceSubject::fileSaveAs //failed to copy file to target "
                                                 "folder, cannot reach the file: Not a directory: "));
        QVERIFY(warnings.mLines.at(1).startsWith("WorkspaceSubject::exportWorkspace //failed to copy file to target "
                                                 "folder, cannot reach the file: Not a directory: "));
        // The failed copies leave the working values in place.
        QCOMPARE(strip.value("Level").toInt(), 4);
    }

    // When no temporary copy can be made for mode 1, the subject stays on the workspace already
    // open, in its old mode and with its values.
    void failedCopiesKeepAFileOpen()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 0);
        strip.setValue("Level", 5);
        subject().createWorkspace("Other");

        // A plain file where the temporary folder should be: no private copy
        // of the workspace to open can be made.
        const QByteArray temporary = qgetenv("TMPDIR");
        const QString blocked = scratchFolder() + QStringLiteral("/blocked");
        writeBytes(blocked, "blocked");
        // QDir::tempPath follows TMPDIR on Unix, so pointing it at a plain file makes the private
        // folder impossible to create. It is restored right after the one call so later steps and
        // tests use the real temporary folder.
        qputenv("TMPDIR", QFile::encodeName(blocked));
        WarningRecorder warnings;
        subject().modifyWorkspace("Other", 1);
        qputenv("TMPDIR", temporary);
        // The settings layer warns first that it has no private folder, and then modifyWorkspace
        // reports the failed copy.
        QCOMPARE(warnings.mLines.size(), 2);
        QVERIFY2(warnings.mLines.at(0).startsWith(QStringLiteral("SettingsFile::SettingsFile //no private copy of "
                                                                 "settings files, cannot make a private folder: ")),
                 qPrintable(warnings.joined()));
        QCOMPARE(warnings.mLines.at(1),
                 QStringLiteral("WorkspaceSubject::modifyWorkspace //failed to copy file to temp folder"));
        QCOMPARE(subject().currentFile(), fileOf("Live"));
        QCOMPARE(subject().editMode(), 0);
        QCOMPARE(strip.value("Level").toInt(), 5);
        strip.setValue("Level", 6);
        // Live is still open in mode 0, so a save writes the new value straight into its file.
        subject().saveWorkspace();
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 6);
    }

    void failedSaveBackKeepsTheWorkingCopy()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 9);

        // The workspace folder is replaced by a plain file: the save fails.
        const QString folder = subject().folder();
        const QString moved = folder + QStringLiteral(".away");
        // The folder is moved aside and a plain file takes its name, so any write into the folder
        // fails until the folder is moved back.
        QVERIFY(QDir().rename(folder, moved));
        writeBytes(folder, "blocked");
        WarningRecorder warnings;
        QSignalSpy failed(&subject(), &WorkspaceSubject::saveFailed);
        QVERIFY(!subject().saveWorkspace());
        // The switch to mode 0 tries the save again, which gives a second saveFile warning, and
        // then reports that the copy-back failed; it stays in mode 1.
        subject().modifyWorkspacePreprocessing(0);
        QCOMPARE(warnings.mLines.size(), 3);
        QVERIFY2(warnings.mLines.at(0).startsWith("WorkspaceSubject::saveFile //cannot save the workspace, "),
                 qPrintable(warnings.joined()));
        QVERIFY(warnings.mLines.at(1).startsWith("WorkspaceSubject::saveFile //cannot save the workspace, "));
        QCOMPARE(warnings.mLines.at(2),
                 QStringLiteral("WorkspaceSubject::modifyFilePreprocessing //failed to copy file from temp folder"));
        // Two failed saves in one run give a single saveFailed signal.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(subject().editMode(), 1);
        QCOMPARE(strip.value("Level").toInt(), 9);

        QFile::remove(folder);
        QVERIFY(QDir().rename(moved, folder));
        // Once the folder is back, a save succeeds and clears the failing state without any new
        // change.
        QVERIFY(subject().saveWorkspace());
        QVERIFY(!subject().isSaveFailing());
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 9);
    }

    // What cannot be opened is refused as it stands, said once, left as it
    // is and left out of the list; the open workspace stays open.
    void refusedWorkspacesAreKept_data()
    {
        // Each row names how the file at Live's path is prepared and the fault the refusal must
        // carry.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<SafeFile::Fault>("fault");
        QTest::newRow("binary") << "binary" << SafeFile::Fault::Binary;
        QTest::newRow("one byte over 1 MiB") << "over" << SafeFile::Fault::TooLarge;
        QTest::newRow("fifo") << "fifo" << SafeFile::Fault::NotRegular;
        QTest::newRow("folder") << "folder" << SafeFile::Fault::NotRegular;
        QTest::newRow("unreadable") << "unreadable" << SafeFile::Fault::Unreadable;
    }

    void refusedWorkspacesAreKept()
    {
        QFETCH(QString, kind);
        QFETCH(SafeFile::Fault, fault);
        subject().modifyWorkspace("Other", 0);
        const QString path = fileOf("Live");
        QByteArray bytes;
        std::unique_ptr<FifoWatch> fifo;
        if (kind == "binary") {
            // The length is given because the literal contains a NUL byte, which would otherwise
            // end the data. The header is 19 + 21 = 40 bytes, and with NUL and the byte after it
            // the total is 42.
            bytes = QByteArray("[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n\0\x01", 42);
        } else if (kind == "over") {
            bytes = "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n";
            // 40 header bytes, plus "; ", plus kMaxFileSize - 42 x's, plus a newline adds up to
            // kMaxFileSize + 1, one byte over the limit.
            bytes += "; " + QByteArray(WorkspaceFile::kMaxFileSize - bytes.size() - 2, 'x') + '\n';
            QCOMPARE(bytes.size(), WorkspaceFile::kMaxFileSize + 1);
        } else if (kind == "fifo") {
            // FifoWatch puts a FIFO at the path and records whether anyone opens it, so the test
            // can show the subject refused it from its type alone.
            fifo = std::make_unique<FifoWatch>(path);
        } else if (kind == "unreadable") {
            bytes = "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Input_IN1]\nGain=7\n";
        } else {
            // The folder case makes a directory at the file's path, which must be refused as not
            // regular.
            QVERIFY(QDir().mkpath(path));
        }
        if (!bytes.isEmpty()) {
            writeBytes(path, bytes);
        }
        std::unique_ptr<OrdinaryUser> user;
        if (kind == "unreadable") {
            if (!OrdinaryUser::canHandOver()) {
                QSKIP("needs the private folders of tests/isolated.sh");
            }
            // The ordinary user's own file, which it may not read.
            QVERIFY(OrdinaryUser::handOver({path}));
            QVERIFY(QFile::setPermissions(path, {}));
            user = std::make_unique<OrdinaryUser>();
        }
        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        WarningRecorder warnings;
        // Other was opened first, so the refusal can be checked against a workspace that must stay
        // open.
        subject().modifyWorkspace("Live", 0);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(1).value<SafeFile::Fault>(), fault);
        QVERIFY2(warnings.contains(QStringLiteral("file refused, ")), qPrintable(warnings.joined()));
        QCOMPARE(subject().currentFile(), fileOf("Other"));
        QVERIFY(subject().isFileOpen());
        QCOMPARE(subject().workspaceList(), QStringList{"Other"});
        // The OrdinaryUser object is ended before the permissions are put back, so the next step
        // runs outside its scope.
        user.reset();
        if (kind == "unreadable") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        }
        if (fifo) {
            // A refused FIFO must never be opened, since opening one to read can block until a
            // writer appears.
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        } else if (!bytes.isEmpty()) {
            QCOMPARE(readBytes(path), bytes);
        } else {
            QVERIFY(QFileInfo(path).isDir());
        }
    }

    // The folder cannot be written while the console runs: each failed write
    // is logged, the first one of a run is announced, the values stay, and
    // the write is tried again until it works.
    void failedSavesAreAnnouncedOnceAndTriedAgain()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip).modifyWorkspace("Live", 0);
        // The observer's settings object is kept so its write slot can be called by name, instead
        // of waiting for the timer.
        QObject* settings = strip.settings();
        const QString folder = subject().folder();
        const QString moved = folder + QStringLiteral(".away");
        QVERIFY(QDir().rename(folder, moved));
        writeBytes(folder, "blocked");

        QSignalSpy failed(&subject(), &WorkspaceSubject::saveFailed);
        WarningRecorder warnings;
        for (int level = 1; level <= 3; ++level) {
            strip.setValue("Level", level);
            // One pass of the event loop lets the change get as far as the pending write before
            // the timer slot is called.
            QCoreApplication::processEvents();
            QVERIFY(QMetaObject::invokeMethod(settings, "in_mWrite_timeout"));
        }
        // Each try says why; the log file keeps the first.
        QCOMPARE(warnings.mLines.size(), 3);
        for (const QString& line : std::as_const(warnings.mLines)) {
            QVERIFY2(line.startsWith("WorkspaceSubject::saveFile //cannot save the workspace, ") &&
                         line.endsWith(fileOf("Live")),
                     qPrintable(line));
        }
        // Only the first failure reaches the critical level, while each of the three still logs a
        // warning ending in the file's path.
        QCOMPARE(warnings.mCritical, warnings.mLines.mid(0, 1));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), fileOf("Live"));
        QVERIFY(subject().isSaveFailing());
        QCOMPARE(strip.value("Level").toInt(), 3);

        // Writable again: the next try saves every value, with no further change.
        QFile::remove(folder);
        QVERIFY(QDir().rename(moved, folder));
        // The same timer slot, called once with no further change, writes the last value, 3, and
        // adds no warning.
        QVERIFY(QMetaObject::invokeMethod(settings, "in_mWrite_timeout"));
        QVERIFY(!subject().isSaveFailing());
        QCOMPARE(iniValue(fileOf("Live"), "Strip/Level").toInt(), 3);
        QCOMPARE(warnings.mLines.size(), 3);
    }

    // A workspace whose file cannot be written when it is opened (a full
    // disk here) still opens, usable, and is saved once writing works.
    void workspaceOpensWhenItsFileCannotBeWritten()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        QVERIFY(QDir().mkpath(subject().folder()));
        QSignalSpy failed(&subject(), &WorkspaceSubject::saveFailed);
        {
            // FileSizeLimit(8) holds only while this block runs, so the first write of the new
            // file fails within it and later writes do not.
            FileSizeLimit full(8);
            QVERIFY(full.isActive());
            subject().modifyWorkspace("New", 0);
        }
        QVERIFY(subject().isFileOpen());
        QCOMPARE(subject().currentFile(), fileOf("New"));
        // The workspace still opened and reloaded the observer once, even though its file could
        // not be written.
        QCOMPARE(journal, QStringList{"Strip"});
        QCOMPARE(failed.size(), 1);
        // The failed write left the new file empty.
        QVERIFY(!QFileInfo(fileOf("New")).size());

        strip.setValue("Level", 7);
        QVERIFY(subject().saveWorkspace());
        QCOMPARE(iniValue(fileOf("New"), "Strip/Level").toInt(), 7);
        // The save once writing works also writes the header that the failed open could not.
        QCOMPARE(iniValue(fileOf("New"), "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
    }

    void listObserverNamesEveryEntry()
    {
        // An empty list logs one info line saying so.
        QTest::ignoreMessage(QtInfoMsg, "WorkspaceSubject::listObserver //observer list is empty");
        subject().listObserver();
        QStringList journal;
        RecordingObserver a("A", &journal), b("B", &journal);
        subject().addObservers({&a, &b});
        // A filled list logs a count line, then one line per entry with a tab, its 1-based index,
        // a tab and its name.
        QTest::ignoreMessage(QtInfoMsg, "WorkspaceSubject::listObserver //observer list [2]");
        QTest::ignoreMessage(QtInfoMsg, "\t1\tA");
        QTest::ignoreMessage(QtInfoMsg, "\t2\tB");
        subject().listObserver();
    }
};

ZQ_TEST_MAIN(tst_WorkspaceSubject)
#include "tst_WorkspaceSubject.moc"
