#pragma once

#include "StripField.h"
#include "strips/base/OriginBase.h"

// A column of unit strips without a title: the strip row covers the whole field.
class FieldOriginBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldOriginBase1(QWidget* parent = nullptr) : StripField(Shape::Untitled, parent) {}

    FieldOriginBase1& setWidgetList(const QList<OriginBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }
};
