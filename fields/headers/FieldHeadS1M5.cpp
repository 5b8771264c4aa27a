#include "fields/headers/FieldHeadS1M5.h"

FieldHeadS1M5::FieldHeadS1M5(QWidget* parent, const QString& name)
    : FieldHeadBase5(parent), AppSettingsObserver(name), mCommands(NameFieldHeadCommands::hostOf(this, "FieldHeadS1M5"))
{
    connect(static_cast<FieldHeadNameBar*>(this), &FieldHeadNameBar::attributeChanged, this,
            &FieldHeadS1M5::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

FieldHeadS1M5& FieldHeadS1M5::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
    return *this;
}

FieldHeadS1M5& FieldHeadS1M5::setFont(const QFont& font)
{
    mCommands.setFont(font);
    FieldHeadBase5::setFont(font);
    return *this;
}

void FieldHeadS1M5::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language")) {
        mCommands.setLanguage(value);
        setLanguage(value);
    }
}

void FieldHeadS1M5::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
