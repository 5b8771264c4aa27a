/*
 * Titled strip field for the effects panel. setWidgetList upcasts the effect strips to StripBase
 * and hands them to setStrips, returning the field for chaining.
 */
#pragma once

#include "StripField.h"
#include "strips/base/EffectBase.h"

// The column of the effects panel.
class FieldEffectBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldEffectBase1(QWidget* parent = nullptr) : StripField(Shape::Titled, parent) {}

    FieldEffectBase1& setWidgetList(const QList<EffectBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }
};
