#pragma once

// A length's percent terms as the S1 strips lay out: p % of the length,
// computed in float and cut toward zero, each term on its own.
class Percent
{
public:
    explicit Percent(int length) : mLength(float(length)), mUnit(float(length) / 100.0f) {}

    // int(p x L / 100), the "p %L" term.
    int of(float p) const { return int(p * mLength / 100.0f); }
    // int(p x (L / 100)), the product with the hundredth of the length.
    int times(float p) const { return int(p * mUnit); }
    // The hundredth of the length, p x that kept in double.
    int timesDouble(double p) const { return int(p * double(mUnit)); }
    float unit() const { return mUnit; }

private:
    float mLength;
    float mUnit;
};
