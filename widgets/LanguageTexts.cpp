/*
 * Keeps, per widget pointer, a table from language name to text, filled by add from UTF-8 strings.
 * text reads one entry, and apply pushes one language's entries into the widgets. Adding the same
 * widget again replaces both of its texts.
 */
#include "widgets/LanguageTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

void LanguageTexts::add(QObject* widget, const char* english, const char* chinese)
{
    mTexts.insert(widget, {{QStringLiteral("English"), QString::fromUtf8(english)},
                           {QStringLiteral("Chinese"), QString::fromUtf8(chinese)}});
}

QString LanguageTexts::text(QObject* widget, const QString& language) const
{
    // An unknown widget or language gives an empty string, because each lookup returns a default
    // value.
    return mTexts.value(widget).value(language);
}

void LanguageTexts::apply(const QString& language) const
{
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it) {
        const QString text = it.value().value(language);
        // The casts are tried in order: label, then button, then line edit. An object of none of
        // these types keeps its text.
        if (auto* label = qobject_cast<QLabel*>(it.key())) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(it.key())) {
            button->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(it.key())) {
            edit->setText(text);
        }
    }
}
