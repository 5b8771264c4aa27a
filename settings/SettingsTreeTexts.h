#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QTreeWidgetItem;

// The two-language texts of a settings page: the caption of every row item
// (one text per column) and the texts of controls (the entries of a combo
// box, the caption of a push button, the actions of a menu), each kept under
// the language names "English" and "Chinese". apply() puts one language on
// the page; the table owns neither items nor controls.
class SettingsTreeTexts
{
public:
    // What a row caption shows when the table has no text in the language asked for.
    enum class Missing
    {
        Keep,    // the caption stays as it is
        Clear,   // the caption becomes empty
        English, // the English caption
    };

    using Texts = QHash<QString, QStringList>;

    void setItemTexts(QTreeWidgetItem* item, const QString& english, const QString& chinese);
    void setControlTexts(QObject* control, const QStringList& english, const QStringList& chinese);
    // A control whose texts the page sets itself: listed, never re-texted.
    void addControl(QObject* control);

    // Captions of the items, texts of the controls. A combo box keeps its
    // selection and emits nothing; a push button without a text in the
    // language gets an empty caption; menus and combos keep what the table
    // does not cover.
    void apply(const QString& language, Missing missing = Missing::Keep) const;

    QList<QTreeWidgetItem*> items() const;
    QList<QObject*> controls() const;

private:
    template <typename Key> struct Entry
    {
        Key key;
        Texts texts;
    };

    // In the order the page built them, so every pass walks the page top to bottom.
    QList<Entry<QTreeWidgetItem*>> mItems;
    QList<Entry<QObject*>> mControls;
};
