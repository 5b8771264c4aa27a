#pragma once

#include <QString>
#include <QStringList>

class ComboBoxS1M3;
class CustomTreeWidget;
class QComboBox;
class QObject;
class QPushButton;
class QTreeWidgetItem;
class SettingsTreeTexts;

// Builds the rows of a settings page with their captions in both languages:
// each builder makes the row with the tree's row builders (column 0), reads
// its control back from the row, names it after the attribute it sends and
// enters its texts in the page's text table.
class SettingsTreeRows
{
public:
    template <typename Control> struct Row
    {
        QTreeWidgetItem* item = nullptr;
        Control* control = nullptr;
    };

    SettingsTreeRows(CustomTreeWidget& tree, SettingsTreeTexts& texts);

    // A top-level row whose arrow opens and closes the rows under it.
    Row<QPushButton> section(const QString& iconPath, const QString& english, const QString& chinese);
    // A selection with one entry per text (none and no entry texts for empty lists).
    Row<ComboBoxS1M3> combo(QTreeWidgetItem* parent, const QString& iconPath, const QString& english,
                            const QString& chinese, const QString& attribute, const QStringList& englishEntries,
                            const QStringList& chineseEntries);
    Row<QPushButton> onOff(QTreeWidgetItem* parent, const QString& iconPath, const QString& english,
                           const QString& chinese, const QString& attribute);
    // A row with an arrow button that the page gives its own purpose.
    Row<QPushButton> expand(QTreeWidgetItem* parent, const QString& iconPath, const QString& english,
                            const QString& chinese);
    // A top-level row with a text button, its caption in both languages.
    Row<QPushButton> button(const QString& iconPath, const QString& english, const QString& chinese,
                            const QString& englishCaption, const QString& chineseCaption);

    // Selects the entry while the page's own signals are blocked: the page's
    // handlers see the change, its triple is not sent.
    static void selectSilently(QObject& page, QComboBox* combo, int index);
    // Whether the page's selection sending `attribute` has an entry `index`
    // (false when the page has no such selection).
    static bool holdsEntry(const QObject& page, const QString& attribute, int index);

private:
    CustomTreeWidget& mTree;
    SettingsTreeTexts& mTexts;
};
