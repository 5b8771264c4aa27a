// The controllers of the name-field header bars over real files in the test's
// data folder: workspaces, the configuration file with its working workspace
// "Temp", templates, recent configurations and the requests they pass on.

#include "app/YW3_Workspace.h"
#include "fields/HeadDialogAnswer.h"
#include "fields/HeadFixture.h"
#include "fields/headers/FieldHeadS1M5.h"
#include "fields/headers/FieldHeadS1M6.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"

#include <QFileInfo>
#include <QtTest>

using namespace HeadFixture;

namespace {

// Drives the Prof page's name-field header (FieldHeadS1M6) through its Workspace commands, then
// checks the files on disk, the level the Column observer saw, the open configuration and the
// history list. Each test builds a Page. The Page resets the fixture, writes Temp and A, sets
// English and opens Temp. Commands go in as attributeChanged emissions on the FieldHeadNameBar
// base, just as the bar would send them. Questions and file dialogs are answered in advance
// through HeadDialogAnswer and FileDialogAnswers, because they are modal. manager() gives the
// YW3_Workspace singleton, which holds the configuration path and open state.
YW3_Workspace& manager()
{
    return YW3_Workspace::instance();
}

// The controller of the combo-box bar in English over the Prof page: the
// working workspace Temp (level 2) and the workspace A (level 3), Temp open,
// no configuration open.
struct Page
{
    // The observer is attached before any workspace is opened, and the language is set before the
    // first command. This way column.level already holds Temp's level 2 once the closing
    // ItemChanged has loaded it.
    Page()
    {
        reset();
        subject().addObserver(&column);
        temp = makeWorkspace("Temp", 2);
        pathA = makeWorkspace("A", 3);
        head.appSettingsChanged(QString(), "Language", "English");
        command("ItemChanged", "Temp");
    }

    void command(const QString& attribute, const QString& value = QString())
    {
        // The signal is emitted on the head's own bar base, so the head handles it as a command
        // from its selector. The object name is always "Workspace".
        emit static_cast<FieldHeadNameBar&>(head).attributeChanged("Workspace", attribute, value);
    }

    // A configuration file outside the workspace folder, opened.
    QString openConfiguration(int level)
    {
        // The header carries the page's device name, and the level is written as Column/Level. For
        // example, openConfiguration(4) writes Level=4, and after openConfig column.level reads 4.
        const QString config = WorkspaceTest::scratchFolder() + "/Show.ini";
        WorkspaceTest::writeBytes(
            config,
            QStringLiteral("[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=%1\n").arg(level).toUtf8());
        head.openConfig(config);
        return config;
    }

    // Both sides are canonicalised so that tests compare file identity, not path spelling.
    QString current() const { return canonical(subject().currentFile()); }
    // For example, "Live" becomes <folder>/Live.ZQ40_Prof. templateFileOfThePage checks that
    // NameFieldHeadCommands builds the same path.
    QString templateFile(const QString& name) const { return subject().folder() + "/" + name + ".ZQ40_Prof"; }

    Column column;
    // Members are built in declaration order, so column exists before head, and head is destroyed
    // first.
    FieldHeadS1M6 head{nullptr, "FieldHead"};
    QString temp;
    QString pathA;
};

} // namespace

class tst_FieldHeadNameControllers : public QObject
{
    Q_OBJECT

private slots:
    // Switching to A loads level 3. ItemSaveAs then copies the open workspace, A, which is why
    // Copy holds 3 and not Temp's 2.
    void workspacesByName()
    {
        Page page;
        QCOMPARE(page.current(), canonical(page.temp));
        page.command("ItemChanged", "A");
        QCOMPARE(page.column.level, QVariant(3));
        page.command("ItemSaveAs", "Copy");
        QCOMPARE(levelIn(subject().workspaceFile("Copy")), QVariant(3));
        page.command("RemoveItem", "Copy");
        QVERIFY(!QFileInfo::exists(subject().workspaceFile("Copy")));
        // Restore Default clears the named workspace, not the open one.
        page.command("RestoreDefault", "Temp");
        QVERIFY(!levelIn(page.temp).isValid());
        QCOMPARE(levelIn(page.pathA), QVariant(3));
        QCOMPARE(page.current(), canonical(page.temp));
    }

    void copyModeFollowsTheSetting_data() { addCopyModeRows(); }

    // The auto-save setting is changed after the Page opened Temp. The mode is therefore taken
    // when A is switched to, not when the page is built.
    void copyModeFollowsTheSetting()
    {
        QFETCH(QVariant, autoSave);
        QFETCH(int, mode);
        Page page;
        setAutoSave(autoSave);
        page.command("ItemChanged", "A");
        QCOMPARE(subject().editMode(), mode);
    }

