#pragma once

#include "widgets/dials/KnobDial.h"

// The rotary knob in the track look: a grey 270-degree track ring under the
// value arc, a knob body inset from the ring, a slim pointer and the value in
// a box of 60 % by 30 % of the knob. The widget itself is transparent. Each
// wheel notch changes the value by exactly 1.
class DialS1M3 : public ContinuousKnobSetters<DialS1M3>
{
    Q_OBJECT

public:
    explicit DialS1M3(QWidget* parent = nullptr);
};
