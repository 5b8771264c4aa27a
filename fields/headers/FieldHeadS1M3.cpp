/*
 * Passes every triple the workspace bar reports on attributeChanged to the command object that
 * WorkspaceHeadCommands::hostOf builds for this header in the constructor.
 */
#include "fields/headers/FieldHeadS1M3.h"

FieldHeadS1M3::FieldHeadS1M3(QWidget* parent, const QString& name)
    : FieldHeadController(parent, name, WorkspaceHeadCommands::hostOf(this, "FieldHeadS1M3"))
{
    connect(static_cast<FieldHeadWorkspaceBar*>(this), &FieldHeadWorkspaceBar::attributeChanged, this,
            &FieldHeadS1M3::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

void FieldHeadS1M3::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
