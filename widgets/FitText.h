#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Keeps texts inside their widgets: the font is made smaller, point by point,
// until every text fits its room, so a long text in a small box (or a longer
// translation) is never clipped.
namespace FitText {

// Each pair is a text and its room (width and height) in pixels.
QFont shrinkToFit(QFont font, const QList<QPair<QString, QSize>>& texts);

// The font, or one of fewer whole pixels, whose line holds the text within
// the room: its advance at most the width, its height at most the height.
// Finer than whole points, for captions of a few pixels; a text that fits
// at no size gets 2 pixels.
QFont shrinkPixelsToFit(const QFont& font, const QString& text, const QSize& room);

// The rooms are the widgets' own sizes, less the indicator of a check box or
// radio button and a few pixels of air in a button.
QFont fitToWidths(const QFont& font, std::initializer_list<QWidget*> widgets);

// Places a one-line label on its row. A font fitted to a row's height may
// be a little taller than the row; the label then grows about the row's
// middle to the font's line height, so its text stays where the row centres
// it and descenders are not cut off.
void placeLine(QWidget& label, const QRect& row);

} // namespace FitText
