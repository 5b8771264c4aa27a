#pragma once

#include "PushButtonGroupMask.h"

// 48V, AUTO, EQ and DUCKING of an input or origin strip; EQ and DUCKING pass the click filter.
class PushButtonGroupS1M11 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M11(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M11, parent)
    {
    }
};
