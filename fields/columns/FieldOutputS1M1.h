#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldOutputBase1.h"

// The Prof page's output column ("FieldOutput"): the main-output panel and OTG OUT; titled "Output".
class FieldOutputS1M1 : public ColumnBase<FieldOutputS1M1, FieldOutputBase1, OutputBase>
{
    Q_OBJECT

public:
    explicit FieldOutputS1M1(QWidget* parent = nullptr, const QString& name = QString());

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
