/*
 * Turns a page's current size into pixel metrics and pushes them onto the tree, its scroll bar,
 * its rows and the controls collected in SettingsTreeParts. It also styles the check-box menu.
 * SettingsTreeMetrics::of() computes the numbers. SettingsTreeParts::of() gathers rows and combos
 * from the text table, while callers add icon buttons, switches and the text button themselves.
 * apply() uses both and returns the metrics, so the caller can reuse them, for example for
 * styleCheckMenu().
 */
#include "settings/SettingsTreeSizing.h"

#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeTexts.h"
#include "widgets/Restyle.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Per-440 and per-244 inputs scale against these design sizes.
constexpr double kDesignWidth = 440.0;
constexpr double kDesignHeight = 244.0;

// %1 is the bar width, %2 the right padding, %3 the handle radius and %4 the minimum handle
// height; apply() derives all four from the row height.
const char kScrollBarStyle[] = "\n        QScrollBar:vertical {\n            background: transparent;\n"
                               "            width: %1px;\n            margin: 0;\n            padding-right: %2px;\n"
                               "        }\n        QScrollBar::handle:vertical {\n"
                               "            background: rgba(68,68,68,1);\n            border-radius: %3px;\n"
                               "            min-height: %4px;\n        }\n"
                               "        QScrollBar::handle:vertical:hover {\n"
                               "            background: rgba(90,90,90,1);\n        }\n"
                               "        QScrollBar::add-line:vertical,\n        QScrollBar::sub-line:vertical {\n"
                               "            height: 0px;\n            border: none;\n            background: none;\n"
                               "        }\n        QScrollBar::add-page:vertical,\n"
                               "        QScrollBar::sub-page:vertical {\n            background: transparent;\n"
                               "        }\n    ";

// %1 is the menu's side padding and fills both places it appears; %2 is the item's vertical
// padding, %3 the item's left padding and %4 the indicator side.
const char kCheckMenuStyle[] = "QMenu{background-color:#2b2b2b;border:1px solid #444;padding:0px %1px 0px %1px;}"
                               "QMenu::item{padding:%2px 0px %2px %3px;color:rgba(166, 166, 166, 1);}"
                               "QMenu::indicator{image:url(:/Icon/BtnCheckOff.png);width:%4px;height:%4px;"
                               "background:transparent;}"
                               "QMenu::indicator:checked{image:url(:/Icon/BtnCheckOn.png);}";

QString shortest(double value)
{
    // Gives the shortest text that reads back as the same double, with no fixed digit count and a
    // '.' decimal point in any locale.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

SettingsTreeMetrics SettingsTreeMetrics::of(const QSize& size, int paddingPer440, int topRowPer244)
{
    // The rows follow the page's height; rows that do not fit it scroll.
    const double scale = size.height() / kDesignHeight;
    SettingsTreeMetrics metrics;
    // Example: a width of 880 with paddingPer440 40 gives 880 / 440 * 40 = 80.
    metrics.padding = int(size.width() / kDesignWidth * paddingPer440);
    // Example: a height of 488 gives scale 2, edge 18, row 52, topRow 72 (default 36), icon
    // int(28.6) = 28 and switchHeight int(36.4) = 36.
    metrics.edge = int(9 * scale);
    metrics.row = int(26 * scale);
    metrics.topRow = int(topRowPer244 * scale);
    metrics.icon = int(0.55 * metrics.row);
    metrics.switchHeight = int(0.7 * metrics.row);
    // Continuing: margin int(8.64) = 8, and the text button is int(880 * 0.12) = 105 wide and
    // int((72 - 16) * 0.75) = 42 high.
    const int margin = int(metrics.topRow * 0.12);
    metrics.textButton = QSize(int(size.width() * 0.12), int((metrics.topRow - 2 * margin) * 0.75));
    return metrics;
}

SettingsTreeParts SettingsTreeParts::of(const SettingsTreeTexts& texts, int paddingPer440)
{
    SettingsTreeParts parts;
    parts.paddingPer440 = paddingPer440;
    parts.rows = texts.items();
    for (QObject* control : texts.controls()) {
        // Only ComboBoxS1M3 controls are kept; buttons and menus are skipped, and topRowPer244
        // keeps its default.
        if (auto* combo = qobject_cast<ComboBoxS1M3*>(control)) {
            parts.combos.append(combo);
        }
    }
    return parts;
}

SettingsTreeMetrics SettingsTreeSizing::apply(CustomTreeWidget& tree, QFont& font, const SettingsTreeParts& parts)
{
    // The size is read at call time, so calling before the tree reaches its final size gives
    // metrics for the old size.
    const SettingsTreeMetrics m = SettingsTreeMetrics::of(tree.size(), parts.paddingPer440, parts.topRowPer244);
    restyle(&tree, CustomTreeWidget::rowSheet());
    tree.setSpacing(m.edge, m.padding);
    // Edge is zero only for a page under 28 px high (9 * h / 244 < 1); the font then keeps its
    // size.
    if (m.edge > 0) {
        font.setPixelSize(m.edge); // Qt keeps the old size, with a warning, for anything smaller
    }
    for (QTreeWidgetItem* item : parts.rows) {
        // Only the height matters in the hint: child rows get row and top-level rows get topRow.
        item->setSizeHint(0, QSize(0, item->parent() ? m.row : m.topRow));
        item->setFont(0, font);
    }
    restyle(tree.verticalScrollBar(),
            QString::fromLatin1(kScrollBarStyle).arg(m.row / 2).arg(m.row / 4).arg(m.row / 8).arg(m.row));
    tree.setIndentation(m.padding);
    tree.setIconSize(QSize(m.icon, m.icon));
    for (QPushButton* button : parts.iconButtons) {
        button->setFixedSize(m.icon, m.icon);
        button->setIconSize(QSize(m.icon, m.icon));
    }
    for (QPushButton* button : parts.switches) {
        // Example: a switchHeight of 18 gives a 36 x 18 button and icon.
        button->setFixedSize(2 * m.switchHeight, m.switchHeight);
        button->setIconSize(QSize(2 * m.switchHeight, m.switchHeight));
    }
    if (parts.textButton) {
        parts.textButton->setFixedSize(m.textButton);
        parts.textButton->setFont(font);
    }
    for (ComboBoxS1M3* combo : parts.combos) {
        combo->setFixedHeight(m.row);
        combo->setFont(font);
        // This is the same 0.55 fraction of the row that the row icons use.
        combo->setIndicatorScale(0.55);
    }
    return m;
}

void SettingsTreeSizing::styleCheckMenu(QMenu& menu, const QFont& font, const SettingsTreeMetrics& metrics)
{
    menu.setFont(font);
    // The row is taken as a double so the fractions stay fractional; row 26 gives about 7.8, 6.5,
    // 5.2 and 10.4 px.
    const double row = metrics.row;
    restyle(&menu, QString::fromLatin1(kCheckMenuStyle)
                       .arg(shortest(0.3 * row), shortest(0.25 * row), shortest(0.2 * row), shortest(0.4 * row)));
}
