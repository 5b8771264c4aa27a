#pragma once

#include <QRect>
#include <QSize>

// Where the output panel puts its children, in proportion to its size: a
// design of 200 x 200 scaled by width (sx) and height (sy), conversions
// truncating toward zero. The fader stands between its two meters, the three
// centred in the width.
namespace OutputPanelLayout {

struct Rects
{
    QRect lineEdit;
    QRect overlay;
    QRect typeButton;
    QRect toolButton;
    QRect group2; // EQ and GAIN
    QRect meterLeft;
    QRect fader;
    QRect meterRight;
    QRect group1; // MUTE and the three outputs
    QSize menuRow;
    int radius;
};

// groupMinimum: the button groups' minimum size, whose shape sets their height.
Rects compute(QSize size, QSize groupMinimum);

} // namespace OutputPanelLayout
