/*
 * Derives the row layout from the size, truncating each value; for 400 x 200 with margin 10 and
 * gap 20: margin 40, gap 80, buttons 120 wide, top 20, spacing 10, rows 32 high.
 */
#include "widgets/messageboxes/MessageBoxRows.h"

MessageBoxRows MessageBoxRows::compute(QSize size, int marginPercent, int gapPercent)
{
    const int w = size.width();
    const int h = size.height();
    const float unitW = static_cast<float>(w / 100.0);
    const float unitH = static_cast<float>(h / 100.0);
    MessageBoxRows rows{};
    rows.margin = static_cast<int>(marginPercent * unitW);
    rows.gap = static_cast<int>(gapPercent * unitW);
    rows.buttonWidth = (w - rows.gap - 2 * rows.margin) / 2;
    rows.top = static_cast<int>(10 * unitH);
    rows.spacing = static_cast<int>(5 * unitH);
    rows.rowHeight = (h - 3 * rows.spacing - 2 * rows.top) / 4;
    return rows;
}
