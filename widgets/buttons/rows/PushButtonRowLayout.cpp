#include "PushButtonRowLayout.h"

#include "PushButtonRow.h"
#include "app/GlobalFont.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A percentage unit of a length, as the rows take it: the division in double
// precision, kept in single precision.
float unit(int length)
{
    return float(length / 100.0);
}

// The point size at which the button's caption fits the button.
int captionFit(const QFont& font, const QPushButton* button)
{
    return GlobalFont::fitPointSize(font, button->text(), QRect(QPoint(0, 0), button->size()));
}

} // namespace

void PushButtonRowLayout::centredToggle(PushButtonRow& row)
{
    const int width = row.width();
    const int height = row.height();
    const int buttonWidth = int(row.mButtonWidthPercent * unit(width));
    QPushButton* button = row.mButtons[0];
    button->setGeometry((width - buttonWidth) / 2, 0, buttonWidth, height);
    row.mFont.setPointSize(captionFit(row.mFont, button));
    button->setFont(row.mFont);
    row.mRadius = int(0.4 * height);
    row.restyle(0);
}

void PushButtonRowLayout::microphoneBlock(PushButtonRow& row)
{
    enum
    {
        Mic1,
        Mic35,
        MicHP,
        Phantom,
        Mute
    };
    const int height = row.height();
    const float u = unit(row.width());
    const float v = unit(height);
    const int x0 = int(10 * u);
    const int y0 = int(15 * v);
    const int gap = int(2 * v);
    const int micWidth = int(42 * u);
    const int toggleWidth = int(35 * u);
    const int rowHeight = (height - int(20 * v) - y0 - 3 * gap) / 6;
    for (int mic = Mic1; mic <= MicHP; ++mic) {
        const int y = y0 + mic * (rowHeight + gap);
        row.mPills[mic]->setGeometry(0, y, x0, rowHeight);
        row.mButtons[mic]->setGeometry(x0, y, micWidth, rowHeight);
    }
    const int toggleX = x0 + micWidth + 2 * gap;
    row.mButtons[Phantom]->setGeometry(toggleX, y0, toggleWidth, rowHeight);
    row.mButtons[Mute]->setGeometry(toggleX, y0 + 2 * (rowHeight + gap), toggleWidth, rowHeight);

    row.mFont.setPointSize(GlobalFont::fitPointSizeToHeight(row.mFont, row.mButtons[Mic35]->height()) * 80 / 100);
    for (int mic = Mic1; mic <= MicHP; ++mic) {
        row.mButtons[mic]->setFont(row.mFont);
    }
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[Mute]) * 85 / 100);
    row.mButtons[Phantom]->setFont(row.mFont);
    row.mButtons[Mute]->setFont(row.mFont);
}

void PushButtonRowLayout::toggleStack(PushButtonRow& row)
{
    const int width = row.width();
    const int height = row.height();
    const float u = unit(width);
    const float v = unit(height);
    const int buttonWidth = int(row.mButtonWidthPercent * u);
    const int gap = int(10 * v);
    const int middle = int(15 * v);
    const int rowHeight = (height - (middle + 2 * gap)) / 2;
    const int x = (width - buttonWidth) / 2;
    row.mButtons[0]->setGeometry(x, gap, buttonWidth, rowHeight);
    row.mButtons[1]->setGeometry(x, gap + rowHeight + middle, buttonWidth, rowHeight);
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[0]));
    row.mButtons[0]->setFont(row.mFont);
    row.mButtons[1]->setFont(row.mFont);
}
