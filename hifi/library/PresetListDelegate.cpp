/*
 * Draws the preset list's rows by their kind role. Headers go through the base delegate with
 * highlight states removed, and the local header gets a "+" in its create zone. Separators are
 * left to the base delegate. Preset rows pass through rowText and paintRow, then get their zone
 * icons when the row is hovered and not being renamed. Zone positions come from the viewport
 * width, as in the page's hit tests. The rename editor is filled only on its first setEditorData
 * call and stretched across the viewport. helpEvent shows a cut name in full beside the list.
 */
#include "hifi/library/PresetListDelegate.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/library/LibraryRows.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

using namespace LibraryRows;

namespace {

// Dynamic property set on the editor itself, so the "already filled" mark lives and dies with that
// editor.
const char* const kEditorInitialised = "presetRenameEditorInitialized";

struct ZoneIcon
{
    int zone;
    const char* resource;
};

// Icons drawn in this order inside their zones; the delete zone is absent because it is drawn as a
// cross by paintCross.
const ZoneIcon kZoneIcons[] = {{RenameZone, ":/Icon/Rename EQ.svg"},
                               {DuplicateZone, ":/Icon/Dublicate EQ.svg"},
                               {ExportZone, ":/Icon/Export EQ to device.svg"}};

// True only for a local-file preset with a non-empty path; Default and device sets give false. It
// decides the rename icon, the delete cross and the wider 112 px text margin.
bool hasPath(const QModelIndex& index)
{
    return presetKindOf(index.data(kIdRole).toInt()) == LocalFile && !index.data(kPathRole).toString().isEmpty();
}

} // namespace

void PresetListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int kind = index.data(kRowKindRole).toInt();
    if (kind == LocalHeader || kind == DeviceHeader) {
        paintHeader(painter, option, index);
        return;
    }
    if (kind == Separator) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    // The hover comes from kHoveredRole, which the page sets, replacing the view's own mouse-over
    // flag so that the background and paintZoneIcons agree on which row is hovered.
    row.state.setFlag(QStyle::State_MouseOver, index.data(kHoveredRole).toBool());
    // The viewport width rather than option.rect places text and zones against the same right edge
    // the page's zone hit tests use.
    const int width = rowWidth(painter, option);
    const RowText text = presetText(row, index, width);
    const bool renaming = index.data(kRenamingRole).toBool();
    // While renaming, the background is still painted but the text and icons are not, leaving the
    // row to the editor.
    paintRow(painter, row, text, width, !renaming);
    if (!renaming) {
        paintZoneIcons(painter, row, index, width);
    }
}

