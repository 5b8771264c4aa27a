/*
 * Wraps the tree's row builders so that each new row's column-0 caption is recorded in both
 * languages in the text table. Each row's control is read back from the row, named after its
 * attribute and registered for later language passes. Items and controls are appended in build
 * order, which the table's passes follow. The static helpers find a page's combo by name or select
 * an entry without the page sending a change.
 */
#include "settings/SettingsTreeRows.h"

#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeTexts.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QPushButton>
#include <QSignalBlocker>

SettingsTreeRows::SettingsTreeRows(CustomTreeWidget& tree, SettingsTreeTexts& texts) : mTree(tree), mTexts(texts) {}

SettingsTreeRows::Row<QPushButton> SettingsTreeRows::section(const QString& iconPath, const QString& english,
                                                             const QString& chinese)
{
    QTreeWidgetItem* item = mTree.addSectionItem(iconPath, 0, true);
    mTexts.setItemTexts(item, english, chinese);
    return {item, mTree.rowControl<QPushButton>(item)};
}

SettingsTreeRows::Row<ComboBoxS1M3> SettingsTreeRows::combo(QTreeWidgetItem* parent, const QString& iconPath,
                                                            const QString& english, const QString& chinese,
                                                            const QString& attribute, const QStringList& englishEntries,
                                                            const QStringList& chineseEntries)
{
    // The entry count follows the English list.
    QTreeWidgetItem* item = mTree.addComboItem(parent, iconPath, 0, int(englishEntries.size()));
    mTexts.setItemTexts(item, english, chinese);
    auto* combo = mTree.rowControl<ComboBoxS1M3>(item);
    // holdsEntry() later finds the combo by this name.
    combo->setObjectName(attribute);
    // With both lists empty, the combo is only listed: sizing still finds it through controls(),
    // but apply() never rewrites its entries.
    if (englishEntries.isEmpty() && chineseEntries.isEmpty()) {
        mTexts.addControl(combo);
    } else {
        mTexts.setControlTexts(combo, englishEntries, chineseEntries);
    }
    return {item, combo};
}

SettingsTreeRows::Row<QPushButton> SettingsTreeRows::onOff(QTreeWidgetItem* parent, const QString& iconPath,
                                                           const QString& english, const QString& chinese,
                                                           const QString& attribute)
{
    QTreeWidgetItem* item = mTree.addSwitchItem(parent, iconPath, 0);
    mTexts.setItemTexts(item, english, chinese);
    auto* button = mTree.rowControl<QPushButton>(item);
    button->setObjectName(attribute);
    return {item, button};
}

SettingsTreeRows::Row<QPushButton> SettingsTreeRows::expand(QTreeWidgetItem* parent, const QString& iconPath,
                                                            const QString& english, const QString& chinese)
{
    QTreeWidgetItem* item = mTree.addExpandItem(parent, iconPath, 0, true);
    mTexts.setItemTexts(item, english, chinese);
    return {item, mTree.rowControl<QPushButton>(item)};
}

SettingsTreeRows::Row<QPushButton> SettingsTreeRows::button(const QString& iconPath, const QString& english,
                                                            const QString& chinese, const QString& englishCaption,
                                                            const QString& chineseCaption)
{
    QTreeWidgetItem* item = mTree.addButtonItem(iconPath, 0);
    mTexts.setItemTexts(item, english, chinese);
    auto* button = mTree.rowControl<QPushButton>(item);
    // The caption is stored as a one-element list; apply() puts its first element on the button.
    mTexts.setControlTexts(button, {englishCaption}, {chineseCaption});
    return {item, button};
}

bool SettingsTreeRows::holdsEntry(const QObject& page, const QString& attribute, int index)
{
    // findChild searches all descendants by objectName and takes the first match; a missing name
    // or a non-combo child gives null, and so false.
    const auto* combo = page.findChild<const QComboBox*>(attribute);
    // Example: for a combo with 3 entries, indexes 0 to 2 give true, while 3 and -1 give false.
    return combo && index >= 0 && index < combo->count();
}

void SettingsTreeRows::selectSilently(QObject& page, QComboBox* combo, int index)
{
    // A null combo changes nothing.
    if (combo) {
        // Blocking the page rather than the combo lets the combo's own signals reach the page's
        // slots, while anything the page emits in response is dropped.
        const QSignalBlocker blocker(&page);
        combo->setCurrentIndex(index);
    }
}
