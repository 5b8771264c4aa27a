#pragma once

#include <QString>

// The value rules of the whole-dB faders: the entry's pattern, the text of a
// value and the value a committed text asks for.
namespace WholeDbScale {

// The entry's validator pattern for minimum..maximum: the empty text, "-∞",
// "+∞", a lone sign, every whole number of the range, a "+" before any one
// that is not negative, and "-0".
QString pattern(int minimum, int maximum);

struct TextRule
{
    int minimum = 0;
    int maximum = 0;
    bool infinityAtMinimum = false;
    bool infinityAtMaximum = false;
    // The text of 0: "0" on the vertical fader, "-0" on the horizontal one.
    QString zero = QStringLiteral("0");
};

// "+6", the zero text, "-12"; "-∞" / "+∞" at an end that asks for it.
QString text(int value, const TextRule& rule);

// The value a committed entry text asks for: a number as written (a leading
// "+" allowed, anything unreadable 0) kept within minimum..maximum, "-∞" the
// minimum, "+∞" the maximum, and for a text without digits ("", "+", "-") the
// current value.
int committed(const QString& text, int current, int minimum, int maximum);

} // namespace WholeDbScale