void PresetListDelegate::paintHeader(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyleOptionViewItem header = option;
    // Headers never show selection, hover or focus, and are painted as enabled whatever the
    // model's flags say.
    header.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    header.state |= QStyle::State_Enabled;
    QStyledItemDelegate::paint(painter, header, index);
    if (index.data(kRowKindRole).toInt() != LocalHeader) {
        return;
    }
    const int right = option.rect.right();
    const int top = zoneTop(option.rect);
    // Centre of the create zone, whose left edge is right - 27. For example right = 299 gives (598
    // - 27) / 2 = 285 and top = 10 gives y = 23. The zone spans 272 to 299, so the odd half pixel
    // is dropped.
    const int x = (2 * right - (kZoneSize - 1)) / 2;
    const int y = (2 * top + (kZoneSize - 1)) / 2;
    painter->save();
    painter->setPen(QPen(index.data(kHoverZoneRole).toInt() == CreateZone ? hotColour() : QColor(Qt::white), 2,
                         Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // Two 10 px strokes crossing at the zone centre form the "+".
    painter->drawLine(x - 5, y, x + 5, y);
    painter->drawLine(x, y - 5, x, y + 5);
    painter->restore();
}

void PresetListDelegate::paintZoneIcons(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                        int width) const
{
    const int kind = presetKindOf(index.data(kIdRole).toInt());
    // Only local and Default presets carry icons, and only on the hovered row; device sets get
    // none.
    if ((kind != LocalFile && kind != DefaultPreset) || !index.data(kHoveredRole).toBool()) {
        return;
    }
    const bool local = hasPath(index);
    const int hot = index.data(kHoverZoneRole).toInt();
    // The viewport's last pixel column, the right argument zoneLeft expects.
    const int right = width - 1;
    const int top = zoneTop(option.rect);
    // The device pixel ratio lets tintedIcon render the pixmap at the screen's resolution.
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const ZoneIcon& icon : kZoneIcons) {
        if (icon.zone == RenameZone && !local) {
            continue;
        }
        const QColor colour = hot == icon.zone ? hotColour() : QColor(Qt::white);
        painter->drawPixmap(QPoint(zoneLeft(icon.zone, right) + kIconInset, top + kIconInset),
                            tintedIcon(QString::fromLatin1(icon.resource), colour, kIconSize, ratio));
    }
    painter->restore();
    // The delete cross is drawn after restore, through paintCross, and only for rows with a path.
    if (local) {
        paintCross(painter, zoneLeft(DeleteZone, right), top, hot == DeleteZone ? deleteColour() : QColor(Qt::white));
    }
}

LibraryListDelegate::RowText PresetListDelegate::presetText(const QStyleOptionViewItem& option,
                                                            const QModelIndex& index, int width) const
{
    // For example, a 300 px row keeps its text in x 0 to 187 with a path (112 px margin) and in x
    // 0 to 215 without one (84 px).
    return rowText(option, width, hasPath(index) ? kLocalPresetTextMargin : kPresetTextMargin);
}

QWidget* PresetListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor != nullptr) {
        // The editor shows the arrow cursor instead of its default one.
        editor->setCursor(Qt::ArrowCursor);
    }
    return editor;
}

void PresetListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A later call for the same editor returns here, so new data for the row cannot replace what
    // is being typed. The first call fills the editor and selects all of its text, so typing
    // replaces the name.
    if (editor->property(kEditorInitialised).toBool()) {
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
    editor->setProperty(kEditorInitialised, true);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->selectAll();
    }
}

void PresetListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    const QWidget* parent = editor->parentWidget();
    // With a parent, the editor spans the parent's full width, inset 4 px on each side; without
    // one, it spans the row. It is inset 2 px vertically. For example, a 300 px parent and a row
    // from y 40 to 67 give (4, 42) to (295, 65).
    const int left = parent != nullptr ? 4 : option.rect.left() + 4;
    const int right = parent != nullptr ? parent->width() - 1 - 4 : option.rect.right() - 4;
    editor->setGeometry(QRect(QPoint(left, option.rect.top() + 2), QPoint(right, option.rect.bottom() - 2)));
}

bool PresetListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // Non-preset rows and a row being renamed hide any tooltip and return false, leaving the event
    // to the view.
    if (event == nullptr || view == nullptr || index.data(kRowKindRole).toInt() != PresetRow ||
        index.data(kRenamingRole).toBool()) {
        QToolTip::hideText();
        return false;
    }
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget* viewport = view->viewport();
    // Same width as paint, so the hit rectangle is the painted text's.
    const RowText text = presetText(row, index, viewport->width());
    if (!text.rect.contains(event->pos()) || !text.elided()) {
        QToolTip::hideText();
        return false;
    }
    const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
    const int advance = QFontMetrics(row.font).horizontalAdvance(text.full);
    // The tip goes 6 px right of the viewport at the row's top. If the screen's available right
    // edge is before x + advance + 16, it moves left of the viewport instead. For example, origin
    // x 100, a 300 px viewport and a 200 px name give x 405; if that does not fit, x is 100 - 200
    // - 22 = -122.
    QPoint at(origin.x() + viewport->width() - 1 + 6, viewport->mapToGlobal(option.rect.topLeft()).y());
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen != nullptr && screen->availableGeometry().right() < at.x() + advance + 16) {
        at.setX(origin.x() - advance - 22);
    }
    // Passing text.rect hides the tip once the pointer leaves the text; returning true marks the
    // event handled.
    QToolTip::showText(at, HIFI_Widget::escapedToolTip(text.full), view->viewport(), text.rect);
    return true;
}
