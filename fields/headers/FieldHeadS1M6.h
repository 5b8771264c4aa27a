#pragma once

#include "app/AppSettingsObserver.h"
#include "fields/headers/FieldHeadBase6.h"
#include "fields/headers/NameFieldHeadCommands.h"

// The controller of the name-field header bar FieldHeadBase6: configuration
// files, templates, recent configurations, workspaces and the host audio; it
// passes on the settings-window and download requests and follows the language.
class FieldHeadS1M6 : public FieldHeadBase6, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit FieldHeadS1M6(QWidget* parent = nullptr, const QString& name = QString());

    FieldHeadS1M6& setName(const QString& name);
    FieldHeadS1M6& setFont(const QFont& font);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);

private:
    NameFieldHeadCommands mCommands;
};
