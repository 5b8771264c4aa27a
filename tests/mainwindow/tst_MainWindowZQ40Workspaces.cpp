// The console's workspaces when their files go wrong. A workspace that cannot
// be opened is told to the user and left as it is, and a new workspace opens
// in its place, usable; changes that cannot be saved while the console runs
// are told once, each failed write is logged, and saving resumes on its own
// once writing works. A Game workspace that is a link to a file elsewhere
// stays that workspace, while a configuration chosen from elsewhere is
// copied into a workspace of its own.
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "app/tst_WorkspaceSupport.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "strips/origin/OriginS2M1.h"
#include "support/FifoWatch.h"
#include "support/OrdinaryUser.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M9.h"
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

QString gameFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Workspace/ZQ40/Game");
}

// The Game workspaces named by a time stamp: copies of configurations from
// elsewhere.
QStringList stampedWorkspaces()
{
    return QDir(gameFolder())
        .entryList(QDir::Files | QDir::System)
        .filter(QRegularExpression(QStringLiteral("^ZQ40_Game_\\d{4}-\\d{4}-\\d{4}-\\d{2}\\.ini$")));
}

// What is off on the Game page when the workspace name should be the
// current one: named in the selector, standing for the configuration and
// open; a copy made of a configuration from elsewhere (a regular file
// named by the time stamp) or no such copy at all.
QString offFromCurrent(MainWindow_ZQ40& window, const QString& name, bool copied)
{
    QStringList off;
    const QString selected = window.ui->PageGameFieldHead->workspaceSelector()->currentName();
    if (selected != name) {
        off << "selector names " + selected;
    }
    const QString configuration = WorkspaceConfigSession::instance().configName();
    if (configuration != name) {
        off << "configuration is " + configuration;
    }
    const QString file = QStringLiteral("ZQ40_Game_%1.ini").arg(name);
    const QString open = WorkspaceSubject::instance().currentFile();
    if (QFileInfo(open).fileName() != file) {
        off << "open file is " + open;
    }
    const QStringList stamped = stampedWorkspaces();
    if (copied && (!stamped.contains(file) || QFileInfo(open).isSymLink())) {
        off << "no copy named by the time stamp: " + file;
    }
    if (!copied && !stamped.isEmpty()) {
        off << "copies made: " + stamped.join(", ");
    }
    return off.join("; ");
}

// A console with automatic saving on, shown on the Game page.
std::unique_ptr<LinkedConsole> gameConsole()
{
    AppSettingsSubject::writeSetting("AutoSaveWorkspace", true);
    auto console = std::make_unique<LinkedConsole>();
    if (console->isOpen()) {
        console->window->show();
        console->window->switchMode(1);
    }
    return console;
}

// The DeNoise knob of the Game page's IN 1, which the workspace keeps as
// Input_IN1/Noise.
DialS1M9& deNoiseKnob(MainWindow_ZQ40& window)
{
    return *window.mGameInputIN1->findChild<DialS1M9*>(QStringLiteral("widgetDialDeNoise"));
}

