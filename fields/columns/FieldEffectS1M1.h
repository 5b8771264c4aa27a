#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldEffectBase1.h"

// The Prof page's effect column ("FieldEffect"), holding the effects panel; titled "FX".
class FieldEffectS1M1 : public ColumnBase<FieldEffectS1M1, FieldEffectBase1, EffectBase>
{
    Q_OBJECT

public:
    explicit FieldEffectS1M1(QWidget* parent = nullptr, const QString& name = QString());

signals:
    // Declared for the owner's connection; this column sends nothing on it.
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
    {
        noteField(objectName, attribute, value);
    }
    // The strips' messages go to the device by their own connection.
    void in_widgetList_attributeChanged(QString, QString, QString) {}
};
