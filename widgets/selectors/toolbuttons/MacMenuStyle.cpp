/*
 * Gives each drop-down menu its own proxy style around a newly created style of the creator's
 * kind, plus a dark palette, and redraws arrows with a process-wide palette of the same colours.
 * install builds the style, parents it to the menu so the menu deletes it, and sets both style and
 * palette. sharedPalette keys a static hash by the raw colour bytes of every group and role, so
 * palettes with equal colours all come back as the first one stored. drawPrimitive swaps that
 * palette in for the four arrow elements only.
 */
#include "widgets/selectors/toolbuttons/MacMenuStyle.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

// A new style of the creator's kind, or of the application's when the creator's
// style has no factory name (a style-sheet style); null lets the proxy fall
// back to the desktop style.
QStyle* freshStyleOf(const QWidget* creator)
{
    // The creator's style is tried first, then the application's; with a null creator only the
    // application's is tried.
    for (const QStyle* style : {creator ? creator->style() : nullptr, QApplication::style()}) {
        if (style && !style->name().isEmpty()) {
            if (QStyle* fresh = QStyleFactory::create(style->name())) {
                return fresh;
            }
        }
    }
    return nullptr;
}

// A copy of the option with the palette of the process of its colours.
template <typename Option> Option withSharedPalette(const Option& option)
{
    // The copy keeps every other field of the option; only its palette is replaced.
    Option copy(option);
    copy.palette = MacMenuStyle::sharedPalette(option.palette);
    return copy;
}

} // namespace

MacMenuStyle::MacMenuStyle(const QWidget* creator) : QProxyStyle(freshStyleOf(creator)) {}

MacMenuStyle* MacMenuStyle::install(QMenu* menu, const QWidget* creator)
{
    auto* style = new MacMenuStyle(creator);
    // With the menu as its parent, the style is deleted together with the menu.
    style->setParent(menu);
    menu->setStyle(style);
    // Same greys as the item buttons' default background (45) and selection (66) colours.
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
    // setColor without a group sets all groups, so the Disabled overrides below must come after
    // these loops or they would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Highlight, QColor(66, 66, 66));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return palette;
}

QPalette MacMenuStyle::sharedPalette(const QPalette& palette)
{
    // Lives for the process and grows by one entry for each distinct set of colours seen; nothing
    // removes entries.
    static QHash<QByteArray, QPalette> palettes;
    QByteArray colours;
    // One 4-byte QRgb per group and role, in group-major order, so equal colours always give equal
    // keys.
    colours.reserve(int(QPalette::NColorGroups * QPalette::NColorRoles * sizeof(QRgb)));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // The alpha is part of the key, so colours that differ only in transparency get
            // separate entries.
            const QRgb rgba = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            colours.append(reinterpret_cast<const char*>(&rgba), sizeof(rgba));
        }
    }
    auto it = palettes.constFind(colours);
    if (it == palettes.constEnd()) {
        // The first palette seen with these colours is stored and returned from then on.
        it = palettes.insert(colours, palette);
    }
    return *it;
}

void MacMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown ||
                       element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if (arrow && option != nullptr) {
        // A menu item keeps its concrete option type, so fields such as its text and rect survive;
        // a plain QStyleOption copy would drop them.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const QStyleOptionMenuItem copy = withSharedPalette(*item);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        } else {
            const QStyleOption copy = withSharedPalette(*option);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        }
        return;
    }
    // Every other primitive is drawn with the option as given.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
