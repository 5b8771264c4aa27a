#pragma once

#include "effects/autogain/AutoGainS1M1_WidgetMessage.h"

// The failed page: the error badge, the failure text and Retry.
class AutoGainS1M1_WidgetS1M4 : public AutoGainS1M1_WidgetMessage
{
public:
    explicit AutoGainS1M1_WidgetS1M4(QWidget* parent = nullptr);
};
