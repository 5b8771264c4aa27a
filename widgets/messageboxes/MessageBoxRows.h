#pragma once

#include <QSize>

// Geometry of the self-contained message boxes: four rows of equal height
// (three text rows above a row of two buttons), 10 % of the height above and
// below the rows and 5 % between them; the buttons sit between side margins
// with a gap between them, each given in percent of the width.
struct MessageBoxRows
{
    int margin;
    int gap;
    int buttonWidth;
    int top;
    int spacing;
    int rowHeight;

    static MessageBoxRows compute(QSize size, int marginPercent, int gapPercent);
    // Top of row 0 to 3.
    int rowY(int row) const { return top + row * (rowHeight + spacing); }
};
