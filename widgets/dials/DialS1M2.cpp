/*
 * Builds the knob on a zoned KnobModel, drawn in the Flat look with the Half text box.
 */
#include "widgets/dials/DialS1M2.h"

DialS1M2::DialS1M2(QWidget* parent)
    : PaintedKnobSetters(KnobModel(KnobModel::Stepping::Zoned, 0, -30, 0), Look::Flat, TextBox::Half, parent)
{
}
