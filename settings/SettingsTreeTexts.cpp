/*
 * Keeps a page's two-language texts in two build-ordered lists, one of row items and one of
 * controls. Each entry holds a hash from a language name to its texts. apply() walks both lists
 * and writes the chosen language onto captions, combo entries, button texts and menu actions.
 * items() and controls() expose just the keys, for sizing passes.
 */
#include "settings/SettingsTreeTexts.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// These are the only language names stored; apply() with any other name finds no texts.
const QString kEnglish = QStringLiteral("English");
const QString kChinese = QStringLiteral("Chinese");

SettingsTreeTexts::Texts pair(const QStringList& english, const QStringList& chinese)
{
    return {{kEnglish, english}, {kChinese, chinese}};
}

QStringList textsIn(const SettingsTreeTexts::Texts& texts, const QString& language, SettingsTreeTexts::Missing missing)
{
    QStringList list = texts.value(language);
    // Only Missing::English falls back here; for Keep and Clear an empty list is returned and the
    // caller decides.
    if (list.isEmpty() && missing == SettingsTreeTexts::Missing::English) {
        list = texts.value(kEnglish);
    }
    return list;
}

} // namespace

void SettingsTreeTexts::setItemTexts(QTreeWidgetItem* item, const QString& english, const QString& chinese)
{
    mItems.append(Entry<QTreeWidgetItem*>{item, pair({english}, {chinese})});
}

void SettingsTreeTexts::setControlTexts(QObject* control, const QStringList& english, const QStringList& chinese)
{
    mControls.append(Entry<QObject*>{control, pair(english, chinese)});
}

void SettingsTreeTexts::addControl(QObject* control)
{
    // An empty hash means combos and menus listed here are never changed, but a push button listed
    // here gets an empty caption.
    mControls.append(Entry<QObject*>{control, {}});
}

void SettingsTreeTexts::apply(const QString& language, Missing missing) const
{
    for (const Entry<QTreeWidgetItem*>& entry : mItems) {
        const QStringList texts = textsIn(entry.texts, language, missing);
        // Clear blanks every column first; Keep leaves them as they are.
        if (texts.isEmpty() && missing == Missing::Clear) {
            for (int column = 0; column < entry.key->columnCount(); ++column) {
                entry.key->setText(column, QString());
            }
        }
        // Item texts hold one element, so only column 0 is written; for example, column 1 of a
        // two-column item is left alone.
        for (int column = 0; column < qMin(entry.key->columnCount(), int(texts.size())); ++column) {
            entry.key->setText(column, texts.at(column));
        }
    }
    for (const Entry<QObject*>& entry : mControls) {
        const QStringList texts = textsIn(entry.texts, language, missing);
        if (auto* combo = qobject_cast<QComboBox*>(entry.key)) {
            for (int i = 0; i < qMin(combo->count(), int(texts.size())); ++i) {
                // Entries beyond the texts keep their old text; setItemText does not move the
                // current index.
                combo->setItemText(i, texts.at(i));
            }
        } else if (auto* button = qobject_cast<QPushButton*>(entry.key)) {
            // value(0) gives an empty string for an empty list, so this happens whatever Missing
            // says.
            button->setText(texts.value(0));
        } else if (auto* menu = qobject_cast<QMenu*>(entry.key)) {
            const QList<QAction*> actions = menu->actions();
            for (int i = 0; i < qMin(int(actions.size()), int(texts.size())); ++i) {
                // Example: 7 actions and 5 texts leave the last two actions unchanged.
                actions.at(i)->setText(texts.at(i));
            }
        }
    }
}

QList<QTreeWidgetItem*> SettingsTreeTexts::items() const
{
    QList<QTreeWidgetItem*> items;
    items.reserve(mItems.size());
    for (const Entry<QTreeWidgetItem*>& entry : mItems) {
        items.append(entry.key);
    }
    return items;
}

QList<QObject*> SettingsTreeTexts::controls() const
{
    QList<QObject*> controls;
    controls.reserve(mControls.size());
    for (const Entry<QObject*>& entry : mControls) {
        controls.append(entry.key);
    }
    return controls;
}
