// The list views of the HiFi page's top bar: the action zones of the preset
// list with their hover, press and tool tips, the curve lists with their
// delete zones, choosing and deleting curve files, and the heights of the
// lists before their menus show.

#include "hifi/HIFI_Widget.h"

#include "hifi/HifiText.h"
#include "hifi/SoftwareEqStore.h"
#include "hifi/library/CurveListDelegate.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QActionEvent>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolTip>
#include <QWidgetAction>

#include <algorithm>

using namespace LibraryRows;

namespace {

// Caps how many rows a menu list is sized for before it scrolls. fitCurveListHeight sums at most
// this many row heights, and fitPresetListHeight stops before the ninth preset row.
constexpr int kMaxListedRows = 8;
// Pixels left free at the screen edge when fitListHeight clips a list's height to the room on
// screen.
constexpr int kScreenMargin = 16;
// Name of a dynamic property on each curve list. It holds the row index pressed inside its delete
// zone, and -1 when no such press is pending. prepareCurveMenu and every release reset it to -1.
const char* const kPressedRow = "curvePressedRow";

// Shown as a tool tip at the cursor when QFile::remove fails in deleteCurveFile.
const HifiText kCurveNotDeleted = {"Failed to delete the curve file", "删除曲线文件失败"};
// Index 0 the source curve, 1 the target curve.
const HifiText kCurvePlaceholder[] = {{"Source FR", "源频响"}, {"Target Curve", "目标曲线"}};
// Button text used when deleting a curve leaves its list empty.
const HifiText kNoCurve = {"None", "未选择"};

// True only for local and device header rows, and false for null. The preset event filter swallows
// presses and releases on these rows so the list neither selects nor activates a header.
bool isHeader(const QListWidgetItem* row)
{
    if (row == nullptr) {
        return false;
    }
    const int kind = row->data(kRowKindRole).toInt();
    return kind == LocalHeader || kind == DeviceHeader;
}

// The delete zone's rectangle comes from zoneRect, using the viewport width minus one as the right
// edge and the row's visual rectangle. A null row never counts as a hit.
bool inDeleteZone(const QListWidget* list, const QListWidgetItem* row, const QPoint& point)
{
    return row != nullptr &&
           zoneRect(DeleteZone, list->viewport()->width() - 1, list->visualItemRect(row)).contains(point);
}

} // namespace

// Clicks and activations (such as Enter) go to the same handler, so mouse and keyboard behave
// alike. closeEditor ends a rename only while one is in progress. Each curve category captures its
// own value, so one lambda body serves both the source and target lists and menus.
void HIFI_Widget::connectLibraryLists()
{
    QObject::connect(mListWidgetPreset, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* row) { activatePresetItem(row, true); });
    QObject::connect(mListWidgetPreset, &QListWidget::itemActivated, this,
                     [this](QListWidgetItem* row) { activatePresetItem(row, true); });
    QObject::connect(mListWidgetPreset, &QListWidget::itemChanged, this, &HIFI_Widget::onPresetItemChanged);
    QObject::connect(mListWidgetPreset->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (mPresetRenameItem != nullptr) {
            endPresetRename();
        }
    });
    QObject::connect(mMenuPreset, &QMenu::aboutToShow, this, &HIFI_Widget::preparePresetMenu);
    for (int category : {int(SoftwareEqStore::Source), int(SoftwareEqStore::Target)}) {
        QListWidget* list = curveList(category);
        QObject::connect(list, &QListWidget::itemClicked, this,
                         [this, category](QListWidgetItem* row) { selectCurveFromItem(category, row); });
        QObject::connect(list, &QListWidget::itemActivated, this,
                         [this, category](QListWidgetItem* row) { selectCurveFromItem(category, row); });
        QObject::connect(curveMenu(category), &QMenu::aboutToShow, this,
                         [this, category] { prepareCurveMenu(category); });
    }
}

// Any category other than Source or Target gives null. selectCurveFromItem and deleteCurveFile
// check for null before using the list.
QListWidget* HIFI_Widget::curveList(int category) const
{
    return category == SoftwareEqStore::Source   ? mListWidgetSource
           : category == SoftwareEqStore::Target ? mListWidgetTarget
                                                 : nullptr;
}

