#pragma once

#include "PushButtonGroupMask.h"

// 48V, AUTO and EQ of an input strip; EQ passes the click filter.
class PushButtonGroupS1M12 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M12(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M12, parent)
    {
    }
};
