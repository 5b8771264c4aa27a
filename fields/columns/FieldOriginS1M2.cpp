/*
 * Builds the Game page column and retitles or recolours it whenever the app reports a language or
 * theme change.
 */
#include "FieldOriginS1M2.h"

#include "fields/record/FieldKeys.h"

FieldOriginS1M2::FieldOriginS1M2(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    listenToField();
}

FieldOriginS1M2& FieldOriginS1M2::setLanguageTexts(const LanguageTexts& texts)
{
    mLanguageTexts = texts;
    return *this;
}

void FieldOriginS1M2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // A language missing from the table, or a table that lacks the title key, leaves the title
    // empty.
    if (attribute == FieldKeys::kLanguage) {
        setTitle(mLanguageTexts.value(value).value(FieldKeys::kFieldTitle));
    } else if (attribute == FieldKeys::kTheme) {
        setTitleColor(QColor::fromString(value));
    }
}
