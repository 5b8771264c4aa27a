#include "fields/headers/FieldHeadS1M1.h"

FieldHeadS1M1::FieldHeadS1M1(QWidget* parent, const QString& name)
    : FieldHeadBase1(parent), AppSettingsObserver(name),
      mCommands(WorkspaceHeadCommands::selectorHostOf(this, "FieldHeadS1M1"))
{
    connect(static_cast<FieldHeadWorkspaceBar*>(this), &FieldHeadWorkspaceBar::attributeChanged, this,
            &FieldHeadS1M1::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

FieldHeadS1M1& FieldHeadS1M1::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
    return *this;
}

FieldHeadS1M1& FieldHeadS1M1::setFont(const QFont& font)
{
    mCommands.setFont(font);
    FieldHeadBase1::setFont(font);
    return *this;
}

void FieldHeadS1M1::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language")) {
        mCommands.setLanguage(value);
        setLanguage(value);
    }
}

void FieldHeadS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
