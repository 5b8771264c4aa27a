#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldInputBase1.h"
#include "fields/record/SoloCount.h"

// The Prof page's input column ("FieldInput"). Besides the visible strips it
// counts the soloed input strips: when the count passes between 0 and 1
// every strip switches between normal and solo display; the count is kept
// under "SoloState" and reported as ("Input_All", "Save_SoloState", n).
class FieldInputS1M1 : public ColumnBase<FieldInputS1M1, FieldInputBase1, InputBase>
{
    Q_OBJECT

public:
    explicit FieldInputS1M1(QWidget* parent = nullptr, const QString& name = QString());

    // The strips read the column's count through their solo-count pointer.
    FieldInputS1M1& setWidgetList(const QList<InputBase*>& strips);
    int soloCount() const { return mSoloCount.value(); }

    void loadSettings() override;

signals:
    // Only ("Input_All", "Save_SoloState", n).
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
    // Counts the strips' ("Solo", "1" or "0") messages.
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);

private:
    void reportSoloCount();

    SoloCount mSoloCount;
    QList<InputBase*> mWidgetList;
};
