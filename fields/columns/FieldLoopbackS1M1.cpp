/*
 * Gives the loopback column the titles "Loopback" and "内录" and routes the field's own signal to
 * its slot.
 */
#include "FieldLoopbackS1M1.h"

FieldLoopbackS1M1::FieldLoopbackS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    mEnglishTitle = QStringLiteral("Loopback");
    mChineseTitle = QStringLiteral("内录");
    listenToField();
}
