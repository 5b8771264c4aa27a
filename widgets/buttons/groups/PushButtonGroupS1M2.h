#pragma once

#include "PushButtonGroupMask.h"

// SOLO over MUTE of an input or mixer strip, lit keys glowing.
class PushButtonGroupS1M2 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M2(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M2, parent)
    {
    }
};