QMenu* HIFI_Widget::curveMenu(int category) const
{
    return category == SoftwareEqStore::Source   ? mMenuSource
           : category == SoftwareEqStore::Target ? mMenuTarget
                                                 : nullptr;
}

TopbarDropdownButton* HIFI_Widget::curveButton(int category) const
{
    return category == SoftwareEqStore::Source   ? mToolButtonSource
           : category == SoftwareEqStore::Target ? mToolButtonTarget
                                                 : nullptr;
}

// Maps a viewport object back to the category whose list owns it. Returns 0 when neither curve
// list's viewport matches.
int HIFI_Widget::curveCategoryOf(const QObject* viewport) const
{
    for (int category : {int(SoftwareEqStore::Source), int(SoftwareEqStore::Target)}) {
        const QListWidget* list = curveList(category);
        if (list != nullptr && viewport == list->viewport()) {
            return category;
        }
    }
    return 0;
}

// The zones a row offers depend on its kind, its id, whether it stores a path and whether it is
// being renamed. zoneAt then picks the zone under the point inside the row's visual rectangle. A
// null row gives NoZone.
int HIFI_Widget::presetRowZoneAt(QListWidgetItem* row, const QPoint& point) const
{
    if (row == nullptr) {
        return NoZone;
    }
    const RowZones zones = zonesOf(row->data(kRowKindRole).toInt(), row->data(kIdRole).toInt(),
                                   !row->data(kPathRole).toString().isEmpty(), row->data(kRenamingRole).toBool());
    return zoneAt(zones, mListWidgetPreset->viewport()->width() - 1, mListWidgetPreset->visualItemRect(row), point);
}

// Returns early when nothing changes, to avoid needless repaints. setData emits itemChanged, so
// mSuppressItemChanged stays true for the whole body and is restored on exit. The old row is
// cleared and repainted before the new one is marked, so at most one row shows hover.
void HIFI_Widget::setPresetHover(QListWidgetItem* item, int zone)
{
    if (item == mPresetHoverItem && zone == mPresetHoverZone) {
        return;
    }
    const QScopedValueRollback<bool> quiet(mSuppressItemChanged, true);
    if (mPresetHoverItem != nullptr) {
        mPresetHoverItem->setData(kHoverZoneRole, NoZone);
        mPresetHoverItem->setData(kHoveredRole, false);
        mListWidgetPreset->viewport()->update(mListWidgetPreset->visualItemRect(mPresetHoverItem));
    }
    mPresetHoverItem = item;
    mPresetHoverZone = zone;
    if (item != nullptr) {
        item->setData(kHoverZoneRole, zone);
        item->setData(kHoveredRole, true);
        mListWidgetPreset->viewport()->update(mListWidgetPreset->visualItemRect(item));
    }
}

// A cursor outside the viewport rectangle, for example over the menu border, clears the hover
// instead of hitting a row.
void HIFI_Widget::refreshPresetHoverAtCursor()
{
    const QPoint point = mListWidgetPreset->viewport()->mapFromGlobal(QCursor::pos());
    QListWidgetItem* row =
        mListWidgetPreset->viewport()->rect().contains(point) ? mListWidgetPreset->itemAt(point) : nullptr;
    setPresetHover(row, presetRowZoneAt(row, point));
}

// Drops every stored pointer to this row (hover, pressed and rename, including the rename's saved
// text and path), so none of them refers to the row afterwards. Hover is cleared through
// setPresetHover so the row's roles and paint are reset too.
void HIFI_Widget::forgetPresetRow(const QListWidgetItem* row)
{
    if (row == nullptr) {
        return;
    }
    if (row == mPresetHoverItem) {
        setPresetHover(nullptr, NoZone);
    }
    if (row == mPresetPressedItem) {
        mPresetPressedItem = nullptr;
        mPresetPressedZone = NoZone;
    }
    if (row == mPresetRenameItem) {
        mPresetRenameItem = nullptr;
        mPresetRenameOldText.clear();
        mPresetRenameOldPath.clear();
    }
}

