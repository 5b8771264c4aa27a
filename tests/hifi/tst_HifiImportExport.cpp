// The Import and Export menus of the HiFi page with real files in a
// temporary folder: accepted curves and EQ files, hostile ones that are
// refused with nothing lost, copies under free names, the suffix rule of the
// exports, failed writes, markup in names, and cancelled dialogs.
#include "HifiPageFixture.h"

#include "peq/graphwidget/EQGraphWidget.h"
#include "support/FileDialogAnswers.h"
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <unistd.h>

namespace {

using Calc = EQCurveCalculator;

// Three filters, the last one OFF, with a -3 dB preamp. The device tests below expect all three to
// arrive as bands, the OFF one included, and the preamp to be sent as "-30".
const QByteArray kRoomEq =
    "Preamp: -3 dB\nFilter 1: ON PK Fc 120 Hz Gain -4.5 dB Q 2\n"
    "Filter 2: ON HSC Fc 8000 Hz Gain 2 dB Q 0.7\nFilter 3: OFF LP Fc 18000 Hz Gain 0 dB Q 0.71\n";

// Builds a curve text of one "frequency gain" line per point. Frequencies double from 20 Hz and
// gains rise by 0.5 from -1. For example, three points give "20 -1", "40 -0.5" and "80 0". The
// tests accept ten and twelve points but refuse seven.
QByteArray curveOf(int points)
{
    QByteArray text;
    for (int i = 0; i < points; ++i) {
        // The 'g' formatting of QByteArray::number keeps these values exact. Twelve points end at
        // 20 × 2048 = 40960 Hz with a gain of 4.5.
        text += QByteArray::number(20.0 * std::pow(2.0, i)) + " " + QByteArray::number(i * 0.5 - 1.0) + "\n";
    }
    return text;
}

// Creates the parent folders first, so a path under a folder that does not exist yet still works.
// It returns the path so a call can feed straight into dialogs.answer().
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An unwritable test file stops the whole run at once instead of letting a later comparison
    // fail for the wrong reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(bytes);
    return path;
}

// Gives "<missing>" rather than an empty array when the file cannot be opened. This keeps an
// absent file apart from an empty one in the comparisons.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns the bytes of one refused-file kind, chosen by its label in kHostile. An unknown label
// gives an empty array, the same as "empty".
QByteArray hostile(const QString& kind)
{
    if (kind == QLatin1String("3 MiB")) {
        QByteArray text;
        // Repeats a line mixing EQ filter text and curve points until the text reaches at least 3
        // × 1024 × 1024 bytes.
        while (text.size() < 3 * 1024 * 1024) {
            text += "Filter 1: ON PK Fc 1000 Hz Gain 1 dB Q 1\n100 1\n";
        }
        return text;
    }
    if (kind == QLatin1String("binary")) {
        QByteArray bytes;
        // Fills 4096 bytes, starting with a NUL byte at i = 0, so the content is not text.
        for (int i = 0; i < 4096; ++i) {
            bytes += char((i * 37) & 0xff);
        }
        return bytes;
    }
    if (kind == QLatin1String("NaN and inf")) {
        return "Preamp: nan dB\nFilter 1: ON PK Fc inf Hz Gain nan dB Q 1\n20 nan\n50 inf\n100 -inf\n200 nan\n"
               "500 inf\n1000 nan\n2000 inf\n5000 nan\n";
    }
    if (kind == QLatin1String("filter without Fc")) {
        return "Preamp: 0 dB\nFilter 1: ON PK Gain 3 dB Q 1\n";
    }
    if (kind == QLatin1String("peak without Q")) {
        return "Filter 1: ON PK Fc 1000 Hz Gain 3 dB\n";
    }
    if (kind == QLatin1String("JSON")) {
        return "{\"filters\": [{\"type\": \"PK\", \"fc\": 1000, \"gain\": 3, \"q\": 1}]}\n";
    }
    if (kind == QLatin1String("empty")) {
        return {};
    }
    if (kind == QLatin1String("table missing a column")) {
        return "index,type,freq,gain\n1,PK,1000,3\n2,PK,2000,-2\n";
    }
    if (kind == QLatin1String("7-point curve")) {
        return curveOf(7);
    }
    return {};
}

// Each kind is crossed with the import actions in the data function. Some kinds are left out for
// actions where they would not be a fault.
const QStringList kHostile = {"3 MiB",          "binary", "NaN and inf", "filter without Fc",
                              "peak without Q", "JSON",   "empty",       "table missing a column",
                              "7-point curve"};

