#pragma once

#include "PushButtonGroupMask.h"

// 48V, AUTO and DUCKING of an input strip; DUCKING passes the click filter.
class PushButtonGroupS1M1 : public PushButtonGroupMask
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M1(QWidget* parent = nullptr) : PushButtonGroupMask(PushButtonGroupTable::kS1M1, parent)
    {
    }
};
