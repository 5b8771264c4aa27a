#pragma once

#include "StripField.h"
#include "strips/base/OutputBase.h"

// The column of the output strips and the main-output panel.
class FieldOutputBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldOutputBase1(QWidget* parent = nullptr) : StripField(Shape::Titled, parent) {}

    FieldOutputBase1& setWidgetList(const QList<OutputBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }
};
