/*
 * Tests the manager that keeps an outside configuration open through the Prof page's "Temp"
 * workspace. Opening copies a configuration into Temp, sync writes Temp back to it only in
 * workspace mode 0, restore and save-as copy whole files, and the workspace list comes from
 * template files in the page's folder. Each test starts from resetAll and a freshly emptied
 * scratch folder, where makeConfig writes the configurations. The manager is connected to the
 * subject once for the whole case, before any test runs.
 */
#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"
#include "app/YW3_Workspace.h"
#include "support/TestMain.h"

#include "tst_WorkspaceSupport.h"

#include <QFileInfo>
#include <QtTest>

using namespace WorkspaceTest;

class tst_WorkspaceTempManager : public QObject
{
    Q_OBJECT

private:
    QString mOutside;

    WorkspaceSubject& subject() { return WorkspaceSubject::instance(); }
    YW3_Workspace& manager() { return YW3_Workspace::instance(); }
    QString tempFile() { return subject().workspaceFile(QStringLiteral("Temp")); }

    // Writes a configuration with a ZQ40_Prof header and one strip value: level 2 gives Level=2,
    // which tests read back as "Strip/Level".
    QString makeConfig(const QString& fileName, int level)
    {
        const QString path = mOutside + QLatin1Char('/') + fileName;
        writeBytes(path,
                   QStringLiteral("[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Strip]\nLevel=%1\n").arg(level).toUtf8());
        return path;
    }

private slots:
    void initTestCase() { manager().connectSubject(); }

    void init()
    {
        resetAll();
        mOutside = scratchFolder();
    }

    void cleanupTestCase() { resetAll(); }

    void openingCopiesEachConfigurationIntoTemp()
    {
        const QString first = makeConfig(QStringLiteral("first.ini"), 1);
        const QString second = makeConfig(QStringLiteral("second.ini"), 2);
        // The check record on second must not reach Temp, which afterwards holds no ExportCheckSum
        // group.
        WorkspaceFile::writeCheckRecord(second);
        manager().openConfig(first);
        manager().openConfig(second);

        QCOMPARE(subject().workspaceList(), QStringList{"Temp"});
        QCOMPARE(iniValue(tempFile(), "Strip/Level").toInt(), 2);
        QVERIFY(!QSettings(tempFile(), QSettings::IniFormat).childGroups().contains("ExportCheckSum"));
        QCOMPARE(manager().configPath(), second);
        QCOMPARE(QSettings().value("ZQ40/ZQ40_Prof_Config").toString(), second);
        // History holds canonical paths, the most recently opened first.
        QCOMPARE(manager().configHistory(),
                 (QStringList{QFileInfo(second).canonicalFilePath(), QFileInfo(first).canonicalFilePath()}));
    }

    void mirroringAndSyncOnlyInAutoSaveMode()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        subject().addObserver(&strip);
        const QString config = makeConfig(QStringLiteral("config.ini"), 1);
        manager().openConfig(config);

        // In mode 1 the observer's new level stays in Temp and sync leaves the configuration at 1.
        // In mode 0 the same steps carry 6 into it.
        subject().modifyWorkspace("Temp", 1);
        strip.setValue("Level", 5);
        manager().sync();
        QCOMPARE(iniValue(config, "Strip/Level").toInt(), 1);

        subject().modifyWorkspace("Temp", 0);
        strip.setValue("Level", 6);
        manager().sync();
        QCOMPARE(iniValue(config, "Strip/Level").toInt(), 6);
    }

    void restoreReplacesTheConfiguration()
    {
        const QString config = makeConfig(QStringLiteral("config.ini"), 1);
        manager().openConfig(config);
        setIniValue(tempFile(), "Strip/Level", 8);
        manager().restoreConfig(tempFile());
        QCOMPARE(readBytes(config), readBytes(tempFile()));

        // A bad source leaves the configuration as it was, and open.
        const QByteArray before = readBytes(config);
        const QString corrupt = mOutside + QStringLiteral("/corrupt.ini");
        // The explicit length of 20 keeps the three NUL bytes, which the literal alone would cut
        // off: 8 bytes for the group line, 8 for the value line and 4 for the NULs and newline.
        writeBytes(corrupt, QByteArray("[Strip]\nLevel=9\n\0\0\0\n", 20));
        WarningRecorder warnings;
        manager().restoreConfig(corrupt);
        // Only the prefix of the warning is matched, so its wording can change.
        QVERIFY(warnings.contains("YW3_Workspace::restoreConfig //"));
        QCOMPARE(readBytes(config), before);
        QVERIFY(manager().isConfigOpen());
    }

    void saveConfigAsCopiesTheWorkingFile()
    {
        QStringList journal;
        RecordingObserver strip("Strip", &journal);
        // addObserver returns the subject, so the mode change chains onto it.
        subject().addObserver(&strip).modifyWorkspace("Temp", 1);
        strip.setValue("Level", 4);
        const QString path = mOutside + QStringLiteral("/saved.ini");
        manager().saveConfigAs(path);
        QCOMPARE(iniValue(path, "Strip/Level").toInt(), 4);
        QVERIFY(!QSettings(path, QSettings::IniFormat).childGroups().contains("ExportCheckSum"));
        QCOMPARE(manager().configPath(), path);
        // The saved copy has no checksum until it is written here, and only then does checkFile
        // accept it.
        manager().writeExportCheckSum(path);
        QVERIFY(subject().checkFile(path));
    }

    void workspaceListNamesTemplateFiles()
    {
        QDir().mkpath(subject().folder());
        const QString folder = subject().folder() + QLatin1Char('/');
        writeBytes(folder + "Live.ZQ40_Prof", "[ConfigFileHeader]\nCreateDate=2024-05-01 09:30:00\n");
        writeBytes(folder + "Studio.ZQ40_Prof", "[ConfigFileHeader]\nCreateDate=2023-05-01 09:30:00\n");
        writeBytes(folder + "ZQ40_Prof_Live.ini", "[ConfigFileHeader]\n");
        writeBytes(folder + "Lower.zq40_prof", "[ConfigFileHeader]\n");
        // Only the exact ".ZQ40_Prof" suffix counts, so the ini file and the lowercase name are
        // left out, and the expected order puts the older CreateDate first.
        QCOMPARE(manager().workspaceList(), (QStringList{"Studio", "Live"}));
    }
};

ZQ_TEST_MAIN(tst_WorkspaceTempManager)
#include "tst_WorkspaceTempManager.moc"
