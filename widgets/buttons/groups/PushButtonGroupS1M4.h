#pragma once

#include "PushButtonGroupMask.h"

// The MUTE of a loopback, output or origin strip, lit key glowing.
class PushButtonGroupS1M4 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M4(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M4, parent)
    {
    }
};
