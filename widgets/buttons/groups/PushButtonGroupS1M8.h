#pragma once

#include "PushButtonGroupMask.h"

// The MUTE of a narrow loopback or output column, lit key glowing.
class PushButtonGroupS1M8 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M8(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M8, parent)
    {
    }
};
