/*
 * Tests the configuration session and its ties to the workspace subject, both shared singletons
 * whose state carries from one test to the next. Every test therefore starts from a closed
 * configuration, a reset store and a fresh folder outside the workspace folder. It then drives
 * opening, closing, restoring, importing and saving against real files, and checks three things:
 * the bytes on disk, the lists stored under the "ZQ40/ZQ40_Prof_" settings keys, and the names of
 * the workspaces the subject holds. Values reach the workspace through a RecordingObserver on the
 * "Strip" group. The edit mode set with modifyWorkspace decides whether those values are copied
 * back to an outside file.
 */
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"
#include "support/TestMain.h"

#include "tst_WorkspaceSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace WorkspaceTest;

class tst_WorkspaceConfigSession : public QObject
{
    Q_OBJECT

private:
    // Outside folder for the current test, renewed by init, so files written by one test never
    // show up in the next.
    QString mOutside;

    // Both accessors return process-wide instances, which is why init and cleanupTestCase close
    // and reset rather than make new objects.
    WorkspaceSubject& subject() { return WorkspaceSubject::instance(); }
    WorkspaceConfigSession& session() { return WorkspaceConfigSession::instance(); }

    // A configuration file outside the workspace folder.
    QString makeConfig(const QString& fileName, const QByteArray& body = "[Strip]\nLevel=1\n")
    {
        // Built by plain joining; the canonical form is only taken after the file exists, because
        // canonicalFilePath gives an empty string for a path that names no file.
        const QString path = mOutside + QLatin1Char('/') + fileName;
        // Every file made here starts with the header group naming DeviceName ZQ40_Prof, followed
        // by the body, which by default is a Strip group with Level 1.
        writeBytes(path, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n" + body);
        // The canonical path is returned so that it compares equal to configPath and to the stored
        // history, which the tests below expect in canonical form.
        return QFileInfo(path).canonicalFilePath();
    }

    QStringList makeConfigs(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            // Two digits padded with zeros, so index 3 gives config03.ini; the removal test spells
            // that name out by hand.
            paths << makeConfig(QStringLiteral("config%1.ini").arg(i, 2, 10, QLatin1Char('0')));
        }
        return paths;
    }

    QStringList storedList(const QString& suffix)
    {
        // Reads the persisted list directly rather than through the session, so a test sees what
        // was written back, not only what a getter returns; "ConfigHistory" reads
        // "ZQ40/ZQ40_Prof_ConfigHistory".
        return QSettings().value("ZQ40/ZQ40_Prof_" + suffix).toStringList();
    }

    QStringList timeStampWorkspaces()
    {
        // Matches names of the form four digits, four, four, two, the form given to workspaces
        // made for files opened from outside the folder.
        return subject().workspaceList().filter(QRegularExpression(QStringLiteral("^\\d{4}-\\d{4}-\\d{4}-\\d{2}$")));
    }

private slots:
    // Connected once for the whole run; init only closes and resets, it does not connect again.
    void initTestCase() { session().connectSubject(); }

    void init()
    {
        // The open configuration is closed before resetAll, so nothing from the previous test is
        // still open when the store and folders are wiped.
        session().closeConfig();
        resetAll();
        // Each test gets its own folder for outside files.
        mOutside = scratchFolder();
    }

    void cleanupTestCase()
    {
        // Leaves the shared singletons closed and reset after the last test.
        session().closeConfig();
        resetAll();
    }

    void historyIsCappedAtTen()
    {
        // Twelve entries are put straight into the store, two more than the history keeps.
        const QStringList files = makeConfigs(12);
        QSettings().setValue("ZQ40/ZQ40_Prof_ConfigHistory", files);
        // Reading trims to the first ten entries and also rewrites the stored list, as the next
        // comparison shows.
        QCOMPARE(session().configHistory(), files.mid(0, 10));
        QCOMPARE(storedList("ConfigHistory"), files.mid(0, 10));

        // Adding moves to the front and keeps ten.
        session().addConfigHistory(files.at(11));
        // Adding files[11] gives it index 0, shifts files[0..8] back by one and drops files[9], so
        // the size stays 10 and index 1 is files[0].
        const QStringList history = session().configHistory();
        QCOMPARE(history.size(), 10);
        QCOMPARE(history.first(), files.at(11));
        QCOMPARE(history.at(1), files.at(0));
        // files[5] is already listed, so adding it again moves it to the front and leaves a single
        // copy of it (count 1).
        session().addConfigHistory(files.at(5));
        QCOMPARE(session().configHistory().first(), files.at(5));
        QCOMPARE(session().configHistory().count(files.at(5)), 1);

        // A path that names no file changes nothing.
        session().addConfigHistory(mOutside + QStringLiteral("/missing.ini"));
        // The missing file was not added, so files[5] is still first.
        QCOMPARE(session().configHistory().first(), files.at(5));
    }

