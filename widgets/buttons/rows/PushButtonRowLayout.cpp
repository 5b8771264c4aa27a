/*
 * Sizes and places the buttons of a push-button row for each arrangement. Each function reads the
 * row's current size, sets the geometry of its buttons and pills, then fits row.mFont and hands it
 * to the buttons. The font fits come after the geometry because they measure the placed buttons.
 * Where a radius is set, it is set before restyle so the new style sheets use it. The stacks share
 * stack, columnX and fitStackFonts, which sort buttons by key with any column suffix removed.
 */
#include "PushButtonRowLayout.h"

#include "PushButtonRow.h"
#include "app/GlobalFont.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// A percentage unit of a length, as the rows take it: the division in double
// precision, kept in single precision.
float unit(int length)
{
    // Width 250 gives 2.5, so 6 units make a 15-pixel pill.
    return float(length / 100.0);
}

// The point size at which the button's caption fits the button.
int captionFit(const QFont& font, const QPushButton* button)
{
    // Passes the caption and a rectangle of the button's size at the origin, so the button needs
    // its final geometry first.
    return GlobalFont::fitPointSize(font, button->text(), QRect(QPoint(0, 0), button->size()));
}

// The button's key without its column: "SOLOLeft" is a SOLO.
QString kind(const QString& key)
{
    // Only the suffix is checked, so "MUTERight" gives "MUTE" and a key without a column, such as
    // "ANTI", comes back unchanged.
    if (key.endsWith(QLatin1String("Left"))) {
        return key.chopped(4);
    }
    if (key.endsWith(QLatin1String("Right"))) {
        return key.chopped(5);
    }
    return key;
}

} // namespace

void PushButtonRowLayout::sixRows(PushButtonRow& row)
{
    const int width = row.width();
    const int height = row.height();
    const float w = unit(width);
    const float h = unit(height);
    const int top = int(15 * h);
    const int groupGap = int(10 * h);
    const int gap = int(3 * h);
    const int bottom = int(5 * h);
    // Three gaps for four between rows of one group: the rest stays under the last row.
    const int rows = height - top - groupGap - 3 * gap - bottom;
    const int rowHeight = rows / 6;
    const int pillWidth = int(6 * w);
    QList<int> inputs;
    QList<int> toggles;
    for (int id = 0; id < row.mButtons.size(); ++id) {
        // A button with a pill is an input; any other is a toggle.
        if (row.mPills[id]) {
            // Inputs take the upper rows in list order: 30, 56 and 82 at height 200.
            const int y = top + int(inputs.size()) * (rowHeight + gap);
            row.mPills[id]->setGeometry(int(10 * w), y, pillWidth, rowHeight);
            // The caption runs past the row's right edge, where the row clips it.
            row.mButtons[id]->setGeometry(int(2 * pillWidth + 10 * w), y, width, rowHeight);
            inputs << id;
        } else {
            const int j = int(toggles.size());
            // Toggles start below the third input row and the group gap whatever the number of
            // inputs, at 122, 148 and 174 for height 200, so rows without inputs stay empty.
            row.mButtons[id]->setGeometry(0, top + groupGap + (2 + j) * gap + (3 + j) * rowHeight, width, rowHeight);
            toggles << id;
        }
    }
    if (!inputs.isEmpty()) {
        row.mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(row.mFont), rowHeight) - 1);
        for (int id : inputs) {
            row.mButtons[id]->setFont(row.mFont);
        }
    }
    // Fitted to the last toggle's caption, starting from mFont as the inputs left it; every row
    // using this layout has at least one toggle, which last() needs.
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[toggles.last()]) - 1);
    for (int id : toggles) {
        row.mButtons[id]->setFont(row.mFont);
    }
    // 122 / 12 = 10, times 0.8 gives a radius of 8.
    row.mRadius = int(0.8 * (rows / 12));
    for (int id : toggles) {
        row.restyle(id);
    }
}

