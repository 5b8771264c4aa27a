/*
 * Passes every triple the workspace bar reports on attributeChanged to the command object that
 * WorkspaceHeadCommands::selectorHostOf builds for this header in the constructor.
 */
#include "fields/headers/FieldHeadS1M1.h"

FieldHeadS1M1::FieldHeadS1M1(QWidget* parent, const QString& name)
    : FieldHeadController(parent, name, WorkspaceHeadCommands::selectorHostOf(this, "FieldHeadS1M1"))
{
    connect(static_cast<FieldHeadWorkspaceBar*>(this), &FieldHeadWorkspaceBar::attributeChanged, this,
            &FieldHeadS1M1::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

void FieldHeadS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
