#pragma once

#include <QLine>
#include <QList>
#include <QSize>

// The repeats of an echo as vertical lines on a 2000 ms time axis: one line
// per repeat, spaced by the delay, each shorter than the one before by the
// feedback factor, symmetric about the centre line, or in ping-pong mode
// alternately up and down from it.
namespace EchoTaps {

inline constexpr int kAxisMs = 2000;
inline constexpr int kMaxTaps = 150;
// A repeat quieter than this share of the first ends the list.
inline constexpr double kQuietest = 0.002;

struct Tap
{
    QLine line;
    bool second; // the second colour: the odd repeats in ping-pong mode
};

// The amplitude factor per repeat of the echo's feedback (1..6): 0 .. 1.
double feedbackFactor(double feedback);

// The taps in a plot of the size: none for an empty plot, a delay of 0 or
// less, or a factor that is not a positive finite number; a factor above 1
// counts as 1, so no line leaves the plot. directionLeft: the first
// ping-pong repeat goes up.
QList<Tap> taps(const QSize& plot, int delayMs, double factor, bool pingPong, bool directionLeft);

} // namespace EchoTaps
