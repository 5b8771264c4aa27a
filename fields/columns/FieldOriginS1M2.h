#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldOriginBase3.h"

#include <QMap>

// A column of the Game page ("FieldInput", "FieldPlayback", "FieldOutput"):
// its title comes from a per-language table ("English" and "Chinese" to
// "FieldTitle"), its title colour from the theme.
class FieldOriginS1M2 : public ColumnBase<FieldOriginS1M2, FieldOriginBase3, OriginBase>
{
    Q_OBJECT

public:
    using LanguageTexts = QMap<QString, QMap<QString, QString>>;

    explicit FieldOriginS1M2(QWidget* parent = nullptr, const QString& name = QString());

    FieldOriginS1M2& setLanguageTexts(const LanguageTexts& texts);

    // A language the table lacks empties the title; a theme colour recolours it.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    // Declared for the owner's connection; this column sends nothing on it.
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
    {
        noteField(objectName, attribute, value);
    }
    // The strips' messages go to the device by their own connection.
    void in_widgetList_attributeChanged(QString, QString, QString) {}

private:
    LanguageTexts mLanguageTexts;
};
