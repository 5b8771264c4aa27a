#include "widgets/selectors/toolbuttons/MacMenuStyle.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>

namespace {

// A new style of the creator's kind, or of the application's when the creator's
// style has no factory name (a style-sheet style); null lets the proxy fall
// back to the desktop style.
QStyle* freshStyleOf(const QWidget* creator)
{
    for (const QStyle* style : {creator ? creator->style() : nullptr, QApplication::style()}) {
        if (style && !style->name().isEmpty()) {
            if (QStyle* fresh = QStyleFactory::create(style->name())) {
                return fresh;
            }
        }
    }
    return nullptr;
}

} // namespace

MacMenuStyle::MacMenuStyle(const QWidget* creator) : QProxyStyle(freshStyleOf(creator)) {}

MacMenuStyle* MacMenuStyle::install(QMenu* menu, const QWidget* creator)
{
    auto* style = new MacMenuStyle(creator);
    style->setParent(menu);
    menu->setStyle(style);
    menu->setPalette(menuPalette());
    return style;
}

QPalette MacMenuStyle::menuPalette()
{
    const QColor panel(45, 45, 45);
    const QColor text(216, 216, 216);
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, panel);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Highlight, QColor(66, 66, 66));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return palette;
}
