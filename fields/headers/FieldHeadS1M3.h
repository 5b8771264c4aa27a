#pragma once

#include "fields/headers/FieldHeadBase3.h"
#include "fields/headers/FieldHeadController.h"
#include "fields/headers/WorkspaceHeadCommands.h"

// The Prof page's header controller: it turns what the user does in the bar
// into workspace, configuration-file and host-audio operations, passes on
// the settings-window and download requests, and follows the language.
class FieldHeadS1M3 : public FieldHeadController<FieldHeadBase3, WorkspaceHeadCommands>
{
    Q_OBJECT

public:
    explicit FieldHeadS1M3(QWidget* parent = nullptr, const QString& name = QString());

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void workspaceLoadingStarted();
    void workspaceLoadingFinished();

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
