#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldOriginBase2.h"

// The persisted vertical column of the three input units (no page builds it).
class FieldOriginS2M1 : public ColumnBase<FieldOriginS2M1, FieldOriginBase2, OriginBase>
{
    Q_OBJECT

public:
    explicit FieldOriginS2M1(QWidget* parent = nullptr, const QString& name = QString());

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
