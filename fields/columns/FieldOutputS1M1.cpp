/*
 * Sets the English and Chinese titles before listenToField() is called in the constructor.
 */
#include "FieldOutputS1M1.h"

FieldOutputS1M1::FieldOutputS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    mEnglishTitle = QStringLiteral("Output");
    mChineseTitle = QStringLiteral("输出");
    listenToField();
}