    void historyIsTidiedWhenRead()
    {
        // files[1] is deleted before the list is stored, so its entry names no file.
        const QStringList files = makeConfigs(3);
        QFile::remove(files.at(1));
        // A second spelling of files[0], with a "./" step inside it.
        const QString dotted = mOutside + QStringLiteral("/./config00.ini");
        // On a case-sensitive file system a name in other letter case is another file.
        const QString upper = makeConfig(QStringLiteral("CONFIG00.ini"));
        // Stored entries: a good path, a deleted one, a duplicate spelling, an empty string, a
        // distinct file, and a good path.
        QSettings().setValue("ZQ40/ZQ40_Prof_ConfigHistory",
                             QStringList{files.at(0), files.at(1), dotted, QString(), upper, files.at(2)});
        // Reading drops the deleted, the duplicate and the empty entries, keeps the others in
        // order, and writes the result back to the store.
        const QStringList expected{files.at(0), upper, files.at(2)};
        QCOMPARE(session().configHistory(), expected);
        QCOMPARE(storedList("ConfigHistory"), expected);
    }

    void templatesKeepOrderAndFollowRemovals()
    {
        // Templates are appended at the back, unlike history entries, which go to the front.
        const QStringList files = makeConfigs(12);
        for (const QString& file : files) {
            session().addConfigTemplate(file);
        }
        // All twelve are kept in the order they were added, so templates have no ten-entry cap.
        QCOMPARE(session().configTemplates(), files);

        // Re-adding the first template moves it to the back; there is still only one entry for it,
        // so the size stays 12.
        session().addConfigTemplate(files.at(0));
        QCOMPARE(session().configTemplates().last(), files.at(0));
        QCOMPARE(session().configTemplates().size(), 12);

        // A deleted file's entry can still be removed by its path.
        QFile::remove(files.at(3));
        // Neither the file nor the "sub" folder exists, yet this spelling still finds and removes
        // the entry for config03.ini.
        session().removeConfigTemplate(mOutside + QStringLiteral("/sub/../config03.ini"));
        QVERIFY(!storedList("ConfigTemplates").contains(files.at(3)));
        // An empty path given to the history removal leaves the template list at 11.
        session().removeConfigHistory(QString());
        QCOMPARE(session().configTemplates().size(), 11);
    }

    void openingAnOutsideFileMakesATimeStampWorkspace()
    {
        const QString config = makeConfig(QStringLiteral("live.ini"), "[Strip]\nLevel=3\n");
        // A check record is put into the outside file first, so the test can show that the
        // workspace copy does not carry it.
        WorkspaceFile::writeCheckRecord(config);
        // An outside file is copied into a new workspace named by a time stamp, and that workspace
        // becomes the open one.
        session().openConfig(config);

        QVERIFY(session().isConfigOpen());
        QCOMPARE(session().configPath(), config);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d{4}-\\d{4}-\\d{2}$"))
                    .match(session().configName())
                    .hasMatch());
        // The copy holds the outside file's values (Level 3) but has no ExportCheckSum group.
        const QString copy = subject().workspaceFile(session().configName());
        QCOMPARE(iniValue(copy, "Strip/Level").toInt(), 3);
        QVERIFY(!QSettings(copy, QSettings::IniFormat).childGroups().contains("ExportCheckSum"));
        // The store remembers the outside path, not the path of the copy; the history starts with
        // that same path.
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Config").toString(), config);
        QCOMPARE(session().configHistory().first(), config);

