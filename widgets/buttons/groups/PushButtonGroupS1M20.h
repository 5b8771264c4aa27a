#pragma once

#include "PushButtonGroupMask.h"

// SOLO over MUTE of the OTG input strip.
class PushButtonGroupS1M20 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M20(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M20, parent)
    {
    }
};