// Returning true consumes the event, and false lets the list handle it. A zone action runs only as
// a full click: pressed and released on the same row and the same zone. Pressing in a zone and
// releasing elsewhere cancels the action but still consumes the release.
bool HIFI_Widget::presetViewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        const QPoint point = mouse->position().toPoint();
        QListWidgetItem* row = mListWidgetPreset->itemAt(point);
        const int zone = presetRowZoneAt(row, point);
        // The row is kept only for a zone hit, so a press outside any zone leaves nothing for the
        // release to act on.
        mPresetPressedItem = zone != NoZone ? row : nullptr;
        mPresetPressedZone = zone;
        return zone != NoZone || isHeader(row);
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        const QPoint point = mouse->position().toPoint();
        QListWidgetItem* row = mListWidgetPreset->itemAt(point);
        // With no recorded press, the release goes to the list, except on headers.
        if (mPresetPressedItem == nullptr) {
            return isHeader(row);
        }
        QListWidgetItem* pressed = mPresetPressedItem;
        const int zone = mPresetPressedZone;
        // Cleared before the zone runs, because a delete action removes the row that these fields
        // point at.
        mPresetPressedItem = nullptr;
        mPresetPressedZone = NoZone;
        if (row == pressed && presetRowZoneAt(row, point) == zone) {
            runPresetZone(zone, row, point);
        }
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        QListWidgetItem* row = mListWidgetPreset->itemAt(point);
        const int zone = presetRowZoneAt(row, point);
        // Hides a tip left over from the previous row or zone before the hover moves.
        if (row != mPresetHoverItem || zone != mPresetHoverZone) {
            QToolTip::hideText();
        }
        setPresetHover(row, zone);
        return false;
    }
    case QEvent::Leave:
        setPresetHover(nullptr, NoZone);
        return false;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        QListWidgetItem* row = mListWidgetPreset->itemAt(help->pos());
        const int zone = presetRowZoneAt(row, help->pos());
        if (zone == NoZone) {
            return false;
        }
        // Passing the zone's rectangle makes Qt hide the tip once the cursor leaves that zone.
        QToolTip::showText(
            help->globalPos(), presetZoneToolTip(zone), mListWidgetPreset->viewport(),
            zoneRect(zone, mListWidgetPreset->viewport()->width() - 1, mListWidgetPreset->visualItemRect(row)));
        return true;
    }
    default:
        return false;
    }
}

// The point is needed only by the delete case, to re-hover whatever row lands under the mouse.
void HIFI_Widget::runPresetZone(int zone, QListWidgetItem* row, const QPoint& point)
{
    switch (zone) {
    case CreateZone:
        createLocalPreset();
        break;
    case RenameZone:
        beginPresetRename(row);
        break;
    case DuplicateZone:
        duplicateLocalPreset(row);
        break;
    case ExportZone:
        exportLocalPresetToDevice(row);
        break;
    case DeleteZone: {
        deleteLocalPreset(row);
        // The rows below have moved up under the mouse.
        QListWidgetItem* under = mListWidgetPreset->itemAt(point);
        if (under != nullptr) {
            setPresetHover(under, presetRowZoneAt(under, point));
        }
        break;
    }
    default:
        break;
    }
}

// Only the delete zone is handled here. Any other left press reaches the list, whose itemClicked
// selects the curve. The pressed row is stored as an index in kPressedRow, not as a pointer, and
// looked up again on release.
bool HIFI_Widget::curveViewportEvent(int category, QEvent* event)
{
    QListWidget* list = curveList(category);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        QListWidgetItem* row = list->itemAt(point);
        if (mouse->button() != Qt::LeftButton || !inDeleteZone(list, row, point)) {
            return false;
        }
        list->setProperty(kPressedRow, list->row(row));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const int pressedRow = list->property(kPressedRow).toInt();
        // -1 means no press began in a delete zone, so the release is left to the list.
        if (pressedRow < 0) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        QListWidgetItem* pressed = list->item(pressedRow);
        // Reset before deleting, so a later release cannot reuse this press.
        list->setProperty(kPressedRow, -1);
        QListWidgetItem* row = list->itemAt(point);
        if (mouse->button() == Qt::LeftButton && pressed != nullptr && row == pressed &&
            inDeleteZone(list, row, point)) {
            deleteCurveFile(category, pressed);
        }
        // Consumed even when the delete is cancelled, so the release does not also select the row.
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        QListWidgetItem* row = list->itemAt(point);
        setCurveDeleteHover(list, row, inDeleteZone(list, row, point));
        return false;
    }
    case QEvent::Leave:
        setCurveDeleteHover(nullptr, nullptr, false);
        return false;
    // Always consumed. The full row name is shown only when the delegate is a CurveListDelegate.
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto* delegate = qobject_cast<CurveListDelegate*>(list->itemDelegate())) {
            delegate->showFullName(list, list->itemAt(help->pos()), help);
        }
        return true;
    }
    default:
        return false;
    }
}

