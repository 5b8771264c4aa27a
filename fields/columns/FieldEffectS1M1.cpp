/*
 * Gives the effect column the titles "FX" and "效果" and routes the field's own signal to its slot.
 */
#include "FieldEffectS1M1.h"

FieldEffectS1M1::FieldEffectS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    mEnglishTitle = QStringLiteral("FX");
    mChineseTitle = QStringLiteral("效果");
    listenToField();
}
