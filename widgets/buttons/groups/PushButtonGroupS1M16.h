#pragma once

#include "PushButtonGroupMask.h"

// ANTI, SOLO and MUTE of the mixer strip.
class PushButtonGroupS1M16 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M16(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M16, parent)
    {
    }
};
