/*
 * Checks AutoStartManager's login-item handling against a real autostart folder under
 * XDG_CONFIG_HOME. Enabling writes a desktop entry, disabling deletes it, and the enabled state is
 * read back from whether that file exists. init clears the folder before every test function, so
 * each test starts with autostart off. Other tests cover the quoting of the Exec value, writing
 * through a symbolic link, a folder that cannot be created, and the XML text of the launch agent
 * property list, which is checked only as a string.
 */
#include "app/AppSettingsSubject.h"
#include "app/AutoStartManager.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the file's text decoded as UTF-8, or an empty string when the file cannot be opened, so
// a missing entry never equals any expected content.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_AutoStartManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function; removing the whole folder rather than only the entry also
    // undoes the folder creation done by earlier tests.
    void init() { QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart").removeRecursively(); }

    void entryLivesInTheXdgAutostartFolder()
    {
        QCOMPARE(AutoStartManager::entryPath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/com.quorlan.zq-control-center.desktop");
    }

    void enableWritesTheEntryAndDisableRemovesIt()
    {
        AutoStartManager& manager = AutoStartManager::instance();
        QVERIFY(!manager.isAutoStartEnabled());
        manager.setAutoStartEnabled(false);
        // Disabling when nothing is there must succeed quietly and must not create the autostart
        // folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(AutoStartManager::entryPath()).absolutePath()));

        manager.setAutoStartEnabled(true);
        QVERIFY(manager.isAutoStartEnabled());
        // The entry is compared byte for byte: with no path argument, Exec gets the running
        // program's own path in double quotes.
        QCOMPARE(readAll(AutoStartManager::entryPath()),
                 QStringLiteral("[Desktop Entry]\nType=Application\nName=ZQ Control Center\nExec=\"%1\"\n"
                                "Terminal=false\nX-GNOME-Autostart-enabled=true\n")
                     .arg(QCoreApplication::applicationFilePath()));

        // After the program has moved, enabling again writes the new path.
        manager.setAutoStartEnabled(true, "/opt/zq/new place/zq-control-center");
        QVERIFY(readAll(AutoStartManager::entryPath()).contains("\nExec=\"/opt/zq/new place/zq-control-center\"\n"));

        // Disabling twice in a row is allowed; the second call finds no file and the state stays
        // off.
        manager.setAutoStartEnabled(false);
        QVERIFY(!manager.isAutoStartEnabled());
        manager.setAutoStartEnabled(false);
        QVERIFY(!manager.isAutoStartEnabled());
    }

    void enabledMeansTheFileExists()
    {
        QVERIFY(QDir().mkpath(QFileInfo(AutoStartManager::entryPath()).absolutePath()));
        QFile foreign(AutoStartManager::entryPath());
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.close();
        // Any file at the entry path counts as enabled, even an empty one the manager did not
        // write.
        QVERIFY(AutoStartManager::instance().isAutoStartEnabled());
    }

    void unwritableFolderLeavesAutostartOff()
    {
        const QString folder = QFileInfo(AutoStartManager::entryPath()).absolutePath();
        // A plain file where the folder should be makes creating the folder fail, so the entry
        // cannot be written.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AutoStartManager::instance().setAutoStartEnabled(true);
        QVERIFY(!AutoStartManager::instance().isAutoStartEnabled());
        // The blocker has to go here, because init removes only a folder and would leave this file
        // in place for later tests.
        QVERIFY(blocker.remove());
    }

    // An entry kept elsewhere by a dotfile manager and linked in is written
    // through the link, which stays; a link that leads to no file is left
    // as it is, with a line in the log file.
    void linkedEntryIsWrittenThrough()
    {
        const QString path = AutoStartManager::entryPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QTemporaryDir dotfiles;
        const QString kept = dotfiles.filePath(QStringLiteral("zq.desktop"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nExec=/old/zq\n");
        old.close();
        QVERIFY(QFile::link(kept, path));
        AutoStartManager::instance().setAutoStartEnabled(true, QStringLiteral("/opt/zq/zq-control-center"));
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(readAll(kept).contains("\nExec=\"/opt/zq/zq-control-center\"\n"));
        QVERIFY(AutoStartManager::instance().isAutoStartEnabled());

        // QFile::remove deletes the link itself; the kept file in the temporary folder is
        // untouched.
        QVERIFY(QFile::remove(path));
        const QString nowhere = dotfiles.filePath(QStringLiteral("nothing.desktop"));
        QVERIFY(QFile::link(nowhere, path));
        // If this exact message, including the entry path, is not logged by the next call, the
        // test fails.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("AutoStartManager::setAutoStartEnabled //login item not "
                                                       "written, the symbolic link leads to no file: ") +
                                        path));
        AutoStartManager::instance().setAutoStartEnabled(true);
        QVERIFY(QFileInfo(path).isSymLink());
        // The dangling link is not followed to create its target file.
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // The expected values are C++ literals, so every backslash in them is written twice: in the
    // entry, a double quote, dollar or backtick gets two backslashes in front, a backslash becomes
    // four, a percent sign is doubled, a line end becomes a backslash followed by n, and shell
    // characters stay as they are inside the quotes.
    void execValueIsQuoted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/zq"
                               << "\"/usr/bin/zq\"";
        QTest::newRow("blanks") << "/home/a b/zq control"
                                << "\"/home/a b/zq control\"";
        QTest::newRow("double quote") << "/tmp/x\"y"
                                      << "\"/tmp/x\\\\\"y\"";
        QTest::newRow("dollar and backtick") << "/tmp/$HOME`id`"
                                             << "\"/tmp/\\\\$HOME\\\\`id\\\\`\"";
        QTest::newRow("backslash") << "/tmp/a\\b"
                                   << "\"/tmp/a\\\\\\\\b\"";
        QTest::newRow("percent") << "/tmp/100%u"
                                 << "\"/tmp/100%%u\"";
        QTest::newRow("line end") << "/tmp/a\nExec=evil"
                                  << "\"/tmp/a\\nExec=evil\"";
        QTest::newRow("shell characters") << "/tmp/a;b|c&d>e"
                                          << "\"/tmp/a;b|c&d>e\"";
    }

    void execValueIsQuoted()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(AutoStartManager::desktopExecValue(path), exec);
        // Whatever the path, the entry keeps exactly one Exec line.
        QCOMPARE(AutoStartManager::desktopEntryContent(path).count("\nExec="), 1);
    }

    void launchAgentEscapesThePath()
    {
        // The path holds &, < and >, which must appear as XML entities inside the string element,
        // while the rest of the property list is fixed text.
        const QString content = AutoStartManager::launchAgentContent("/Applications/A&B <1>.app/Contents/MacOS/zq");
        QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC"));
        QVERIFY(content.contains("    <key>Label</key>\n    <string>com.quorlan.zq control center</string>\n"));
        QVERIFY(content.contains("    <array>\n        <string>/Applications/A&amp;B "
                                 "&lt;1&gt;.app/Contents/MacOS/zq</string>\n    </array>\n"));
        // The agent starts the program once at login and does not restart it when it exits.
        QVERIFY(content.contains("    <key>RunAtLoad</key>\n    <true/>\n    <key>KeepAlive</key>\n    <false/>\n"));
        QVERIFY(content.endsWith("</dict>\n</plist>\n"));
    }
};

ZQ_TEST_MAIN(tst_AutoStartManager)
#include "tst_AutoStartManager.moc"
