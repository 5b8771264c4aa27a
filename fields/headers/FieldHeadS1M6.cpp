/*
 * Passes every triple the name bar reports on attributeChanged to the command object that
 * NameFieldHeadCommands::hostOf builds for this header in the constructor.
 */
#include "fields/headers/FieldHeadS1M6.h"

FieldHeadS1M6::FieldHeadS1M6(QWidget* parent, const QString& name)
    : FieldHeadController(parent, name, NameFieldHeadCommands::hostOf(this, "FieldHeadS1M6"))
{
    connect(static_cast<FieldHeadNameBar*>(this), &FieldHeadNameBar::attributeChanged, this,
            &FieldHeadS1M6::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

void FieldHeadS1M6::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
