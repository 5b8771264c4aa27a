#pragma once

#include "PushButtonGroupMask.h"

// The main MUTE of the loopback and output strips.
class PushButtonGroupS1M18 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M18(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M18, parent)
    {
    }
};
