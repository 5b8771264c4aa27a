#include "fields/headers/FieldHeadS1M6.h"

FieldHeadS1M6::FieldHeadS1M6(QWidget* parent, const QString& name)
    : FieldHeadBase6(parent), AppSettingsObserver(name), mCommands(NameFieldHeadCommands::hostOf(this, "FieldHeadS1M6"))
{
    connect(static_cast<FieldHeadNameBar*>(this), &FieldHeadNameBar::attributeChanged, this,
            &FieldHeadS1M6::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

FieldHeadS1M6& FieldHeadS1M6::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
    return *this;
}

FieldHeadS1M6& FieldHeadS1M6::setFont(const QFont& font)
{
    mCommands.setFont(font);
    FieldHeadBase6::setFont(font);
    return *this;
}

void FieldHeadS1M6::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language")) {
        mCommands.setLanguage(value);
        setLanguage(value);
    }
}

void FieldHeadS1M6::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
