#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// The texts of a window that do not fit their widgets, as "objectName: text"
// (the class name for a widget without a name): a label whose text (wrapped,
// where it wraps, or each of the lines it breaks at its line feeds) needs
// more room than its contents, or a button whose text and padding are wider
// or taller than the button. Buttons that paint only pictures (the Game
// page's image buttons) draw no text and do not count. Only the widgets that
// show with the window count (the current page of a stack, not the others);
// the window itself may be hidden.
QStringList clippedTexts(const QWidget& window);

// Where a one-line label placed on a row lies: the row, grown about its
// middle to the label font's line height where that is taller.
QRect lineOnRow(const QWidget& label, const QRect& row);
