#pragma once

#include "fields/headers/FieldHeadBase1.h"
#include "fields/headers/FieldHeadController.h"
#include "fields/headers/WorkspaceHeadCommands.h"

// The controller of the bar with a workspace selector: it switches, creates,
// removes, restores, saves, imports and exports workspaces, sets the host
// audio, passes on the settings-window and download requests and follows the
// language.
class FieldHeadS1M1 : public FieldHeadController<FieldHeadBase1, WorkspaceHeadCommands>
{
    Q_OBJECT

public:
    explicit FieldHeadS1M1(QWidget* parent = nullptr, const QString& name = QString());

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
