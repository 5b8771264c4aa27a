#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// The texts of a window that do not fit their widgets, as "objectName: text":
// a label whose text (wrapped, where it wraps) needs more room than its
// contents, or a button whose text and padding are wider or taller than the
// button. Only the widgets that show with the window count (the current page
// of a stack, not the others); the window itself may be hidden.
QStringList clippedTexts(const QWidget& window);

// Where a one-line label placed on a row lies: the row, grown about its
// middle to the label font's line height where that is taller.
QRect lineOnRow(const QWidget& label, const QRect& row);
