#pragma once

#include <QList>

// The value lists of the dynamics dialogs' knobs, built at run time.
namespace DynamicsLists {

// count values from minimum to maximum on a curve that puts midpoint at half
// of the knob's travel: whole numbers that never fall (equal neighbours
// stay), with the middle entry exactly midpoint.
QList<float> skewed(double minimum, double maximum, double midpoint, int count);
// 1.0 to 4.0 in tenths, then 30 steps growing geometrically to 51.0
// (61 entries); the last one stands for an unlimited ratio.
QList<float> ratios();

// The attack (1..500 ms, midpoint 100) and release (1..2000 ms, midpoint
// 400) lists of 100 entries.
QList<float> attack();
QList<float> release();

} // namespace DynamicsLists
