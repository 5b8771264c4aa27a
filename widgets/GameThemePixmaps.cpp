/*
 * Holds one pixmap per picture in function-local statics, each loaded on its first call. tint
 * passes both pictures to tintPixmap with the colour's red, green and blue; an invalid colour
 * returns before either is touched.
 */
#include "widgets/GameThemePixmaps.h"

#include "widgets/TintPixmap.h"

#include <QColor>
#include <QPixmap>

QPixmap& GameThemePixmaps::collapse()
{
    static QPixmap picture(QStringLiteral(":/Icon/GameCollapse.png"));
    return picture;
}

QPixmap& GameThemePixmaps::expand()
{
    static QPixmap picture(QStringLiteral(":/Icon/GameExpand.png"));
    return picture;
}

void GameThemePixmaps::tint(const QColor& colour)
{
    if (!colour.isValid()) {
        return;
    }
    tintPixmap(collapse(), colour.red(), colour.green(), colour.blue());
    tintPixmap(expand(), colour.red(), colour.green(), colour.blue());
}
