#pragma once

#include "widgets/meters/MeterModel.h"

#include <QList>
#include <QString>

// What one kind of level meter is made of, as plain tables: its bars and how
// they are drawn in columns, how its proportions lay the columns out, and the
// values its painter uses. The kinds differ only by these tables.
namespace MeterKind {

// A rounded corner: a tenth of the side as a real number, or a third or a
// quarter of it in whole pixels.
enum class Radius
{
    Tenth,
    Third,
    Quarter
};

double radius(Radius rule, int side);

// Which side of a column its scale ticks stand on.
enum class Tick
{
    None,
    Left,
    Right
};

struct Fill
{
    int bar;
    int alpha;
};

// One drawn bar column: the model bars filled in it (in drawing order), the
// lamp it shows, the lamps a double-click on it puts out, its peak readout
// and the side of its ticks.
struct Column
{
    QList<Fill> fills;
    int lamp;
    QList<int> clears;
    int readout = -1;
    Tick tick = Tick::None;
};

// One slice of a row or column of the layout, taken from the proportion of
// the given index. Horizontal roles: a column index, kGap or kScale; vertical
// roles: kGap, kText, kLamp or kBar.
struct Piece
{
    int role;
    int proportion;
};
constexpr int kGap = -1;
constexpr int kScale = -2;
constexpr int kText = -3;
constexpr int kLamp = -4;
constexpr int kBar = -5;

struct Mark
{
    const char16_t* text;
    int db;
};

struct Look
{
    // dB from the top to the bottom of a bar.
    int span;
    // The widest scale text, which the font is fitted to.
    const char16_t* fitText;
    // Gradient stops of amber and green below the red top.
    double amber;
    double green;
    Radius lampRadius;
    Radius barRadius;
    QList<Mark> marks;
    // The label at the bottom of the bars.
    const char16_t* bottomMark;
    // Tick length: the anchoring column's width divided by this.
    int tickDivisor;
};

struct Kind
{
    int floor;
    int initial;
    QList<MeterModel::Bar> bars;
    QList<Column> columns;
    QList<int> horizontal;
    QList<int> vertical;
    QList<Piece> across;
    QList<Piece> down;
    // The part left over goes mostly to the right (mirrored meters).
    bool remainderRight;
    Look look;
};

// The same kind drawn the other way round (its pieces in reverse order, its
// ticks on the other side of their columns), with the given corners.
Kind mirrored(Kind kind, bool remainderRight, Radius lampRadius, Radius barRadius);

// The tables most kinds share.
inline const QList<Mark> kMarks60 = {{u"0", 0}, {u"-6", 6}, {u"-12", 12}, {u"-24", 24}, {u"-36", 36}};
inline const QList<Mark> kMarks90 = kMarks60 + QList<Mark>{{u"-48", 48}, {u"-60", 60}};
inline constexpr char16_t kInfinity[] = u"-\u221E";
// One column with its readout: margin, column, gap, scale.
inline const QList<Piece> kColumnAcross = {{kGap, 0}, {0, 1}, {kGap, 2}, {kScale, 3}};
inline const QList<int> kColumnWidths = {10, 34, 10, 46};
// Rows of the meters with a peak readout: text, gap, lamp, gap, bar, bottom.
inline const QList<Piece> kReadoutRows = {{kText, 0}, {kGap, 1}, {kLamp, 2}, {kGap, 3}, {kBar, 4}, {kGap, 5}};
inline const QList<int> kReadoutHeights = {10, 2, 2, 1, 83, 2};
// Rows of the meters without: lamp, gap, bar, bottom.
inline const QList<Piece> kLampRows = {{kLamp, 0}, {kGap, 1}, {kBar, 2}, {kGap, 3}};
inline const QList<int> kLampHeights = {3, 2, 93, 2};

} // namespace MeterKind
