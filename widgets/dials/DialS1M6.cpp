/*
 * Builds the knob on a zoned KnobModel, drawn in the Image look with the Image text box.
 */
#include "widgets/dials/DialS1M6.h"

DialS1M6::DialS1M6(QWidget* parent)
    : KnobSetters(KnobModel(KnobModel::Stepping::Zoned, 0, -30, 0), Look::Image, TextBox::Image, parent)
{
}
