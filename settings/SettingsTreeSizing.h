#pragma once

#include <QList>
#include <QSize>

class ComboBoxS1M3;
class CustomTreeWidget;
class QFont;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class SettingsTreeTexts;

// The sizes of a settings page, all derived from its own size against the
// design size of 440 x 244 pixels (conversions truncate toward zero): its
// width sets the padding and the text button's width, its height the scale
// of everything else.
struct SettingsTreeMetrics
{
    // paddingPer440: the item right padding and indentation at a width of 440 px;
    // topRowPer244: the top-level row height at a height of 244 px.
    static SettingsTreeMetrics of(const QSize& size, int paddingPer440, int topRowPer244 = 36);

    int padding = 0;      // item right padding and tree indentation
    int edge = 0;         // tree top and bottom padding, and the font's pixel size
    int row = 0;          // child row height, combo box height
    int topRow = 0;       // top-level row height
    int icon = 0;         // row icons and icon-sized buttons, square
    int switchHeight = 0; // switches are twice as wide
    QSize textButton;     // the text button of a row (reset, re-enter)
};

// What one sizing pass of a page sizes besides the tree itself.
struct SettingsTreeParts
{
    // The rows and combo boxes of a page's text table.
    static SettingsTreeParts of(const SettingsTreeTexts& texts, int paddingPer440);

    int paddingPer440 = 40;
    int topRowPer244 = 36;
    // Rows: the size hint and font of column 0 (top-level rows are taller).
    QList<QTreeWidgetItem*> rows;
    // Square buttons of icon size (section arrows and the like).
    QList<QPushButton*> iconButtons;
    QList<QPushButton*> switches;
    QPushButton* textButton = nullptr;
    QList<ComboBoxS1M3*> combos;
};

namespace SettingsTreeSizing {

// The pass that every settings page runs on resize, language and font
// changes: the tree's spacing, its scroll bar's style sheet, the font's pixel
// size, row heights, indentation, icon size, and the sizes and fonts of the
// parts. The tree's own style sheet is the same at every size. Leaves the
// items to be laid out again by the caller, after its own extras.
SettingsTreeMetrics apply(CustomTreeWidget& tree, QFont& font, const SettingsTreeParts& parts);

// The drop-down of check-box entries opened from a row (the output range):
// its font and style, sized from the child row height.
void styleCheckMenu(QMenu& menu, const QFont& font, const SettingsTreeMetrics& metrics);

} // namespace SettingsTreeSizing
