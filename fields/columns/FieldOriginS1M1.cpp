/*
 * Constructs the column and calls listenToField() in its constructor.
 */
#include "FieldOriginS1M1.h"

FieldOriginS1M1::FieldOriginS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    listenToField();
}
