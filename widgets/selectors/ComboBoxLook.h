#pragma once

#include <QString>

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

} // namespace ComboBoxLook
