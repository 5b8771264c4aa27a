/*
 * Specialises the item-menu button with Menu instances for the top menu and for each submenu, so
 * that setThemeColor can tint every frame, and supplies the style sheet for them.
 */
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"

#include "widgets/selectors/toolbuttons/Menu.h"

ToolButtonS1M4::ToolButtonS1M4(QWidget* parent) : ItemMenuButton(parent, std::make_unique<Menu>(), Rows::Template) {}

Menu* ToolButtonS1M4::frameMenu() const
{
    // The cast holds because the constructor hands the base a Menu.
    return static_cast<Menu*>(mMenu.get());
}

QMenu* ToolButtonS1M4::newSubmenu()
{
    // Submenus are children of the top menu and start with the current theme colour.
    auto* submenu = new Menu(mMenu.get());
    submenu->setFrameThemeColor(mColorText);
    return submenu;
}

void ToolButtonS1M4::setThemeColor(const QColor& color)
{
    mColorText = color;
    frameMenu()->setFrameThemeColor(color);
    for (QMenu* submenu : submenus()) {
        static_cast<Menu*>(submenu)->setFrameThemeColor(color);
    }
    relayout();
    update();
}

QString ToolButtonS1M4::menuStyleSheet() const
{
    const auto rgb = [](const QColor& color) {
        return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
    };
    // Separators use the text colour at alpha 30, and the right arrow's side comes from arrowSide
    // at 0.3 of the button height.
    return QString("QMenu{background:transparent;color:rgb(%1);border: none;border-radius:0px;}"
                   "QMenu::item {padding: 5px 10px 5px 10px;}"
                   "QMenu::item:selected {background:rgb(%2);}"
                   "QMenu::separator {height: 2px;background: rgba(%3, %4, %5,30);margin: 0px 5px 0px 5px;}"
                   "QMenu::right-arrow {width: %6px;height: %6px;subcontrol-origin: padding;"
                   "subcontrol-position: right center;}")
        .arg(rgb(mColorText), rgb(mColorSelected))
        .arg(mColorText.red())
        .arg(mColorText.green())
        .arg(mColorText.blue())
        .arg(arrowSide(height(), 0.3));
}
