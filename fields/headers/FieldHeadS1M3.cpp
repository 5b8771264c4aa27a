#include "fields/headers/FieldHeadS1M3.h"

FieldHeadS1M3::FieldHeadS1M3(QWidget* parent, const QString& name)
    : FieldHeadBase3(parent), AppSettingsObserver(name), mCommands(WorkspaceHeadCommands::hostOf(this, "FieldHeadS1M3"))
{
    connect(static_cast<FieldHeadWorkspaceBar*>(this), &FieldHeadWorkspaceBar::attributeChanged, this,
            &FieldHeadS1M3::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

FieldHeadS1M3& FieldHeadS1M3::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
    return *this;
}

FieldHeadS1M3& FieldHeadS1M3::setFont(const QFont& font)
{
    mCommands.setFont(font);
    FieldHeadBase3::setFont(font);
    return *this;
}

void FieldHeadS1M3::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language")) {
        mCommands.setLanguage(value);
        setLanguage(value);
    }
}

void FieldHeadS1M3::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
