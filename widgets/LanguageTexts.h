#pragma once

#include <QHash>
#include <QString>

class QObject;

// The bilingual texts of a window's labels and buttons: per widget, the text
// of each language ("English", "Chinese"). Applying a language the table does
// not hold gives every widget an empty text.
class LanguageTexts
{
public:
    void add(QObject* widget, const char* english, const char* chinese);
    // Labels and buttons take their text for the language; other objects are skipped.
    void apply(const QString& language) const;
    QString text(QObject* widget, const QString& language) const;

private:
    QHash<QObject*, QHash<QString, QString>> mTexts;
};