void PushButtonRowLayout::twoGroups(PushButtonRow& row)
{
    const int width = row.width();
    const int height = row.height();
    const float w = unit(width);
    const float h = unit(height);
    const int pillWidth = int(10 * w);
    const int top = int(12 * h);
    const int groupGap = int(18 * h);
    const int gap = int(2 * h);
    const int bottom = int(3 * h);
    // Height 200 gives top 24, group gap 36, gap 4, bottom 6 and rows of 110 / 7 = 15.
    const int rowHeight = (height - top - groupGap - bottom - 6 * gap) / 7;
    QList<int> inputs;
    QList<int> modes;
    for (int id = 0; id < row.mButtons.size(); ++id) {
        // Group 0 gets a pill and caption row each; every other group goes below as boxes.
        if (row.mSpec.buttons[id].group == 0) {
            const int y = top + int(inputs.size()) * (rowHeight + gap);
            row.mPills[id]->setGeometry(0, y, pillWidth, rowHeight);
            row.mButtons[id]->setGeometry(2 * pillWidth, y, width - 2 * pillWidth, rowHeight);
            inputs << id;
        } else {
            const int j = int(modes.size());
            // Boxes start a third of the two pill widths in and are 10 % wider than the caption
            // area; the first sits at 24 + 36 + 8 + 45 = 113 at height 200.
            row.mButtons[id]->setGeometry((2 * pillWidth) / 3, top + groupGap + (2 + j) * gap + (3 + j) * rowHeight,
                                          int(1.1 * (width - 2 * pillWidth)), rowHeight);
            modes << id;
        }
    }
    row.mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(row.mFont), rowHeight));
    for (int id : inputs) {
        row.mButtons[id]->setFont(row.mFont);
    }
    // Sized from the second box's caption, so each row using this layout needs at least two
    // members outside group 0.
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[modes[1]]));
    for (int id : modes) {
        row.mButtons[id]->setFont(row.mFont);
    }
}

int PushButtonRowLayout::columnX(const PushButtonRow& row, int id, int buttonWidth)
{
    const int width = row.width();
    const QString& key = row.mSpec.buttons[id].key;
    // Width 200 and buttons 60 give 20, so the left column spans 20 to 80 and the right 120 to
    // 180, each centred in its half.
    const int left = (width - 2 * buttonWidth) / 4;
    if (key.endsWith(QLatin1String("Left"))) {
        return left;
    }
    if (key.endsWith(QLatin1String("Right"))) {
        return width / 2 + left;
    }
    // Keys without a column suffix are centred: (200 - 60) / 2 = 70.
    return (width - buttonWidth) / 2;
}

void PushButtonRowLayout::fitStackFonts(PushButtonRow& row)
{
    // Button 0 is a SOLO or MUTE in every stack entry of the table, never the phase invert.
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[0]));
    QList<QPushButton*> phaseInvert;
    for (int id = 0; id < row.mButtons.size(); ++id) {
        if (kind(row.mSpec.buttons[id].key) == QLatin1String("ANTI")) {
            phaseInvert << row.mButtons[id];
        } else {
            row.mButtons[id]->setFont(row.mFont);
        }
    }
    if (!phaseInvert.isEmpty()) {
        // mFont keeps the larger size after return, and the next fit starts from it.
        row.mFont.setPointSize(row.mFont.pointSize() + 2);
        for (QPushButton* button : phaseInvert) {
            button->setFont(row.mFont);
        }
    }
}

void PushButtonRowLayout::stack(PushButtonRow& row, float u, const QStringList& order)
{
    const int buttonWidth = int(row.mButtonWidthPercent * unit(row.width()));
    for (int id = 0; id < row.mButtons.size(); ++id) {
        // The row comes from the key's kind in order, not from the ButtonID, so a phase invert
        // listed last is drawn first.
        const int rank = int(order.indexOf(kind(row.mSpec.buttons[id].key)));
        // Rows are 2u high and 3u apart: height 160 with an eighth gives u = 20, so ANTI at 0,
        // SOLO at 60 and MUTE at 120, ending at the bottom.
        row.mButtons[id]->setGeometry(columnX(row, id, buttonWidth), int(3 * rank * u), buttonWidth, int(2 * u));
    }
    fitStackFonts(row);
    row.mRadius = int(0.8 * double(u));
    for (int id = 0; id < row.mButtons.size(); ++id) {
        row.restyle(id);
    }
}

