/*
 * Template-row item-menu button whose style sheet fills in its four colours and the submenu arrow
 * size.
 */
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"

#include <QMenu>

ToolButtonS1M2::ToolButtonS1M2(QWidget* parent) : ItemMenuButton(parent, std::make_unique<QMenu>(), Rows::Template) {}

QString ToolButtonS1M2::menuStyleSheet() const
{
    // Turns a colour into its three components joined by the separator, e.g. (45, 45, 45) with ","
    // gives "45,45,45".
    const auto rgb = [](const QColor& color, const QString& separator) {
        return QString::number(color.red()) + separator + QString::number(color.green()) + separator +
               QString::number(color.blue());
    };
    return QString("QMenu{background:rgb(%1);color:rgb(%2);border: 1px solid rgb(130, 135, 144);border-radius:3px;}"
                   "QMenu::item {padding: 5px 10px 5px 10px;}"
                   "QMenu::item:selected {background:rgb(%3);}"
                   "QMenu::separator {height: 2px;background: rgb(%4);margin: 0px 5px 0px 5px;}"
                   "QMenu::right-arrow {width: %5px;height: %5px;subcontrol-origin: padding;"
                   "subcontrol-position: right center;}")
        .arg(rgb(mColorBackground, ","), rgb(mColorText, ","), rgb(mColorSelected, ","), rgb(mColorSeparator, ", "))
        .arg(arrowSide(height(), 0.5));
}
