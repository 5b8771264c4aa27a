// The software EQ "MST" of the HiFi page: the first start, the state file
// "software_eq.ini", the device's request for the host EQ, the write-back of
// edits into the loaded preset, and the saved curves.
#include "HifiPageFixture.h"
#include "support/TestMain.h"

#include "app/tst_WorkspaceSupport.h"
#include "hifi/SoftwareEqStore.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "support/FifoWatch.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Calc = EQCurveCalculator;

const QByteArray kBass = "Preamp: -2 dB\nFilter 1: ON LSC Fc 100 Hz Gain 4 dB Q 0.7\n"
                         "Filter 2: ON PK Fc 1000 Hz Gain -1.5 dB Q 1.41\n";

QString presetPath(const QString& name)
{
    return QDir(HIFI_Widget::libraryFolder(0)).filePath(name);
}

// Makes the parent folders first, because init() deletes the whole HiFi folder before each test.
// QVERIFY leaves only this helper when the open fails; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An absent or unreadable file reads as "<missing>", so it can never compare equal to real preset
// text or to an empty expectation.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Reads the page's own state file in INI format, not the application's default QSettings, which
// holds only the language.
QVariant iniValue(const QString& key)
{
    return QSettings(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat).value(key);
}

// Tests call this before building the fixture so the page finds the value at its start; the
// QSettings destructor writes the change to disk.
void setIni(const QString& key, const QVariant& value)
{
    QSettings ini(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat);
    ini.setValue(key, value);
}

// Once the page has these three device set names, the preset button shows "EQ1" when set 0 is
// active.
const QStringList kNames = {QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")};

QString presetButtonText(const HifiPageFixture& f)
{
    return f.child<QToolButton>("topbar.preset")->text();
}

QString peqButtonText(const HifiPageFixture& f)
{
    return f.child<QAbstractButton>("sidebar.mode.eq")->text();
}

} // namespace

