#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QComboBox;

// Looks and pop-up placement shared by the list selectors of the header bars.
namespace ComboBoxLook {

// The closed look for a selector of the given height: no frame until hovered, a dark
// list with grey hover and selection, rows as tall as the selector, a slim scroll bar.
QString closedStyle(int height);

// The editing look of a selector whose name is being typed: a rounded frame.
QString editingStyle(int height);

// Keeps the hover look while the list is open and places the list directly below the
// selector, left edges aligned, exactly as wide as the selector.
void placePopupBelow(QComboBox* comboBox);

// The font, made smaller point by point, with which each text fits the closed
// selector's text field beside its arrow: a long name or value is shown whole
// in a narrow selector instead of being cut by the arrow.
QFont fitToTextField(const QComboBox& comboBox, const QFont& font, const QStringList& texts);

} // namespace ComboBoxLook