// Everything an import must leave as it was when it refuses a file.
struct Snapshot
{
    // The EQ set that the page keeps as the software EQ.
    Calc::EqSet software;
    // The EQ set the graph currently displays.
    Calc::EqSet shown;
    // The graph's active EQ set index. The tests read -1 as the software EQ and 0 or above as a
    // device slot.
    int active = 0;
    // File names of library categories 0, 1 and 2, hidden ones included. A leftover temporary file
    // therefore also counts as a change.
    QStringList libraryFiles;
    QStringList presetRows;
    QStringList sourceRows;
    // Raw bytes of the software EQ ini. If the file is absent, this holds "<missing>", so a newly
    // created ini also breaks equality.
    QByteArray ini;
    QString presetButton;

    // Reads every field straight from the widgets, the library folders and the ini on disk. A
    // snapshot taken before an action can then be compared with one taken after it.
    static Snapshot of(const HifiPageFixture& f)
    {
        Snapshot s;
        s.software = f.page->graph()->softwareEqData();
        s.shown = f.page->graph()->currentEqData();
        s.active = f.page->graph()->activeEqSetIndex();
        for (int category : {0, 1, 2}) {
            s.libraryFiles << QDir(HIFI_Widget::libraryFolder(category)).entryList(QDir::Files | QDir::Hidden);
        }
        // Both list names begin with "topbar." (seven characters), so character 7 is 'p' for the
        // preset list and 's' for the source list. That character picks the field a row goes into.
        for (const char* name : {"topbar.preset.list", "topbar.source.list"}) {
            auto* list = f.page->findChild<QListWidget*>(QString::fromLatin1(name));
            for (int row = 0; row < list->count(); ++row) {
                (name[7] == 'p' ? s.presetRows : s.sourceRows) << list->item(row)->text();
            }
        }
        s.ini = readFile(HIFI_Widget::softwareEqIniPath());
        s.presetButton = f.page->findChild<QToolButton*>(QStringLiteral("topbar.preset"))->text();
        return s;
    }
    // Two snapshots are equal only when every field matches. This covers graph state, folder
    // contents, list rows, ini bytes and the preset button text.
    bool operator==(const Snapshot& o) const
    {
        return software == o.software && shown == o.shown && active == o.active && libraryFiles == o.libraryFiles &&
               presetRows == o.presetRows && sourceRows == o.sourceRows && ini == o.ini &&
               presetButton == o.presetButton;
    }
};

// Fixture for the HiFi page with recorded file dialogs and message boxes.
struct Page : HifiPageFixture
{
    Page()
    {
        // Three device set names give the slot chooser its EQ1 to EQ3 buttons. Clearing afterwards
        // keeps the messages sent during setup out of each test's counts.
        page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        sent.clear();
    }
    // Fires an item of a tool button's drop-down menu by its position in that menu.
    void trigger(const char* menuButton, int action)
    {
        auto* button = page->findChild<QToolButton*>(QString::fromLatin1(menuButton));
        button->menu()->actions().at(action)->trigger();
    }
    // Text of every row of the named list widget, in display order.
    QStringList rows(const char* list) const
    {
        QStringList texts;
        auto* widget = page->findChild<QListWidget*>(QString::fromLatin1(list));
        for (int row = 0; row < widget->count(); ++row) {
            texts << widget->item(row)->text();
        }
        return texts;
    }
    // Queued answers for the next file dialog, with a log of every request made.
    FileDialogAnswers dialogs;
    // Records each message box shown. It can act on an open box through whileOpen.
    AnsweredBoxes boxes;
};

// The order matters. The first four values are the Import menu positions 0 to 3, the last two are
// Export menu positions 0 and 1, and the titles table in the refusal test is indexed by these
// values.
enum Action
{
    ImportSource,
    ImportTarget,
    ImportLocally,
    ImportToDevice,
    ExportResponse,
    ExportEq,
};

// Maps an Action to its menu item. For example, ExportEq (5) becomes Export menu item 5 − 4 = 1.
void run(Page& f, int action)
{
    if (action < ExportResponse) {
        f.trigger("topbar.import", action);
    } else {
        f.trigger("topbar.export", action - ExportResponse);
    }
}

// Answers the slot chooser with one of its buttons.
void chooseSlot(AnsweredBoxes& boxes, const QString& slot)
{
    // Clicks the first button whose text equals slot. If no button matches, the callback clicks
    // nothing.
    boxes.whileOpen = [slot](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == slot) {
                button->click();
                return;
            }
        }
    };
}

} // namespace

