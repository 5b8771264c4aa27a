#pragma once

class QColor;
class QPixmap;

// The two pictures of the Game page that wear the theme colour,
// ":/Icon/GameCollapse.png" and ":/Icon/GameExpand.png": one copy of each
// per process, loaded on first use and tinted in place, so every widget that
// draws them from here shows the current tint.
namespace GameThemePixmaps {

QPixmap& collapse();
QPixmap& expand();

// Recolours both pictures, each keeping its alpha; an invalid colour changes nothing.
void tint(const QColor& colour);

} // namespace GameThemePixmaps