void PushButtonRowLayout::soloMuteColumn(PushButtonRow& row)
{
    stack(row, float(row.height() / 5.0), {QStringLiteral("SOLO"), QStringLiteral("MUTE")});
}

void PushButtonRowLayout::antiSoloMuteColumns(PushButtonRow& row)
{
    stack(row, float(row.height() * 0.125), {QStringLiteral("ANTI"), QStringLiteral("SOLO"), QStringLiteral("MUTE")});
}

void PushButtonRowLayout::muteColumns(PushButtonRow& row)
{
    // Half the height as unit makes the single MUTE row 2u, the full height.
    stack(row, float(row.height() * 0.5), {QStringLiteral("MUTE")});
}

void PushButtonRowLayout::soloMutePairs(PushButtonRow& row)
{
    const int height = row.height();
    const float h = unit(height);
    const int margin = int(10 * h);
    const int middle = int(15 * h);
    // Height 200: margins 20, middle 30, buttons (200 - 30 - 40) / 2 = 65, so SOLO at 20 and MUTE
    // at 115.
    const int buttonHeight = (height - middle - 2 * margin) / 2;
    const int buttonWidth = int(row.mButtonWidthPercent * unit(row.width()));
    for (int id = 0; id < row.mButtons.size(); ++id) {
        // Any key whose kind is not SOLO goes to the lower row.
        const bool solo = kind(row.mSpec.buttons[id].key) == QLatin1String("SOLO");
        row.mButtons[id]->setGeometry(columnX(row, id, buttonWidth), solo ? margin : margin + buttonHeight + middle,
                                      buttonWidth, buttonHeight);
    }
    fitStackFonts(row);
}

void PushButtonRowLayout::centredToggle(PushButtonRow& row)
{
    const int width = row.width();
    const int height = row.height();
    const int buttonWidth = int(row.mButtonWidthPercent * unit(width));
    QPushButton* button = row.mButtons[0];
    button->setGeometry((width - buttonWidth) / 2, 0, buttonWidth, height);
    row.mFont.setPointSize(captionFit(row.mFont, button));
    button->setFont(row.mFont);
    // Height 50 gives a radius of 20.
    row.mRadius = int(0.4 * height);
    row.restyle(0);
}

void PushButtonRowLayout::microphoneBlock(PushButtonRow& row)
{
    // Positions of the buttons in kS1M8, the table entry this layout serves.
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
    // Height 200: y0 30, gap 4, rows (200 - 40 - 30 - 12) / 6 = 19, so the microphones sit at 30,
    // 53 and 76.
    const int rowHeight = (height - int(20 * v) - y0 - 3 * gap) / 6;
    for (int mic = Mic1; mic <= MicHP; ++mic) {
        const int y = y0 + mic * (rowHeight + gap);
        row.mPills[mic]->setGeometry(0, y, x0, rowHeight);
        row.mButtons[mic]->setGeometry(x0, y, micWidth, rowHeight);
    }
    const int toggleX = x0 + micWidth + 2 * gap;
    row.mButtons[Phantom]->setGeometry(toggleX, y0, toggleWidth, rowHeight);
    row.mButtons[Mute]->setGeometry(toggleX, y0 + 2 * (rowHeight + gap), toggleWidth, rowHeight);

    // Integer percent: a fit of 15 points becomes 12.
    row.mFont.setPointSize(GlobalFont::fitPointSizeToHeight(row.mFont, row.mButtons[Mic35]->height()) * 80 / 100);
    for (int mic = Mic1; mic <= MicHP; ++mic) {
        row.mButtons[mic]->setFont(row.mFont);
    }
    // The MUTE caption sizes both toggles.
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
    // Height 100: gap 10, middle 15, rows (100 - 35) / 2 = 32, the toggles at 10 and 57.
    const int rowHeight = (height - (middle + 2 * gap)) / 2;
    const int x = (width - buttonWidth) / 2;
    row.mButtons[0]->setGeometry(x, gap, buttonWidth, rowHeight);
    row.mButtons[1]->setGeometry(x, gap + rowHeight + middle, buttonWidth, rowHeight);
    row.mFont.setPointSize(captionFit(row.mFont, row.mButtons[0]));
    row.mButtons[0]->setFont(row.mFont);
    row.mButtons[1]->setFont(row.mFont);
}
