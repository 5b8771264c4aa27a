/*
 * Passes every triple the name bar reports on attributeChanged to the command object that
 * NameFieldHeadCommands::hostOf builds for this header in the constructor.
 */
#include "fields/headers/FieldHeadS1M5.h"

FieldHeadS1M5::FieldHeadS1M5(QWidget* parent, const QString& name)
    : FieldHeadController(parent, name, NameFieldHeadCommands::hostOf(this, "FieldHeadS1M5"))
{
    connect(static_cast<FieldHeadNameBar*>(this), &FieldHeadNameBar::attributeChanged, this,
            &FieldHeadS1M5::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

void FieldHeadS1M5::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