// Walks every row of both curve lists and sets the hover flag on at most one item: the given item,
// and only when inZone is true. Only rows whose flag actually changes are repainted. Passing a
// null list clears the flag everywhere.
void HIFI_Widget::setCurveDeleteHover(QListWidget* list, QListWidgetItem* item, bool inZone)
{
    for (int category : {int(SoftwareEqStore::Source), int(SoftwareEqStore::Target)}) {
        QListWidget* own = curveList(category);
        for (int row = 0; row < own->count(); ++row) {
            QListWidgetItem* entry = own->item(row);
            const bool hot = inZone && own == list && entry == item;
            if (entry->data(kHoverZoneRole).toBool() != hot) {
                entry->setData(kHoverZoneRole, hot);
                own->viewport()->update(own->visualItemRect(entry));
            }
        }
    }
}

// Returns the load result, so deleteCurveFile can fall back when a neighbour fails to load. Only a
// successful load saves the selection and closes the menu. A failed load leaves both as they were.
bool HIFI_Widget::selectCurveFromItem(int category, QListWidgetItem* item)
{
    if (curveList(category) == nullptr || item == nullptr) {
        return false;
    }
    const QString path = QDir::cleanPath(item->data(kPathRole).toString());
    const bool loaded = category == SoftwareEqStore::Source ? loadSourceCurveFile(path) : loadTargetCurveFile(path);
    if (loaded) {
        saveCurveSelection(category, true, path);
        curveMenu(category)->close();
    }
    return loaded;
}

// Whether the file is the current selection is read from the stored record before removal,
// comparing paths case-insensitively. If removal fails, a warning is logged, a tool tip is shown
// and the list stays untouched.
void HIFI_Widget::deleteCurveFile(int category, QListWidgetItem* item)
{
    QListWidget* list = curveList(category);
    if (list == nullptr || item == nullptr) {
        return;
    }
    const QString path = QDir::cleanPath(item->data(kPathRole).toString());
    const SoftwareEqStore::CurveRecord record = SoftwareEqStore(hifiFolder()).curve(category);
    const bool current = record.imported && record.path.compare(path, Qt::CaseInsensitive) == 0;
    if (!QFile::remove(path)) {
        qWarning("HIFI_Widget::deleteCurveFile // cannot remove %s", qPrintable(path));
        QToolTip::showText(QCursor::pos(), kCurveNotDeleted.in(mChinese), list);
        return;
    }
    const int row = list->row(item);
    // The neighbour is chosen before removal: the row above, or row 1 when row 0 is deleted. For
    // rows [a, b, c], deleting a picks b and deleting c picks b. With a single row, item(1) is
    // null.
    QListWidgetItem* neighbour = list->item(row > 0 ? row - 1 : 1);
    // The hover flags are cleared before takeItem, so no repaint targets the removed item.
    setCurveDeleteHover(nullptr, nullptr, false);
    delete list->takeItem(row);
    const bool rowsRemain = list->count() > 0;
    // The button's menuAvailable property follows whether any rows are left.
    curveButton(category)->setProperty("menuAvailable", rowsRemain);
    const int which = category == SoftwareEqStore::Source ? 0 : 1;
    // Deleting a file that is not selected keeps the current selection.
    if (rowsRemain && !current) {
        curveMenu(category)->close();
        return;
    }
    // When the current file was deleted, the neighbour is tried first. If there are no rows, no
    // neighbour or the load fails, the code falls through to clearing the curve.
    if (rowsRemain && neighbour != nullptr && selectCurveFromItem(category, neighbour)) {
        return;
    }
    if (category == SoftwareEqStore::Source) {
        mEqGraph->clearSourceCurve();
    } else {
        mEqGraph->clearTargetCurve();
    }
    // Shows the category placeholder while other files remain, and "None" when the list is empty.
    setCurveButtonText(curveButton(category), (rowsRemain ? kCurvePlaceholder[which] : kNoCurve).in(mChinese));
    saveCurveSelection(category, false, QString());
    curveMenu(category)->close();
}

