#pragma once

#include "app/AppSettingsObserver.h"
#include "fields/headers/FieldHeadBase2.h"

// The factory page's header controller: a sample-rate or buffer-size choice
// goes to the host audio settings of the active device, a settings click is
// passed on, and the captions follow the language.
class FieldHeadS1M2 : public FieldHeadBase2, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit FieldHeadS1M2(QWidget* parent = nullptr, const QString& name = QString());

    FieldHeadS1M2& setName(const QString& name);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
