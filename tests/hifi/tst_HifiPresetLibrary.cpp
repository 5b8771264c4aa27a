// The preset list of the HiFi page over real files in the page's Preset
// folder: its rows after the scan, choosing rows, the action zones with their
// hover, press and tool tips, and creating, duplicating, renaming, exporting
// and deleting local presets with their failures.
#include "LibraryFixture.h"

#include "hifi/SoftwareEqStore.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "support/FileSizeLimit.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include <unistd.h>

using namespace Library;
using namespace LibraryRows;

namespace {

// The three device set names; as rows they carry ids 131072 plus their index, from 131072 to
// 131074.
const QStringList kSets = {QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")};

// Reads the persisted choice through a fresh store on the page's folder, so the check covers what
// is on disk rather than the page's memory.
SoftwareEqStore::Selection savedSelection()
{
    return SoftwareEqStore(HIFI_Widget::hifiFolder()).selection();
}

QString presetButtonText(const Page& f)
{
    return f.button("topbar.preset")->text();
}

// Attributes that carry band values.
bool isBand(const QString& attribute)
{
    // Sent attributes have the form Name=value, and band values go under names starting with
    // EqData.
    return attribute.startsWith(QLatin1String("EqData"));
}

// The sent attributes since mark begin with the host EQ's selection, and
// bands follow it.
void verifySelectionBeforeBands(const Page& f, int mark)
{
    // Collects the attributes recorded after mark, where mark is an earlier size of f.sent.
    const QStringList sent = f.attributesSince(mark);
    QVERIFY(!sent.isEmpty());
    // -1 in the selection stands for the host EQ, and it must go out before any band.
    QCOMPARE(sent.first(), QStringLiteral("PEQSelection=-1"));
    // At least one band attribute must follow; their count and order are not checked.
    QVERIFY(std::any_of(sent.begin(), sent.end(), [](const QString& s) { return isBand(s); }));
}

QLineEdit* renameEditor(QListWidget* list)
{
    // The rename editor is the QLineEdit the list creates under its viewport; this returns null
    // when no rename is open.
    return list->viewport()->findChild<QLineEdit*>();
}

// A key straight to the editor (its window is a pop-up menu, which the
// offscreen platform gives no keyboard).
void pressKey(QWidget* editor, Qt::Key key)
{
    // Press and release are delivered synchronously to the editor itself, without going through
    // focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(editor, &release);
}

// Types a name into the open rename editor and confirms it.
void typeName(QListWidget* list, const QString& name)
{
    QLineEdit* editor = renameEditor(list);
    QVERIFY(editor != nullptr);
    // Replaces the whole editor text, including the selected old name, before Return commits it.
    editor->setText(name);
    pressKey(editor, Qt::Key_Return);
    // The view commits what the editor holds on its next turn.
    QCoreApplication::processEvents();
}

// Counts pixels in area whose red, green and blue each lie within 23 of colour, which absorbs
// antialiasing. For hot 0x337bff (51, 123, 255), a pixel (60, 140, 240) differs by 9, 17 and 15,
// so it counts.
int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    // Clipping to the image stops a zone rectangle that reaches past the viewport from reading
    // outside it.
    const QRect inside = area.intersected(image.rect());
    // QRect's bottom and right are inclusive, hence the <= tests.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class HifiPresetLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts and ends with no library folder, so files from one test never reach the
    // next.
    void init() { removeLibrary(); }
    void cleanup() { removeLibrary(); }

    void rowsAfterTheScanAndTheSetNames()
    {
        // Mixed case, numbered names and two spellings of default exercise the ordering and the
        // Default row.
        for (const char* name :
             {"Treble 10.txt", "bass 2.txt", "Treble 9.txt", "DEFAULT.TXT", "default2.txt", "Bass.txt"}) {
            write(0, QString::fromLatin1(name), kBass);
        }
        Page f;
        f.page->setDeviceEqSetNames(kSets);
        QListWidget* list = f.presets();
        // DEFAULT.TXT gets no row of its own next to Default. The rest sort without regard to case
        // and by number, so Treble 9 comes before Treble 10; after them come an empty separator
        // and the device section.
        QCOMPARE(texts(list), (QStringList{"Local Presets", "Default", "Bass", "bass 2", "default2", "Treble 9",
                                           "Treble 10", "", "Device Presets", "EQ1", "EQ2", "EQ3"}));
        // Row kinds: 0 for the local header, 1 for a preset row, 2 for the separator and 3 for the
        // device header.
        const QList<int> kinds = {0, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1};
        // Default is 262144 (0x40000). Every local file shares 65536 (0x10000) and is told apart
        // by its path. Device sets are 131072 (0x20000) plus their index, and headers and the
        // separator carry 0.
        const QList<int> ids = {0, 262144, 65536, 65536, 65536, 65536, 65536, 0, 0, 131072, 131073, 131074};
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->item(i)->data(kRowKindRole).toInt(), kinds.at(i));
            QCOMPARE(list->item(i)->data(kIdRole).toInt(), ids.at(i));
        }
        // A local row's path role holds its file path, while Default's is empty.
        QCOMPARE(list->item(2)->data(kPathRole).toString(), path(0, QStringLiteral("Bass.txt")));
        QVERIFY(list->item(1)->data(kPathRole).toString().isEmpty());
        // Both headers and the separator take no flags.
        for (int header : {0, 7, 8}) {
            QCOMPARE(list->item(header)->flags(), Qt::NoItemFlags);
        }