// mDir lives for the whole test object and holds the files the dialogs choose. Library copies go
// under the HiFi folder instead.
class TestHifiImportExport : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    // Each test starts with no library folders and no ini, so free names and snapshots do not
    // depend on earlier tests.
    void init() { QDir(HIFI_Widget::hifiFolder()).removeRecursively(); }

    // Curve imports skip the three EQ-only faults, and EQ imports skip the 7-point curve. That
    // gives 8 × 2 + 6 × 2 = 28 rows.
    void hostileFilesAreRefusedAndNothingIsLost_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("kind");
        for (const QString& kind : kHostile) {
            if (kind != QLatin1String("7-point curve")) {
                QTest::addRow("EQ locally, %s", qPrintable(kind)) << int(ImportLocally) << kind;
                QTest::addRow("EQ to device, %s", qPrintable(kind)) << int(ImportToDevice) << kind;
            }
            if (kind != QLatin1String("filter without Fc") && kind != QLatin1String("peak without Q") &&
                kind != QLatin1String("table missing a column")) {
                QTest::addRow("source, %s", qPrintable(kind)) << int(ImportSource) << kind;
                QTest::addRow("target, %s", qPrintable(kind)) << int(ImportTarget) << kind;
            }
        }
    }
    // Sets up a loaded local preset and a source curve, checks that neither setup step raised a
    // box, and takes a snapshot. It then runs one hostile import and expects a single warning,
    // nothing sent, and an identical snapshot.
    void hostileFilesAreRefusedAndNothingIsLost()
    {
        QFETCH(int, action);
        QFETCH(QString, kind);
        Page f;
        // A loaded local preset and a source curve in use, to be kept.
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("Kept.txt")), kRoomEq));
        run(f, ImportLocally);
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("KeptCurve.txt")), curveOf(10)));
        run(f, ImportSource);
        QCOMPARE(f.boxes.boxes.size(), 0);
        f.sent.clear();
        const Snapshot before = Snapshot::of(f);

        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("hostile.txt")), hostile(kind)));
        run(f, action);
        QCOMPARE(f.boxes.boxes.size(), 1);
        const auto& box = f.boxes.boxes.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        static const char* const titles[] = {"Failed to Import Source Curve", "Failed to Import Target Curve",
                                             "Failed to Import EQ", "Failed to Import EQ to Device"};
        // Safe to index with action here because only the four import actions reach this test.
        QCOMPARE(box.title, QString::fromLatin1(titles[action]));
        QVERIFY(box.text.startsWith(action >= ImportLocally ? QStringLiteral("Use REW/EAPO Filter text")
                                                            : QStringLiteral("The curve file must contain")));
        QVERIFY(f.sent.isEmpty());
        QVERIFY(Snapshot::of(f) == before);
        // The active preset still points at the library copy of Kept.txt, not at the file in mDir.
        QCOMPARE(f.page->softwareEqPath(), QDir(HIFI_Widget::libraryFolder(0)).filePath(QStringLiteral("Kept.txt")));
    }

    // The same file imported twice lands as Room.txt and then Room(1).txt in library category 1.
    void acceptedFilesAreCopiedUnderFreeNames()
    {
        Page f;
        const QString room = writeFile(mDir.filePath(QStringLiteral("Room.txt")), curveOf(12));
        for (int i = 0; i < 2; ++i) {
            f.dialogs.answer(room);
            run(f, ImportSource);
        }
        // entryList sorts by name, and '(' comes before '.', so Room(1).txt is listed first here.
        // The source list below keeps the import order instead.
        QCOMPARE(QDir(HIFI_Widget::libraryFolder(1)).entryList(QDir::Files), (QStringList{"Room(1).txt", "Room.txt"}));
        QCOMPARE(f.rows("topbar.source.list"), (QStringList{"Room.txt", "Room(1).txt"}));
        const QString copy = QDir(HIFI_Widget::libraryFolder(1)).filePath(QStringLiteral("Room(1).txt"));
        QSettings ini(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat);
        // The ini records the newest copy as the source curve, not the file the dialog chose.
        QCOMPARE(ini.value("Curves/sourcePath").toString(), copy);
        QCOMPARE(f.child<QToolButton>("topbar.source")->property("curveCurrentText").toString(),
                 QStringLiteral("Room(1).txt"));
        QCOMPARE(f.child<QToolButton>("topbar.source")->property("menuAvailable").toBool(), true);
        QVERIFY(f.sent.isEmpty());

        // Replaces the curve in mDir with EQ text of the same name. Category 0 is a separate
        // folder, so the first EQ import is named "Room" and the second "Room(1)".
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("Room.txt")), kRoomEq));
        run(f, ImportLocally);
        // Chooses the same file again without rewriting it, to force a second free name.
        f.dialogs.answer(mDir.filePath(QStringLiteral("Room.txt")));
        f.sent.clear();
        run(f, ImportLocally);
        QCOMPARE(f.boxes.boxes.size(), 0);
        // The preset list starts with its heading row and "Default" before the imported presets.
        QCOMPARE(f.rows("topbar.preset.list").mid(0, 4), (QStringList{"Local Presets", "Default", "Room", "Room(1)"}));
        const QString preset = QDir(HIFI_Widget::libraryFolder(0)).filePath(QStringLiteral("Room(1).txt"));
        QCOMPARE(readFile(preset), kRoomEq);
        QCOMPARE(f.page->softwareEqPath(), preset);
        // Read afresh: the page replaces the file whole.
        const QSettings selection(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat);
        QCOMPARE(selection.value("Selection/softwareEqPath").toString(), preset);
        QCOMPARE(selection.value("Selection/softwareEqText").toString(), QStringLiteral("Room(1)"));
        QCOMPARE(f.child<QToolButton>("topbar.preset")->text(), QStringLiteral("Room(1)"));
        // The host EQ first, then the whole set: never into a device set.
        QCOMPARE(f.sent.at(0), (Sent{"PEQSelection", "-1"}));
        QCOMPARE(f.sent.at(1), (Sent{"ChannelMode", "0"}));
        QCOMPARE(f.sent.at(2), (Sent{"preampL", "-30"}));
        // Four leading messages plus 30 more, written as 2 × 5 × 3, for 34 in all.
        QCOMPARE(f.sent.size(), 4 + 2 * 5 * 3);

        // Edits go into the copy, not into the chosen file.
        Calc::Band band = *f.page->graph()->bandAt(0);
        band.gain = 5.0;
        f.page->graph()->applyBandEdit(0, band);
        QVERIFY(readFile(preset).contains("Filter 1: ON PK Fc 120 Hz Gain 5 dB Q 2"));
        QCOMPARE(readFile(mDir.filePath(QStringLiteral("Room.txt"))), kRoomEq);
    }

    // Device set EQ2 is selected first. This shows that a failed copy still loads the EQ as the
    // software EQ but leaves the preset button and list alone.
    void failedCopyKeepsTheChosenFileUnwritten()
    {
        Page f;
        f.page->setPeqSelection(1);
        f.sent.clear();
        // The Preset folder cannot take a copy: a plain file stands in its place.
        const QString presetFolder = HIFI_Widget::libraryFolder(0);
        QVERIFY(QDir(presetFolder).removeRecursively());
        // mkpath creates only the parent. A plain file then takes the Preset folder's name, so no
        // copy can be written there.
        writeFile(presetFolder, "not a folder");
        const QString chosen = writeFile(mDir.filePath(QStringLiteral("Chosen.txt")), kRoomEq);
        f.dialogs.answer(chosen);
        run(f, ImportLocally);
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.at(0).title, QStringLiteral("Failed to Save EQ"));
        QCOMPARE(f.boxes.boxes.at(0).text,
                 QStringLiteral("Unable to copy the file to the application's Workspace directory."));
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        QCOMPARE(f.sent.at(0), (Sent{"PEQSelection", "-1"}));
        QCOMPARE(f.child<QToolButton>("topbar.preset")->text(), QStringLiteral("EQ2"));
        QVERIFY(!f.rows("topbar.preset.list").contains(QStringLiteral("Chosen")));
        QSettings ini(HIFI_Widget::softwareEqIniPath(), QSettings::IniFormat);
        // After the failed copy, the ini points the software EQ at the chosen file itself.
        QCOMPARE(ini.value("Selection/softwareEq").toBool(), true);
        QCOMPARE(ini.value("Selection/softwareEqPath").toString(), chosen);

        Calc::Band band = *f.page->graph()->bandAt(0);
        band.gain = 5.0;
        // Even without a copy, the edit leaves the chosen file unwritten. It still reaches the
        // device as the EqDataGainR message checked below.
        f.page->graph()->applyBandEdit(0, band);
        QCOMPARE(readFile(chosen), kRoomEq);
        QVERIFY(f.sent.contains(Sent{"EqDataGainR", "0@50"}));
    }

    // The file name carries markup to check that the confirmation shows it literally. The slot
    // chooser is answered with EQ3.
    void importEqToDeviceFillsTheChosenSlot()
    {
        Page f;
        const Calc::EqSet softwareBefore = f.page->graph()->softwareEqData();
        const QString marked = writeFile(mDir.filePath(QStringLiteral("<b>x</b>.txt")), kRoomEq);
        chooseSlot(f.boxes, QStringLiteral("EQ3"));
        f.dialogs.answer(marked);
        run(f, ImportToDevice);
        QCOMPARE(f.dialogs.requests().last().title, QStringLiteral("Import EQ to Device"));
        // EQ3 is the third slot, so the zero-based index is 2, matching the "2" sent as
        // PEQSelection.
        QCOMPARE(f.page->graph()->activeEqSetIndex(), 2);
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 3);
        QCOMPARE(f.sent.at(0), (Sent{"PEQSelection", "2"}));
        // Two boxes are expected: the slot chooser and the confirmation.
        QCOMPARE(f.boxes.boxes.size(), 2);
        QCOMPARE(f.boxes.boxes.at(1).text, QStringLiteral("Imported from %1 to EQ3.").arg(marked));
        QCOMPARE(f.boxes.boxes.at(1).format, Qt::PlainText);
        // A device import leaves the software EQ untouched and adds no copy to the Preset folder.
        QCOMPARE(f.page->graph()->softwareEqData(), softwareBefore);
        QVERIFY(QDir(HIFI_Widget::libraryFolder(0)).entryList(QDir::Files) == QStringList{"Default.txt"});

        f.boxes.boxes.clear();
        chooseSlot(f.boxes, QStringLiteral("EQ2"));
        // Export menu item 2 has no Action value. It is triggered directly and answered with the
        // EQ2 slot.
        f.trigger("topbar.export", 2);
        QCOMPARE(f.boxes.boxes.size(), 2);
        QCOMPARE(f.boxes.boxes.at(0).title, QStringLiteral("Export EQ to Device"));
        QCOMPARE(f.boxes.boxes.at(1).text, QStringLiteral("Exported the current EQ configuration to EQ2."));
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 3);
    }

    // A name without a suffix gets .csv for the response and .txt for the EQ. A suffix that is
    // already there is kept, even .dat, or .csv for an EQ.
    void exportSuffixes_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("response, no suffix") << int(ExportResponse) << "resp"
                                             << "resp.csv";
        QTest::newRow("response, .dat") << int(ExportResponse) << "resp.dat"
                                        << "resp.dat";
        QTest::newRow("EQ, no suffix") << int(ExportEq) << "eq"
                                       << "eq.txt";
        QTest::newRow("EQ, .csv kept") << int(ExportEq) << "eq.csv"
                                       << "eq.csv";
        QTest::newRow("EQ, markup in the name") << int(ExportEq) << "<b>x</b>"
                                                << "<b>x</b>.txt";
    }
    void exportSuffixes()
    {
        QFETCH(int, action);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        Page f;
        QTemporaryDir dir;
        // The answer "<b>x</b>" contains a slash, so it names file "b>" inside folder "<b>x<".
        // This folder must exist for the export to succeed.
        QDir().mkpath(dir.filePath(QStringLiteral("<b>x<")));
        f.dialogs.answer(dir.filePath(answer));
        run(f, action);
        const QString path = dir.filePath(written);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(f.boxes.boxes.at(0).text, QStringLiteral("Exported to: %1").arg(path));
        QCOMPARE(f.boxes.boxes.at(0).format, Qt::PlainText);
        const bool csv = action == ExportResponse;
        QCOMPARE(f.boxes.boxes.at(0).title,
                 csv ? QStringLiteral("Frequency Response Exported") : QStringLiteral("EQ Exported"));
        // The startFolder field carries the suggested file name each export dialog offers.
        QCOMPARE(f.dialogs.requests().at(0).startFolder,
                 csv ? QStringLiteral("Frequency Response.csv") : QStringLiteral("EQ.txt"));
        // The response export begins with the CSV header the test expects, and the EQ export
        // begins with its preamp line.
        QVERIFY(readFile(path).startsWith(csv ? "Quorlan_csv_file" : "Preamp: "));
    }

    // An EQ export read back by the graph's own parser must give the same left bands and preamp
    // that were shown.
    void exportedEqImportsToTheSameBands()
    {
        Page f;
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("Src.txt")), kRoomEq));
        run(f, ImportLocally);
        const Calc::EqSet shown = f.page->graph()->currentEqData();
        // No suffix is given, so the export writes again.txt by the suffix rule.
        f.dialogs.answer(mDir.filePath(QStringLiteral("again")));
        run(f, ExportEq);
        Calc::EqSet back;
        QVERIFY(f.page->graph()->parseEqFile(mDir.filePath(QStringLiteral("again.txt")), back));
        QCOMPARE(back.left, shown.left);
        QCOMPARE(back.preampLeft, shown.preampLeft);
    }

    void failedExportWarnsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("response") << int(ExportResponse);
        QTest::newRow("EQ") << int(ExportEq);
    }
    void failedExportWarnsAndKeepsTheOldFile()
    {
        QFETCH(int, action);
        Page f;
        QTemporaryDir dir;
        const QString old = writeFile(dir.filePath(QStringLiteral("old.txt")), "old contents, whole\n");
        // The folder becomes read and execute only, so neither a replacement nor a temporary file
        // can be created in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            // Root is not stopped by the folder's permissions; a full disk stops everyone.
            std::unique_ptr<FileSizeLimit> full;
            // For root, a file size limit of zero takes the place of the permission check. The
            // inner scope lifts the limit before permissions are restored.
            if (::geteuid() == 0) {
                full = std::make_unique<FileSizeLimit>(0);
                QVERIFY(full->isActive());
            }
            f.dialogs.answer(old);
            run(f, action);
        }
        // Write permission is restored so the checks can list the folder and QTemporaryDir can
        // delete it.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(readFile(old), QByteArray("old contents, whole\n"));
        // Only old.txt remains, hidden files included, so a failed write leaves no partial file
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(f.boxes.boxes.at(0).title, action == ExportResponse
                                                ? QStringLiteral("Failed to Export Frequency Response")
                                                : QStringLiteral("Failed to Export EQ"));
    }

    // A cancel is queued before each of the six actions. Every one must return with no box, no
    // message and an unchanged snapshot.
    void cancelledDialogsChangeNothing()
    {
        Page f;
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("Kept.txt")), kRoomEq));
        run(f, ImportLocally);
        f.sent.clear();
        const Snapshot before = Snapshot::of(f);
        for (int action : {ImportSource, ImportTarget, ImportLocally, ImportToDevice, ExportResponse, ExportEq}) {
            f.dialogs.cancel();
            run(f, action);
        }
        // Seven requests: the import that loaded Kept.txt plus the six cancelled ones.
        QCOMPARE(f.dialogs.requests().size(), 7);
        QVERIFY(f.boxes.boxes.isEmpty());
        QVERIFY(f.sent.isEmpty());
        QVERIFY(Snapshot::of(f) == before);
    }

    // The requests are recorded in run order, so positions 0 to 3 are Import Source, Import EQ
    // Locally, Export Response and Export EQ.
    void dialogsInChinese()
    {
        Page f;
        f.page->applyLanguage(QStringLiteral("Chinese"));
        for (int action : {ImportSource, ImportLocally, ExportResponse, ExportEq}) {
            f.dialogs.cancel();
            run(f, action);
        }
        const QList<FileDialogs::Request>& asked = f.dialogs.requests();
        QCOMPARE(asked.at(0).title, QStringLiteral("导入 Source"));
        QCOMPARE(asked.at(0).filter, QStringLiteral("曲线文件 (*.txt *.csv)"));
        QCOMPARE(asked.at(1).filter, QStringLiteral("EQ 配置文件 (*.txt *.csv);;所有文件 (*)"));
        QCOMPARE(asked.at(2).startFolder, QStringLiteral("频响曲线导出.csv"));
        QCOMPARE(asked.at(3).title, QStringLiteral("导出 EQ"));
        QCOMPARE(asked.at(3).startFolder, QStringLiteral("滤波参数导出.txt"));

        // A JSON file refused under the Chinese language must raise the warning in that language
        // too.
        f.dialogs.answer(writeFile(mDir.filePath(QStringLiteral("bad.json")), hostile(QStringLiteral("JSON"))));
        run(f, ImportLocally);
        QCOMPARE(f.boxes.boxes.last().title, QStringLiteral("导入 EQ 失败"));
        QCOMPARE(f.boxes.boxes.last().text,
                 QStringLiteral("请使用 REW/EAPO Filter 文本、Generic 表格或带标准表头的滤波器 CSV；JSON 不支持。"));
    }
};

ZQ_TEST_MAIN(TestHifiImportExport)
#include "tst_HifiImportExport.moc"
