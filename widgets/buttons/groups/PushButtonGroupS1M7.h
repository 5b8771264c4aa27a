#pragma once

#include "PushButtonGroupMask.h"

// ANTI, SOLO and MUTE of a narrow mixer column, lit keys glowing.
class PushButtonGroupS1M7 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M7(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M7, parent)
    {
    }
};
