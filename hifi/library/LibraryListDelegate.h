#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// What the two library list delegates share: the row text cut in the middle
// to the room the action zones leave, a background pass over the whole row
// (selection, hover and the sheet's row background) and a text pass clipped
// to the text's room, the delete cross, and the icons tinted by their state.
class LibraryListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    struct RowText
    {
        QRect rect;
        QString full;
        QString shown;
        bool elided() const { return shown != full; }
    };

    // The text of an initialised option in x 0 ... width - margin - 1 of its
    // row, cut in the middle to the style's text room less 2 px.
    static RowText rowText(const QStyleOptionViewItem& option, int width, int margin);

    // The icon of a resource SVG at size x size, its alpha kept and its
    // colour replaced; each file is read once for the program's lifetime.
    static QPixmap tintedIcon(const QString& resource, const QColor& colour, int size, qreal ratio);

protected:
    // The width of the list's viewport (the painted device's when there is
    // no list).
    static int rowWidth(const QPainter* painter, const QStyleOptionViewItem& option);
    // The background over the whole row; with showText, the text after it.
    static void paintRow(QPainter* painter, const QStyleOptionViewItem& option, const RowText& text, int width,
                         bool showText);
    // The 12 px cross of a delete zone whose left edge and top are given.
    static void paintCross(QPainter* painter, int zoneLeft, int zoneTop, const QColor& colour);
};
