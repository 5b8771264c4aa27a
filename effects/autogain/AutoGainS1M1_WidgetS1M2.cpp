/*
 * A message page with the running badge and a grey button sending "Cancel".
 */
#include "effects/autogain/AutoGainS1M1_WidgetS1M2.h"

#include "widgets/indicators/CircleS1M1.h"

AutoGainS1M1_WidgetS1M2::AutoGainS1M1_WidgetS1M2(QWidget* parent)
    : AutoGainS1M1_WidgetMessage(CircleS1M1::Running, "Cancel", parent)
{
}
