#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;

// Looks shared by the list selectors of the header bars.
namespace ComboBoxLook {

// The closed look for a selector of the given height: no frame until hovered, a dark
// list with grey hover and selection, rows as tall as the selector, a slim scroll bar.
QString closedStyle(int height);

// The editing look of a selector whose name is being typed: a rounded frame.
QString editingStyle();

// The drop-down arrow of a selector in either look, a square of half its
// height at the left of its drop-down, drawn from the one shared decoded
// picture: the sheets name no image, which each selector's sheet would
// decode again for itself at every new height. The selectors paint it after
// QComboBox's own painting.
QRect arrowRect(const QComboBox& comboBox);
void paintArrow(QComboBox& comboBox);

// The font, made smaller point by point, with which each text fits the closed
// selector's text field beside its arrow: a long name or value is shown whole
// in a narrow selector instead of being cut by the arrow.
QFont fitToTextField(const QComboBox& comboBox, const QFont& font, const QStringList& texts);

} // namespace ComboBoxLook
