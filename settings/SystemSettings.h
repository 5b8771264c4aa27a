#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// What the two forms of the System page share: the rows with their icons and
// titles, the entries of the language and scale selections, and the user
// actions with the settings they write and the services they call.
namespace SystemSettings {

enum Row
{
    TeachingTips,
    Language,
    Theme,
    Scale,
    FilteredFr,
    FollowSystem,
    AutoSave,
    AutoStart,
    AutoCheck,
    RowCount
};

struct RowLook
{
    const char* icon;
    const char* english;
    const char* chinese;
};

// In the order the pages show them.
const RowLook& look(Row row);

// "English" and "简体中文", the same in every language.
QStringList languageNames();
// 75 % to 200 % in steps of 25, one for each of the interface's scale steps.
QStringList scaleNames();
// The entries with the language codes, or the scale steps (1 to 2.25, as
// text), as item data.
void fillLanguages(QComboBox& combo);
void fillScales(QComboBox& combo);
// The factor's item data as the pages store and broadcast it.
QString scaleText(double factor);

// Selects the entry whose item data is the text, with the combo's signals
// blocked; the selection stays when none matches.
void selectByData(QComboBox& combo, const QString& data);

// The user chose a language: stored, then broadcast to every page.
void chooseLanguage(const QString& code);
// The user chose a scale: stored and broadcast; the attribute's value.
QString chooseScale(const QString& factor);
// A switch that only keeps a setting: stored as a bool; the attribute's value.
QString storeSwitch(const char* key, bool on);
// Auto-save on edits the workspace file itself, off a working copy.
QString chooseAutoSave(bool on);
// Writes or removes the login entry; what is true afterwards is stored and
// given back, so a failure shows as off.
bool chooseAutoStart(bool on);
// The login entry as asked, then whether it exists.
bool applyAutoStart(bool on);

} // namespace SystemSettings
