/*
 * Constructs the vertical input column and calls listenToField() in its constructor.
 */
#include "FieldOriginS2M1.h"

FieldOriginS2M1::FieldOriginS2M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    listenToField();
}
