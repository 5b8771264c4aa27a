#pragma once

#include "widgets/windows/EffectWindowTop.h"

#include <QString>

#include <array>

class DialS1M5;
class FramelessWindowBase;
class QLabel;
class QSize;
class QWidget;

// What the ducking windows of the ZQ40 and the J57 share: the frameless
// window with its own top row, and the dial blocks (title, dial and the two
// range labels) that are placed by hand in proportions of their block.
namespace DuckingFrame {

// Shares of a block's width in hundredths: the dial's side, the minimum
// label's width, and the maximum label's left edge and width.
struct DialBlockShape
{
    float dialSide;
    float minimumWidth;
    float maximumLeft;
    float maximumWidth;
};

// The ZQ40's blocks: the two range labels side by side under a dial of 80.
inline constexpr DialBlockShape kZQ40Blocks{80, 50, 50, 50};
// The J57's blocks: a dial of 90 and a narrower minimum label.
inline constexpr DialBlockShape kJ57Blocks{90, 35, 50, 50};

struct DialBlock
{
    QWidget* block;
    QLabel* title;
    DialS1M5* dial;
    QLabel* minimum;
    QLabel* maximum;
};

// With s and u a hundredth of the block's height and width: the title over
// the top int(17.73 s); the dial centred below it from int(7 s + title - 1);
// the range labels int(13.93 s) high at int(0.95 x (dial bottom)). The
// labels' pixel sizes are fitted to their heights from the application font.
void placeDialBlock(const DialBlock& block, const DialBlockShape& shape);

// Own top row (no built-in title bar), shadow 5, fixed size keeping its
// aspect ratio, the body as content; splash-type for the J57's dialog.
void setUpWindow(FramelessWindowBase& window, QWidget* body, bool splash);

// The top row for the content's size: the row is 0.11 of its height.
void layoutTopRow(const EffectWindowTop::Row& row, const QSize& content);

// A ducking switch or a map cell: its workspace key, its button, the input
// whose map it belongs to (0 for a switch) and its bit in that map.
struct ToggleRow
{
    const char* key;
    const char* button;
    int input;
    int bit;
};
// The two switches, then the cells source by source, IN1 before IN2, from
// OTG IN to Playback 7/8.
extern const std::array<ToggleRow, 12> kToggles;

// The store-and-send rule of the ducking windows, for a stored attribute:
// the input (1 or 2) whose whole map goes out instead, or 0 when the
// attribute goes out itself (the switches, the dials).
int mapInputOf(const QString& attribute);
// The value as it goes out: "true" and "false" become "1" and "0", anything
// else stays as it is.
QString sentValue(const QString& value);

} // namespace DuckingFrame
