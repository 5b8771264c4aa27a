#pragma once

#include "PushButtonGroupMask.h"

// ANTI, SOLO and MUTE of an input or mixer strip, lit keys glowing.
class PushButtonGroupS1M3 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M3(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M3, parent)
    {
    }
};
