/*
 * Titled strip field for the loopback strips. setWidgetList upcasts them to StripBase for
 * setStrips and returns the field, so calls can chain.
 */
#pragma once

#include "StripField.h"
#include "strips/base/LoopbackBase.h"

// The column of the loopback strips.
class FieldLoopbackBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldLoopbackBase1(QWidget* parent = nullptr) : StripField(Shape::Titled, parent) {}

    FieldLoopbackBase1& setWidgetList(const QList<LoopbackBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }
};