// Each slot starts from a deleted HiFi folder, so every fixture meets a first start unless the
// test writes files or state keys before building it.
class TestHifiSoftwareEq : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(HIFI_Widget::hifiFolder()).removeRecursively(); }
    // warningsAreChineseInEveryLanguage stores "Language" in the default settings; removing it
    // keeps later tests from starting in English.
    void cleanup() { QSettings().remove(QStringLiteral("Language")); }

    // Building the fixture alone creates the three library folders, an empty Default preset and
    // the view keys, with axisScaleMode 1.
    void firstStart()
    {
        QVERIFY(!QFileInfo::exists(HIFI_Widget::hifiFolder()));
        HifiPageFixture f;
        for (int category : {0, 1, 2}) {
            QVERIFY(QFileInfo(HIFI_Widget::libraryFolder(category)).isDir());
        }
        QCOMPARE(readFile(HIFI_Widget::defaultPresetPath()), QByteArray("Preamp: 0 dB\n"));
        QCOMPARE(iniValue(QStringLiteral("View/eachFilterVisible")).isValid(), true);
        QCOMPARE(iniValue(QStringLiteral("View/axisScaleMode")).toInt(), 1);
        QCOMPARE(presetButtonText(f), QStringLiteral("Default"));

        // Naming the device sets picks set 0 and records softwareEq=false, but stores no channel
        // mode yet and sends nothing to the device.
        f.page->setDeviceEqSetNames(kNames);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), 0);
        QCOMPARE(iniValue(QStringLiteral("Selection/softwareEq")).toBool(), false);
        QVERIFY(!iniValue(QStringLiteral("View/channelMode")).isValid());
        QCOMPARE(presetButtonText(f), QStringLiteral("EQ1"));
        QVERIFY(f.sent.isEmpty());
    }

    // A recorded software EQ whose file no longer exists is not loaded, and the page rewrites the
    // flag to false when it falls back to set 0.
    void savedFileThatIsGoneGivesSetZero()
    {
        setIni(QStringLiteral("Selection/softwareEq"), true);
        setIni(QStringLiteral("Selection/softwareEqPath"), presetPath(QStringLiteral("Gone.txt")));
        HifiPageFixture f;
        QVERIFY(!f.page->softwareEqLoaded());
        f.page->setDeviceEqSetNames(kNames);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), 0);
        QCOMPARE(iniValue(QStringLiteral("Selection/softwareEq")).toBool(), false);
    }

    // With an existing file, the preset is loaded while the fixture is built. Naming the device
    // sets afterwards leaves no set active (-1).
    void savedPresetLoadsAtStart()
    {
        writeFile(presetPath(QStringLiteral("Bass.txt")), kBass);
        setIni(QStringLiteral("Selection/softwareEq"), true);
        setIni(QStringLiteral("Selection/softwareEqPath"), presetPath(QStringLiteral("Bass.txt")));
        setIni(QStringLiteral("Selection/softwareEqText"), QStringLiteral("My Bass"));
        HifiPageFixture f;
        QVERIFY(f.page->softwareEqLoaded());
        f.page->setDeviceEqSetNames(kNames);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 2);
        // The button shows the stored softwareEqText, not the file's name.
        QCOMPARE(presetButtonText(f), QStringLiteral("My Bass"));
        QCOMPARE(peqButtonText(f), QStringLiteral("MST"));
    }

    // Each row gives the path recorded before selection, the expected button text and the expected
    // band count. Only the first row names an existing file, so it is shown by its base name
    // "Bass".
    void hostEqReported_data()
    {
        QTest::addColumn<QString>("recordedPath");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("bands");
        QTest::newRow("recorded file, forced") << presetPath(QStringLiteral("Bass.txt")) << "Bass" << 2;
        QTest::newRow("nothing recorded: Default") << QString() << "Default" << 0;
        QTest::newRow("recorded file gone: Default") << presetPath(QStringLiteral("Gone.txt")) << "Default" << 0;
    }
    void hostEqReported()
    {
        QFETCH(QString, recordedPath);
        QFETCH(QString, shownText);
        QFETCH(int, bands);
        writeFile(presetPath(QStringLiteral("Bass.txt")), kBass);
        HifiPageFixture f;
        f.page->setDeviceEqSetNames(kNames);
        // The path is set after the fixture has started, so only selectSoftwareEq() can pick it
        // up.
        setIni(QStringLiteral("Selection/softwareEqPath"), recordedPath);
        QCOMPARE(iniValue(QStringLiteral("Selection/softwareEq")).toBool(), false);
        {
            // With the page's signals blocked, selection sends nothing by itself. The messages
            // counted below all come from the explicit send.
            const QSignalBlocker blocker(f.page.get());
            f.page->selectSoftwareEq();
        }
        f.page->sendSoftwareEqToDevice();
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        QCOMPARE(f.page->graph()->currentEqData().left.size(), bands);
        QCOMPARE(presetButtonText(f), shownText);
        QCOMPARE(peqButtonText(f), QStringLiteral("MST"));
        QCOMPARE(iniValue(QStringLiteral("Selection/softwareEq")).toBool(), true);
        // When the recorded file is missing or empty, the page records the Default preset's path
        // instead.
        const QString expectedPath = bands > 0 ? recordedPath : HIFI_Widget::defaultPresetPath();
        QCOMPARE(iniValue(QStringLiteral("Selection/softwareEqPath")).toString(), expectedPath);
        QCOMPARE(f.page->softwareEqPath(), expectedPath);
        // Only the whole set went out, after the blocked calls.
        QCOMPARE(f.sent.size(), 3 + 5 * 2 * bands);
        QCOMPARE(f.sent.first().attribute, QStringLiteral("ChannelMode"));
    }

    void editsRewriteTheLoadedPresetOnly()
    {
        writeFile(presetPath(QStringLiteral("Bass.txt")), kBass);
        HifiPageFixture f;
        f.page->setDeviceEqSetNames(kNames);
        setIni(QStringLiteral("Selection/softwareEqPath"), presetPath(QStringLiteral("Bass.txt")));
        f.page->selectSoftwareEq();
        EQGraphWidget* graph = f.page->graph();
        // Band index 1 is the file's "Filter 2" line, because file lines count from 1. Only the
        // edited line's gain changes.
        Calc::Band band = *graph->bandAt(1);
        band.gain = 6.0;
        graph->applyBandEdit(1, band);
        QVERIFY2(readFile(presetPath(QStringLiteral("Bass.txt"))).contains("Filter 2: ON PK Fc 1000 Hz Gain 6 dB"),
                 readFile(presetPath(QStringLiteral("Bass.txt"))).constData());
        // The preamp is the file's first line and is rewritten in place.
        graph->setPreamp(-4.0);
        QVERIFY(readFile(presetPath(QStringLiteral("Bass.txt"))).startsWith("Preamp: -4 dB\n"));
        // Each change at once: the state file follows too.
        QCOMPARE(QSettings(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat).value("Preamp/leftDb").toDouble(),
                 -4.0);

        // In mode R the file holds the right channel.
        f.page->setChannelMode(Calc::Right);
        // After switching to the right channel, band 0 comes from the right channel, and its edit
        // lands on the "Filter 1" line.
        band = *graph->bandAt(0);
        band.gain = -7.0;
        graph->applyBandEdit(0, band);
        QVERIFY(readFile(presetPath(QStringLiteral("Bass.txt"))).contains("Filter 1: ON LSC Fc 100 Hz Gain -7 dB"));

        // A device set writes no EQ file.
        const QByteArray before = readFile(presetPath(QStringLiteral("Bass.txt")));
        // This snapshot shows that the device-set edit below neither rewrites Bass.txt nor creates
        // a new file in the preset folder.
        const QStringList files = QDir(HIFI_Widget::libraryFolder(0)).entryList(QDir::Files);
        // Selecting set 1 and giving it one band per channel makes bandAt(0) a band of the device
        // set, not of the loaded preset.
        f.page->setPeqSelection(1);
        Calc::EqSet deviceSet;
        deviceSet.left << Calc::Band();
        deviceSet.right << Calc::Band();
        f.page->setDeviceEqSet(1, deviceSet);
        band = *graph->bandAt(0);
        band.gain = 9.0;
        graph->applyBandEdit(0, band);
        QCOMPARE(readFile(presetPath(QStringLiteral("Bass.txt"))), before);
        QCOMPARE(QDir(HIFI_Widget::libraryFolder(0)).entryList(QDir::Files), files);
    }

    // A preset loaded from outside the preset folder is shown and sent, but is not a write-back
    // target.
    void aFileOutsideThePresetFolderIsNeverWritten()
    {
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("Mine.txt"));
        writeFile(outside, kBass);
        setIni(QStringLiteral("Selection/softwareEq"), true);
        setIni(QStringLiteral("Selection/softwareEqPath"), outside);
        HifiPageFixture f;
        QVERIFY(f.page->softwareEqLoaded());
        f.page->setDeviceEqSetNames(kNames);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        Calc::Band band = *f.page->graph()->bandAt(0);
        band.gain = 8.0;
        f.page->graph()->applyBandEdit(0, band);
        // The file is unchanged byte for byte after the edit.
        QCOMPARE(readFile(outside), kBass);
        // The edit still reaches the device.
        QCOMPARE(
            f.sent,
            (QList<Sent>{
                {"EqDataGainL", "0@80"}, {"EqDataGainR", "0@80"}, {"EqDataBypassL", "0@1"}, {"EqDataBypassR", "0@1"}}));
    }

    // Covers the case where Default.txt is deleted while another preset is shown, and the page
    // cannot recreate it.
    void defaultThatVanishedIsWrittenBeforeItIsShown()
    {
        writeFile(presetPath(QStringLiteral("Bass.txt")), kBass);
        HifiPageFixture f;
        f.page->setDeviceEqSetNames(kNames);
        setIni(QStringLiteral("Selection/softwareEqPath"), presetPath(QStringLiteral("Bass.txt")));
        f.page->selectSoftwareEq();
        QVERIFY(QFile::remove(HIFI_Widget::defaultPresetPath()));
        // Default.txt cannot be made (a folder stands in its place): the
        // loaded preset stays shown and is not written over by the next edit.
        QVERIFY(QDir().mkpath(HIFI_Widget::defaultPresetPath()));
        AnsweredBoxes boxes;
        // With a folder at Default.txt's path, loading fails and shows exactly one box. Its title
        // and text are compared as exact strings, with the path given relative to the workspace.
        QVERIFY(!f.page->loadDefaultPreset(true));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("加载 Default EQ 失败"));
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("无法读取 Workspace/ZQ40/Hifi/Preset/Default.txt。"));
        // The failed load leaves the two-band Bass preset in the graph.
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 2);
        Calc::Band band = *f.page->graph()->bandAt(0);
        band.gain = 1.0;
        // The next edit still goes to Bass.txt: Filter 1's gain becomes 1 and Filter 2 keeps -1.5,
        // so the page did not switch its write-back target to Default.
        f.page->graph()->applyBandEdit(0, band);
        QVERIFY(readFile(presetPath(QStringLiteral("Bass.txt"))).contains("Filter 2: ON PK Fc 1000 Hz Gain -1.5 dB"));
        QVERIFY(readFile(presetPath(QStringLiteral("Bass.txt"))).contains("Filter 1: ON LSC Fc 100 Hz Gain 1 dB"));

        // Once it can be written, Default comes back empty.
        QVERIFY(QDir().rmdir(HIFI_Widget::defaultPresetPath()));
        // Once the folder is gone, the load recreates Default.txt with only a zero preamp and
        // shows it with no bands.
        QVERIFY(f.page->loadDefaultPreset(true));
        QCOMPARE(readFile(HIFI_Widget::defaultPresetPath()), QByteArray("Preamp: 0 dB\n"));
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 0);
        QCOMPARE(presetButtonText(f), QStringLiteral("Default"));
    }

    void warningsAreChineseInEveryLanguage()
    {
        // Set in the default settings before the page is built, so the page starts in English, as
        // the next check confirms.
        QSettings().setValue(QStringLiteral("Language"), QStringLiteral("English"));
        HifiPageFixture f;
        QVERIFY(!f.page->isChinese());
        // The state file cannot be written: a folder stands in its place.
        QVERIFY(QFile::remove(HIFI_Widget::softwareEqIniPath()));
        // A folder at the state file's path makes every state write fail.
        QVERIFY(QDir().mkpath(HIFI_Widget::softwareEqIniPath()));
        AnsweredBoxes boxes;
        // The preset load itself still succeeds. Only saving the state fails, and that raises one
        // warning box whose title and text stay in Chinese although the page runs in English.
        QVERIFY(f.page->loadSoftwareEqFile(HIFI_Widget::defaultPresetPath(), false));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("保存软件 EQ 失败"));
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("无法写入 Workspace/ZQ40/Hifi/software_eq.ini。"));
        // The page still shows the software EQ as selected after the failed save.
        QCOMPARE(peqButtonText(f), QStringLiteral("MST"));
    }

    void curvesComeBackOrAreDropped()
    {
        QTemporaryDir dir;
        QByteArray curve;
        // Ten points from 20 Hz to 20 kHz, each with the value hz/5000; for example, 1000 Hz gives
        // 0.2.
        for (int hz : {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}) {
            curve += QByteArray::number(hz) + " " + QByteArray::number(hz / 5000.0) + "\n";
        }
        writeFile(dir.filePath(QStringLiteral("Room.txt")), curve);
        setIni(QStringLiteral("Curves/sourceImported"), true);
        setIni(QStringLiteral("Curves/sourcePath"), dir.filePath(QStringLiteral("Room.txt")));
        setIni(QStringLiteral("Curves/targetImported"), true);
        setIni(QStringLiteral("Curves/targetPath"), dir.filePath(QStringLiteral("Gone.txt")));
        // At start the page restores the source curve, whose file exists, and shows it by its file
        // name.
        HifiPageFixture f;
        QCOMPARE(f.child<QToolButton>("topbar.source")->property("curveCurrentText").toString(),
                 QStringLiteral("Room.txt"));
        QCOMPARE(iniValue(QStringLiteral("Curves/sourceImported")).toBool(), true);
        QCOMPARE(iniValue(QStringLiteral("Curves/sourcePath")).toString(), dir.filePath(QStringLiteral("Room.txt")));
        // The target's file is missing, so its imported flag is rewritten to false and its path
        // key is removed.
        QCOMPARE(iniValue(QStringLiteral("Curves/targetImported")).toBool(), false);
        QVERIFY(!iniValue(QStringLiteral("Curves/targetPath")).isValid());
    }

    // A state file that is refused leaves one line in the log file, however
    // many of the store's methods meet it, once the file was written before;
    // another user's link planted as the state file in a shared folder (sticky,
    // anyone may write) is such a file: nothing is read or written through it
    // and the file it points at stays as it was.
    void refusedStateFileIsLoggedOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("fifo") << "fifo"
                              << "not a regular file";
        QTest::newRow("another user's link in a shared folder")
            << "foreign link"
            << "the symbolic link is another user's in a shared folder and is not followed";
    }

    void refusedStateFileIsLoggedOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        // The link row needs a link owned by another user, which only a user allowed to change
        // owners can make.
        if (kind == "foreign link" && !OrdinaryUser::canMakeOtherOwners()) {
            QSKIP(OrdinaryUser::kNeedsRoot);
        }
        const SoftwareEqStore store(HIFI_Widget::hifiFolder());
        const QString ini = store.iniPath();
        QVERIFY(QDir().mkpath(store.folder()));
        // Written once: an earlier refusal of the file counts no more.
        QVERIFY(store.saveCurve(SoftwareEqStore::Source, false, QString()));
        QVERIFY(QFile::remove(ini));
        QTemporaryDir outside;
        // A file outside the store's folder stands in as the link's target. Its content must
        // survive every call below.
        const QString victim = outside.filePath(QStringLiteral(".bashrc"));
        const QByteArray kept = "alias ls='ls --color'\n";
        writeFile(victim, kept);
        std::unique_ptr<FifoWatch> fifo;
        if (kind == "fifo") {
            fifo = std::make_unique<FifoWatch>(ini);
        } else {
            const QByteArray folder = QFile::encodeName(store.folder());
            // 01777 makes the folder sticky and writable by anyone, the shared-folder case the row
            // describes.
            QCOMPARE(::chmod(folder.constData(), 01777), 0);
            QVERIFY(QFile::link(victim, ini));
            // lchown changes the owner of the link itself, not of the file it points at.
            QCOMPARE(::lchown(QFile::encodeName(ini).constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody), 0);
        }

        WorkspaceTest::WarningRecorder warnings;
        // Each of the four store calls meets the refused file and fails or reports nothing.
        QVERIFY(!store.curve(SoftwareEqStore::Source).imported);
        QVERIFY(!store.saveCurve(SoftwareEqStore::Source, true, victim));
        QVERIFY(!store.selection().software);
        QVERIFY(!store.saveSelection(true, victim, QStringLiteral("bashrc")));
        // Only the first call, curve(), logs a critical line. The four calls leave four recorded
        // lines in all.
        QCOMPARE(warnings.mCritical,
                 QStringList{QStringLiteral("SoftwareEqStore::curve //file refused, %1: %2").arg(why, ini)});
        QCOMPARE(warnings.mLines.size(), 4);
        QCOMPARE(readFile(victim), kept);
        if (fifo) {
            // The store must not open the FIFO, not even to test it.
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        } else {
            QVERIFY(QFileInfo(ini).isSymLink());
        }
    }

    // Whatever stands in the state file's place, the page comes up at once
    // with its defaults and leaves that thing as it was: a FIFO is never
    // opened (it would hold the page forever), a file over 1 MiB is not
    // read, and nothing is made where a link that leads to no file points,
    // however the page is used.
    void stateFileInItsPlaceIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        // What the log says of it.
        QTest::addColumn<QString>("why");
        // Each row gives the kind of thing put at the state file's path and the log text that must
        // name it.
        QTest::newRow("fifo") << "fifo"
                              << "file refused, not a regular file: ";
        QTest::newRow("one byte over 1 MiB") << "over"
                                             << "file refused, file is larger than 1048576 bytes: ";
        QTest::newRow("link to no file") << "dangling link"
                                         << "file refused, the symbolic link leads to no file: ";
        QTest::newRow("link to a fifo outside") << "link to fifo"
                                                << "file refused, not a regular file: ";
    }

    void stateFileInItsPlaceIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const QString ini = HIFI_Widget::softwareEqIniPath();
        QDir().mkpath(HIFI_Widget::hifiFolder());
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("victim.ini"));
        std::unique_ptr<FifoWatch> fifo;
        // These 23 bytes would set axisScaleMode=0 if the page read them.
        QByteArray bytes("[View]\naxisScaleMode=0\n");
        if (kind == "fifo") {
            fifo = std::make_unique<FifoWatch>(ini);
        } else if (kind == "link to fifo") {
            fifo = std::make_unique<FifoWatch>(outside.filePath(QStringLiteral("pipe")));
            QVERIFY(QFile::link(fifo->path(), ini));
        } else if (kind == "over") {
            // The padding is an INI comment line: 23 + 2 + 1048551 + 1 = 1048577 bytes, one over 1
            // MiB.
            bytes += "; " + QByteArray(1024 * 1024 - bytes.size() - 2, 'x') + '\n';
            QCOMPARE(bytes.size(), 1024 * 1024 + 1);
            writeFile(ini, bytes);
        } else {
            // A link to a file that does not exist; the page must not create that file.
            QVERIFY(QFile::link(victim, ini));
        }
        // Taken before the page runs, so the checks below can compare what kind of thing stands at
        // the path afterwards.
        const QFileInfo before(ini);
        WorkspaceTest::WarningRecorder warnings;
        {
            // The page says when it cannot write its state file.
            AnsweredBoxes boxes;
            // The page is used and then destroyed within this scope, so writes made on shutdown
            // are covered too.
            HifiPageFixture f;
            f.page->setDeviceEqSetNames(kNames);
            f.page->selectSoftwareEq();
            f.page->graph()->setPreamp(-3.0);
            f.page->setChannelMode(Calc::Right);
            if (kind == "over") {
                // Not read: the axis keeps its default range.
                QCOMPARE(f.page->graph()->gainRange(), 12.0);
            }
        }
        // On failure the message lists every recorded warning.
        QVERIFY2(warnings.contains(why + ini), qPrintable(warnings.joined()));
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        }
        const QFileInfo after(ini);
        // The thing at the path keeps its kind: a link stays a link, and a non-file stays a
        // non-file.
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        if (kind == "over") {
            // The oversized file is neither read nor rewritten.
            QCOMPARE(readFile(ini), bytes);
        }
        // No file was created where the dangling link points, or at the victim path in any other
        // row.
        QVERIFY(!QFileInfo::exists(victim));
    }

    // The state file as a link to a regular file elsewhere is the user's own
    // arrangement: read and written through, and the link stays.
    void stateFileAsALinkIsWrittenThrough()
    {
        const QString ini = HIFI_Widget::softwareEqIniPath();
        QDir().mkpath(HIFI_Widget::hifiFolder());
        QTemporaryDir outside;
        const QString kept = outside.filePath(QStringLiteral("software_eq.ini"));
        // axisScaleMode 2 is read through the link, which the 30 range checked below shows.
        writeFile(kept, "[View]\naxisScaleMode=2\n");
        QVERIFY(QFile::link(kept, ini));
        {
            AnsweredBoxes boxes;
            HifiPageFixture f;
            f.page->setDeviceEqSetNames(kNames);
            f.page->selectSoftwareEq();
            QCOMPARE(f.page->graph()->gainRange(), 30.0);
            f.page->graph()->setPreamp(-3.0);
        }
        QVERIFY(QFileInfo(ini).isSymLink());
        // The linked file keeps the setting it already had and gains the preamp written through
        // the link.
        const QSettings written(kept, QSettings::IniFormat);
        QCOMPARE(written.value("View/axisScaleMode").toInt(), 2);
        QCOMPARE(written.value("Preamp/leftDb").toDouble(), -3.0);
        QVERIFY(QFile::remove(ini));
    }

    // A state file with a line that holds no setting is still written, and
    // the log says so rather than that it could not be written.
    void savingAStateFileWithStrayLinesSaysWhatHappened()
    {
        QTemporaryDir dir;
        const SoftwareEqStore store(dir.path());
        // The third line holds no key and no section.
        writeFile(store.iniPath(), "[Curves]\nsourceImported=false\nthis line holds no setting\n");
        // QTest also fails the test if this warning is never logged, so the warning is required as
        // well as allowed.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^SoftwareEqStore::saveCurve // wrote .*software_eq.ini without the "
                                                "lines that held no setting$"));
        // The save succeeds despite the stray line, and the key is read back as written.
        QVERIFY(store.saveCurve(SoftwareEqStore::Source, true, dir.filePath(QStringLiteral("Room.txt"))));
        QVERIFY(store.curve(SoftwareEqStore::Source).imported);
        // The rewritten file drops the stray line.
        QVERIFY(!readFile(store.iniPath()).contains("holds no setting"));
    }

    void storeNamesAndWriteBackTargets()
    {
        QTemporaryDir dir;
        const SoftwareEqStore store(dir.path());
        const QString preset = store.libraryFolder(SoftwareEqStore::Preset);
        // A write-back target is a file directly inside the preset folder. The paths need not
        // exist; the folder is created only later.
        QVERIFY(store.isWriteBackTarget(QDir(preset).filePath(QStringLiteral("Default.txt"))));
        // A "." in the path is normalised away, so this path still counts.
        QVERIFY(store.isWriteBackTarget(preset + QStringLiteral("/./Bass.txt")));
        // ".." leads out of the preset folder, into a sibling folder, so the target is refused.
        QVERIFY(!store.isWriteBackTarget(preset + QStringLiteral("/../Source/Bass.txt")));
        // A subfolder of the preset folder is refused as well.
        QVERIFY(!store.isWriteBackTarget(preset + QStringLiteral("/sub/Bass.txt")));
        QVERIFY(!store.isWriteBackTarget(dir.filePath(QStringLiteral("Bass.txt"))));
        QVERIFY(!store.isWriteBackTarget(QString()));

        QDir().mkpath(preset);
        // Existing files, used to find the next free name.
        for (const char* name : {"Room.txt", "Room(1).txt", "a.b.txt", "plain"}) {
            writeFile(QDir(preset).filePath(QString::fromLatin1(name)), "x");
        }
        // Room.txt and Room(1).txt both exist, so the first free number is 2.
        QCOMPARE(SoftwareEqStore::freeFileName(preset, QStringLiteral("Room.txt")), QStringLiteral("Room(2).txt"));
        // The number goes before the last suffix only.
        QCOMPARE(SoftwareEqStore::freeFileName(preset, QStringLiteral("a.b.txt")), QStringLiteral("a.b(1).txt"));
        // A name without a dot gets the number at its end.
        QCOMPARE(SoftwareEqStore::freeFileName(preset, QStringLiteral("plain")), QStringLiteral("plain(1)"));
        // A name that is free comes back unchanged.
        QCOMPARE(SoftwareEqStore::freeFileName(preset, QStringLiteral("New.txt")), QStringLiteral("New.txt"));
    }
};

ZQ_TEST_MAIN(TestHifiSoftwareEq)
#include "tst_HifiSoftwareEq.moc"
