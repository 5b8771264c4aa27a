#pragma once

#include "PushButtonGroupMask.h"

// The left and right MUTE of the loopback strip.
class PushButtonGroupS1M19 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M19(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M19, parent)
    {
    }
};
