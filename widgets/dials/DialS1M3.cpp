/*
 * Builds the knob on a continuous KnobModel, drawn in the Track look with the Track text box.
 */
#include "widgets/dials/DialS1M3.h"

DialS1M3::DialS1M3(QWidget* parent)
    : ContinuousKnobSetters(KnobModel(KnobModel::Stepping::Continuous), Look::Track, TextBox::Track, parent)
{
}
