#pragma once

#include "widgets/dials/KnobDial.h"

// The rotary knob in the flat look: a filled knob with a pointer, a thick
// value arc around it (from the minimum end, or from 12 o'clock when bipolar)
// and the value in the middle.
class DialS1M1 : public ContinuousKnobSetters<DialS1M1>
{
    Q_OBJECT

public:
    explicit DialS1M1(QWidget* parent = nullptr);

    using KnobSetters::setWheelStep;

    // Its result is drawn instead of the built-in text; an empty formatter
    // switches back. The owner reads the value from its own copy.
    void setTextFormatter(std::function<QString()> formatter);
};
