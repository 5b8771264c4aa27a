#pragma once

// The stepping rule of the zoned gain controls (knobs and faders): a range
// cut by two thresholds into three zones, with steps of 0.5 at or above
// threshold 1, whole steps from threshold 2 up to threshold 1 and steps of 2
// (on even values) from the zone minimum up to threshold 2. A value exactly on
// a threshold steps up in the finer zone and down in the coarser one; below
// the zone minimum nothing steps.
struct ZonedRange
{
    double maximum = 0;
    double threshold1 = -10;
    double threshold2 = -20;
    double minimum = -30;

    // Which comparison decides the zone of a downward step: "above" a
    // threshold (the usual rule) or "at or above" it (some controls' keys).
    enum class Down
    {
        Above,
        AtOrAbove
    };

    // maximum >= threshold1 >= threshold2 >= minimum, all finite.
    bool isValid() const;
    static bool isValid(double maximum, double threshold1, double threshold2, double minimum);

    // The size of one step up from value (0.5, 1, 2 or 0).
    double stepUp(double value) const;
    // The size of one step down from value (0.5, 1, 2 or 0).
    double stepDown(double value, Down rule = Down::Above) const;
    // Whether a dragged value lies on its zone's grid: anything at or above
    // threshold 1 or below the zone minimum, whole values in the middle zone,
    // whole values with an even integer part in the lowest zone.
    bool onGrid(double value) const;
    // The nearest value on its zone's grid: the nearest whole value in the
    // middle zone and the nearest even one in the lowest zone (halves away
    // from zero); a value on its grid is kept. The ends of the range are
    // always valid positions: a grid value outside minimum..maximum keeps
    // the value (an odd minimum is not snapped to the even value below it).
    double snap(double value) const;
};
