/*
 * Builds a knob on a zoned KnobModel, drawn in the Track look with the Track text box.
 */
#include "widgets/dials/DialS1M4.h"

DialS1M4::DialS1M4(QWidget* parent)
    : PaintedKnobSetters(KnobModel(KnobModel::Stepping::Zoned, 0, -30, 0), Look::Track, TextBox::Track, parent)
{
}
