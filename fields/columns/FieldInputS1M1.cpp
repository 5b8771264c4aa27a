/*
 * Implements the input column's solo counting. The strips share the column's solo count through a
 * pointer. Each strip's solo message updates that count, stores it under the solo-state key and
 * reports it as the input-all attribute.
 */
#include "FieldInputS1M1.h"

#include "fields/record/FieldKeys.h"
#include "fields/record/FieldRecord.h"

FieldInputS1M1::FieldInputS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    mEnglishTitle = QStringLiteral("Input");
    mChineseTitle = QStringLiteral("输入");
    listenToField();
}

FieldInputS1M1& FieldInputS1M1::setWidgetList(const QList<InputBase*>& strips)
{
    mWidgetList = strips;
    for (InputBase* strip : strips) {
        // Each strip receives the count's pointer before the base class takes the list.
        strip->setSoloCountPointer(mSoloCount.pointer());
    }
    return ColumnBase::setWidgetList(strips);
}

void FieldInputS1M1::loadSettings()
{
    // The count is restored during the load and reported right after it, so the device learns the
    // stored count.
    mRecord.load(*this, *this, objectName(), &mSoloCount);
    reportSoloCount();
}

void FieldInputS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    noteField(objectName, attribute, value);
}

void FieldInputS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute != FieldKeys::kSolo) {
        return;
    }
    // Only when count reports a change do all strips update their solo mode; the count is stored
    // and reported on every solo message.
    if (mSoloCount.count(value)) {
        for (InputBase* strip : std::as_const(mWidgetList)) {
            strip->updateSoloMode();
        }
    }
    setValue(FieldKeys::kSoloState, mSoloCount.value());
    reportSoloCount();
}

void FieldInputS1M1::reportSoloCount()
{
    emit attributeChanged(FieldKeys::kInputAll, QString(FieldKeys::kSavePrefix) + FieldKeys::kSoloState,
                          QString::number(mSoloCount.value()));
}
