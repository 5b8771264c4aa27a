#pragma once

#include "fields/headers/FieldHeadBase6.h"
#include "fields/headers/FieldHeadController.h"
#include "fields/headers/NameFieldHeadCommands.h"

// The controller of the name-field header bar with the sample-rate
// selector: configuration files, templates, recent configurations,
// workspaces and the host audio; it passes on the settings-window and
// download requests and follows the language.
class FieldHeadS1M6 : public FieldHeadController<FieldHeadBase6, NameFieldHeadCommands>
{
    Q_OBJECT

public:
    explicit FieldHeadS1M6(QWidget* parent = nullptr, const QString& name = QString());

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
