#pragma once

#include "widgets/dials/KnobDial.h"

// The zoned gain knob in the flat look of DialS1M1: the range is four whole
// numbers (maximum, two thresholds, minimum) cutting it into zones with steps
// of 0.5, 1 and 2; the arc always starts at the minimum end, and the text has
// one decimal in the fine zone and none below it.
class DialS1M2 : public PaintedKnobSetters<DialS1M2>
{
    Q_OBJECT

public:
    explicit DialS1M2(QWidget* parent = nullptr);

    // Ignored unless maximum >= threshold1 >= threshold2 >= minimum.
    using KnobSetters::setZonedRange;
};
