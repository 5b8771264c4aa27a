#pragma once

#include <QColor>
#include <QString>

// The style of a settings page's text button on the accent colour (factory
// reset, re-enter): no border, rounded by a fifth of the button's height, a
// 10 % lighter accent under the mouse. The text is white, or black or white
// by contrast with the accent (CustomTreeWidget::textColorFor).
namespace AccentButtonStyle {

enum class Text
{
    White,
    Contrast,
};

// How the radius is written: rounded to whole pixels, or exactly (4.2).
enum class Radius
{
    Whole,
    Exact,
};

QString sheet(const QColor& accent, int buttonHeight, Text text, Radius radius = Radius::Whole);

} // namespace AccentButtonStyle
