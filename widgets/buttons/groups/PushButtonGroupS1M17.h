#pragma once

#include "PushButtonGroupMask.h"

// ANTI, SOLO and MUTE of the mixer strip's narrow left and right columns.
class PushButtonGroupS1M17 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M17(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M17, parent)
    {
    }
};
