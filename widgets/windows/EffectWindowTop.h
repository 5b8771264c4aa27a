#pragma once

class QLabel;
class QLayout;
class QPushButton;
class QSize;
class QWidget;

// The top row of the floating effect windows that draw their own: a switch
// (or an empty square) at the left, the title in the middle and the close
// button at the right, sized from the content's size.
namespace EffectWindowTop {

// Styles the power switch of the effect windows, lit while checked.
void styleSwitch(QPushButton& button);
// Styles the close button: a grey cross on nothing.
void styleClose(QPushButton& button);

struct Row
{
    QLayout* layout;
    QWidget* left;
    QLabel* title;
    QWidget* close;
};

// With e = int(content height x rowShare): the left square int(0.4 e), the
// close square int(0.35 e), the title int(0.5 e) high; the row's margins
// int(width x sideMargin) left and right and int(width x 0.009) on top.
void layout(const Row& row, const QSize& content, double rowShare, double sideMargin);

} // namespace EffectWindowTop
