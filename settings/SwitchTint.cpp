/*
 * Builds one icon from two project images, each tinted with a given colour, and puts it on
 * switches in place of the pictures their style sheets or the shared pictures showed.
 */
#include "settings/SwitchTint.h"

#include "widgets/TintPixmap.h"
#include "widgets/WidgetPicture.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>

QIcon SwitchTint::icon(const QColor& colour)
{
    // An invalid colour gives a null icon, which makes apply() return false without touching any
    // switch.
    if (!colour.isValid()) {
        return {};
    }
    // Converting first means red, green and blue are read as RGB even for an HSV or CMYK colour.
    const QColor rgb = colour.toRgb();
    QIcon icon;
    const std::pair<const char*, QIcon::State> images[] = {{":/Icon/GameSwitchOff.png", QIcon::Off},
                                                           {":/Icon/GameSwitchOn.png", QIcon::On}};
    for (const auto& [path, state] : images) {
        QPixmap pixmap(QString::fromLatin1(path));
        tintPixmap(pixmap, rgb.red(), rgb.green(), rgb.blue());
        // The Off pixmap shows while the button is unchecked and the On pixmap while it is
        // checked.
        icon.addPixmap(pixmap, QIcon::Normal, state);
    }
    return icon;
}

bool SwitchTint::apply(const QColor& colour, const QList<QPushButton*>& switches)
{
    const QIcon tinted = icon(colour);
    if (tinted.isNull()) {
        return false;
    }
    // An empty list returns true and changes nothing.
    for (QPushButton* button : switches) {
        // The sheet is emptied and WidgetPicture is given an empty path before the tinted icon is
        // set.
        button->setStyleSheet(QString());
        WidgetPicture::showOnButton(*button, QString());
        button->setIcon(tinted);
    }
    return true;
}
