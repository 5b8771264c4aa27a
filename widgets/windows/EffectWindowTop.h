#pragma once

#include <QString>

class QLabel;
class QLayout;
class QSize;
class QWidget;

// The top row of the floating effect windows that draw their own: a switch
// (or an empty square) at the left, the title in the middle and the close
// button at the right, sized from the content's size.
namespace EffectWindowTop {

// The power switch of the effect windows, lit while checked.
QString switchStyle();
// The close button: a grey cross on nothing.
QString closeStyle();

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
