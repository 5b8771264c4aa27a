#pragma once

#include "widgets/dials/KnobDial.h"

#include <QList>

// The flat rotary knob that can also step through a list of values by index
// (list mode, step mode 1): the list's elements are spread evenly over the
// sweep whatever their values, and the knob keeps its continuous range aside
// until it returns to continuous mode. Its end texts are "-inf" and "+inf",
// its text box is wider, and its formatter receives the value.
class DialS1M7 : public ContinuousKnobSetters<DialS1M7>
{
    Q_OBJECT

public:
    explicit DialS1M7(QWidget* parent = nullptr);

    using KnobSetters::setWheelStep;

    // 1: list mode; any other number: continuous mode.
    DialS1M7& setStepMode(int mode);
    // An empty list is ignored.
    DialS1M7& setValueList(const QList<float>& values);
    // Index change per drag step, wheel notch or arrow key; above 0.
    DialS1M7& setListStep(int step);
    void setTextFormatter(std::function<QString(float)> formatter);
};