// The height is at least 1 and is clipped to the larger room above or below the point under the
// anchor, minus the margin. Example: available top 0, bottom 1079, point at y 900 gives room
// max(179, 900) - 16 = 884. Without a screen at that point the height is not clipped. The
// ActionChanged event makes the menu lay out its widget action again at the new height.
void HIFI_Widget::fitListHeight(QMenu* menu, QListWidget* list, QAction* action, QWidget* anchor, int height)
{
    height = std::max(height, 1);
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height() + TopbarDropdownButton::kMenuGap));
    if (const QScreen* screen = QGuiApplication::screenAt(below)) {
        const QRect available = screen->availableGeometry();
        const int room = std::max(available.bottom() - below.y(), below.y() - available.top()) - kScreenMargin;
        height = std::min(height, room);
    }
    list->setFixedHeight(height);
    QActionEvent changed(QEvent::ActionChanged, action);
    QApplication::sendEvent(menu, &changed);
}

void HIFI_Widget::fitCurveListHeight(QMenu* menu, QListWidget* list, QAction* action, QWidget* anchor)
{
    // Frame on both sides plus the first rows, up to the cap. Example: frame 1 and twelve 30-pixel
    // rows give 2 + 8 * 30 = 242.
    int height = 2 * list->frameWidth();
    for (int row = 0; row < std::min(list->count(), kMaxListedRows); ++row) {
        height += list->sizeHintForRow(row);
    }
    fitListHeight(menu, list, action, anchor, height);
}

void HIFI_Widget::fitPresetListHeight()
{
    int height = 2 * mListWidgetPreset->frameWidth();
    int presetRows = 0;
    for (int row = 0; row < mListWidgetPreset->count(); ++row) {
        // Header rows are added but not counted. For header, 8 presets, header, 3 presets, the
        // second header is still added, and the loop breaks on the ninth preset.
        if (mListWidgetPreset->item(row)->data(kRowKindRole).toInt() == PresetRow && ++presetRows > kMaxListedRows) {
            break;
        }
        height += mListWidgetPreset->sizeHintForRow(row);
    }
    fitListHeight(mMenuPreset, mListWidgetPreset, mWidgetActionPreset, mToolButtonPreset, height);
}

// Runs on aboutToShow. It sizes the list, then resets hover, the pending press, the selection and
// the current row, so each opening starts clean. Focus goes to the list so the keyboard works at
// once.
void HIFI_Widget::prepareCurveMenu(int category)
{
    QListWidget* list = curveList(category);
    fitCurveListHeight(curveMenu(category), list,
                       category == SoftwareEqStore::Source ? mWidgetActionSource : mWidgetActionTarget,
                       curveButton(category));
    setCurveDeleteHover(nullptr, nullptr, false);
    list->setProperty(kPressedRow, -1);
    list->clearSelection();
    list->setCurrentRow(-1);
    list->setFocus(Qt::PopupFocusReason);
}

// Same reset as prepareCurveMenu, for the preset list and its press and hover state.
void HIFI_Widget::preparePresetMenu()
{
    fitPresetListHeight();
    setPresetHover(nullptr, NoZone);
    mPresetPressedItem = nullptr;
    mPresetPressedZone = NoZone;
    mListWidgetPreset->clearSelection();
    mListWidgetPreset->setCurrentRow(-1);
    mListWidgetPreset->setFocus(Qt::PopupFocusReason);
}
