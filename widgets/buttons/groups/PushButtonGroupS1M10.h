#pragma once

#include "PushButtonGroupMask.h"

// The EQ of an output strip (lit green); it passes the click filter.
class PushButtonGroupS1M10 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M10(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M10, parent)
    {
    }
};
