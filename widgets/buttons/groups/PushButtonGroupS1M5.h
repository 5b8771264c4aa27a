#pragma once

#include "PushButtonGroupMask.h"

// 48V over AUTO, lit keys glowing.
class PushButtonGroupS1M5 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M5(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M5, parent)
    {
    }
};
