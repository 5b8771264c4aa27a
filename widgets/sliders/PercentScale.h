#pragma once

#include <QString>

// The percentage fader's conversions between its slider range and the
// percentage of travel that its entry shows and takes. Roundings are to the
// nearest whole number, halves away from zero.
struct PercentScale
{
    int minimum = 0;
    int maximum = 100;

    // 0 when the range is empty; else the share of the travel, 0..100.
    int percentOf(int value) const;
    // The minimum when the range is empty; else the value at that share of
    // the travel (the percentage itself is not clamped).
    int valueOf(int percent) const;
    // "45%".
    QString text(int value) const;

    // The percentage a committed entry text asks for, without its "%": a
    // number from 1 to 99 as written, 100 for 100 and above, else (0, or
    // unreadable) 0.
    static int committedPercent(const QString& digits);
};
