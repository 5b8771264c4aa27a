#pragma once

#include "widgets/windows/EffectWindowTop.h"

#include <QFont>
#include <QList>
#include <QString>

#include <array>

class DialS1M5;
class LanguageTexts;
class QGridLayout;
class QLabel;
class QPushButton;
class QSize;
class QWidget;

// What the ducking windows of the ZQ40 and the J57 share: the frameless
// window with its own top row, and the dial blocks (title, dial and the two
// range labels) that are placed by hand in proportions of their block.
namespace DuckingFrame {

// A block's parts in hundredths of its height (h) and width (w).
struct DialBlockShape
{
    float titleHeight; // h
    float dialWidth;   // w
    float dialHeight;  // h; 0: a square of the dial's width
    // h: with dialUnderTitle the gap between the title and the dial (less a
    // pixel), otherwise the dial's top
    float dialTop;
    bool dialUnderTitle;
    float labelTop; // h; 0: at 0.95 of the dial's bottom
    float labelHeight;
    float minimumWidth; // w
    float maximumLeft;  // w
    float maximumWidth; // w
};

// The ZQ40's blocks: the two range labels side by side under a dial of 80.
inline constexpr DialBlockShape kZQ40Blocks{17.73f, 80, 0, 7, true, 0, 13.93f, 50, 50, 50};
// The J57's blocks: a dial of 90 and a narrower minimum label.
inline constexpr DialBlockShape kJ57Blocks{17.73f, 90, 0, 7, true, 0, 13.93f, 35, 50, 50};
// The YW3's blocks: fixed rows, a dial 80 wide and 70 high.
inline constexpr DialBlockShape kYW3Blocks{15, 80, 70, 16, false, 87, 12, 50, 50, 50};

struct DialBlock
{
    QWidget* block;
    QLabel* title;
    DialS1M5* dial;
    QLabel* minimum;
    QLabel* maximum;
};

// The title across the top, the dial centred below it, the range labels
// under the dial; the labels' pixel sizes are fitted to their boxes from
// the application font, so a text too wide for its box gets smaller.
void placeDialBlock(const DialBlock& block, const DialBlockShape& shape);

// The four ducking parameters, in the order of the dial blocks.
enum Parameter
{
    Threshold,
    Attack,
    Reduction,
    Release,
    ParameterCount
};

struct ParameterRow
{
    const char* key; // workspace key and attribute
    const char* block;
    const char* dial;
    float minimum;
    float maximum;
    float step;
    float wheelStep;
    float fallback; // the double-click value
    const char* minimumText;
    const char* maximumText;
    const char* chineseTitle;
};
extern const std::array<ParameterRow, ParameterCount> kParameters;

// The stretches of the dial area: its outer grid (rows and columns of
// spacer, centre, spacer) and the blocks' grid in the centre cell.
struct DialAreaGrid
{
    std::array<int, 3> outerRows;
    std::array<int, 3> outerColumns;
    std::array<int, 3> innerRows;
    std::array<int, 3> innerColumns;
};
inline constexpr DialAreaGrid kWideDialArea{{68, 198, 69}, {26, 170, 24}, {78, 40, 78}, {60, 45, 60}};
inline constexpr DialAreaGrid kNarrowDialArea{{10, 200, 10}, {20, 170, 20}, {78, 20, 78}, {60, 25, 60}};

// "widgetDials" with the four blocks in the corners of its centre cell, the
// dials set up by kParameters; flat dials have no arc and a transparent
// background. The titles' texts go into the language table.
struct DialArea
{
    QWidget* area;
    QGridLayout* outer;
    std::array<DialBlock, ParameterCount> blocks;
};
DialArea makeDialArea(QWidget* parent, const DialAreaGrid& grid, bool flat, LanguageTexts& texts);
// Places the blocks in the order Attack, Reduction, Release, Threshold.
void placeDialBlocks(const DialArea& area, const DialBlockShape& shape);

// The title's point size fitted to 0.8 of its height, set on the title and
// on the dials' value texts; returns that font.
QFont fitTitleAndDials(QLabel* title, const DialArea& dials);
// The font with its pixel size fitted to the height, on each label.
void fitLabels(QFont font, int height, const QList<QLabel*>& labels);

// The dark card of the ducking map.
QString mapCardStyle();
// The header row of a card: dark, rounded at the top, a thin line under it.
QString cardHeaderStyle();
// Styles a map cell: an empty ring, a filled one while checked.
void styleRadio(QPushButton& button);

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
