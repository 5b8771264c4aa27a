#pragma once

#include "widgets/dials/KnobDial.h"

// The zoned gain knob in the image look: the face and ring pictures with a
// rotating pointer bar, and a zoned range (steps of 0.5 near the top, 1 and 2
// further down). The ring is always the enabled picture and always drawn.
class DialS1M6 : public KnobSetters<DialS1M6>
{
    Q_OBJECT

public:
    explicit DialS1M6(QWidget* parent = nullptr);

    // Stored only: the ring is drawn regardless.
    using KnobSetters::setArcVisible;
    using KnobSetters::setDefaultValue;
    using KnobSetters::setDragEnabled;
    using KnobSetters::setFont;
    using KnobSetters::setInfinityAtMin;
    using KnobSetters::setValue;
    // Ignored unless maximum >= threshold1 >= threshold2 >= minimum.
    using KnobSetters::setZonedRange;
};
