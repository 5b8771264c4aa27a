#pragma once

#include "effects/autogain/AutoGainS1M1_WidgetMessage.h"

// The detecting page: the running countdown badge, what to do while it runs, and Cancel.
class AutoGainS1M1_WidgetS1M2 : public AutoGainS1M1_WidgetMessage
{
public:
    explicit AutoGainS1M1_WidgetS1M2(QWidget* parent = nullptr);
};
