/*
 * Provides the drawing helpers shared by the library list delegates: text layout with middle
 * eliding, cached tinted SVG icons, row painting and the delete cross. A delegate takes the row
 * width from rowWidth, lays out the text with rowText, then paints with paintRow and overlays such
 * as paintCross.
 */
#include "hifi/library/LibraryListDelegate.h"

#include "hifi/library/LibraryRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

LibraryListDelegate::RowText LibraryListDelegate::rowText(const QStyleOptionViewItem& option, int width, int margin)
{
    RowText text;
    // The text area starts at x = 0 and ends margin pixels before the row's right edge, and a
    // negative width clamps to 0. For example, width 221 with margin 30 gives a 191-pixel area.
    text.rect = QRect(0, option.rect.top(), std::max(0, width - margin), option.rect.height());
    text.full = option.text;
    QStyleOptionViewItem room = option;
    room.rect = text.rect;
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    // The style's text rectangle inside that area, after the style's own padding, is the width
    // actually available.
    const int roomWidth = style->subElementRect(QStyle::SE_ItemViewItemText, &room, option.widget).width();
    // Two pixels are kept free; an available width below 3 becomes 0.
    text.shown = QFontMetrics(option.font).elidedText(text.full, Qt::ElideMiddle, roomWidth < 3 ? 0 : roomWidth - 2);
    return text;
}

QPixmap LibraryListDelegate::tintedIcon(const QString& resource, const QColor& colour, int size, qreal ratio)
{
    // Both caches are static and are never cleared. Renderers are keyed by resource, and pixmaps
    // by resource, colour, size and ratio, for example ":/x.svg|#ff0000|16|2".
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    static QHash<QString, QPixmap> tinted;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(resource, colour.name()).arg(size).arg(ratio);
    const auto found = tinted.constFind(key);
    if (found != tinted.constEnd()) {
        return *found;
    }
    std::unique_ptr<QSvgRenderer>& renderer = renderers[resource];
    if (!renderer) {
        // A renderer that cannot read its resource is still stored, so the warning appears once
        // and that icon comes out transparent.
        renderer = std::make_unique<QSvgRenderer>(resource);
        if (!renderer->isValid()) {
            qWarning("LibraryListDelegate::tintedIcon // cannot read %s", qPrintable(resource));
        }
    }
    // The pixel count is rounded up; for example, size 15 at ratio 1.5 gives 22.5, which becomes
    // 23 pixels.
    const int pixels = int(std::ceil(size * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(0, 0, size, size));
        // SourceIn keeps the drawn shape's alpha and replaces its colour, so the whole glyph takes
        // the given colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, size, size), colour);
    }
    tinted.insert(key, pixmap);
    return pixmap;
}

int LibraryListDelegate::rowWidth(const QPainter* painter, const QStyleOptionViewItem& option)
{
    // The viewport width, not option.rect, is used so that every row spans the visible list.
    // Without a view, the painter's device width is used.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        return view->viewport()->width();
    }
    return painter->device()->width();
}

void LibraryListDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option, const RowText& text,
                                   int width, bool showText)
{
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    // The first pass paints the whole row's background, selection and hover with the text removed.
    // The second pass draws the text clipped to text.rect, so it never reaches the zone to the
    // right.
    QStyleOptionViewItem background = option;
    background.rect = QRect(0, option.rect.top(), width, option.rect.height());
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    if (!showText) {
        return;
    }
    QStyleOptionViewItem shown = option;
    shown.text = text.shown;
    shown.textElideMode = Qt::ElideMiddle;
    shown.rect = text.rect;
    painter->save();
    painter->setClipRect(text.rect);
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, option.widget);
    painter->restore();
}

void LibraryListDelegate::paintCross(QPainter* painter, int zoneLeft, int zoneTop, const QColor& colour)
{
    using namespace LibraryRows;
    painter->save();
    // Draws two 2-pixel lines with round caps, corner to corner across kCrossSize, inset from the
    // zone's top-left. save and restore leave the caller's painter state unchanged.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int left = zoneLeft + kCrossInset;
    const int top = zoneTop + kCrossInset;
    painter->drawLine(left, top, left + kCrossSize, top + kCrossSize);
    painter->drawLine(left + kCrossSize, top, left, top + kCrossSize);
    painter->restore();
}