        // A workspace file of the folder stands for itself.
        subject().createWorkspace("Live");
        // A file that already sits in the workspace folder is opened under its own name, so no
        // second time-stamp workspace is made and the count stays 1.
        session().openConfig(subject().workspaceFile("Live"));
        QCOMPARE(session().configName(), QStringLiteral("Live"));
        QCOMPARE(timeStampWorkspaces().size(), 1);
    }

    void mirroringFollowsTheEditMode()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        const QString config = makeConfig(QStringLiteral("outside.ini"));
        session().openConfig(config);
        // Edit mode 0 is the mode in which values set on the workspace are copied back to the
        // outside file.
        subject().modifyWorkspace(session().configName(), 0);

        // The value set through the observer is in the outside file once closeConfig runs.
        strip.setValue("Level", 7);
        session().closeConfig();
        QCOMPARE(iniValue(config, "Strip/Level").toInt(), 7);

        // Manual-save mode mirrors nothing; only restoreConfig writes the file.
        session().openConfig(config);
        // In edit mode 1, closing leaves the outside file at the earlier 7.
        subject().modifyWorkspace(session().configName(), 1);
        strip.setValue("Level", 8);
        session().closeConfig();
        QCOMPARE(iniValue(config, "Strip/Level").toInt(), 7);

        session().openConfig(config);
        const QString name = session().configName();
        // Mode 1 again; here the value reaches the outside file only because the saved workspace
        // file is restored over it.
        subject().modifyWorkspace(name, 1);
        strip.setValue("Level", 9);
        subject().saveWorkspace();
        session().restoreConfig(subject().workspaceFile(name));
        QCOMPARE(iniValue(config, "Strip/Level").toInt(), 9);
    }

    void workspaceConfigurationsAreNeverMirrored()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        // Both workspaces are files of the folder, so no outside file stands behind either of
        // them.
        subject().createWorkspace("A");
        subject().createWorkspace("B");
        session().openConfig(subject().workspaceFile("A"));
        // The open configuration is A, while B becomes the current workspace in mode 0.
        subject().modifyWorkspace("B", 0);
        strip.setValue("Level", 4);
        session().closeConfig();
        subject().saveWorkspace();
        // Values land in B alone; closing the configuration copies nothing into A, which still has
        // no Strip/Level.
        QCOMPARE(iniValue(subject().workspaceFile("B"), "Strip/Level").toInt(), 4);
        QCOMPARE(iniValue(subject().workspaceFile("A"), "Strip/Level"), QVariant());
    }

    void restoreConfigCopiesOnlyGoodSources()
    {
        const QString config = makeConfig(QStringLiteral("target.ini"), "[Strip]\nLevel=1\n");
        session().openConfig(config);
        const QByteArray before = readBytes(config);

        // Restoring the open configuration from itself succeeds and leaves its bytes as they were.
        QVERIFY(session().restoreConfig(config));
        QCOMPARE(readBytes(config), before);
        {
            // Records the warnings raised in this block only; each refused source adds one, which
            // gives the two counted below.
            WarningRecorder warnings;
            QVERIFY(!session().restoreConfig(mOutside + QStringLiteral("/missing.ini")));
            // Nine bytes that are not text, written as a source that must be refused.
            writeBytes(mOutside + QStringLiteral("/corrupt.ini"), QByteArray("\x00\x01garbage", 9));
            QVERIFY(!session().restoreConfig(mOutside + QStringLiteral("/corrupt.ini")));
            QCOMPARE(warnings.mLines.size(), 2);
        }
        // Neither refused source touched the open configuration's file.
        QCOMPARE(readBytes(config), before);

        const QString source = makeConfig(QStringLiteral("source.ini"), "[Strip]\nLevel=5\n");
        // A valid source replaces the open configuration's file byte for byte, and the
        // configuration stays open.
        QVERIFY(session().restoreConfig(source));
        QCOMPARE(readBytes(config), readBytes(source));
        QVERIFY(session().isConfigOpen());
    }

    void importConfig()
    {
        // Same file: it is opened and loses its check record.
        subject().createWorkspace("Live");
        const QString live = subject().workspaceFile("Live");
        WorkspaceFile::writeCheckRecord(live);
        // With source and target the same, importing opens Live, removes its check record and
        // returns true.
        QVERIFY(session().importConfig(live, live));
        QCOMPARE(session().configName(), QStringLiteral("Live"));
        QVERIFY(!QSettings(live, QSettings::IniFormat).childGroups().contains("ExportCheckSum"));

        // Another file replaces the target.
        subject().modifyWorkspace("Live", 1);
        const QString source = makeConfig(QStringLiteral("import.ini"), "[Strip]\nLevel=6\n");
        WorkspaceFile::writeCheckRecord(source);
        // The source's values (Level 6) replace the target's, the check record is not kept, and
        // the session's path becomes the target's canonical path.
        QVERIFY(session().importConfig(source, live));
        QVERIFY(!subject().isFileOpen());
        QCOMPARE(iniValue(live, "Strip/Level").toInt(), 6);
        QCOMPARE(session().configPath(), QFileInfo(live).canonicalFilePath());
        QVERIFY(!QSettings(live, QSettings::IniFormat).childGroups().contains("ExportCheckSum"));

        // A missing or corrupt source changes nothing.
        subject().modifyWorkspace("Live", 0);
        const QByteArray before = readBytes(live);
        writeBytes(mOutside + QStringLiteral("/corrupt.ini"), QByteArray("[Strip]\nLevel=9\n\0\x01\x02\n", 20));
        WarningRecorder warnings;
        QVERIFY(!session().importConfig(mOutside + QStringLiteral("/missing.ini"), live));
        QVERIFY(!session().importConfig(mOutside + QStringLiteral("/corrupt.ini"), live));
        // An empty source also fails, but adds no warning; only the missing and corrupt sources
        // are counted, which gives 2.
        QVERIFY(!session().importConfig(QString(), live));
        QCOMPARE(warnings.mLines.size(), 2);
        // After the three failures, the target's bytes and the open state are unchanged.
        QCOMPARE(readBytes(live), before);
        QVERIFY(session().isConfigOpen());
        QVERIFY(subject().isFileOpen());

        // A target that cannot be written leaves the workspace open.
        writeBytes(mOutside + QStringLiteral("/blocked"), "a file, not a folder");
        QVERIFY(!session().importConfig(source, mOutside + QStringLiteral("/blocked/target.ini")));
        // The failed write adds the third warning; the subject keeps Live as its current file and
        // keeps mode 0.
        QCOMPARE(warnings.mLines.size(), 3);
        QCOMPARE(subject().currentFile(), live);
        QCOMPARE(subject().editMode(), 0);
    }

    void saveConfigAsWritesAVerifiableFile()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        // addObserver returns the subject, so the mode can be set on the same line; mode 1 means
        // nothing is copied anywhere automatically.
        subject().addObserver(&strip).modifyWorkspace("Live", 1);
        strip.setValue("Level", 2);
        const QString path = mOutside + QStringLiteral("/saved.ini");
        // Saving to an outside path writes the workspace's values even in mode 1, adds a check
        // record that checkFile accepts, opens the saved file, and records it in the history and
        // the store.
        session().saveConfigAs(path);
        QVERIFY(session().isConfigOpen());
        QCOMPARE(session().configPath(), QFileInfo(path).canonicalFilePath());
        QCOMPARE(iniValue(path, "Strip/Level").toInt(), 2);
        QVERIFY(subject().checkFile(path));
        QCOMPARE(session().configHistory().first(), session().configPath());
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Config").toString(), session().configPath());
    }

    void reopenConfigAtAPageSwitch()
    {
        const QString config = makeConfig(QStringLiteral("kept.ini"));
        session().openConfig(config);
        const QString firstName = session().configName();
        // Time-stamp names count whole seconds, so waiting longer than a second makes the name
        // made by reopenConfig differ from the first.
        QTest::qWait(1100);
        session().reopenConfig();
        QVERIFY(session().isConfigOpen());
        QVERIFY(session().configName() != firstName);
        // Reopening made a second time-stamp workspace instead of reusing the first.
        QCOMPARE(timeStampWorkspaces().size(), 2);

        // A configuration that is gone is forgotten.
        session().closeConfig();
        QFile::remove(config);
        // The remembered file is gone, so reopening opens nothing, removes the stored path, and
        // the tidied history is left empty.
        session().reopenConfig();
        QVERIFY(!session().isConfigOpen());
        QVERIFY(!QSettings().contains("ZQ40/ZQ40_Prof_Config"));
        QVERIFY(session().configHistory().isEmpty());
    }

    void configFilePath_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("expected");
        // Rows are a file name, whether it lies in the workspace folder, and the expected name; an
        // empty expected name means the input path comes back unchanged.
        QTest::newRow("outside") << "Live.ini" << false << QString();
        // Inside the folder, the extension becomes .ini.
        QTest::newRow("other extension") << "ZQ40_Prof_Live.txt" << true << "ZQ40_Prof_Live.ini";
        QTest::newRow("no prefix") << "Live.ini" << true << "ZQ40_Prof_Live.ini";
        // A bare prefix leaves no name after it, so the path comes back unchanged.
        QTest::newRow("prefix only") << "ZQ40_Prof_.ini" << true << QString();
        // The prefix test is case-sensitive: a lower-case prefix is treated as part of the name,
        // and the real prefix is put in front of it.
        QTest::newRow("prefix in other case") << "zq40_prof_Live.ini" << true << "ZQ40_Prof_zq40_prof_Live.ini";
    }

    void configFilePath()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, inFolder);
        QFETCH(QString, expected);
        // The folder must already exist, because its canonical path is used in the expected
        // result.
        const QString folder = session().workspaceDirectory();
        QVERIFY(QFileInfo(folder).isDir());
        const QString path = (inFolder ? folder : mOutside) + QLatin1Char('/') + fileName;
        // For example, the "no prefix" row turns folder/Live.ini into
        // canonical-folder/ZQ40_Prof_Live.ini; the "outside" row returns its path as given.
        QCOMPARE(session().configFilePath(path),
                 expected.isEmpty() ? path : QFileInfo(folder).canonicalFilePath() + QLatin1Char('/') + expected);
        QCOMPARE(session().configFilePath(QString()), QString());
        // A path counts as a workspace file only when it lies in the folder, starts with the exact
        // prefix and has a name after it; by that rule the .txt row counts.
        QCOMPARE(session().isWorkspaceFile(path), inFolder && fileName.startsWith("ZQ40_Prof_") && !expected.isEmpty());
    }

    void corruptConfigurationIsRefused()
    {
        const QString good = makeConfig(QStringLiteral("good.ini"));
        // A good configuration is opened first, so the test can show that a refused file does not
        // replace it.
        session().openConfig(good);
        const QString bad = mOutside + QStringLiteral("/bad.ini");
        const QByteArray corrupt("\xff\xfe[\0S\0t\0r\0i\0p\0]\0\n\0", 18);
        writeBytes(bad, corrupt);
        WarningRecorder warnings;
        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        session().openConfig(bad);
        // The refusal is logged as a warning and signalled once through fileRefused, with the
        // refused path as the first argument.
        QVERIFY(warnings.contains("WorkspaceConfigSession::openConfig //file refused, file holds binary data"));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), bad);
        // The earlier configuration stays open, and the refused file's bytes are untouched.
        QCOMPARE(session().configPath(), good);
        QCOMPARE(readBytes(bad), corrupt);
    }

    // A configuration the user chose that is a link to a regular file
    // opens: the configuration is the file the link ends at, by its
    // canonical path, values reach that file and the link stays. A link that
    // leads to no file is refused, and nothing is made where it points.
    void linkedConfigurationIsTheFileItEndsAt()
    {
        const QString kept = makeConfig(QStringLiteral("kept.ini"));
        const QString link = mOutside + QStringLiteral("/link.ini");
        QVERIFY(QFile::link(kept, link));
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        // The link is followed: the configuration's path and the stored path are the target's
        // canonical path, not the link's.
        session().openConfig(link);
        QVERIFY(session().isConfigOpen());
        QCOMPARE(session().configPath(), kept);
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Config").toString(), kept);
        subject().modifyWorkspace(session().configName(), 0);
        // The loaded value 1 comes from the target's body.
        QCOMPARE(strip.mLoaded.toInt(), 1);
        strip.setValue("Level", 7);
        session().closeConfig();
        // Closing in mode 0 writes through to the target and leaves the link in place as a link.
        QCOMPARE(iniValue(kept, "Strip/Level").toInt(), 7);
        QVERIFY(QFileInfo(link).isSymLink());

        session().openConfig(kept);
        const QString nowhere = mOutside + QStringLiteral("/nothing.ini");
        const QString dangling = mOutside + QStringLiteral("/dangling.ini");
        // A link whose target file does not exist.
        QVERIFY(QFile::link(nowhere, dangling));
        QSignalSpy refused(&subject(), &WorkspaceSubject::fileRefused);
        session().openConfig(dangling);
        QCOMPARE(refused.size(), 1);
        // The second argument of the signal carries the fault, here Link.
        QCOMPARE(refused.at(0).at(1).value<SafeFile::Fault>(), SafeFile::Fault::Link);
        QCOMPARE(session().configPath(), kept);
        // The refusal creates nothing at the place the link points to, and the link itself stays.
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(QFileInfo(dangling).isSymLink());
    }

    // A link that stands in the workspace folder is the user's own
    // arrangement: it is the workspace its own name gives, remembered by
    // that name in the canonical folder, and written through; no copy is
    // made. Two names of one file stay two workspaces.
    void linkInTheFolderIsTheWorkspaceItIsNamed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("throughLinkedFolder");
        // Rows give what the link in the folder points to, and whether it is opened through a
        // linked path to the folder.
        QTest::newRow("to a file elsewhere") << "elsewhere" << false;
        QTest::newRow("to another workspace of the folder") << "Main" << false;
        QTest::newRow("reached through a linked folder") << "elsewhere" << true;
    }

    void linkInTheFolderIsTheWorkspaceItIsNamed()
    {
        QFETCH(QString, target);
        QFETCH(bool, throughLinkedFolder);
        // The canonical folder is used so that expected paths match even when the folder path
        // itself passes through links.
        const QString folder = QFileInfo(session().workspaceDirectory()).canonicalFilePath();
        // The "Main" row points the link at another workspace file of the folder; the other rows
        // point it at a file in the outside folder.
        const QString file = target == QLatin1String("Main") ? folder + QStringLiteral("/ZQ40_Prof_Main.ini")
                                                             : mOutside + QStringLiteral("/mine.ini");
        writeBytes(file, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Strip]\nLevel=4\n");
        // The link is named like a workspace of the folder; that name, not the target's, is what
        // the workspace is called.
        const QString kept = folder + QStringLiteral("/ZQ40_Prof_Mine.ini");
        QVERIFY(QFile::link(file, kept));
        QString chosen = kept;
        if (throughLinkedFolder) {
            QVERIFY(QFile::link(folder, mOutside + QStringLiteral("/workspaces")));
            // Reaches the same link through a link to the folder and a "./" step.
            chosen = mOutside + QStringLiteral("/workspaces/./ZQ40_Prof_Mine.ini");
        }
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);

        session().openConfig(chosen);
        QCOMPARE(session().configName(), QStringLiteral("Mine"));
        // However the link is reached, the path kept is the link's path in the canonical folder;
        // the history holds only that path.
        QCOMPARE(session().configPath(), kept);
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Config").toString(), kept);
        QCOMPARE(session().configHistory(), QStringList{kept});
        subject().modifyWorkspace(session().configName(), 0);
        // The value 4 is read from the target, and the save below writes 7 into the target through
        // the link.
        QCOMPARE(strip.mLoaded.toInt(), 4);
        strip.setValue("Level", 7);
        QVERIFY(subject().saveWorkspace());
        QCOMPARE(iniValue(file, "Strip/Level").toInt(), 7);
        // The file the link ends at is the configuration itself.
        QVERIFY(session().restoreConfig(file));

        // Reopening keeps the workspace "Mine" under the link's path and makes no copy.
        session().reopenConfig();
        QCOMPARE(session().configName(), QStringLiteral("Mine"));
        QCOMPARE(session().configPath(), kept);
        // Importing the target into the link counts as the same file, so it succeeds without
        // making a time-stamp workspace, the value stays 7, and the link still points at the
        // target.
        QVERIFY(session().importConfig(file, kept));
        QCOMPARE(session().configName(), QStringLiteral("Mine"));
        QVERIFY(timeStampWorkspaces().isEmpty());
        QCOMPARE(iniValue(file, "Strip/Level").toInt(), 7);
        QVERIFY(QFileInfo(kept).isSymLink());
        QCOMPARE(QFileInfo(kept).symLinkTarget(), file);
    }
};

ZQ_TEST_MAIN(tst_WorkspaceConfigSession)
#include "tst_WorkspaceConfigSession.moc"
