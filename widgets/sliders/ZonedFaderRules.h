#pragma once

#include "widgets/ZonedRange.h"

#include <QString>

#include <optional>

// The value rules of the zoned dB fader, free of any window: half-dB steps
// at or above threshold 1, whole dB down to threshold 2, even dB down to the
// minimum. The slider counts half dB down from the maximum: position s is
// maximum + 0.5 × s dB, so the top is 0 and the bottom 2 × (minimum -
// maximum). The ends of the range are always valid positions.
class ZonedFaderRules
{
public:
    ZonedFaderRules() = default;
    // The zones maximum, threshold 1, threshold 2 and minimum, in whole dB.
    ZonedFaderRules(int maximum, int threshold1, int threshold2, int minimum);

    const ZonedRange& zones() const { return mZones; }
    int lowestStep() const;
    float valueAt(int step) const;
    int stepAt(double value) const;

    // The position a slider position settles on: itself when its value lies
    // on its zone's grid, else the nearest one on the grid.
    int snapped(int step) const;

    // "0", "+1.5", "-3.0" (one decimal above threshold 1), "-12", "-22".
    QString text(float value) const;

    // A value written into the entry: plain decimal notation with up to six
    // significant digits.
    static QString entryText(double value);

    // The live check of the entry: the text a typed or written text settles
    // to. Out of range, a fraction other than .0 or .5 above threshold 1, or
    // any fraction at or below it drops the last character; at or below
    // threshold 1 a decimal point is removed. Texts that do not read as a
    // number ("-", "+", "-∞") are left as they are.
    QString checked(const QString& text) const;

    // The position a committed entry text asks for: the number (an odd value
    // below threshold 2 lowered by one, unless that leaves the range), "-∞"
    // the bottom, "+∞" the top, anything else the current position.
    int committedStep(const QString& text, int currentStep) const;

    // The value the fader shows after being set to value: held to the range,
    // written as an entry, checked and committed, and snapped to its zone's
    // grid. Owners that store a value the fader shows keep this one, so that
    // store and fader agree.
    float settled(double value) const;

    // The value a wheel turn of the given angle delta steps to, in the zone of
    // the current value, kept within the range.
    double wheelTarget(double value, int angleDelta) const;
    // The value an arrow key steps to (Up and Right up, Down and Left down);
    // no value for any other key.
    std::optional<double> keyTarget(double value, int key) const;

    // The number a text reads as: digits with an optional sign and fraction;
    // a trailing "." is accepted ("-12." reads as -12).
    static std::optional<double> read(const QString& text);

private:
    ZonedRange mZones;
};
