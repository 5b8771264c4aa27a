/*
 * Computes every child rectangle of the output panel from its size alone, keeping no state. At 200
 * x 200, sx = sy = 1, giving h 8, meters 64, gap 6 and fader 44. So m = (200 - (2*78 + 44)) / 2 =
 * 0, the fader starts at x 78 and the meters sit at y 54.
 */
#include "OutputPanelLayout.h"

namespace OutputPanelLayout {

Rects compute(QSize size, QSize groupMinimum)
{
    const int W = size.width();
    const int H = size.height();
    const double sx = W / 200.0;
    const double sy = H / 200.0;
    const int h = int(8 * sx);
    const int meterW = int(64 * sx);
    const int gap = int(6 * sx);
    const int faderW = int(44 * sx);
    const int m = (W - (2 * (meterW + gap + h) + faderW)) / 2;
    const int u = int(16 * sy);
    const int v = int(u / 100.0 * 70);
    const int ym = u + int(4 * sy) + int(22 * sy) + 2 * int(6.2 * sy);
    const int faderX = h + m + meterW + gap;
    const int meterH = int(124 * sy);
    // The groups keep the aspect ratio of their minimum size at a width of 100*sx. A zero minimum
    // width gives height 0 instead of a division by zero.
    const int groupH = groupMinimum.width() > 0 ? int(groupMinimum.height() * 100 * sx / groupMinimum.width()) : 0;

    Rects r;
    r.lineEdit = QRect(0, 0, W, u);
    r.overlay = r.lineEdit;
    r.typeButton = QRect(W - h - 2 * v, (u - v) / 2, 2 * v, v);
    r.toolButton = QRect(int(10 * sx), u + int(4 * sy), int(W - 20 * sx), u);
    r.group2 = QRect(int(W / 2.0 - 70 * sx), int(int(4 * sy) + 30 * sy), int(140 * sx), groupH);
    r.meterLeft = QRect(h + m, ym, meterW, meterH);
    r.fader = QRect(faderX, int(ym - 8 * sy), faderW, int(meterH + 8 * sy));
    r.meterRight = QRect(faderX + faderW + gap, ym, meterW, meterH);
    r.group1 = QRect(int(4 * sx), int(183 * sy), int(W - 8 * sx), groupH);
    r.menuRow = QSize(W - 4 * h, u);
    r.radius = int(W * 0.06);
    return r;
}

} // namespace OutputPanelLayout
