#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldLoopbackBase1.h"

// The Prof page's loopback column ("FieldLoopback"); titled "Loopback".
class FieldLoopbackS1M1 : public ColumnBase<FieldLoopbackS1M1, FieldLoopbackBase1, LoopbackBase>
{
    Q_OBJECT

public:
    explicit FieldLoopbackS1M1(QWidget* parent = nullptr, const QString& name = QString());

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
