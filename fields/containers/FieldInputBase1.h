/*
 * Titled strip field for the input strips. setWidgetList upcasts each InputBase to StripBase and
 * passes the list to setStrips, returning the field for chaining.
 */
#pragma once

#include "StripField.h"
#include "strips/base/InputBase.h"

// The column of the Prof page's input strips.
class FieldInputBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldInputBase1(QWidget* parent = nullptr) : StripField(Shape::Titled, parent) {}

    FieldInputBase1& setWidgetList(const QList<InputBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }
};
