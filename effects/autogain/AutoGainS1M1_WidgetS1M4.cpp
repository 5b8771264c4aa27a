/*
 * A message page with the failed badge and a grey button sending "Retry".
 */
#include "effects/autogain/AutoGainS1M1_WidgetS1M4.h"

#include "widgets/indicators/CircleS1M1.h"

AutoGainS1M1_WidgetS1M4::AutoGainS1M1_WidgetS1M4(QWidget* parent)
    : AutoGainS1M1_WidgetMessage(CircleS1M1::Failed, "Retry", parent)
{
}