    void newConfiguration()
    {
        Page page;
        QSignalSpy history(&page.head, &FieldHeadNameBar::updateHistory);
        const QString folder = WorkspaceTest::scratchFolder();
        // An empty path creates nothing, and updateHistory is not emitted.
        page.command("NewItem", QString());
        QCOMPARE(history.count(), 0);

        const QString config = folder + "/Live.ini";
        // The new file gets only the header with the device name and no Column/Level. It becomes
        // the configuration path and the only history entry.
        page.command("NewItem", config);
        QCOMPARE(WorkspaceTest::iniValue(config, "ConfigFileHeader/DeviceName").toString(),
                 QStringLiteral("ZQ40_Prof"));
        QVERIFY(!levelIn(config).isValid());
        QCOMPARE(manager().configPath(), config);
        // The working workspace is the new (empty) configuration, loaded.
        QVERIFY(!levelIn(page.temp).isValid());
        QCOMPARE(page.current(), canonical(page.temp));
        QVERIFY(!page.column.level.isValid());
        QCOMPARE(page.head.historyList(), QStringList{canonical(config)});
        QCOMPARE(history.count(), 1);
    }

    void newConfigurationOverAnExistingFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("overwrite") << "PushButton1" << true;
        QTest::newRow("cancel") << "PushButton2" << false;
    }

    // The answer is armed before the command because the overwrite question is modal. PushButton1
    // empties the file, opens it and clears Temp. PushButton2 leaves Level=9 and Temp at 2, and no
    // configuration is opened.
    void newConfigurationOverAnExistingFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, replaced);
        Page page;
        const QString config = WorkspaceTest::scratchFolder() + "/Live.ini";
        WorkspaceTest::writeBytes(config, "[Column]\nLevel=9\n");
        HeadDialogAnswer::clickNext(button);
        page.command("NewItem", config);
        QCOMPARE(levelIn(config), replaced ? QVariant() : QVariant(9));
        QCOMPARE(manager().isConfigOpen(), replaced);
        QCOMPARE(page.head.historyList().isEmpty(), !replaced);
        QCOMPARE(levelIn(page.temp), replaced ? QVariant() : QVariant(2));
    }

    void newConfigurationNamesAreChecked()
    {
        Page page;
        const QString folder = WorkspaceTest::scratchFolder();
        WorkspaceTest::WarningRecorder warnings;
        // These are refused for an empty base name, a suffix other than .ini and a folder that
        // does not exist. No file may appear at any of them.
        for (const QString& path : {folder + "/.ini", folder + "/Live.txt", folder + "/missing/Live.ini"}) {
            page.command("NewItem", path);
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        }
        QVERIFY(warnings.contains("FieldHeadS1M6::newConfig //invalid configuration file refused"));
        QVERIFY(!manager().isConfigOpen());
    }

    void importConfiguration()
    {
        Page page;
        FileDialogAnswers answers;
        answers.cancel();
        // The value of the Import command becomes the dialog's start folder. A cancelled dialog
        // opens nothing, so the history stays empty.
        page.command("Import", "/start");
        QCOMPARE(answers.requests().first().title, QStringLiteral("Open Configuration"));
        QCOMPARE(answers.requests().first().startFolder, QStringLiteral("/start"));
        QCOMPARE(answers.requests().first().filter, QStringLiteral("Configuration Files (*.ini)"));
        QVERIFY(page.head.historyList().isEmpty());

        const QString config = WorkspaceTest::scratchFolder() + "/Show.ini";
        WorkspaceTest::writeBytes(config, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=4\n");
        QSignalSpy history(&page.head, &FieldHeadNameBar::updateHistory);
        answers.answer(config);
        page.command("Import");
        QCOMPARE(page.column.level, QVariant(4));
        QCOMPARE(manager().configPath(), config);
        // The same file again is opened again: its content is read anew.
        WorkspaceTest::setIniValue(config, "Column/Level", 7);
        answers.answer(config);
        page.command("Import");
        QCOMPARE(page.column.level, QVariant(7));
        // Each import emits updateHistory, but a file already in the list is not added twice.
        QCOMPARE(history.count(), 2);
        QCOMPARE(page.head.historyList(), QStringList{canonical(config)});
    }

    void exportWorkspace()
    {
        Page page;
        // The language is switched after the Page is built, so the dialog title follows the latest
        // setting.
        page.head.appSettingsChanged(QString(), "Language", "Chinese");
        FileDialogAnswers answers;
        const QString target = WorkspaceTest::scratchFolder() + "/Out";
        answers.answer(target);
        page.command("ExportWorkspace");
        QCOMPARE(answers.requests().first().title, QStringLiteral("另存为配置"));
        // The answered path has no suffix, so ".ini" is appended: "/Out" becomes "/Out.ini". The
        // file holds Temp's level 2 and passes checkFile.
        QCOMPARE(levelIn(target + ".ini"), QVariant(2));
        QVERIFY(subject().checkFile(target + ".ini"));
    }

    void saveReplacesTheConfigurationAndAsksForTheDownload()
    {
        Page page;
        const QString config = page.openConfiguration(4);
        QCOMPARE(page.column.level, QVariant(4));
        // The change goes into the working workspace Temp. ActionSave then copies Temp byte for
        // byte into the configuration and asks for exactly one download.
        page.column.change(12);
        QSignalSpy spy(&page.head, &FieldHeadS1M6::attributeChanged);
        emit page.head.toolButtonWorkspace()->actionChanged("ActionSave");
        // The configuration file holds the working workspace's content.
        QCOMPARE(WorkspaceTest::readBytes(config), WorkspaceTest::readBytes(page.temp));
        QCOMPARE(levelIn(config), QVariant(12));
        QCOMPARE(triples(spy), (QList<Triple>{{"WorkspaceDownload", "Clicked", "1"}}));
    }

    void failedSaveSendsNoDownload()
    {
        Page page;
        const QString config = page.openConfiguration(4);
        // The configuration's folder is gone: it cannot be written.
        QDir(QFileInfo(config).path()).removeRecursively();
        QSignalSpy spy(&page.head, &FieldHeadS1M6::attributeChanged);
        WorkspaceTest::WarningRecorder warnings;
        // The save fails, so the Download that follows emits nothing. The warning is matched by
        // its prefix only.
        page.command("Save");
        page.command("Download");
        QCOMPARE(spy.count(), 0);
        QVERIFY(warnings.contains("FieldHeadS1M6::save //"));
        // The next save that works sends it again.
        QDir().mkpath(QFileInfo(config).path());
        // Once the folder exists again, a working save lets one download triple through.
        page.command("Save");
        page.command("Download");
        QCOMPARE(spy.count(), 1);
    }

    void templates()
    {
        Page page;
        const QString config = page.openConfiguration(4);
        // The template takes the open content, level 4, goes into the template folder and is
        // listed by its bare name.
        page.command("ExportTemplate", "Live");
        const QString live = page.templateFile("Live");
        QCOMPARE(levelIn(live), QVariant(4));
        QVERIFY(subject().checkFile(live));
        QCOMPARE(page.head.templateList(), QStringList{"Live"});

        // Importing the template fills the working workspace and the open
        // configuration, and loads it.
        WorkspaceTest::setIniValue(live, "Column/Level", 8);
        page.column.change(1);
        page.command("ImportTemplate", "Live");
        QCOMPARE(levelIn(page.temp), QVariant(8));
        QCOMPARE(WorkspaceTest::readBytes(config), WorkspaceTest::readBytes(page.temp));
        QCOMPARE(page.column.level, QVariant(8));
        // Temp holds no ExportCheckSum entry after the import, even though the exported template
        // passed checkFile.
        QVERIFY(!WorkspaceTest::iniValue(page.temp, "ExportCheckSum/ExportCheckSum").isValid());

        // Deleting asks; Cancel keeps the file and the list.
        HeadDialogAnswer::clickNext("PushButton1");
        // In this question PushButton1 is the Cancel button, unlike the overwrite question in
        // newConfigurationOverAnExistingFile.
        page.command("DelectTemplate", "Live");
        QVERIFY(QFileInfo::exists(live));
        QCOMPARE(page.head.templateList(), QStringList{"Live"});
        QString item;
        // The second attempt reads the name shown in Label3, which is quoted with spaces around
        // it, and then confirms with PushButton2.
        HeadDialogAnswer::next([&item](MessageBoxS3M1* box) {
            item = box->contentWidget()->findChild<QLabel*>("Label3")->text();
            HeadDialogAnswer::click(box, "PushButton2");
        });
        page.command("DelectTemplate", "Live");
        QCOMPARE(item, QStringLiteral("\" Live \""));
        QVERIFY(!QFileInfo::exists(live));
        QCOMPARE(page.head.templateList(), QStringList{});
    }

    void templateNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::newRow("export") << "ExportTemplate";
        QTest::newRow("import") << "ImportTemplate";
        QTest::newRow("delete") << "DelectTemplate";
    }

    void templateNamesStayInTheFolder()
    {
        QFETCH(QString, attribute);
        Page page;
        page.openConfiguration(4);
        // A template beside the folder, which a joined name would reach.
        const QString outside = QFileInfo(subject().folder()).absolutePath() + "/Evil.ZQ40_Prof";
        WorkspaceTest::writeBytes(outside, "[Column]\nLevel=66\n");
        WorkspaceTest::WarningRecorder warnings;
        // Both "../Evil" and the empty name are refused for each attribute. The outside file keeps
        // 66, Temp keeps 4, and no delete question is left open.
        page.command(attribute, "../Evil");
        page.command(attribute, "");
        QVERIFY(warnings.contains("invalid template name refused"));
        QCOMPARE(levelIn(outside), QVariant(66));
        QCOMPARE(levelIn(page.temp), QVariant(4));
        QVERIFY(!page.head.findChild<MessageBoxS3M1*>());
    }

    void templateFileOfThePage()
    {
        Page page;
        // The Page is built only so that the subject's folder is set up. NameFieldHeadCommands
        // with an empty argument joins names into the same folder.
        QCOMPARE(NameFieldHeadCommands({}).templateFile("Live"), subject().folder() + "/Live.ZQ40_Prof");
    }

    void history()
    {
        Page page;
        const QString config = page.openConfiguration(4);
        QSignalSpy history(&page.head, &FieldHeadNameBar::updateHistory);
        QSignalSpy spy(&page.head, &FieldHeadNameBar::attributeChanged);
        // The open file is not opened again, but the list is refreshed.
        page.column.change(13);
        // The configuration is already open, so the level stays 13 rather than being read back as
        // 4. updateHistory is still emitted once.
        page.command("ImportHistory", config);
        QCOMPARE(page.column.level, QVariant(13));
        QCOMPARE(history.count(), 1);
        QCOMPARE(page.head.historyList(), QStringList{canonical(config)});

        // Another file is opened; a vanished one drops out.
        const QString other = QFileInfo(config).path() + "/Other.ini";
        WorkspaceTest::writeBytes(other, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=5\n");
        // Opening another file loads its level 5 and puts it at the front of the list.
        page.command("ImportHistory", other);
        QCOMPARE(page.column.level, QVariant(5));
        QCOMPARE(page.head.historyList(), (QStringList{canonical(other), canonical(config)}));
        QFile::remove(config);
        // A file that no longer exists is dropped from the list. updateHistory has then fired once
        // for each of the three ImportHistory commands.
        page.command("ImportHistory", config);
        QCOMPARE(page.head.historyList(), QStringList{canonical(other)});
        QCOMPARE(history.count(), 3);
        // Only the file opened anew made the bar load the working workspace.
        const QList<Triple> reported = triples(spy);
        // Only opening Other made the bar load Temp, so the triple that loads the working
        // workspace appears once.
        QCOMPARE(std::count(reported.cbegin(), reported.cend(), Triple{"Workspace", "ItemChanged", "Temp"}), 1);
    }

    void requestsPassOn()
    {
        Page page;
        FieldHeadS1M5 five(nullptr, "FieldHead");
        // Both heads are spied through the string-based SIGNAL macro, so one loop covers them as
        // plain QObjects, and each is cast to its FieldHeadNameBar base.
        for (QObject* head : {static_cast<QObject*>(&page.head), static_cast<QObject*>(&five)}) {
            QSignalSpy spy(head, SIGNAL(attributeChanged(QString, QString, QString)));
            auto* bar = qobject_cast<FieldHeadNameBar*>(head);
            emit bar->attributeChanged("SystemSettings", "Clicked", "x");
            emit bar->attributeChanged("SystemSettings", "ItemChanged", "1");
            emit bar->attributeChanged("WorkspaceDownload", "Clicked", "1");
            emit bar->attributeChanged("Workspace", "Download", "");
            emit bar->attributeChanged("Workspace", "Unknown", "");
            // Only the Clicked of SystemSettings and WorkspaceDownload pass on. SystemSettings
            // ItemChanged and the Workspace Download and Unknown commands emit nothing.
            QCOMPARE(triples(spy),
                     (QList<Triple>{{"SystemSettings", "Clicked", "x"}, {"WorkspaceDownload", "Clicked", "1"}}));
        }
    }

    void languageReachesBarAndDialogs()
    {
        Page page;
        page.head.appSettingsChanged(QString(), "Language", "Chinese");
        FileDialogAnswers answers;
        answers.cancel();
        page.command("Import");
        QCOMPARE(answers.requests().first().title, QStringLiteral("打开配置"));
        // A Theme change leaves the language alone. French then gives the English title, read from
        // the second recorded request.
        page.head.appSettingsChanged(QString(), "Theme", "#ff0000");
        page.head.appSettingsChanged(QString(), "Language", "French");
        answers.cancel();
        page.command("Import");
        QCOMPARE(answers.requests().at(1).title, QStringLiteral("Open Configuration"));
    }
};

ZQ_TEST_MAIN(tst_FieldHeadNameControllers)
#include "tst_FieldHeadNameControllers.moc"