// The knob turned by the user, and the change written out as the console
// writes it a moment later.
void turnDeNoise(MainWindow_ZQ40& window, double value)
{
    deNoiseKnob(window).setValue(value, true);
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(window.mGameInputIN1->settings(), "in_mWrite_timeout");
    QCoreApplication::processEvents();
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

    // The user's Game workspace is a link to a file elsewhere (a dotfile
    // manager's arrangement), and the page's last configuration, as an
    // earlier run left it. At start, chosen again in the header's selector
    // and after a switch to the Prof page and back it is that workspace: no
    // copy appears, the selector names it, a turned knob lands in the file
    // the link ends at, and the link stays; the recent configurations list
    // it by its own name.
    void linkedWorkspaceStaysThatWorkspace()
    {
        QVERIFY(QDir().mkpath(gameFolder()));
        const QString elsewhere = scratchFolder() + QStringLiteral("/game.ini");
        writeBytes(elsewhere, "[ConfigFileHeader]\nDeviceName=ZQ40_Game\n[Input_IN1]\nInput_IN1=true\nNoise=20\n");
        const QString link = QFileInfo(gameFolder()).canonicalFilePath() + QStringLiteral("/ZQ40_Game_Mine.ini");
        QVERIFY(QFile::link(elsewhere, link));
        AppSettingsSubject::writeSetting("ZQ40/ZQ40_Game_Workspace", QStringLiteral("Mine"));
        AppSettingsSubject::writeSetting("ZQ40/ZQ40_Game_Config", link);

        const std::unique_ptr<LinkedConsole> console = gameConsole();
        QVERIFY(console->isOpen());
        MainWindow_ZQ40& window = *console->window;
        ComboBoxWorkspaceBase& selector = *window.ui->PageGameFieldHead->workspaceSelector();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const auto isMine = [&]() -> QString {
            const QString off = offFromCurrent(window, QStringLiteral("Mine"), false);
            return QFileInfo(link).symLinkTarget() == elsewhere ? off : off + "; the link is gone";
        };
        QVERIFY2(isMine().isEmpty(), qPrintable("at start: " + isMine()));
        QCOMPARE(deNoiseKnob(window).value(), 20.0);

        subject.createWorkspace(QStringLiteral("Other"));
        window.ui->PageGameFieldHead->setWorkspaceList(subject.workspaceList(), QStringLiteral("Mine"));
        selector.setCurrentText(QStringLiteral("Other"));
        QCOMPARE(QFileInfo(subject.currentFile()).fileName(), QStringLiteral("ZQ40_Game_Other.ini"));
        selector.setCurrentText(QStringLiteral("Mine"));
        QVERIFY2(isMine().isEmpty(), qPrintable("chosen in the selector: " + isMine()));
        QCOMPARE(deNoiseKnob(window).value(), 20.0);
        turnDeNoise(window, 35);
        QCOMPARE(iniValue(elsewhere, "Input_IN1/Noise").toDouble(), 35.0);

        window.switchMode(2);
        window.switchMode(1);
        QVERIFY2(isMine().isEmpty(), qPrintable("after the Prof page: " + isMine()));
        QCOMPARE(deNoiseKnob(window).value(), 35.0);
        turnDeNoise(window, 40);
        QCOMPARE(iniValue(elsewhere, "Input_IN1/Noise").toDouble(), 40.0);

        // The recent configurations remember it by its own name too.
        const QStringList history = WorkspaceConfigSession::instance().configHistory();
        QVERIFY2(!history.isEmpty() && history.first() == link, qPrintable(history.join(", ")));
        window.ui->PageGameFieldHead->in_widgetBase_attributeChanged(QStringLiteral("Workspace"),
                                                                     QStringLiteral("ImportHistory"), link);
        QVERIFY2(isMine().isEmpty(), qPrintable("chosen from the recent configurations: " + isMine()));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(subject.workspaceList().count(QStringLiteral("Mine")), 1);
        subject.closeFile();
    }

    // A configuration that really lies elsewhere, chosen from the header's
    // recent configurations, is copied into a workspace named by the time
    // stamp, which the page edits from then on; the configuration stays
    // where it is.
    void configurationFromElsewhereIsCopied()
    {
        const QString elsewhere = scratchFolder() + QStringLiteral("/game.ini");
        writeBytes(elsewhere, "[ConfigFileHeader]\nDeviceName=ZQ40_Game\n[Input_IN1]\nInput_IN1=true\nNoise=20\n");

        const std::unique_ptr<LinkedConsole> console = gameConsole();
        QVERIFY(console->isOpen());
        MainWindow_ZQ40& window = *console->window;
        window.ui->PageGameFieldHead->in_widgetBase_attributeChanged(QStringLiteral("Workspace"),
                                                                     QStringLiteral("ImportHistory"), elsewhere);
        WorkspaceConfigSession& session = WorkspaceConfigSession::instance();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        const auto isCopy = [&] { return offFromCurrent(window, session.configName(), true); };
        QVERIFY2(isCopy().isEmpty(), qPrintable("chosen: " + isCopy()));
        QCOMPARE(deNoiseKnob(window).value(), 20.0);
        turnDeNoise(window, 35);
        QCOMPARE(iniValue(subject.currentFile(), "Input_IN1/Noise").toDouble(), 35.0);

        window.switchMode(2);
        window.switchMode(1);
        QVERIFY2(isCopy().isEmpty(), qPrintable("after the Prof page: " + isCopy()));
        QCOMPARE(deNoiseKnob(window).value(), 35.0);
        QVERIFY(QFileInfo(elsewhere).isFile() && !QFileInfo(elsewhere).isSymLink());
        WorkspaceSubject::instance().closeFile();
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Workspaces)
#include "tst_MainWindowZQ40Workspaces.moc"
