/*
 * Paints the curve list rows and shows their full-name tool tips using the shared
 * LibraryListDelegate helpers. paint() and showFullName() both lay the text out with rowText, the
 * viewport width and kCurveTextMargin. The tool tip therefore covers exactly the area where the
 * painted name was cut.
 */
#include "hifi/library/CurveListDelegate.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/library/PresetListDelegate.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QPainter>
#include <QToolTip>

using namespace LibraryRows;

void CurveListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const int width = rowWidth(painter, option);
    paintRow(painter, row, rowText(row, width, kCurveTextMargin), width, true);
    if (option.state.testFlag(QStyle::State_MouseOver)) {
        // kHoverZoneRole is read from the item; when it is true, the cross takes the delete colour
        // instead of white.
        const bool hot = index.data(kHoverZoneRole).toBool();
        paintCross(painter, zoneLeft(DeleteZone, width - 1), zoneTop(option.rect),
                   hot ? PresetListDelegate::deleteColour() : QColor(Qt::white));
    }
}

void CurveListDelegate::showFullName(QListWidget* list, QListWidgetItem* item, const QHelpEvent* event) const
{
    // Any missing argument hides the tip and shows nothing.
    if (list == nullptr || item == nullptr || event == nullptr) {
        QToolTip::hideText();
        return;
    }
    QStyleOptionViewItem row;
    // No paint option exists here, so the row's option is built by hand from the list, its item
    // rectangle and the item's own data.
    row.initFrom(list);
    row.widget = list;
    row.rect = list->visualItemRect(item);
    initStyleOption(&row, list->model()->index(list->row(item), 0));
    const RowText text = rowText(row, list->viewport()->width(), kCurveTextMargin);
    if (!text.rect.contains(event->pos()) || !text.elided()) {
        QToolTip::hideText();
        return;
    }
    // Passing text.rect makes the tip close once the mouse leaves the text area. The full name
    // goes through escapedToolTip before it is shown.
    QToolTip::showText(event->globalPos(), HIFI_Widget::escapedToolTip(text.full), list->viewport(), text.rect);
}