        // Headers never become current or selected.
        QVERIFY(f.openPresets());
        // Whatever row was current before the header clicks must still be current after them.
        const int current = list->currentRow();
        for (const QString& header : {QStringLiteral("Local Presets"), QStringLiteral("Device Presets")}) {
            click(list, textPoint(list, row(list, header)));
            QCOMPARE(list->currentRow(), current);
            QVERIFY(list->selectedItems().isEmpty());
        }
        // If any row is current, it is a preset row, never a header.
        QVERIFY(list->currentItem() == nullptr || list->currentItem()->data(kRowKindRole).toInt() == PresetRow);
        // Header clicks leave the menu open and send nothing to the device.
        QVERIFY(f.menuOf("topbar.preset")->isVisible());
        QVERIFY(f.sent.isEmpty());
    }

    void choosingRows()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        f.page->setDeviceEqSetNames(kSets);
        QListWidget* list = f.openPresets();
        QVERIFY(list);

        // Sent attributes are counted from here, so only those caused by the click are checked.
        int mark = int(f.sent.size());
        click(list, textPoint(list, row(list, QStringLiteral("EQ2"))));
        // Choosing the second device set sends its index, 1, as the first attribute.
        QCOMPARE(f.attributesSince(mark).value(0), QStringLiteral("PEQSelection=1"));
        QCOMPARE(f.page->currentDeviceEqSet(), 1);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), 1);
        QCOMPARE(presetButtonText(f), QStringLiteral("EQ2"));
        QVERIFY(!f.menuOf("topbar.preset")->isVisible());
        // A device choice is stored as not software.
        QVERIFY(!savedSelection().software);

        list = f.openPresets();
        mark = int(f.sent.size());
        click(list, textPoint(list, row(list, QStringLiteral("Bass"))));
        // A local preset sends the host selection and then its bands.
        verifySelectionBeforeBands(f, mark);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        // Two left bands, read from kBass, are now on the graph.
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 2);
        QCOMPARE(presetButtonText(f), QStringLiteral("Bass"));
        // The choice is written to disk with the preset's path and marked as software.
        QCOMPARE(savedSelection().path, path(0, QStringLiteral("Bass.txt")));
        QVERIFY(savedSelection().software);
        QVERIFY(!f.menuOf("topbar.preset")->isVisible());
    }

    void zonesOfTheRows()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        f.page->setDeviceEqSetNames(kSets);
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        // The rightmost pixel column of the viewport, from which all zones are measured.
        const int right = list->viewport()->width() - 1;
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        const QRect rect = list->visualItemRect(bass);
        // Centres a zone that spans top to top + 27 in the row. For a row 36 pixels high, bottom
        // minus top is 35, and (35 - 27) / 2 = 4, so the zone starts 4 pixels below the row top
        // and ends 4 above its bottom.
        const int top = rect.top() + (rect.bottom() - rect.top() - 27) / 2;
        const struct
        {
            int left;
            int zone;
        } zones[] = {
            {right - 111, RenameZone}, {right - 83, DuplicateZone}, {right - 55, ExportZone}, {right - 27, DeleteZone}};
        for (const auto& zone : zones) {
            // Both corners of each zone belong to it; one pixel above or below does not.
            QCOMPARE(f.page->presetRowZoneAt(bass, QPoint(zone.left, top)), zone.zone);
            QCOMPARE(f.page->presetRowZoneAt(bass, QPoint(zone.left + 27, top + 27)), zone.zone);
            QCOMPARE(f.page->presetRowZoneAt(bass, QPoint(zone.left + 13, top - 1)), int(NoZone));
            QCOMPARE(f.page->presetRowZoneAt(bass, QPoint(zone.left + 13, top + 28)), int(NoZone));
        }
        // The pixel just left of the rename zone belongs to no zone.
        QCOMPARE(f.page->presetRowZoneAt(bass, QPoint(right - 112, top + 10)), int(NoZone));

        // Default has duplicate and export only; device sets, headers' other
        // places and a row being renamed have none.
        QListWidgetItem* def = row(list, QStringLiteral("Default"));
        // Indexed in the order of zones: rename, duplicate, export, delete.
        const QList<int> defaultZones = {NoZone, DuplicateZone, ExportZone, NoZone};
        QListWidgetItem* device = row(list, QStringLiteral("EQ1"));
        for (int i = 0; i < 4; ++i) {
            // zoneCentre gives the centre of where that zone would lie on the given row.
            QCOMPARE(f.page->presetRowZoneAt(def, zoneCentre(list, def, zones[i].zone)), defaultZones.at(i));
            QCOMPARE(f.page->presetRowZoneAt(device, zoneCentre(list, device, zones[i].zone)), int(NoZone));
        }
        QListWidgetItem* header = row(list, QStringLiteral("Local Presets"));
        // Only the local header offers a create zone; its other places, and the device header's
        // create place, give nothing.
        QCOMPARE(f.page->presetRowZoneAt(header, zoneCentre(list, header, CreateZone)), int(CreateZone));
        QCOMPARE(f.page->presetRowZoneAt(header, zoneCentre(list, header, RenameZone)), int(NoZone));
        QListWidgetItem* deviceHeader = row(list, QStringLiteral("Device Presets"));
        QCOMPARE(f.page->presetRowZoneAt(deviceHeader, zoneCentre(list, deviceHeader, CreateZone)), int(NoZone));
        f.page->beginPresetRename(bass);
        for (const auto& zone : zones) {
            QCOMPARE(f.page->presetRowZoneAt(bass, zoneCentre(list, bass, zone.zone)), int(NoZone));
        }
    }

    void aClickActsOnlyWhereItBegan()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        write(0, QStringLiteral("Treble.txt"), kTreble);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        QListWidgetItem* treble = row(list, QStringLiteral("Treble"));
        // The current row before the mismatched clicks, used to prove that none of them selects a
        // row.
        const int current = list->currentRow();
        // Rename pressed, released over duplicate.
        press(list, zoneCentre(list, bass, RenameZone));
        release(list, zoneCentre(list, bass, DuplicateZone));
        // Duplicate pressed on one row, released on another's.
        press(list, zoneCentre(list, bass, DuplicateZone));
        release(list, zoneCentre(list, treble, DuplicateZone));
        // Delete pressed, released on the row's text.
        press(list, zoneCentre(list, treble, DeleteZone));
        release(list, textPoint(list, treble));
        // The folder still holds the same three files, so nothing was renamed, duplicated or
        // deleted; Default.txt sits on disk next to the written presets.
        QCOMPARE(QDir(folder(0)).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Bass.txt", "Default.txt", "Treble.txt"}));
        // No rename is open and nothing went to the device.
        QVERIFY(f.page->presetRenameItem() == nullptr);
        QVERIFY(f.sent.isEmpty());
        // The menu stays open, and no row became current or selected.
        QVERIFY(f.menuOf("topbar.preset")->isVisible());
        QCOMPARE(list->currentRow(), current);
        QVERIFY(list->selectedItems().isEmpty());
    }

    void iconsOnTheHoveredRowOnly()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        write(0, QStringLiteral("Treble.txt"), kTreble);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        QListWidgetItem* treble = row(list, QStringLiteral("Treble"));
        QListWidgetItem* def = row(list, QStringLiteral("Default"));
        const int right = list->viewport()->width() - 1;
        // The rectangle of a zone on an item's row, taken from the same right edge as the hit
        // test.
        const auto zoneArea = [&](QListWidgetItem* item, int zone) {
            return zoneRect(zone, right, list->visualItemRect(item));
        };
        // Blue marks the hovered zone, red a hovered delete, and white the other icons of the
        // hovered row.
        const QColor hot(0x33, 0x7b, 0xff);
        const QColor red(0xe5, 0x39, 0x35);
        const QColor white(Qt::white);

        move(list, zoneCentre(list, bass, RenameZone));
        // The hover state records both the row and the zone under the mouse.
        QCOMPARE(f.page->presetHoverItem(), bass);
        QCOMPARE(f.page->presetHoverZone(), int(RenameZone));
        QImage image = list->viewport()->grab().toImage();
        // More than 10 matching pixels counts as a drawn icon in that colour, and 0 as none.
        QVERIFY(countColour(image, zoneArea(bass, RenameZone), hot) > 10);
        QCOMPARE(countColour(image, zoneArea(bass, DuplicateZone), hot), 0);
        // The row's other icons are drawn white and not blue.
        QVERIFY(countColour(image, zoneArea(bass, DuplicateZone), white) > 10);
        QVERIFY(countColour(image, zoneArea(bass, DeleteZone), white) > 10);
        for (int zone : {RenameZone, DuplicateZone, ExportZone, DeleteZone}) {
            // The row not under the mouse draws no icons at all.
            QCOMPARE(countColour(image, zoneArea(treble, zone), white), 0);
        }

        move(list, zoneCentre(list, bass, DeleteZone));
        image = list->viewport()->grab().toImage();
        // Delete turns red rather than blue when hovered, and rename loses its highlight.
        QVERIFY(countColour(image, zoneArea(bass, DeleteZone), red) > 10);
        QCOMPARE(countColour(image, zoneArea(bass, RenameZone), hot), 0);

        // Default: duplicate and export, no rename and no delete.
        move(list, zoneCentre(list, def, ExportZone));
        image = list->viewport()->grab().toImage();
        QVERIFY(countColour(image, zoneArea(def, ExportZone), hot) > 10);
        QVERIFY(countColour(image, zoneArea(def, DuplicateZone), white) > 10);
        // Default has no rename or delete icons, even while hovered.
        QCOMPARE(countColour(image, zoneArea(def, RenameZone), white), 0);
        QCOMPARE(countColour(image, zoneArea(def, DeleteZone), white), 0);
        // Moving the hover to Default removes the icons from Bass.
        QCOMPARE(countColour(image, zoneArea(bass, DuplicateZone), white), 0);

        // The "+" turns blue only on its zone.
        QListWidgetItem* header = row(list, QStringLiteral("Local Presets"));
        move(list, zoneCentre(list, header, CreateZone));
        // The plus sign is small, so five pixels are enough.
        QVERIFY(countColour(list->viewport()->grab().toImage(), zoneArea(header, CreateZone), hot) > 5);
        move(list, textPoint(list, header));
        // Over the header's text, the plus sign keeps its normal colour.
        QCOMPARE(countColour(list->viewport()->grab().toImage(), zoneArea(header, CreateZone), hot), 0);

        // Leaving the list clears the hover.
        QEvent leave(QEvent::Leave);
        // The Leave event goes to the viewport, where the list receives its mouse events.
        QApplication::sendEvent(list->viewport(), &leave);
        QVERIFY(f.page->presetHoverItem() == nullptr);
    }

    void zoneToolTips_data()
    {
        QTest::addColumn<QString>("language");
        // Tips are listed in the order create, rename, duplicate, export, delete.
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("English") << "English"
                                 << QStringList{"Create Local Preset", "Rename Local Preset", "Duplicate Local Preset",
                                                "Export to Device", "Delete Local Preset"};
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList{"新建本地配置", "重命名本地配置", "复制本地配置", "导出到设备",
                                                "删除本地配置"};
    }
    void zoneToolTips()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, tips);
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        f.page->applyLanguage(language);
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        // The header text follows the language, so it is looked up by its translated name.
        QListWidgetItem* header = row(list, language == QLatin1String("English") ? QStringLiteral("Local Presets")
                                                                                 : QStringLiteral("本地配置"));
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        QCOMPARE(toolTipAt(list, zoneCentre(list, header, CreateZone)), tips.at(0));
        for (int zone : {RenameZone, DuplicateZone, ExportZone, DeleteZone}) {
            // tips.at(zone - 1) pairs each zone with its tip, so RenameZone through DeleteZone are
            // 2 to 5 and CreateZone's tip sits at index 0.
            QCOMPARE(toolTipAt(list, zoneCentre(list, bass, zone)), tips.at(zone - 1));
        }
        // Values outside the zones, 0 and 6, give no tip.
        QCOMPARE(f.page->presetZoneToolTip(0), QString());
        QCOMPARE(f.page->presetZoneToolTip(6), QString());
        // The name of a short row fits: no tool tip.
        QCOMPARE(toolTipAt(list, textPoint(list, bass)), QString());
    }

    void aCutNameShowsWholeAndEscaped()
    {
        // The name holds markup and an ampersand and is too long for the row, so the row shows it
        // cut.
        const QString name = QStringLiteral("<b>Living room</b> & kitchen measured at the listening position, take 12")
                                 .remove(QLatin1Char('/'));
        write(0, name + QStringLiteral(".txt"), kBass);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        QListWidgetItem* item = row(list, name);
        QVERIFY(item);
        // The tip shows the whole name, escaped so the tags appear as written.
        QCOMPARE(toolTipAt(list, textPoint(list, item)), HIFI_Widget::escapedToolTip(name));
        f.page->beginPresetRename(item);
        // While the row is being renamed, it shows no tip.
        QCOMPARE(toolTipAt(list, textPoint(list, item)), QString());
    }

    void createTwiceInAnEmptyFolder()
    {
        Page f;
        QVERIFY(f.openPresets());
        int mark = int(f.sent.size());
        f.clickZone(QStringLiteral("Local Presets"), CreateZone);
        QVERIFY(!f.menuOf("topbar.preset")->isVisible());
        // Creating sends the host selection first.
        QCOMPARE(f.attributesSince(mark).value(0), QStringLiteral("PEQSelection=-1"));
        QVERIFY(f.openPresets());
        // A second create from the reopened menu finds New Preset taken.
        f.clickZone(QStringLiteral("Local Presets"), CreateZone);
        for (const QString& name : {QStringLiteral("New Preset.txt"), QStringLiteral("New Preset(1).txt")}) {
            // Each new preset holds only a zero preamp line and no bands.
            QCOMPARE(read(path(0, name)), QByteArray("Preamp: 0 dB\n"));
        }
        QCOMPARE(texts(f.presets()).mid(0, 4),
                 (QStringList{"Local Presets", "Default", "New Preset", "New Preset(1)"}));
        // The latest created preset is loaded, recorded and shown on the button.
        QCOMPARE(presetButtonText(f), QStringLiteral("New Preset(1)"));
        QCOMPARE(savedSelection().path, path(0, QStringLiteral("New Preset(1).txt")));
        QCOMPARE(f.page->softwareEqPath(), path(0, QStringLiteral("New Preset(1).txt")));
        // No bands are on the graph, and no message box appeared.
        QVERIFY(f.page->graph()->currentEqData().left.isEmpty());
        QVERIFY(f.boxes.boxes.isEmpty());
    }

    void createInAReadOnlyFolderChangesNothing()
    {
        const QString bassPath = write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        // Loads Bass first, so there is a current preset for the failed create to leave alone.
        QVERIFY(f.page->activatePresetItem(row(f.presets(), QStringLiteral("Bass")), false));
        // A snapshot of the rows before the create; only its length is compared afterwards.
        const QList<QListWidgetItem*> before = [&] {
            QList<QListWidgetItem*> items;
            for (int i = 0; i < f.presets()->count(); ++i) {
                items << f.presets()->item(i);
            }
            return items;
        }();
        // With read and search access only, the page cannot create a file in the folder.
        QVERIFY(QFile::setPermissions(folder(0), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            // Root is not stopped by the folder's permissions; a full disk stops everyone.
            std::unique_ptr<FileSizeLimit> full;
            if (::geteuid() == 0) {
                full = std::make_unique<FileSizeLimit>(0);
                QVERIFY(full->isActive());
            }
            // Called directly, with the menu closed.
            f.page->createLocalPreset();
        }
        // Write access comes back so cleanup can remove the folder.
        QFile::setPermissions(folder(0), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(f.boxes.boxes.at(0).title, QStringLiteral("Failed to Save Local Preset"));
        // Exactly one warning box, with this title and text.
        QCOMPARE(f.boxes.boxes.at(0).text, QStringLiteral("Unable to write to the destination EQ text file."));
        // Bass stays loaded: two bands, the host EQ, its path on the page and on disk, and its
        // name on the button.
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 2);
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        QCOMPARE(f.page->softwareEqPath(), bassPath);
        QCOMPARE(savedSelection().path, bassPath);
        QCOMPARE(presetButtonText(f), QStringLiteral("Bass"));
        // No row was added.
        QCOMPARE(f.presets()->count(), before.size());
        QVERIFY(!QFileInfo::exists(path(0, QStringLiteral("New Preset.txt"))));

        // The next edit still goes into Bass, whole.
        f.page->graph()->setPreamp(-4.0);
        // The signal the graph emits after an edit makes the page save to the current file.
        emit f.page->graph()->softwareEqDataChanged();
        // The saved text starts with the new preamp, written as -4 dB.
        QVERIFY(read(bassPath).startsWith("Preamp: -4 dB\n"));
    }

    void duplicateUnderFreeNames()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        write(0, QStringLiteral("a.b.txt"), kTreble);
        Page f;
        // Each duplicate of Bass takes the lowest free suffix, Bass(1) and then Bass(2), and is
        // loaded at once.
        for (const QString& expected : {QStringLiteral("Bass(1)"), QStringLiteral("Bass(2)")}) {
            QVERIFY(f.openPresets());
            const int mark = int(f.sent.size());
            f.clickZone(QStringLiteral("Bass"), DuplicateZone);
            verifySelectionBeforeBands(f, mark);
            QCOMPARE(presetButtonText(f), expected);
            // The copy has exactly the bytes of Bass.
            QCOMPARE(read(path(0, expected + QStringLiteral(".txt"))), kBass);
        }
        QVERIFY(f.openPresets());
        // Duplicating Default makes an ordinary local preset, Default(1).
        f.clickZone(QStringLiteral("Default"), DuplicateZone);
        QVERIFY(f.openPresets());
        // Only the .txt extension is split off, so a.b becomes a.b(1), not a(1).b.
        f.clickZone(QStringLiteral("a.b"), DuplicateZone);
        // Sorted without regard to case: the a.b rows come before Bass, and Default(1) comes last.
        QCOMPARE(texts(f.presets()), (QStringList{"Local Presets", "Default", "a.b", "a.b(1)", "Bass", "Bass(1)",
                                                  "Bass(2)", "Default(1)"}));
        QCOMPARE(read(path(0, QStringLiteral("a.b(1).txt"))), kTreble);
        // The latest duplicate is loaded and recorded.
        QCOMPARE(f.page->softwareEqPath(), path(0, QStringLiteral("a.b(1).txt")));
        QCOMPARE(savedSelection().path, path(0, QStringLiteral("a.b(1).txt")));
        QVERIFY(f.boxes.boxes.isEmpty());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");    // the file afterwards
        QTest::addColumn<QString>("message"); // the tool tip of a refusal
        // The refusal text for bad names, compared below as an escaped tool tip.
        const QString bad = QStringLiteral("The file name cannot be empty or contain \\ / : * ? \" < > |");
        // Blanks are trimmed, and a .TXT suffix in any case gives way to a lower-case .txt.
        QTest::newRow("suffix and blanks") << "  Warm.TXT "
                                           << "Warm.txt"
                                           << "";
        // Changing only the case of the name is allowed and is not taken for a clash with itself.
        QTest::newRow("case only") << "bass"
                                   << "bass.txt"
                                   << "";
        // Each refused name leaves Bass.txt as it was.
        QTest::newRow("colon") << "a:b"
                               << "Bass.txt" << bad;
        // Two dots, a trailing dot, nothing, and a suffix with blanks around it all count as bad
        // names.
        QTest::newRow("dot dot") << ".."
                                 << "Bass.txt" << bad;
        QTest::newRow("trailing dot") << "x."
                                      << "Bass.txt" << bad;
        QTest::newRow("empty") << ""
                               << "Bass.txt" << bad;
        QTest::newRow("blanks and suffix only") << " .txt "
                                                << "Bass.txt" << bad;
        // A clash with another preset is refused, also when only the case differs and a suffix is
        // typed.
        QTest::newRow("another preset") << "Treble"
                                        << "Bass.txt"
                                        << "A local preset with this name already exists";
        QTest::newRow("another preset in other case") << "TREBLE.txt"
                                                      << "Bass.txt"
                                                      << "A local preset with this name already exists";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, message);
        write(0, QStringLiteral("Bass.txt"), kBass);
        write(0, QStringLiteral("Treble.txt"), kTreble);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        f.clickZone(QStringLiteral("Bass"), RenameZone);
        QCOMPARE(f.page->presetRenameItem(), bass);
        // Opening rename on Bass marks its row with the renaming role.
        QVERIFY(bass->data(kRenamingRole).toBool());
        // Clears any tool tip, so laterToolTip sees only what the rename shows.
        dropToolTip();
        typeName(list, typed);
        // The folder afterwards holds Default, the renamed or untouched Bass file, and Treble.
        QStringList files{"Default.txt", file, "Treble.txt"};
        files.sort();
        QCOMPARE(QDir(folder(0)).entryList(QDir::Files, QDir::Name), files);
        // Renaming moves the file without changing its bytes.
        QCOMPARE(read(path(0, file)), kBass);
        // The row shows the file name without its extension and points at the new path.
        QCOMPARE(bass->text(), QFileInfo(file).completeBaseName());
        QCOMPARE(bass->data(kPathRole).toString(), path(0, file));
        QVERIFY(!bass->data(kRenamingRole).toBool());
        // The row is no longer editable, and no rename is open.
        QVERIFY(!(bass->flags() & Qt::ItemIsEditable));
        QVERIFY(f.page->presetRenameItem() == nullptr);
        // A refusal shows its message as an escaped tip; a success shows none.
        QCOMPARE(laterToolTip(), message.isEmpty() ? QString() : HIFI_Widget::escapedToolTip(message));
        // Renaming a preset that is not loaded leaves the button and the record.
        QCOMPARE(presetButtonText(f), QStringLiteral("Default"));
        QCOMPARE(savedSelection().path, QString());
    }

    void renamingTheLoadedPresetFollowsIt()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        QListWidget* list = f.presets();
        QVERIFY(f.page->activatePresetItem(row(list, QStringLiteral("Bass")), false));
        QVERIFY(f.openPresets());
        f.clickZone(QStringLiteral("Bass"), RenameZone);
        typeName(list, QStringLiteral("Warm"));
        // Renaming the loaded preset updates the button, the stored path and name, and the page's
        // current path.
        QCOMPARE(presetButtonText(f), QStringLiteral("Warm"));
        QCOMPARE(savedSelection().path, path(0, QStringLiteral("Warm.txt")));
        QCOMPARE(savedSelection().text, QStringLiteral("Warm"));
        QCOMPARE(f.page->softwareEqPath(), path(0, QStringLiteral("Warm.txt")));
    }

    void theEditorKeepsWhatIsTyped()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        QListWidgetItem* bass = row(list, QStringLiteral("Bass"));
        f.clickZone(QStringLiteral("Bass"), RenameZone);
        QLineEdit* editor = renameEditor(list);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("Bass"));
        // The editor opens with the whole current name selected, so typing replaces it.
        QCOMPARE(editor->selectedText(), QStringLiteral("Bass"));
        const QRect rowRect = list->visualItemRect(bass);
        // Inset 4 pixels on each side and 2 at the top and bottom of the row. width - 5 lies 4
        // pixels in from the last column, width - 1.
        QCOMPARE(editor->geometry(),
                 QRect(QPoint(4, rowRect.top() + 2), QPoint(list->viewport()->width() - 5, rowRect.bottom() - 2)));
        editor->setText(QStringLiteral("Typed"));
        // Changes to the row's data, such as hover or its tip, must not reset the editor.
        bass->setData(kHoveredRole, true);
        bass->setToolTip(QStringLiteral("changed"));
        QCOMPARE(editor->text(), QStringLiteral("Typed"));

        // Escape closes the editor without a rename.
        pressKey(editor, Qt::Key_Escape);
        // Escape takes effect on the next turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(f.page->presetRenameItem() == nullptr);
        QCOMPARE(bass->text(), QStringLiteral("Bass"));
        QVERIFY(!bass->data(kRenamingRole).toBool());
        // Escape leaves the name, the role and the file as they were.
        QVERIFY(QFileInfo::exists(path(0, QStringLiteral("Bass.txt"))));
    }

    void deletingTheLoadedPresetHandsOverFirst_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("takesOver");
        // Deleting B, with A above it, hands over to A.
        QTest::newRow("above") << QStringList{"A.txt", "B.txt", "C.txt"} << "B"
                               << "A";
        // With no local preset above A, the one below takes over rather than Default.
        QTest::newRow("below") << QStringList{"A.txt", "B.txt"} << "A"
                               << "B";
        // Default takes over only when no other local preset is left.
        QTest::newRow("Default") << QStringList{"A.txt"} << "A"
                                 << "Default";
    }
    void deletingTheLoadedPresetHandsOverFirst()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, deleted);
        QFETCH(QString, takesOver);
        for (const QString& name : files) {
            // A gets different content from the others.
            write(0, name, name == QLatin1String("A.txt") ? kTreble : kBass);
        }
        Page f;
        QListWidget* list = f.presets();
        // The preset to be deleted is loaded first.
        QVERIFY(f.page->activatePresetItem(row(list, deleted), false));
        QVERIFY(f.openPresets());
        const int mark = int(f.sent.size());
        f.clickZone(deleted, DeleteZone);
        QVERIFY(!QFileInfo::exists(path(0, deleted + QStringLiteral(".txt"))));
        QVERIFY(row(list, deleted) == nullptr);
        // The handover loads another preset, so the host selection goes out first.
        QCOMPARE(f.attributesSince(mark).value(0), QStringLiteral("PEQSelection=-1"));
        QCOMPARE(presetButtonText(f), takesOver);
        // Default's path is compared in cleaned form.
        QCOMPARE(f.page->softwareEqPath(), takesOver == QLatin1String("Default")
                                               ? QDir::cleanPath(HIFI_Widget::defaultPresetPath())
                                               : path(0, takesOver + QStringLiteral(".txt")));
        // No row is current after the delete.
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(f.boxes.boxes.isEmpty());
    }

    void deletingAnotherPresetKeepsTheLoadedOne()
    {
        write(0, QStringLiteral("A.txt"), kTreble);
        write(0, QStringLiteral("B.txt"), kBass);
        Page f;
        QVERIFY(f.page->activatePresetItem(row(f.presets(), QStringLiteral("A")), false));
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        const int mark = int(f.sent.size());
        QListWidgetItem* b = row(list, QStringLiteral("B"));
        const QPoint at = zoneCentre(list, b, DeleteZone);
        f.clickZone(QStringLiteral("B"), DeleteZone);
        // Deleting a preset that is not loaded sends nothing.
        QVERIFY(f.attributesSince(mark).isEmpty());
        QCOMPARE(texts(list), (QStringList{"Local Presets", "Default", "A"}));
        QVERIFY(!QFileInfo::exists(path(0, QStringLiteral("B.txt"))));
        QCOMPARE(f.page->softwareEqPath(), path(0, QStringLiteral("A.txt")));
        // Nothing has moved under the mouse: no row there now.
        QVERIFY(list->itemAt(at) == nullptr);
        // The hover is cleared along with the removed row.
        QVERIFY(f.page->presetHoverItem() == nullptr);
    }

    void aFailedDeleteKeepsTheRow()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        // A folder where the file was: it cannot be removed as a file, even by root.
        const QString file = path(0, QStringLiteral("Bass.txt"));
        // Replaces the file with a non-empty folder of the same name.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        dropToolTip();
        f.clickZone(QStringLiteral("Bass"), DeleteZone);
        // The failed delete keeps the row.
        QVERIFY(row(list, QStringLiteral("Bass")) != nullptr);
        // The tip names the path, escaped.
        QCOMPARE(shownToolTip(), HIFI_Widget::escapedToolTip(QStringLiteral("无法删除预设文件：") + file));
        // The folder is left in place.
        QVERIFY(QFileInfo(file).isDir());
    }

    void exportToDevice()
    {
        write(0, QStringLiteral("Bass.txt"), kBass);
        Page f;
        f.page->setDeviceEqSetNames(kSets);
        // Starts as true, so if the callback never runs the check on it below fails.
        bool menuOpenWithChooser = true;
        QString chooserTitle;
        QStringList shownButtons;
        // Runs inside each box the page opens. It records the title and whether the preset menu is
        // still visible, then clicks EQ2 if the box has that button.
        f.boxes.whileOpen = [&](QMessageBox& box) {
            menuOpenWithChooser = f.menuOf("topbar.preset")->isVisible();
            chooserTitle = box.windowTitle();
            // Up, and a few turns of the loop that exec() would run.
            box.show();
            for (int turn = 0; turn < 3; ++turn) {
                QCoreApplication::processEvents();
            }
            const QList<QAbstractButton*> buttons = box.buttons();
            // Only the chooser has an EQ2 button, so other boxes, such as the final report, add
            // nothing to shownButtons.
            const bool chooser =
                std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == QLatin1String("EQ2"); });
            for (QAbstractButton* button : buttons) {
                // Counts only buttons that are visible and have a real size after the loop turns.
                if (chooser && button->isVisible() && !button->size().isEmpty()) {
                    shownButtons << button->text();
                }
            }
            for (QAbstractButton* button : buttons) {
                if (button->text() == QLatin1String("EQ2")) {
                    // Choosing EQ2 answers the chooser.
                    button->click();
                }
            }
        };
        QVERIFY(f.openPresets());
        f.clickZone(QStringLiteral("Bass"), ExportZone);
        // The menu closes before the chooser opens.
        QVERIFY(!f.menuOf("topbar.preset")->isVisible());
        // The mark is taken after the click returns. The chooser comes later, so its selection is
        // still counted.
        const int mark = int(f.sent.size());
        // The chooser opens on a later turn of the loop, hence QTRY.
        QTRY_COMPARE(chooserTitle, QStringLiteral("Export EQ to Device"));
        QVERIFY(!menuOpenWithChooser);
        // The chooser's button for no choice takes no room once it is up.
        QCOMPARE(shownButtons, (QStringList{"EQ3", "EQ2", "EQ1"}));
        // Exporting to EQ2 first selects it on the device, at index 1.
        QCOMPARE(f.attributesSince(mark).value(0), QStringLiteral("PEQSelection=1"));
        QCOMPARE(f.page->graph()->currentEqData().left.size(), 2);
        // The last box reports the file path and the chosen set.
        QCOMPARE(f.boxes.boxes.last().text,
                 QStringLiteral("Exported %1 to EQ2.").arg(path(0, QStringLiteral("Bass.txt"))));

        // A preset that no longer reads: a warning, no chooser.
        f.boxes.boxes.clear();
        // The preset's file is gone while its row remains.
        QVERIFY(QFile::remove(path(0, QStringLiteral("Bass.txt"))));
        QVERIFY(f.openPresets());
        f.clickZone(QStringLiteral("Bass"), ExportZone);
        // Lets the deferred export run.
        QCoreApplication::processEvents();
        // Only one box appears, since a preset that cannot be read gets no chooser.
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.at(0).title, QStringLiteral("Failed to Export EQ to Device"));
        QCOMPARE(f.boxes.boxes.at(0).text,
                 QStringLiteral("Unable to read the filter parameters from this local preset."));
    }

    void presetListHeight()
    {
        for (int i = 1; i <= 12; ++i) {
            // Twelve presets, more than the list shows without scrolling.
            write(0, QStringLiteral("P%1.txt").arg(i), kBass);
        }
        Page f;
        f.page->setDeviceEqSetNames(kSets);
        QListWidget* list = f.openPresets();
        QVERIFY(list);
        // The header, Default and seven local presets: eight preset rows.
        int expected = 2 * list->frameWidth();
        for (int i = 0; i < 9; ++i) {
            expected += list->sizeHintForRow(i);
        }
        // The list is exactly that tall, and the remaining rows scroll.
        QCOMPARE(list->height(), expected);
    }
};

ZQ_TEST_MAIN(HifiPresetLibrary)
#include "tst_HifiPresetLibrary.moc"
