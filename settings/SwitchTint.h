#pragma once

#include <QIcon>
#include <QList>

class QColor;
class QPushButton;

// The theme colour on the switches of the settings pages: the project's
// monochrome switch images, tinted, replace the images that the switches'
// style sheets show.
namespace SwitchTint {

// The off image for the unchecked state and the on image for the checked
// state, both in the colour; a null icon for an invalid colour.
QIcon icon(const QColor& colour);

// Gives the switches the tinted images. An invalid colour (a theme text that
// names no colour) changes nothing and gives false.
bool apply(const QColor& colour, const QList<QPushButton*>& switches);

} // namespace SwitchTint
