// The console's workspaces when their files go wrong. A workspace that cannot
// be opened is told to the user and left as it is, and a new workspace opens
// in its place, usable; changes that cannot be saved while the console runs
// are told once, each failed write is logged, and saving resumes on its own
// once writing works.
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "app/tst_WorkspaceSupport.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "support/FifoWatch.h"
#include "support/OrdinaryUser.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxWidget9.h"
#include "widgets/selectors/ComboBoxWorkspaceBase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using namespace WorkspaceTest;

namespace {

QString profFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Workspace/ZQ40/Prof");
}

// The notices on screen, as title and text.
QList<QPair<QString, QString>> notices(QWidget& window)
{
    QList<QPair<QString, QString>> shown;
    for (MessageBoxWidget9* notice : window.findChildren<MessageBoxWidget9*>()) {
        if (notice->window()->isVisible()) {
            shown.append({notice->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                          notice->findChild<QLabel*>(QStringLiteral("Label2"))->text()});
        }
    }
    return shown;
}

} // namespace

class tst_MainWindowZQ40Workspaces : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetConsoleStoreAtScaleOne();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QVERIFY(QDir().mkpath(profFolder()));
    }

    void refusedWorkspaceIsToldAndANewOneOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("why");
        QTest::newRow("binary") << "binary"
                                << "English"
                                << "The workspace could not be opened"
                                << "the file holds binary data";
        QTest::newRow("one byte over 1 MiB") << "over"
                                             << "English"
                                             << "The workspace could not be opened"
                                             << "the file is larger than 1 MiB";
        QTest::newRow("fifo") << "fifo"
                              << "English"
                              << "The workspace could not be opened"
                              << "it is not a regular file";
        QTest::newRow("binary, in Chinese") << "binary"
                                            << "Chinese"
                                            << "无法打开工作区"
                                            << "文件包含二进制数据";
    }

    void refusedWorkspaceIsToldAndANewOneOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, why);
        AppSettingsSubject::writeSetting("Language", language);
        // The page's last workspace, as an earlier run left it, and what
        // became of its file since.
        const QString live = QFileInfo(profFolder()).canonicalFilePath() + QStringLiteral("/ZQ40_Prof_Live.ini");
        QByteArray bytes;
        std::unique_ptr<FifoWatch> fifo;
        if (kind == "fifo") {
            fifo = std::make_unique<FifoWatch>(live);
        } else {
            bytes = "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Input_IN1]\nGain=7\n";
            if (kind == "binary") {
                bytes += QByteArray("\0\x01", 2);
            } else {
                bytes += "; " + QByteArray(1024 * 1024 - bytes.size() - 2, 'x') + '\n';
            }
            writeBytes(live, bytes);
        }
        AppSettingsSubject::writeSetting("ZQ40/ZQ40_Prof_Workspace", QStringLiteral("Live"));
        AppSettingsSubject::writeSetting("ZQ40/ZQ40_Prof_Config", live);

        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        QCoreApplication::processEvents();
        // The notice waits for the console to show.
        QVERIFY(notices(window).isEmpty());
        window.show();
        QCoreApplication::processEvents();

        const QList<QPair<QString, QString>> shown = notices(window);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).first, title);
        QVERIFY2(shown.at(0).second.contains(why) && shown.at(0).second.contains("ZQ40_Prof_Live.ini"),
                 qPrintable(shown.at(0).second));

        // The refused file is left as it is ...
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
            QVERIFY(!QFileInfo(live).isFile());
        } else {
            QCOMPARE(readBytes(live), bytes);
        }
        // ... and a new workspace is open, shown in the selector, loaded into
        // the strips and saved as they change.
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        QVERIFY(subject.isFileOpen());
        const QString current = subject.currentFile();
        QVERIFY(current != live);
        QVERIFY(QFileInfo(current).isFile());
        auto* selector = window.ui->PageProfFieldHead->findChild<ComboBoxWorkspaceBase*>();
        QVERIFY(selector);
        QCOMPARE(subject.prefix() + selector->currentName() + QStringLiteral(".ini"), QFileInfo(current).fileName());
        QVERIFY(!subject.workspaceList().contains(QStringLiteral("Live")));
        WorkspaceObserver* observer = window.mObserversProf.first();
        observer->setValue("Probe", 5);
        QVERIFY(subject.saveWorkspace());
        QVERIFY(readBytes(current).contains("Probe=5"));
    }

    void changesThatCannotBeSavedAreToldOnce()
    {
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", true);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.show();
        window.switchMode(2);
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        QVERIFY(subject.isFileOpen());
        const QString current = subject.currentFile();
        WorkspaceObserver* observer = window.mObserversProf.first();
        QObject* settings = observer->settings();
        QVERIFY(notices(window).isEmpty());

        // The data folder cannot be written for a while.
        const QString folder = subject.folder();
        const QString moved = folder + QStringLiteral(".away");
        QVERIFY(QDir().rename(folder, moved));
        writeBytes(folder, "blocked");
        WarningRecorder warnings;
        for (int value = 1; value <= 3; ++value) {
            observer->setValue("Probe", value);
            QCoreApplication::processEvents();
            QVERIFY(QMetaObject::invokeMethod(settings, "in_mWrite_timeout"));
            QCoreApplication::processEvents();
        }
        QCOMPARE(warnings.mLines.filter(QRegularExpression("^WorkspaceSubject::saveFile //cannot save the workspace, "))
                     .size(),
                 3);
        // The log file keeps one line of the three.
        QCOMPARE(warnings.mCritical, warnings.mLines.mid(0, 1));
        const QList<QPair<QString, QString>> shown = notices(window);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).first, QStringLiteral("Changes cannot be saved"));
        QVERIFY2(shown.at(0).second.contains("they are saved as soon as writing works again"),
                 qPrintable(shown.at(0).second));
        QCOMPARE(observer->value("Probe").toInt(), 3);

        // Writable again: the values are saved without a further change.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(moved, folder));
        QVERIFY(QMetaObject::invokeMethod(settings, "in_mWrite_timeout"));
        QVERIFY(readBytes(current).contains("Probe=3"));
        QCOMPARE(warnings.mLines.filter(QRegularExpression("^WorkspaceSubject::saveFile //")).size(), 3);
    }

    // The workspace file was made read-only by its owner while the console
    // runs: it is not replaced, and the console says so once.
    void readOnlyWorkspaceIsToldAndKept_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("why");
        QTest::newRow("English") << "English"
                                 << "Changes cannot be saved"
                                 << ": the file is read-only.";
        QTest::newRow("Chinese") << "Chinese"
                                 << "无法保存更改"
                                 << "：文件为只读。";
    }

    void readOnlyWorkspaceIsToldAndKept()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, why);
        if (!OrdinaryUser::canHandOver()) {
            QSKIP("needs the private folders of tests/isolated.sh");
        }
        AppSettingsSubject::writeSetting("Language", language);
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", true);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.show();
        window.switchMode(2);
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const QString current = subject.currentFile();
        WorkspaceObserver* observer = window.mObserversProf.first();
        QSettings* settings = observer->settings();
        QVERIFY(subject.saveWorkspace());
        const QByteArray before = readBytes(current);

        // The ordinary user's own workspace; the file loses its write bit.
        QVERIFY(handToOrdinaryUser(current, settings->fileName()));
        QVERIFY(QFile::setPermissions(current, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        {
            const OrdinaryUser user;
            for (int value = 1; value <= 2; ++value) {
                observer->setValue("Probe", value);
                QCoreApplication::processEvents();
                QVERIFY(QMetaObject::invokeMethod(settings, "in_mWrite_timeout"));
            }
        }
        QCoreApplication::processEvents();
        QCOMPARE(readBytes(current), before);
        const QList<QPair<QString, QString>> shown = notices(window);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).first, title);
        QVERIFY2(shown.at(0).second.startsWith(QFileInfo(current).fileName() + why), qPrintable(shown.at(0).second));
        QCOMPARE(observer->value("Probe").toInt(), 2);
        // The console lets go of the file before the test folder goes.
        subject.closeFile();
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Workspaces)
#include "tst_MainWindowZQ40Workspaces.moc"
