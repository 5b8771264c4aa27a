/*
 * A plain-QMenu variant of the item-menu button with hover rows; its style sheet gives the menu a
 * grey border and colours it from the base's colour members.
 */
#include "widgets/selectors/toolbuttons/ToolButtonS1M5.h"

#include <QMenu>

ToolButtonS1M5::ToolButtonS1M5(QWidget* parent) : ItemMenuButton(parent, std::make_unique<QMenu>(), Rows::Hover)
{
    setOwnFont(font());
}

QString ToolButtonS1M5::menuStyleSheet() const
{
    // The padding follows the CSS order top, right, bottom, left, taken from kItemMargins.
    return QString("QMenu{ background: %1; color: %2; border: 1px solid rgb(130, 135, 144); border-radius:3px; }"
                   "QMenu::item { padding: %5px %6px %7px %8px; }"
                   "QMenu::item:selected { background: %3; }"
                   "QMenu::separator { height: 2px; background: %4; margin: 0px 5px 0px 5px; }")
        .arg(mColorBackground.name(), mColorText.name(), mColorSelected.name(), mColorSeparator.name())
        .arg(kItemMargins.top())
        .arg(kItemMargins.right())
        .arg(kItemMargins.bottom())
        .arg(kItemMargins.left());
}
